/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle along
 * one axis. Changes from code and from the pointer both end in Set, which clamps, stores, redraws
 * and then notifies. Pointer input runs the drawing backwards: screen point to track point, to a
 * fraction, to a value.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TapFeedback.h"

#include <cmath>

namespace engine::ui {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Set returns early when the value survives the new range, yet its place may have moved, hence
    // the separate UpdateVisuals. With value 5, raising the minimum from 0 to 4 under a maximum of
    // 10 moves the handle from 0.5 to about 0.17.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    // Setting the current value again rounds it at once: 2.4 becomes 2 and listeners hear of it.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

// The lower bound wins when the range is inverted, so a range being narrowed in any order stays defined.
float Slider::ClampValue(float value) const {
    if (wholeNumbers_) value = std::round(value);
    if (value < minValue_) return minValue_;
    if (value > maxValue_) return maxValue_;
    return value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) return;
    value_ = clamped;
    // Redrawn before the event, so a listener already finds the anchors at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it shows as the start.
    if (maxValue_ == minValue_) return 0;
    const float t = (value_ - minValue_) / (maxValue_ - minValue_);
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

bool Slider::horizontal() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    // Replaces only the coordinate on the slider's axis; the cross-axis anchors stay as laid out.
    auto along = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (fillRect_) {
        Vector2 min = fillRect_->anchorMin(), max = fillRect_->anchorMax();
        if (reversed()) {
            // A reversed fill grows from the far end: t = 0.25 spans 0.75 to 1.
            min = along(min, 1 - t);
            max = along(max, 1);
        } else {
            min = along(min, 0);
            max = along(max, t);
        }
        fillRect_->SetAnchors(min, max);
    }
    if (handleRect_) {
        const float at = reversed() ? 1 - t : t;
        handleRect_->SetAnchors(along(handleRect_->anchorMin(), at), along(handleRect_->anchorMax(), at));
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The handle moves inside its parent area; without a handle the slider's own rectangle is the track.
    const RectTransform* track = handleRect_ ? handleRect_->parentRectTransform() : nullptr;
    if (!track) track = gameObject().GetComponent<RectTransform>();
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, screenPoint, nullptr, local))
        return;
    const Rect r = track->rect();
    const float length = horizontal() ? r.width : r.height;
    if (length <= 0) return;
    float t = horizontal() ? (local.x - r.xMin()) / length : (local.y - r.yMin()) / length;
    // Dragging past an end holds the value at that end.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Taken before the pointer moves the value, so a jump made by the press itself counts as a
    // change on release.
    valueAtPress_ = value_;
    if (IsActive() && IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnPointerUp(const PointerEventData& event) {
    // Read first, because the base handler may change the pressed state.
    const bool wasPressed = isPressed();
    Selectable::OnPointerUp(event);
    if (wasPressed && value_ != valueAtPress_) TapFeedback::controlChanged.Raise(gameObject());
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsActive() && IsInteractable()) SetFromPointer(event.position);
}

} // namespace engine::ui
