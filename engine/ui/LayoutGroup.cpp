/*
 * Supplies what the concrete layout groups share. Arrange passes the group's rectangle to the
 * derived ArrangeIn, which gathers children with LayoutChildren, aligns them by AlignmentX and
 * AlignmentY and positions them through PlaceChild. Positions passed to PlaceChild are measured
 * from the group's top left corner with y down.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    ArrangeIfActive();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    ArrangeIfActive();
}

void LayoutGroup::ArrangeIfActive() {
    // Only the component's own enabled flag is tested here.
    if (enabled()) Arrange();
}

void LayoutGroup::Arrange() {
    if (gameObject().GetComponent<RectTransform>()) ArrangeIn(ownRect());
}

Rect LayoutGroup::ownRect() const {
    const auto* own = gameObject().GetComponent<RectTransform>();
    return own ? own->rect() : Rect{};
}

// Children keep their sibling order. Inactive ones and those without a RectTransform are left out,
// so they take no cell or gap.
std::vector<LayoutGroup::Child> LayoutGroup::LayoutChildren() const {
    std::vector<Child> children;
    const GameObject& object = gameObject();
    for (std::size_t i = 0, n = object.childCount(); i < n; ++i) {
        const GameObject* child = object.GetChild(i);
        if (!child->activeSelf()) continue;
        const UiParts parts = UiParts::Of(*child);
        if (parts.rect) children.push_back({parts.rect, parts.fitter, parts.layout});
    }
    return children;
}

// A child that fits itself to its own layout is measured by that layout's PreferredSize, which may
// recurse through nested groups. The parent thus has the right size even before the child has been
// arranged.
Vector2 LayoutGroup::ChildSize(const Child& child, const Rect& own) {
    Vector2 size = child.rect->RectIn(own).size();
    const ContentSizeFitter* fitter = child.fitter;
    const LayoutGroup* group = child.layout;
    if (!fitter || !group || !fitter->enabled() || !group->enabled()) return size;
    const Vector2 preferred = group->PreferredSize();
    if (fitter->horizontalFit() == ContentSizeFitter::FitMode::PreferredSize) size.x = preferred.x;
    if (fitter->verticalFit() == ContentSizeFitter::FitMode::PreferredSize) size.y = preferred.y;
    return size;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    const Vector2 pivot = child.pivot();
    // Both anchors go to the parent's top left corner, so the size delta is the plain size and the
    // parent's size no longer stretches the child.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // The anchored position is that of the pivot, with y up: top left (10, 20), size (100, 40) and
    // a centred pivot give (60, -40).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))});
}

// The share of free space put before the content: 0 at the left, 0.5 centred, 1 at the right.
float LayoutGroup::AlignmentX() const {
    switch (childAlignment_) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1;
    default:
        return 0;
    }
}

// Counted from the top, so Lower alignments give 1 and Upper ones fall to the default 0.
float LayoutGroup::AlignmentY() const {
    switch (childAlignment_) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 1;
    default:
        return 0;
    }
}

} // namespace engine::ui
