/*
 * Looks up states and parameters by exact name, the first match winning and null meaning none.
 */
#include "engine/world/AnimatorController.h"

namespace engine {

const AnimatorStateDef* AnimatorLayerDef::find_state(std::string_view state) const {
    for (const AnimatorStateDef& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

// One transition in any layer is enough, and it turns off Animator's re-entry on parameter writes
// for all layers.
bool AnimatorController::has_transitions() const {
    for (const AnimatorLayerDef& l : layers)
        if (!l.transitions.empty()) return true;
    return false;
}

const AnimatorParameter* AnimatorController::find_parameter(std::string_view parameter) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

}  // namespace engine
