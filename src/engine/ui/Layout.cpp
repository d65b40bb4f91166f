/*
 * Works out and writes the layout of rect trees one axis at a time: calculate gathers sizes from
 * the leaves up, then control lets the controllers write from the root down. The horizontal axis
 * is finished before the vertical one starts, so heights can depend on final widths.
 * update_canvases does this for the outermost roots of the registered controllers, while
 * force_rebuild_immediate does it at once for the given rect. UiRegistry holds the shared state:
 * the request log, the ids marked for a forced write, the controller list and the hook flag.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

enum class Size { Min, Preferred, Flexible };

// A component that is not a Behaviour takes part in any case; a Behaviour does so only while
// enabled.
bool takes_part(const Component& c) {
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    return b == nullptr || b->enabled();
}

// Each kind of size is resolved on its own, so the least and the wanted size may come from
// different components. A negative value is skipped before its priority counts: an element of
// priority 1 giving -1 leaves a group's 80 at priority 0 standing.
float reported(const UiRect& rect, int axis, Size which) {
    float value = 0.0f;
    int best = -1;
    for (Component* c : rect.game_object().components()) {
        const auto* in = dynamic_cast<const LayoutInput*>(c);
        if (in == nullptr || !takes_part(*c)) continue;
        const float v = which == Size::Min ? in->min_size(axis)
                        : which == Size::Preferred ? in->preferred_size(axis)
                                                   : in->flexible_size(axis);
        if (v < 0.0f) continue;
        const int priority = in->layout_priority();
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

bool has_group(const GameObject& o) {
    for (Component* c : o.components())
        if (dynamic_cast<LayoutGroup*>(c) != nullptr && takes_part(*c)) return true;
    return false;
}

bool has_controller(const GameObject& o) {
    for (Component* c : o.components())
        if (dynamic_cast<LayoutController*>(c) != nullptr && takes_part(*c)) return true;
    return false;
}

/// Sizes bottom-up: children before the components of their parent. Only
/// rects that report sizes or hold a group pass the walk down.
void calculate(UiRect& rect, int axis) {
    GameObject& o = rect.game_object();
    std::vector<LayoutInput*> inputs;
    for (Component* c : o.components())
        if (auto* in = dynamic_cast<LayoutInput*>(c); in != nullptr && takes_part(*c)) inputs.push_back(in);
    if (inputs.empty() && !has_group(o)) return;
    for (GameObject* child : o.children())
        if (UiRect* r = child->get<UiRect>(); r != nullptr && child->active_in_hierarchy()) calculate(*r, axis);
    for (LayoutInput* in : inputs) in->calculate_layout_input(axis);
}

/// Placement top-down: an object's fitters, then its groups, then its children.
void control(UiRect& rect, int axis, bool force) {
    GameObject& o = rect.game_object();
    std::vector<LayoutController*> controllers;
    for (Component* c : o.components())
        if (auto* lc = dynamic_cast<LayoutController*>(c); lc != nullptr && takes_part(*c)) controllers.push_back(lc);
    // The walk stops at a rect without an active controller. Groups and fitters below it are not
    // lost: update_canvases reaches them through roots of their own.
    if (controllers.empty()) return;
    // Controllers of their own rect go first, because a group reads the size of that rect when it
    // places its children.
    for (LayoutController* lc : controllers)
        if (lc->controls_self()) lc->set_layout(axis, force);
    for (LayoutController* lc : controllers)
        if (!lc->controls_self()) lc->set_layout(axis, force);
    for (GameObject* child : o.children())
        if (UiRect* r = child->get<UiRect>(); r != nullptr && child->active_in_hierarchy()) control(*r, axis, force);
}

void rebuild(UiRect& root, bool force) {
    for (int axis = 0; axis < 2; ++axis) {
        calculate(root, axis);
        control(root, axis, force);
    }
}

/// The outermost rect whose chain of parents down to `rect` all hold groups.
UiRect* layout_root(UiRect& rect) {
    // Only groups extend the chain; a parent with just a fitter ends it. For A > P > B with groups
    // on A and B and none on P, the root of B is B itself.
    UiRect* root = &rect;
    for (GameObject* p = rect.game_object().parent(); p != nullptr && p->active_in_hierarchy() && has_group(*p); p = p->parent()) {
        UiRect* r = p->get<UiRect>();
        if (r == nullptr) break;
        root = r;
    }
    return root;
}

int depth_of(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p != nullptr; p = p->parent()) ++d;
    return d;
}

}  // namespace

float Layout::min_size(const UiRect& rect, int axis) { return reported(rect, axis, Size::Min); }

float Layout::preferred_size(const UiRect& rect, int axis) {
    return std::max(min_size(rect, axis), reported(rect, axis, Size::Preferred));
}

float Layout::flexible_size(const UiRect& rect, int axis) { return reported(rect, axis, Size::Flexible); }

void Layout::mark_for_rebuild(const UiRect& rect) {
    UiRegistry& reg = UiRegistry::get();
    // Logged before the early return below, so a request counts even when there is nothing to lay
    // out.
    reg.rebuilds.push_back({rect.instance_id(), false, UiRegistry::frame()});
    UiRect* root = layout_root(const_cast<UiRect&>(rect));
    if (root == &rect && !has_controller(rect.game_object())) return;
    reg.layout_marked.push_back(root->instance_id());
}

void Layout::force_rebuild_immediate(const UiRect& rect) {
    UiRegistry::get().rebuilds.push_back({rect.instance_id(), true, UiRegistry::frame()});
    // An inactive rect gets its request recorded but no layout.
    if (!rect.game_object().active_in_hierarchy()) return;
    // Starts at the rect itself, not at its layout root, so the groups above it are not run here.
    rebuild(const_cast<UiRect&>(rect), true);
}

std::vector<LayoutRebuild> Layout::rebuilds() { return UiRegistry::get().rebuilds; }

int Layout::rebuild_count(const UiRect& rect) {
    const auto& r = UiRegistry::get().rebuilds;
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const LayoutRebuild& b) { return b.rect_id == rect.instance_id(); }));
}

void Layout::add_controller(Behaviour& controller) {
    UiRegistry& reg = UiRegistry::get();
    // The hook is added once, with the first controller. Without the flag each enabled controller
    // would add another, and the layout would run several times per update.
    if (!reg.layout_hooked) {
        reg.layout_hooked = true;
        runtime().add_phase_hook(Runtime::HookPhase::CanvasUpdate, [] { Layout::update_canvases(); });
    }
    reg.layout_controllers.push_back(controller.self<Behaviour>());
}

void Layout::remove_controller(Behaviour& controller) {
    auto& list = UiRegistry::get().layout_controllers;
    const Handle<Behaviour> h = controller.self<Behaviour>();
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

void Layout::update_canvases() {
    UiRegistry& reg = UiRegistry::get();
    std::vector<std::pair<int, UiRect*>> roots;
    auto& list = reg.layout_controllers;
    // Handles that have become null go first, since the loop below dereferences each entry without
    // a check.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<Behaviour>& h) { return h == nullptr; }), list.end());
    for (const Handle<Behaviour>& h : list) {
        Behaviour* b = h.get();
        if (!b->enabled() || !b->game_object().active_in_hierarchy() || b->game_object().is_template()) continue;
        UiRect* rect = b->game_object().get<UiRect>();
        if (rect == nullptr) continue;
        UiRect* root = layout_root(*rect);
        // Nested groups share a root; it is listed once so that its tree is not laid out again for
        // every controller in it.
        if (std::none_of(roots.begin(), roots.end(), [&](const auto& r) { return r.second == root; }))
            roots.emplace_back(depth_of(root->game_object()), root);
    }
    // Outer roots first: an inner root may sit in a rect an outer one sizes.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int32_t> marked;
    // The swap empties the shared list before any rebuild runs, so a request made during this
    // update is kept for the next one. A mark whose id matches no root is dropped here.
    marked.swap(reg.layout_marked);
    for (const auto& [depth, root] : roots) {
        const bool forced = std::find(marked.begin(), marked.end(), root->instance_id()) != marked.end();
        rebuild(*root, forced);
    }
}

}  // namespace engine
