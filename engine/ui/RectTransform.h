#pragma once

#include "engine/core/ComponentT.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Transform.h"

#include <array>

namespace engine {

namespace ui {
class Canvas;
}

// A Transform laid out in its parent's rectangle. Anchors are fractions of the parent rectangle; with
// equal anchors sizeDelta is the size, with spread anchors it is added to the anchored span. The pivot is
// the fraction of this rectangle that anchoredPosition places. Inside a canvas y is up; screenRect()
// converts to the logical screen (origin top-left, y down).
class RectTransform : public ComponentT<RectTransform, Transform> {
public:
    enum class Axis { Horizontal, Vertical };

    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    [[nodiscard]] Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

    // The lower-left and upper-right corners relative to their anchors.
    [[nodiscard]] Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    [[nodiscard]] Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own space, relative to the pivot.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] RectTransform* parentRectTransform() const;

    [[nodiscard]] Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    [[nodiscard]] Matrix2D LocalMatrix() const override;

    // Lower-left, upper-left, upper-right, lower-right, in world space.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    // The axis-aligned bounds on the logical screen.
    [[nodiscard]] render::RectF screenRect() const;

    // Layout inside a parent rectangle the caller already knows (tree walks pass it down).
    [[nodiscard]] Rect RectIn(const Rect& parentRect) const {
        const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    [[nodiscard]] Vector2 PivotPositionIn(const Rect& parentRect) const {
        const Vector2 anchorAtPivot = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
        return parentRect.min() + Vector2::Scale(parentRect.size(), anchorAtPivot) + anchoredPosition_;
    }
    [[nodiscard]] Matrix2D LocalMatrixIn(const Rect& parentRect) const;

private:
    [[nodiscard]] ui::Canvas* rootCanvasHere() const;
    [[nodiscard]] Rect parentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

} // namespace engine
