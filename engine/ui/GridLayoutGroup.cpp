/*
 * Lays children out as a grid of equal cells, filled row by row. Setters store a value and
 * rearrange at once if the group is enabled. ArrangeIn and PreferredSize both take their columns
 * from ColumnCount and derive the rows, so the measured size and the real layout follow the same
 * rule.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    ArrangeIfActive();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    ArrangeIfActive();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    ArrangeIfActive();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // ColumnCount divides by this value, so it must not drop below 1.
    constraintCount_ = std::max(1, count);
    ArrangeIfActive();
}

int GridLayoutGroup::ColumnCount(std::size_t childCount, float innerWidth) const {
    const int n = static_cast<int>(childCount);
    switch (constraint_) {
    case Constraint::FixedColumnCount:
        return constraintCount_;
    case Constraint::FixedRowCount:
        // Rounds up, so the row count is an upper limit: 5 children in 4 rows give 2 columns,
        // which fill only 3 rows.
        return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
    case Constraint::Flexible:
        break;
    }
    // n cells have n - 1 gaps, so one gap is added to the width before dividing: width 320, cell
    // 100 and spacing 10 give 330 / 110 = 3 columns. A step of zero or less falls back to one
    // column.
    const float step = cellSize_.x + spacing_.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((innerWidth + spacing_.x) / step))) : 1;
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    const float innerWidth = ownRect().width - padding().horizontal();
    // Columns beyond the number of children would add empty width, so they are not measured. With
    // no children only the padding remains.
    const int columns = std::clamp(ColumnCount(children.size(), innerWidth), 1, std::max(1, n));
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const RectOffset pad = padding();
    auto span = [](int count, float cell, float gap) {
        return count > 0 ? count * cell + (count - 1) * gap : 0.0f;
    };
    return {pad.horizontal() + span(n == 0 ? 0 : columns, cellSize_.x, spacing_.x),
            pad.vertical() + span(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::ArrangeIn(const Rect& own) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const float innerWidth = own.width - padding().horizontal();
    const int columns = std::max(1, ColumnCount(children.size(), innerWidth));
    // Alignment moves the block of occupied columns, so two children in a five-column grid are
    // still centred as a pair.
    const int usedColumns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const RectOffset pad = padding();
    const Vector2 inner = own.size() - Vector2{pad.horizontal(), pad.vertical()};
    const Vector2 block{usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                        rows * cellSize_.y + (rows - 1) * spacing_.y};
    // A block larger than the inner area leaves no slack and starts at the top left padding,
    // whatever the alignment.
    const Vector2 start{pad.left + std::max(0.0f, inner.x - block.x) * AlignmentX(),
                        pad.top + std::max(0.0f, inner.y - block.y) * AlignmentY()};
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, row = i / columns;
        const Vector2 topLeft =
            start + Vector2{column * (cellSize_.x + spacing_.x), row * (cellSize_.y + spacing_.y)};
        PlaceChild(*children[static_cast<std::size_t>(i)].rect, topLeft, cellSize_);
    }
}

} // namespace engine::ui
