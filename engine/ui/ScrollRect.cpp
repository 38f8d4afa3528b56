/*
 * Scrolls by changing the content's anchoredPosition, either from a normalized position or from a
 * drag. Both ways first measure content and viewport in the viewport's space through
 * ComputeBounds(), and do nothing if either is missing. Listeners of onValueChanged are told only
 * after a real move, with the position measured afresh. Offsets found in viewport units are added
 * directly to anchoredPosition, so the content's parent is expected to share the viewport's scale
 * and orientation.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {
float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The bounds of a rectangle expressed in another rectangle's space.
Rect BoundsIn(const RectTransform& of, const RectTransform& space) {
    const Rect r = of.rect();
    const Matrix2D toSpace = space.worldToLocalMatrix() * of.localToWorldMatrix();
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector2 lo = toSpace.MultiplyPoint(corners[0]), hi = lo;
    // Any corner may be the outermost one once rotation or a negative scale is involved, so all
    // are compared.
    for (const Vector2& c : corners) {
        const Vector2 p = toSpace.MultiplyPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_.get() : gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& bounds) const {
    const RectTransform* view = viewport();
    if (!content_ || !view) return false;
    bounds.view = view->rect();
    bounds.content = BoundsIn(*content_, *view);
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds b;
    if (!ComputeBounds(b)) return 0;
    const float hidden = Axis(b.content.size(), axis) - Axis(b.view.size(), axis);
    const float viewMin = Axis(b.view.min(), axis), contentMin = Axis(b.content.min(), axis);
    // Content that fits has nothing to divide by, so the answer is just one end or the other.
    if (hidden <= 0) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
    // For a view from 0 to 500 and content from -1000 to 500, 1000 is hidden and the result is 1,
    // the top.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Bounds b;
    if (!ComputeBounds(b)) return;
    const float hidden = Axis(b.content.size(), axis) - Axis(b.view.size(), axis);
    if (hidden <= 0) return;
    value = std::clamp(value, 0.0f, 1.0f);
    // The distance from the content's present lower edge to the wanted one. In a view from 0 to
    // 500 with content from -1000 to 500, value 0.25 wants the edge at -250, so the content moves
    // up 750.
    const float offset = Axis(b.view.min(), axis) - value * hidden - Axis(b.content.min(), axis);
    if (offset == 0) return;
    Vector2 position = content_->anchoredPosition();
    AxisRef(position, axis) += offset;
    content_->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveContent(Vector2 delta, bool clamp) {
    Bounds b;
    if (!ComputeBounds(b)) return;
    Vector2 applied;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        float d = Axis(delta, axis);
        if (clamp) {
            const float viewMin = Axis(b.view.min(), axis), viewMax = Axis(b.view.max(), axis);
            // The edges as they would be after the full move; the branches below then trim d.
            const float contentMin = Axis(b.content.min(), axis) + d,
                        contentMax = Axis(b.content.max(), axis) + d;
            if (contentMax - contentMin <= viewMax - viewMin) {
                // Smaller than the view: it stays where it is.
                d = 0;
            } else if (contentMin > viewMin) {
                // Takes back the gap that would open at the left or bottom. With the view starting
                // at 0 and content at -1000, a move of 1200 would leave a gap of 200, so d becomes
                // 1000.
                d -= contentMin - viewMin;
            } else if (contentMax < viewMax) {
                // The same for a gap at the right or top.
                d += viewMax - contentMax;
            }
        }
        AxisRef(applied, axis) = d;
    }
    if (applied == Vector2{}) return;
    content_->SetAnchoredPosition(content_->anchoredPosition() + applied);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    if (!content_) return;
    *dragging_ = true;
    *dragStartContent_ = content_->anchoredPosition();
}

// Works from the press point and the content's position at the start of the drag, not from step to
// step. Movement cut off at an edge therefore does not add up, and the content stays under the
// pointer when it comes back.
void ScrollRect::OnDrag(const PointerEventData& event) {
    const RectTransform* view = viewport();
    if (!*dragging_ || !content_ || !view) return;
    // Screen pixels to viewport units (screen y runs down).
    const Vector2 scale = view->localToWorldMatrix().LossyScale();
    const Vector2 moved = event.position - event.pressPosition;
    // Dragging up 60 pixels at scale 2 raises the content by 30 units.
    const Vector2 target = *dragStartContent_ + Vector2{moved.x / scale.x, -moved.y / std::abs(scale.y)};
    MoveContent(target - content_->anchoredPosition(), true);
}

// Later OnDrag() calls are ignored until a new drag begins; the content stays where it was left.
void ScrollRect::OnEndDrag(const PointerEventData&) {
    *dragging_ = false;
}

} // namespace engine::ui
