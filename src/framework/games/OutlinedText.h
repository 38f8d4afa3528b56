#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBuilder.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Games::Common {

// A word that stays readable in any ink on any background: the face drawn over a thin outline in a
// contrasting shade.
class OutlinedText : public engine::Component {
public:
    engine::ui::Text* face = nullptr;
    std::vector<engine::ui::Text*> outline;

    // A container named `name` holding the outline copies and then the face ("Face").
    static OutlinedText& Make(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                              float fontSize, float thickness);

    [[nodiscard]] const std::string& text() const;
    void SetText(const std::string& text);
    [[nodiscard]] engine::ui::Color color() const;
    void SetColor(engine::ui::Color ink);
    // Dark around light inks, light around dark ones.
    [[nodiscard]] static engine::ui::Color OutlineFor(engine::ui::Color ink);
};

} // namespace Games::Common
