/*
 * Maps between logical and target coordinates with one scale and a centring offset, all fixed at
 * construction.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Letterbox::Letterbox(int targetWidth, int targetHeight) {
    float w = static_cast<float>(std::max(targetWidth, 0));
    float h = static_cast<float>(std::max(targetHeight, 0));
    // The tighter axis decides: 1920x1080 gives min(0.9375, 0.703125), so the screen is 1440
    // pixels wide and offsetX_ is 240.
    scale_ = std::min(w / kScreenWidth, h / kScreenHeight);
    offsetX_ = (w - kScreenWidth * scale_) / 2;
    offsetY_ = (h - kScreenHeight * scale_) / 2;
}

PointF Letterbox::ToTarget(PointF logical) const {
    return {offsetX_ + logical.x * scale_, offsetY_ + logical.y * scale_};
}

PointF Letterbox::ToLogical(PointF target) const {
    // A target without area has scale 0, which cannot be divided by.
    if (scale_ <= 0) return {};
    return {(target.x - offsetX_) / scale_, (target.y - offsetY_) / scale_};
}

RectF Letterbox::ToTarget(const RectF& logical) const {
    PointF p = ToTarget(PointF{logical.x, logical.y});
    return {p.x, p.y, logical.w * scale_, logical.h * scale_};
}

IntRect Letterbox::ScreenArea() const {
    return ToTargetPixels({0, 0, kScreenWidth, kScreenHeight});
}

IntRect Letterbox::ToTargetPixels(const RectF& logical) const {
    RectF r = ToTarget(logical);
    // Rounds the edges rather than the size, so that rectangles sharing an edge meet without a gap
    // or overlap.
    auto x0 = static_cast<int>(std::lround(r.x));
    auto y0 = static_cast<int>(std::lround(r.y));
    auto x1 = static_cast<int>(std::lround(r.x + r.w));
    auto y1 = static_cast<int>(std::lround(r.y + r.h));
    if (x1 < x0 || y1 < y0) return {};
    return {x0, y0, x1, y1};
}

} // namespace engine::render
