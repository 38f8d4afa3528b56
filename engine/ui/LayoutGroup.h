#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiPartMark.h"
#include "engine/ui/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class ContentSizeFitter;

// Places the active children of its object. Layouts are brought up to date once a frame, when one of
// their settings changes, and before every draw and dump; Arrange() (or LayoutRebuilder) does it at once.
// Children get their anchors at the top-left.
class LayoutGroup : public Component {
public:
    [[nodiscard]] RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    [[nodiscard]] TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void Arrange();
    // Once a frame.
    void LateUpdate() override { Arrange(); }
    // With this object's rectangle already known (the tree walks know it).
    virtual void ArrangeIn(const Rect& own) = 0;
    // The size the children need, padding included.
    [[nodiscard]] virtual Vector2 PreferredSize() const = 0;

protected:
    struct Child {
        RectTransform* rect;
        const ContentSizeFitter* fitter;
        const LayoutGroup* layout;
    };
    // The active children with a rectangle, in order.
    [[nodiscard]] std::vector<Child> LayoutChildren() const;
    // Its size in this rectangle; a child whose own size is fitted to its content counts with that size.
    [[nodiscard]] static Vector2 ChildSize(const Child& child, const Rect& own);
    [[nodiscard]] Rect ownRect() const;
    // `topLeft` is measured from this rectangle's top-left corner, y down.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
    // 0, 0.5 or 1: where the children sit in spare room, left to right and top to bottom.
    [[nodiscard]] float AlignmentX() const;
    [[nodiscard]] float AlignmentY() const;
    void ArrangeIfActive();

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    UiPartMark mark_;
};

} // namespace engine::ui
