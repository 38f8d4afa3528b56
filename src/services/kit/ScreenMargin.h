#pragma once

#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/Vector2.h"

namespace Kit {

// The margin no text or control of a screen comes into: a tablet's rim and case hide the screen's edge.
// The readability audit holds every screen to it.
class ScreenMargin {
public:
    static constexpr float kMargin = engine::ui::UiTheme::kScreenMargin;

    // The part of `box` inside the margin. `box` is in the units of a parent whose top-left corner is at
    // `origin` on the screen (a game's play area starts under its system bar).
    [[nodiscard]] static engine::ui::Box Inside(engine::ui::Box box, engine::Vector2 origin = {0, 0});
};

} // namespace Kit
