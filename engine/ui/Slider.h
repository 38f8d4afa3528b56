#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// A value between minValue and maxValue. Every set clamps (and rounds with wholeNumbers); changing the
// range re-clamps the value. onValueChanged is raised only when the value really changes. Pressing or
// dragging sets the value from the pointer's place along the slider; a release that leaves another value
// than the press found is answered like a button press (TapFeedback).
class Slider : public ComponentT<Slider, Selectable>, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    DesignEvent<float> onValueChanged;

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float minValue() const { return minValue_; }
    void SetMinValue(float value);
    [[nodiscard]] float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * t); }
    [[nodiscard]] Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    // The filled part (stretched from the start to the value) and the handle (placed at the value).
    [[nodiscard]] RectTransform* fillRect() const { return fillRect_; }
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* handleRect() const { return handleRect_; }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float ClampValue(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    [[nodiscard]] bool horizontal() const;
    [[nodiscard]] bool reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    float valueAtPress_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine::ui
