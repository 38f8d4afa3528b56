#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

// The builders' defaults: large text, big touch targets and strong contrast for older eyes and hands on
// a tablet (2048x1536 canvas units).
struct UiTheme {
    static constexpr float kBodyTextSize = 48;
    static constexpr float kButtonTextSize = 56;
    static constexpr float kTitleTextSize = 64;
    // Floors for readability: no body text below kMinTextSize, no tap target smaller than kMinTapSize on
    // either side, and at least kMinContrast between a text and what it is drawn on.
    static constexpr float kMinTextSize = 40;
    static constexpr float kMinTapSize = 96;
    static constexpr float kMinContrast = 7;
    // No text comes closer than this to an edge of the screen (a tablet's rim and case hide the edge).
    static constexpr float kScreenMargin = 24;
    static constexpr float kCornerRadius = 24;
    static constexpr float kSpacing = 24;
    static constexpr float kPadding = 32;

    static constexpr render::Color kText{0.08f, 0.08f, 0.10f, 1};
    static constexpr render::Color kMutedText{0.31f, 0.31f, 0.33f, 1};
    static constexpr render::Color kOnAccent{1, 1, 1, 1};
    static constexpr render::Color kAccent{0.04f, 0.30f, 0.62f, 1};
    static constexpr render::Color kPanel{0.97f, 0.96f, 0.93f, 1};
    static constexpr render::Color kField{1, 1, 1, 1};
    static constexpr render::Color kTrack{0.78f, 0.78f, 0.80f, 1};
    static constexpr render::Color kBorder{0.35f, 0.35f, 0.38f, 1};
    static constexpr float kBorderWidth = 3;
    static constexpr render::Color kOverlay{0, 0, 0, 0.45f};
    static constexpr render::Color kClear{0, 0, 0, 0};
};

} // namespace engine::ui
