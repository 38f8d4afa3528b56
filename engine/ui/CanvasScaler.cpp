/*
 * Computes a canvas's scale factor, falling back to 1 for unusable input.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_ > 0 ? constantFactor_ : 1.0f;
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference_.x);
    const float logHeight = std::log2(screen.y / reference_.y);
    const float t = std::clamp(match_, 0.0f, 1.0f);
    // Ratios 2 and 0.5 with match 0.5 average to 0 in log space, a factor of 1.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

} // namespace engine::ui
