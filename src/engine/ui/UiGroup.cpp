/*
 * Answers questions about an object by walking from it up through its parents and combining the
 * enabled groups found. With no group the answers are true, true and 1.
 */
#include "engine/ui/UiGroup.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
/// Calls f on each governing group, nearest first, until f returns false.
template <class F>
void for_governing(const GameObject& obj, F&& f) {
    for (const GameObject* o = &obj; o != nullptr; o = o->parent()) {
        bool stop = false;
        for (UiGroup* g : o->get_all<UiGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // Only noted here, so the object's remaining groups still count before the walk ends.
            stop = stop || g->ignore_parent_groups;
        }
        if (stop) return;
    }
}
}  // namespace

bool UiGroup::allows_interaction(const GameObject& obj) {
    bool ok = true;
    // Assigns and returns the flag, so the first refusal ends the walk.
    for_governing(obj, [&](const UiGroup& g) { return ok = g.interactable; });
    return ok;
}

bool UiGroup::blocks_raycasts(const GameObject& obj) {
    bool ok = true;
    for_governing(obj, [&](const UiGroup& g) { return ok = g.blocks_input; });
    return ok;
}

float UiGroup::effective_alpha(const GameObject& obj) {
    float a = 1.0f;
    for_governing(obj, [&](const UiGroup& g) {
        // Alphas multiply: 0.5 inside 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

}  // namespace engine
