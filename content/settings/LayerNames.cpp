#include "settings/LayerNames.h"

#include "engine/world/Layers.h"
#include "game/world/character/CharacterColliderData.h"

namespace content {

void register_layer_names()
{
    engine::Layers::set_layer_name(kPlayableLayer, Zuzeze::CharacterColliderData::PLAYABLE_MASK);
    engine::Layers::set_layer_name(kStaffLayer, Zuzeze::CharacterColliderData::STAFF_MASK);
    engine::Layers::set_layer_name(kPrisonerLayer, "Prisoner");
    engine::Layers::set_layer_name(kMoneyLayer, "Money");
    // A heap of bills would otherwise touch itself pair by pair on every step.
    engine::Layers::set_collision(kMoneyLayer, kMoneyLayer, false);
}

}  // namespace content
