#pragma once
// Alpha and input rules for a UI subtree. Enabled groups on the object and
// its ancestors all apply, up to one that ignores its parents.

#include "engine/Component.h"

namespace engine {

class GameObject;

class UiGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks_input = true;
    bool ignore_parent_groups = false;

    /// No governing group turns interaction off.
    [[nodiscard]] static bool allows_interaction(const GameObject& obj);
    /// No governing group has blocks_input off: the object's graphic can take
    /// a tap. Interactability plays no part here; it only stops selectables.
    [[nodiscard]] static bool blocks_raycasts(const GameObject& obj);
    /// Product of the governing groups' alpha.
    [[nodiscard]] static float effective_alpha(const GameObject& obj);
};

}  // namespace engine
