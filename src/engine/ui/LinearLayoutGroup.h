#pragma once
// Rows and columns: children one after another along the group's axis,
// `spacing` apart inside the padding, and each spanning the other axis.
//
// With child_control_* the group sizes the children from what they report
// (Layout::min_size and friends): between their least and wanted sizes as
// room allows, and spare room beyond the wanted sizes shared by flexible
// sizes (child_force_expand_* counts every child as flexible). Without it a
// child keeps its size and is only moved. Spare room nobody takes goes to
// the child alignment.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool reverse_arrangement = false;
    bool child_control_width = true;
    bool child_control_height = true;
    bool child_force_expand_width = true;
    bool child_force_expand_height = true;
    /// Children count at their local scale on the axis.
    bool child_scale_width = false;
    bool child_scale_height = false;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void calculate_axis(int axis) override;
    void place_children(int axis) override;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    [[nodiscard]] ChildSizes child_sizes(const UiRect& child, int axis) const;
    [[nodiscard]] float child_scale(const UiRect& child, int axis) const;

    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
