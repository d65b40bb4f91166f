/*
 * Lines children up in a row or a column. calculate_axis totals their sizes and stores them;
 * place_children then sets those totals against the actual size of the rect to decide where each
 * child falls between its least and wanted size and how spare room is shared. Both methods take
 * child sizes and scales from the same helpers, so the totals match what is placed.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"

namespace engine {

float LinearLayoutGroup::child_scale(const UiRect& child, int axis) const {
    const bool use = axis == 0 ? child_scale_width : child_scale_height;
    return use ? child.local_scale()[axis] : 1.0f;
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::child_sizes(const UiRect& child, int axis) const {
    const bool control = axis == 0 ? child_control_width : child_control_height;
    const bool expand = axis == 0 ? child_force_expand_width : child_force_expand_height;
    ChildSizes s{};
    if (!control) {
        // A child whose size is not controlled cannot shrink: its current size is both least and
        // wanted.
        s.min = child.size_delta()[axis];
        s.preferred = s.min;
        s.flexible = 0.0f;
    } else {
        s.min = Layout::min_size(child, axis);
        s.preferred = Layout::preferred_size(child, axis);
        s.flexible = Layout::flexible_size(child, axis);
    }
    // Forced expansion raises the weight to at least 1; a child that already asks for 3 keeps 3.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LinearLayoutGroup::calculate_axis(int axis) {
    const float pad = padding_on(padding, axis);
    float total_min = pad;
    float total_preferred = pad;
    float total_flexible = 0.0f;
    // Along the group's own axis sizes add up; across it the largest child counts.
    const bool across = vertical_ != (axis == 1);
    for (const UiRect* child : children()) {
        ChildSizes s = child_sizes(*child, axis);
        const float k = child_scale(*child, axis);
        s.min *= k;
        s.preferred *= k;
        s.flexible *= k;
        if (across) {
            total_min = std::max(s.min + pad, total_min);
            total_preferred = std::max(s.preferred + pad, total_preferred);
            total_flexible = std::max(s.flexible, total_flexible);
        } else {
            total_min += s.min + spacing;
            total_preferred += s.preferred + spacing;
            total_flexible += s.flexible;
        }
    }
    if (!across && !children().empty()) {
        // The loop adds one spacing per child, one more than there are gaps: three children of 20
        // with spacing 5 give 75, less 5 is 70, plus padding.
        total_min -= spacing;
        total_preferred -= spacing;
    }
    total_preferred = std::max(total_min, total_preferred);
    set_layout_input(total_min, total_preferred, total_flexible, axis);
}

void LinearLayoutGroup::place_children(int axis) {
    const float size = size_on(axis);
    const bool control = axis == 0 ? child_control_width : child_control_height;
    const float alignment = alignment_on(axis);
    // True for the horizontal axis of a vertical group and the vertical axis of a horizontal one.
    const bool across = vertical_ != (axis == 1);
    const float pad = padding_on(padding, axis);
    const auto& kids = children();
    const int count = static_cast<int>(kids.size());
    // Reversal changes only the order of the children; the first one taken still goes at the start
    // edge.
    auto child_at = [&](int k) -> UiRect& { return *kids[static_cast<std::size_t>(reverse_arrangement ? count - 1 - k : k)]; };

    if (across) {
        const float inner = size - pad;
        for (int k = 0; k < count; ++k) {
            UiRect& child = child_at(k);
            const ChildSizes s = child_sizes(child, axis);
            const float scale = child_scale(child, axis);
            // With 100 inside the padding, a least size of 20 and a wanted size of 60, an
            // inflexible child gets 60 and a flexible one 100. If less than 20 is left, it still
            // gets 20 and overflows.
            const float space = Mathf::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = start_offset(axis, space * scale);
            if (control) {
                place(child, axis, start, space, scale);
            } else {
                const float in_cell = (space - child.size_delta()[axis]) * alignment;
                place_keeping_size(child, axis, start + in_cell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexible_share = 0.0f;
    const float surplus = size - preferred_size(axis);
    if (surplus > 0.0f) {
        // start_offset adds the padding itself, so it is taken out of the wanted total here.
        if (flexible_size(axis) == 0.0f) pos = start_offset(axis, preferred_size(axis) - pad);
        else if (flexible_size(axis) > 0.0f) flexible_share = surplus / flexible_size(axis);
    }
    float min_to_preferred = 0.0f;
    // The test avoids a division by zero. With totals of 100 and 200 and a size of 150 the factor
    // is 0.5, so a child between 20 and 60 gets 40.
    if (min_size(axis) != preferred_size(axis))
        min_to_preferred = Mathf::clamp01((size - min_size(axis)) / (preferred_size(axis) - min_size(axis)));

    for (int k = 0; k < count; ++k) {
        UiRect& child = child_at(k);
        const ChildSizes s = child_sizes(child, axis);
        const float scale = child_scale(child, axis);
        const float child_size = Mathf::lerp(s.min, s.preferred, min_to_preferred) + s.flexible * flexible_share;
        if (control) {
            place(child, axis, pos, child_size, scale);
        } else {
            // The child keeps its size and is aligned inside its cell: 40 in a cell of 100,
            // centred, starts 30 in.
            const float in_cell = (child_size - child.size_delta()[axis]) * alignment;
            place_keeping_size(child, axis, pos + in_cell, scale);
        }
        pos += child_size * scale + spacing;
    }
}

}  // namespace engine
