/*
 * Lays children out as a grid, one axis at a time: calculate_axis reports the room the grid wants,
 * and place_children sizes and positions the cells. Both take the columns and rows from the
 * constraint, through count_of_constraint for a fixed count and cells_that_fit for flexible
 * placing. Flexible rows depend on the rect's width, so that width must be settled before the
 * vertical calculation.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/Runtime.h"
#include "engine/system/Log.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
int ceil_to_int(float v) { return static_cast<int>(std::ceil(v)); }
int floor_to_int(float v) { return static_cast<int>(std::floor(v)); }
}  // namespace

// The result is used as a divisor, so it is at least 1. The last bad value is remembered, so
// repeated layouts log it once; the field starts at 1, which is never bad, so a first bad value is
// logged.
int GridLayoutGroup::count_of_constraint() {
    if (constraint_count >= 1) return constraint_count;
    if (reported_count_ != constraint_count) {
        reported_count_ = constraint_count;
        log(LogType::Error, "GridLayoutGroup on \"" + name() + "\": constraint count " + std::to_string(constraint_count) +
                                " is below 1; using 1");
    }
    return 1;
}

int GridLayoutGroup::cells_that_fit(int axis) const {
    const float step = cell_size[axis] + spacing[axis];
    // A step of zero or less cannot be divided by; INT_MAX stands for no limit, and place_children
    // cuts it down to the number of children.
    if (step <= 0.0f) return INT_MAX;
    // A row of n cells has only n - 1 gaps, so one spacing is added back: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps such an exact fit from rounding down
    // to 2.
    return std::max(1, floor_to_int((size_on(axis) - padding_on(padding, axis) + spacing[axis] + 0.001f) / step));
}

void GridLayoutGroup::calculate_axis(int axis) {
    const int count = static_cast<int>(children().size());
    const float pad = padding_on(padding, axis);
    if (axis == 0) {
        int min_columns = 1;
        int preferred_columns = 1;
        if (constraint == GridConstraint::FixedColumnCount) {
            min_columns = preferred_columns = count_of_constraint();
        } else if (constraint == GridConstraint::FixedRowCount) {
            // 7 children in 3 rows give 2.333, hence 3 columns. Taking off 0.001 keeps a whole
            // quotient with a tiny rounding error from gaining a column.
            min_columns = preferred_columns = ceil_to_int(static_cast<float>(count) / static_cast<float>(count_of_constraint()) - 0.001f);
        } else {
            // The least stays at one column, while the preferred width aims at a square: 10
            // children give 3.16, so 4 columns.
            preferred_columns = ceil_to_int(std::sqrt(static_cast<float>(count)));
        }
        // The last column has no gap after it, so one spacing comes off: 3 columns of 100 with
        // spacing 10 want 320 plus padding.
        set_layout_input(pad + (cell_size.x + spacing.x) * static_cast<float>(min_columns) - spacing.x,
                         pad + (cell_size.x + spacing.x) * static_cast<float>(preferred_columns) - spacing.x, -1.0f, 0);
        return;
    }
    int min_rows = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        min_rows = ceil_to_int(static_cast<float>(count) / static_cast<float>(count_of_constraint()) - 0.001f);
    } else if (constraint == GridConstraint::FixedRowCount) {
        min_rows = count_of_constraint();
    } else {
        const int columns = cells_that_fit(0);
        min_rows = ceil_to_int(static_cast<float>(count) / static_cast<float>(columns));
    }
    // Cells do not shrink, so the least and preferred heights are the same.
    const float space = pad + (cell_size.y + spacing.y) * static_cast<float>(min_rows) - spacing.y;
    set_layout_input(space, space, -1.0f, 1);
}

void GridLayoutGroup::place_children(int axis) {
    const auto& kids = children();
    const int count = static_cast<int>(kids.size());
    // The horizontal pass only sizes the cells; the vertical one places them,
    // once both sizes of the rect are known.
    if (axis == 0) {
        for (UiRect* child : kids) resize(*child, cell_size);
        return;
    }
    int columns = 1;
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count_of_constraint();
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and 1 more.
        if (count > columns) rows = count / columns + (count % columns > 0 ? 1 : 0);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count_of_constraint();
        if (count > rows) columns = count / rows + (count % rows > 0 ? 1 : 0);
    } else {
        columns = cells_that_fit(0);
        rows = cells_that_fit(1);
    }
    // Relies on the order of GridCorner: the remainder is 1 for the right corners (1 and 3), the
    // quotient is 1 for the lower ones (2 and 3).
    const int corner_x = static_cast<int>(start_corner) % 2;
    const int corner_y = static_cast<int>(start_corner) / 2;
    int per_line = 0;
    int used_x = 0;
    int used_y = 0;
    if (start_axis == GridAxis::Horizontal) {
        per_line = columns;
        // Only the cells in use are aligned: 2 children where 5 columns fit make a block 2 wide.
        // The inner max keeps the clamp bounds valid when there are no children.
        used_x = std::clamp(columns, 1, std::max(1, count));
        used_y = std::clamp(rows, 1, std::max(1, ceil_to_int(static_cast<float>(count) / static_cast<float>(per_line))));
    } else {
        per_line = rows;
        used_y = std::clamp(rows, 1, std::max(1, count));
        used_x = std::clamp(columns, 1, std::max(1, ceil_to_int(static_cast<float>(count) / static_cast<float>(per_line))));
    }
    const float required_x = static_cast<float>(used_x) * cell_size.x + static_cast<float>(used_x - 1) * spacing.x;
    const float required_y = static_cast<float>(used_y) * cell_size.y + static_cast<float>(used_y - 1) * spacing.y;
    const float start_x = start_offset(0, required_x);
    const float start_y = start_offset(1, required_y);
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (start_axis == GridAxis::Horizontal) {
            x = i % per_line;
            y = i / per_line;
        } else {
            x = i / per_line;
            y = i % per_line;
        }
        // Mirrors within the used block, so with 3 used columns the first child goes to column 2
        // and filling runs leftwards.
        if (corner_x == 1) x = used_x - 1 - x;
        if (corner_y == 1) y = used_y - 1 - y;
        UiRect& child = *kids[static_cast<std::size_t>(i)];
        place(child, 0, start_x + (cell_size.x + spacing.x) * static_cast<float>(x), cell_size.x);
        place(child, 1, start_y + (cell_size.y + spacing.y) * static_cast<float>(y), cell_size.y);
    }
}

}  // namespace engine
