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
};

} // namespace engine::render
