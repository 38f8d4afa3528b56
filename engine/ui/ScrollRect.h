#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Rect.h"

#include "engine/core/ComponentT.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Moves a content rectangle inside a viewport by dragging. Normalized positions run 0..1: vertical 1 is
// the top of the content, 0 its bottom; horizontal 0 is its left edge, 1 its right. Dragging keeps the
// content within the viewport.
class ScrollRect : public ComponentT<ScrollRect>, public IDragHandler {
public:
    DesignEvent<Vector2> onValueChanged;

    [[nodiscard]] RectTransform* content() const { return content_; }
    void SetContent(RectTransform* content);
    // This object's own rectangle when none is set.
    [[nodiscard]] RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    [[nodiscard]] bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }

    [[nodiscard]] float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    [[nodiscard]] float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    [[nodiscard]] Vector2 normalizedPosition() const {
        return {NormalizedPosition(0), NormalizedPosition(1)};
    }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    struct Bounds {
        Rect view, content;
    };
    [[nodiscard]] bool ComputeBounds(Bounds& bounds) const;
    [[nodiscard]] float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content by `delta` in viewport units on the enabled axes, keeping it within the viewport.
    void MoveContent(Vector2 delta, bool clamp);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    NotCopied<Vector2> dragStartContent_;
    NotCopied<bool> dragging_;
};

} // namespace engine::ui
