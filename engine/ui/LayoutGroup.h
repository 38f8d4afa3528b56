#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Places the active children of its object. Layouts are brought up to date before every draw, hit test
// and dump; Arrange() (or LayoutRebuilder) does it at once. Children get their anchors at the top-left.
class LayoutGroup : public Component {
public:
    [[nodiscard]] RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    [[nodiscard]] TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    virtual void Arrange() = 0;
    // The size the children need, padding included.
    [[nodiscard]] virtual Vector2 PreferredSize() const = 0;

protected:
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    // A child whose own size is fitted to its content counts with that size.
    [[nodiscard]] static Vector2 ChildSize(const RectTransform& child);
    // `topLeft` is measured from this rectangle's top-left corner, y down.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
    // 0, 0.5 or 1: where the children sit in spare room, left to right and top to bottom.
    [[nodiscard]] float AlignmentX() const;
    [[nodiscard]] float AlignmentY() const;
    void ArrangeIfActive();

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

} // namespace engine::ui
