#pragma once

#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::Common {

// The bold texts of the game and guide scenes, empty until the scene fills them.
struct GameLabel {
    static engine::ui::Text& Make(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                  float size, engine::ui::Color color,
                                  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
};

} // namespace Games::Common
