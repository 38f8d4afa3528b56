#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of cellSize, left to right then top to bottom, `spacing` apart. The column count is
// fixed (FixedColumnCount), follows from a fixed row count, or from what fits the width (Flexible).
class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    [[nodiscard]] Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    [[nodiscard]] Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    [[nodiscard]] Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    [[nodiscard]] int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    [[nodiscard]] int ColumnCount(std::size_t childCount, float innerWidth) const;

    void ArrangeIn(const Rect& own) override;
    [[nodiscard]] Vector2 PreferredSize() const override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine::ui
