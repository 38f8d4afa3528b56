#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTheme.h"

namespace Games::Common {

// The look shared by the game and guide scenes: a calm dark background, light cards, large text and
// big buttons for older eyes and hands on a tablet.
struct GameTheme {
    static constexpr float kTitleSize = 96;
    static constexpr float kButtonTextSize = 64;
    static constexpr float kBodySize = 56;
    static constexpr float kBarTextSize = 60;
    static constexpr float kBarHeight = 160;

    static constexpr engine::ui::Color kBackground{0.12f, 0.17f, 0.25f, 1};
    static constexpr engine::ui::Color kBar{0.07f, 0.11f, 0.18f, 1};
    static constexpr engine::ui::Color kOnDark{1, 1, 1, 1};
    static constexpr engine::ui::Color kCard{0.97f, 0.95f, 0.91f, 1};
    static constexpr engine::ui::Color kOnCard{0.10f, 0.10f, 0.12f, 1};
    static constexpr engine::ui::Color kStart{0.09f, 0.37f, 0.17f, 1};
    static constexpr engine::ui::Color kAction = engine::ui::UiTheme::kAccent;
    static constexpr engine::ui::Color kQuiet{0.28f, 0.31f, 0.37f, 1};
    static constexpr engine::ui::Color kOverlay{0, 0, 0, 0.6f};
};

} // namespace Games::Common
