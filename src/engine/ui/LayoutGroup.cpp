/*
 * Shared machinery of the layout groups: it gathers the children taking part, holds the totals
 * that calculate_axis stores and turns the results of place_children into rect writes. The placing
 * helpers only fill pending_; set_layout compares that list with the one last written for the same
 * axis and touches the rects only on a difference or when forced. Axis 0 has to be calculated
 * first, as it fills the child list that both axes use.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
void set_axis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

UiRect* LayoutGroup::own_rect() const { return game_object().get<UiRect>(); }

float LayoutGroup::size_on(int axis) const {
    const UiRect* r = own_rect();
    return r == nullptr ? 0.0f : r->size()[axis];
}

void LayoutGroup::on_enable() { Layout::add_controller(*this); }
void LayoutGroup::on_disable() { Layout::remove_controller(*this); }

void LayoutGroup::collect_children() {
    children_.clear();
    for (GameObject* child : game_object().children()) {
        if (!child->active_in_hierarchy()) continue;
        UiRect* r = child->get<UiRect>();
        if (r == nullptr) continue;
        bool ignored = false;
        for (LayoutElement* e : child->get_all<LayoutElement>()) ignored = ignored || (e->enabled() && e->ignore_layout);
        if (!ignored) children_.push_back(r);
    }
}

void LayoutGroup::calculate_layout_input(int axis) {
    // The children taking part are read once per layout, on the first axis.
    if (axis == 0) collect_children();
    calculate_axis(axis);
}

void LayoutGroup::set_layout_input(float min, float preferred, float flexible, int axis) {
    total_min_[axis] = min;
    total_preferred_[axis] = preferred;
    total_flexible_[axis] = flexible;
}

float LayoutGroup::alignment_on(int axis) const {
    // Reads the enum value as a cell in rows of three: 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 =
    // 1, so 0.5 down.
    const int a = static_cast<int>(child_alignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::start_offset(int axis, float required) const {
    // With size 200, padding of 10 at both ends and 100 required, the surplus is 80 and centred
    // children start at 10 + 40 = 50. A block that is too long gives a negative surplus, which
    // moves the start ahead of the padding unless the alignment is 0.
    const float surplus = size_on(axis) - (required + padding_on(padding, axis));
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * alignment_on(axis);
}

LayoutGroup::Placement& LayoutGroup::placement_of(UiRect& child) {
    // Keeps one entry per child, so placing and resizing the same child merge. The reference
    // returned holds only until another child is added.
    if (pending_.empty() || pending_.back().rect != &child) {
        for (Placement& p : pending_)
            if (p.rect == &child) return p;
        pending_.push_back({&child, child.instance_id(), 0, 0, {}, {}});
    }
    return pending_.back();
}

void LayoutGroup::place(UiRect& child, int axis, float pos, float size, float scale) {
    Placement& p = placement_of(child);
    const float pivot = child.pivot()[axis];
    p.sized |= static_cast<std::uint8_t>(1U << axis);
    p.placed |= static_cast<std::uint8_t>(1U << axis);
    set_axis(p.size, axis, size);
    // Positions run down from the top edge, anchored positions up from it.
    set_axis(p.pos, axis, axis == 0 ? pos + size * pivot * scale : -pos - size * (1.0f - pivot) * scale);
}

void LayoutGroup::place_keeping_size(UiRect& child, int axis, float pos, float scale) {
    Placement& p = placement_of(child);
    const float pivot = child.pivot()[axis];
    const float size = child.size_delta()[axis];
    p.placed |= static_cast<std::uint8_t>(1U << axis);
    // For axis 1 with pos 10, size 40, pivot 0.5 and scale 1 this gives -10 - 20 = -30.
    set_axis(p.pos, axis, axis == 0 ? pos + size * pivot * scale : -pos - size * (1.0f - pivot) * scale);
}

void LayoutGroup::resize(UiRect& child, Vector2 size) {
    Placement& p = placement_of(child);
    p.sized = 3;
    p.size = size;
}

void LayoutGroup::set_layout(int axis, bool force) {
    if (own_rect() == nullptr) return;
    pending_.clear();
    place_children(axis);
    auto& written = written_[axis];
    // Entries are matched by id and values; the rect pointers in the old list may be stale and are
    // not followed.
    const bool changed = force || written.size() != pending_.size() ||
                         !std::equal(pending_.begin(), pending_.end(), written.begin(),
                                     [](const Placement& a, const Placement& b) { return a.same(b); });
    if (!changed) return;
    for (const Placement& p : pending_) {
        UiRect& r = *p.rect;
        r.set_anchor_min({0.0f, 1.0f});
        r.set_anchor_max({0.0f, 1.0f});
        Vector2 size = r.size_delta();
        Vector2 pos = r.anchored_position();
        for (int a = 0; a < 2; ++a) {
            if ((p.sized >> a) & 1U) set_axis(size, a, p.size[a]);
            if ((p.placed >> a) & 1U) set_axis(pos, a, p.pos[a]);
        }
        r.set_size_delta(size);
        r.set_anchored_position(pos);
    }
    written.swap(pending_);
}

}  // namespace engine
