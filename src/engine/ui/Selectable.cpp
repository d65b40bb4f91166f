/*
 * Combines a widget's own flags with its object's state and the UI groups governing it.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Selectable::is_interactable() const {
    return interactable_ && enabled() && game_object().active_in_hierarchy() &&
           UiGroup::allows_interaction(game_object());
}

}  // namespace engine
