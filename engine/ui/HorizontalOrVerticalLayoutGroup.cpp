/*
 * Lays children out in one line, with a single code path for rows and columns: Along and Across
 * pick the x or y of a vector according to vertical_. PreferredSize adds up the line from the
 * children's own sizes, while ArrangeIn first settles all the sizes and then places the children
 * with a running cursor. Setters rearrange an enabled group at once.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Returns a reference, so the same helper reads and writes the chosen axis; it needs a vector that
// is not const.
float& Along(Vector2& v, bool vertical) {
    return vertical ? v.y : v.x;
}
float& Across(Vector2& v, bool vertical) {
    return vertical ? v.x : v.y;
}
} // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    ArrangeIfActive();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    controlWidth_ = value;
    ArrangeIfActive();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    controlHeight_ = value;
    ArrangeIfActive();
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    const Rect own = ownRect();
    float along = 0, across = 0;
    for (const Child& child : children) {
        Vector2 size = ChildSize(child, own);
        along += Along(size, vertical_);
        across = std::max(across, Across(size, vertical_));
    }
    // The size is unsigned, so an empty list must be skipped before subtracting 1.
    if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
    const RectOffset pad = padding();
    Vector2 preferred;
    Along(preferred, vertical_) = along + (vertical_ ? pad.vertical() : pad.horizontal());
    Across(preferred, vertical_) = across + (vertical_ ? pad.horizontal() : pad.vertical());
    return preferred;
}

void HorizontalOrVerticalLayoutGroup::ArrangeIn(const Rect& own) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const RectOffset pad = padding();
    Vector2 inner = own.size() - Vector2{pad.horizontal(), pad.vertical()};
    const Vector2 start{pad.left, pad.top};
    const bool controlAlong = vertical_ ? controlHeight_ : controlWidth_;
    const bool controlAcross = vertical_ ? controlWidth_ : controlHeight_;
    const float count = static_cast<float>(children.size());

    // Sizes are collected before anything is placed, because the alignment offset depends on the
    // total length.
    std::vector<Vector2> sizes;
    float total = spacing_ * (count - 1);
    for (const Child& child : children) {
        Vector2 size = ChildSize(child, own);
        // The gaps come off first and the rest is split evenly: length 320, spacing 10 and 3
        // children give (320 - 20) / 3 = 100 each.
        if (controlAlong) Along(size, vertical_) = (Along(inner, vertical_) - spacing_ * (count - 1)) / count;
        if (controlAcross) Across(size, vertical_) = Across(inner, vertical_);
        total += Along(size, vertical_);
        sizes.push_back(size);
    }

    const float alignAlong = vertical_ ? AlignmentY() : AlignmentX();
    const float alignAcross = vertical_ ? AlignmentX() : AlignmentY();
    // Slack is cut off at zero, so a line that is too long starts at the padding and overflows at
    // its end.
    float cursor = std::max(0.0f, Along(inner, vertical_) - total) * alignAlong;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        Vector2 topLeft = start;
        Along(topLeft, vertical_) += cursor;
        // Not cut off at zero: a centred child 120 across in a space of 100 starts at -10 and
        // sticks out equally on both sides.
        Across(topLeft, vertical_) += (Across(inner, vertical_) - Across(size, vertical_)) * alignAcross;
        PlaceChild(*children[i].rect, topLeft, size);
        cursor += Along(size, vertical_) + spacing_;
    }
}

} // namespace engine::ui
