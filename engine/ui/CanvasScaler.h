#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Vector2.h"

namespace engine::ui {

// Scales a canvas to the screen. ScaleWithScreenSize blends the width and height ratios to the reference
// resolution logarithmically: matchWidthOrHeight 0 follows the width, 1 the height.
class CanvasScaler : public ComponentT<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    [[nodiscard]] ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    [[nodiscard]] float scaleFactor() const { return constantFactor_; }
    void SetScaleFactor(float factor) { constantFactor_ = factor; }
    [[nodiscard]] Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    [[nodiscard]] float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    [[nodiscard]] float ComputeScaleFactor(Vector2 screen) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    float constantFactor_ = 1;
    Vector2 reference_{2048, 1536};
    float match_ = 0;
};

} // namespace engine::ui
