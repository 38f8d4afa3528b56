/*
 * Builds an empty text through the UI builder, makes it bold and coloured, and returns it by
 * reference for the caller to fill.
 */
#include "framework/games/GameLabel.h"

#include "engine/ui/Text.h"

namespace Games::Common {

engine::ui::Text& GameLabel::Make(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                  float size, engine::ui::Color color, engine::ui::TextAnchor alignment) {
    auto& text = engine::ui::MakeText(parent, std::move(name), "", box, size, alignment);
    text.SetColor(color);
    text.SetBold(true);
    return text;
}

} // namespace Games::Common
