#pragma once
// A grid of equal cells: every child becomes cell_size, cells `spacing`
// apart, filled from the start corner along the start axis. The number of
// columns (or rows) follows the constraint: as many as fit the rect's width
// (or height), or a fixed count. The block of used cells sits in the rect by
// the child alignment.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cell_size{100.0f, 100.0f};
    Vector2 spacing{};
    GridCorner start_corner = GridCorner::UpperLeft;
    GridAxis start_axis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    /// Columns or rows of a fixed constraint; below 1 counts as 1, with an error.
    int constraint_count = 2;

protected:
    void calculate_axis(int axis) override;
    void place_children(int axis) override;

private:
    [[nodiscard]] int count_of_constraint();
    /// How many cells fit along an axis of the rect (at least 1).
    [[nodiscard]] int cells_that_fit(int axis) const;

    int reported_count_ = 1;  ///< the last bad constraint count logged
};

}  // namespace engine
