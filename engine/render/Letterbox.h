#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PointF.h"

namespace engine::render {

// Fits the logical 2048x1536 screen into a target of any size, centred, aspect kept; the rest are bars.
class Letterbox {
public:
    Letterbox(int targetWidth, int targetHeight);

    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] float offsetX() const { return offsetX_; }
    [[nodiscard]] float offsetY() const { return offsetY_; }

    [[nodiscard]] PointF ToTarget(PointF logical) const;
    [[nodiscard]] PointF ToLogical(PointF target) const;
    [[nodiscard]] RectF ToTarget(const RectF& logical) const;
    // Target pixels the logical screen covers.
    [[nodiscard]] IntRect ScreenArea() const;
    [[nodiscard]] IntRect ToTargetPixels(const RectF& logical) const;

private:
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
};

} // namespace engine::render
