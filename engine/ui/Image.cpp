/*
 * Turns an image's settings into draw commands for one frame. Emit picks one of three routes: a
 * pie for radial fills, a plain shape when no sprite is named, or a sprite clipped to its filled
 * part. FilledPart works in local space, where y runs up, and GraphicPlacement then maps the
 * result to the screen.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSizes.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// The renderer counts pie origins from the top, clockwise: 0 top, 1 right, 2 bottom, 3 left.
int RendererOrigin(int origin360) {
    switch (origin360) {
    case Image::Bottom:
        return 2;
    case Image::Right:
        return 1;
    case Image::Top:
        return 0;
    case Image::Left:
        return 3;
    default:
        // An origin outside the enum is treated as Bottom.
        return 2;
    }
}

// The root of the area scale gives one factor for lengths such as radii: scales of 2 and 8 give 4.
// The absolute value is needed because flipping y makes the determinant negative.
float ScaleOf(const Matrix2D& m) {
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, color.a * alpha};
}
} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

bool Image::SetNativeSize() {
    auto* rect = rectTransform();
    const auto size = SpriteSizes::NativeSize(sprite_);
    if (!rect || !size) return false;
    // The size delta is the size itself only when both anchors coincide, so they are collapsed
    // before it is set.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(*size);
    return true;
}

Rect Image::FilledPart(const Rect& full) const {
    if (type_ != Type::Filled) return full;
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = full.width * f;
        // Origin 1 keeps the far edge fixed: a width of 200 from x = 0 with fill 0.25 shows 50
        // units from x = 150.
        return {fillOrigin_ == 1 ? full.xMax() - w : full.x, full.y, w, full.height};
    }
    if (fillMethod_ == FillMethod::Vertical) {
        const float h = full.height * f;
        return {full.x, fillOrigin_ == 1 ? full.yMax() - h : full.y, full.width, h};
    }
    return full;
}

void Image::EmitRadial(render::DrawList& list, const GraphicPlacement& placement, Color color) const {
    if (fillAmount_ <= 0) return;
    list.Add(render::DrawRadial{placement.Place(placement.localRect), color, fillAmount_,
                                RendererOrigin(fillOrigin_), fillClockwise_});
}

void Image::Emit(render::DrawList& list, const GraphicPlacement& placement) const {
    const Color color = drawnColor(placement.alpha);
    // This also skips the outline, so an image with a fully transparent fill draws nothing at all.
    if (color.a <= 0) return;
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360)
        return EmitRadial(list, placement, color);

    const Rect part = FilledPart(placement.localRect);
    if (part.width <= 0 || part.height <= 0) return;
    float rotation = 0;
    if (sprite_.empty()) {
        const render::RectF screen = placement.Place(part, rotation);
        const float radius = cornerRadius_ * ScaleOf(placement.localToScreen);
        list.Add(render::DrawRect{screen, color, radius, 0, shape_ == Shape::Ellipse, rotation});
        if (outlineWidth_ > 0) {
            // The outline takes the group alpha but not the tint, so a Selectable's state colours
            // leave it unchanged.
            const Color border = WithAlpha(outlineColor_, placement.alpha);
            list.Add(render::DrawRect{screen, border, radius,
                                      outlineWidth_ * ScaleOf(placement.localToScreen),
                                      shape_ == Shape::Ellipse, rotation});
        }
        return;
    }
    // The sprite is drawn at its full rectangle and cut by a clip, so a partial fill reveals it
    // without squeezing it. The push and pop must stay paired, or the clip would reach later
    // graphics.
    const bool partial = part != placement.localRect;
    if (partial) list.Add(render::PushClip{placement.Place(part)});
    const render::RectF screen = placement.Place(placement.localRect, rotation);
    list.Add(render::DrawSprite{screen, sprite_, color, rotation});
    if (partial) list.Add(render::PopClip{});
}

} // namespace engine::ui
