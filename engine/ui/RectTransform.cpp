/*
 * Derives size, position and screen bounds from the anchors, pivot, anchoredPosition and sizeDelta
 * each time they are asked for. Nothing is cached: rect() asks the parent's rect() in turn, up to
 * a root canvas or to an object without a RectTransform parent. A root canvas ignores its own
 * layout fields and takes its size, place and scale from the Canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiParts.h"

#include <algorithm>

namespace engine {

// Moves the lower-left corner while offsetMax() stays put. With pivot 0.5, size 100 and position
// 0, raising offsetMin from -50 to -30 gives size 80 and position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = parentRect().size();
    // The anchored span is subtracted because RectIn() adds it back: in a parent 400 wide with
    // anchors 0 and 1, asking for 300 stores -100.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

// Null for a nested canvas too, which is therefore laid out in its parent like any other
// rectangle.
ui::Canvas* RectTransform::rootCanvasHere() const {
    ui::Canvas* canvas = ui::UiParts::Of(gameObject()).canvas;
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    return dynamic_cast<RectTransform*>(parentTransform());
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    // With an empty parent rectangle the anchors have no effect, and sizeDelta alone is the size.
    return parent ? parent->rect() : Rect{};
}

Matrix2D RectTransform::LocalMatrixIn(const Rect& parent) const {
    const Vector3 scale = localScale();
    return Matrix2D::TRS(PivotPositionIn(parent), rotationDegrees(), scale.xy());
}

Rect RectTransform::rect() const {
    if (const ui::Canvas* canvas = rootCanvasHere()) {
        const Vector2 size = canvas->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    return RectIn(parentRect());
}

Vector3 RectTransform::localPosition() const {
    if (const ui::Canvas* canvas = rootCanvasHere()) return canvas->screenCenter();
    const Vector2 p = PivotPositionIn(parentRect());
    return {p.x, p.y, Transform::localPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector2 current = PivotPositionIn(parentRect());
    // Shifts by the difference, so the anchors stay as they are and the pivot lands on the
    // requested point. The base class keeps only z, since x and y are always derived from the
    // layout.
    anchoredPosition_ += position.xy() - current;
    Transform::SetLocalPosition({0, 0, position.z});
}

Matrix2D RectTransform::LocalMatrix() const {
    if (const ui::Canvas* canvas = rootCanvasHere()) {
        const float s = canvas->scaleFactor();
        // rect() is centred on the origin for a root canvas, so placing that origin at the screen
        // centre centres the whole canvas.
        return Matrix2D::TRS(canvas->screenCenter(), 0, {s, s});
    }
    return LocalMatrixIn(parentRect());
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    const Matrix2D m = localToWorldMatrix();
    const float z = position().z;
    const Vector2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = m.MultiplyPoint(local[i]);
        corners[static_cast<std::size_t>(i)] = {p.x, p.y, z};
    }
}

render::RectF RectTransform::screenRect() const {
    std::array<Vector3, 4> corners;
    GetWorldCorners(corners);
    // Under a canvas, world units are already screen units, so a camera must not be applied.
    const Camera* camera = gameObject().GetComponentInParent<ui::Canvas>() ? nullptr : Camera::main();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 s = ui::RectTransformUtility::WorldToScreenPoint(camera, corners[i]);
        if (i == 0) {
            minX = maxX = s.x;
            minY = maxY = s.y;
        }
        // Taking the extremes of all four corners covers rotation and the flip of y.
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
