#include "settings/LayerNames.h"

#include "engine/world/Layers.h"
#include "game/world/character/CharacterColliderData.h"

namespace content {

void register_layer_names()
{
    engine::Layers::set_layer_name(kPlayableLayer, Zuzeze::CharacterColliderData::PLAYABLE_MASK);
    engine::Layers::set_layer_name(kStaffLayer, Zuzeze::CharacterColliderData::STAFF_MASK);
    engine::Layers::set_layer_name(kPrisonerLayer, "Prisoner");
}

}  // namespace content
