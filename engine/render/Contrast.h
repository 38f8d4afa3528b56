#pragma once

#include "engine/render/DrawList.h"

namespace engine::render {

// Contrast between colours as readers perceive it: relative luminance of sRGB colours and the ratio
// (L1 + 0.05) / (L2 + 0.05), from 1 (none) to 21 (black on white).
class Contrast {
public:
    [[nodiscard]] static float Luminance(const Color& color);
    [[nodiscard]] static float Ratio(const Color& a, const Color& b);
    // `top` blended by its alpha over an opaque `bottom`.
    [[nodiscard]] static Color Over(const Color& top, const Color& bottom);
    // The colour mixed towards white (a dark colour) or black (a light one) just far enough to stand
    // `ratio` apart from it; the alpha is kept.
    [[nodiscard]] static Color ShadeApart(const Color& color, float ratio);
};

} // namespace engine::render
