/*
 * Binds layer indices 8 and 9 to the names in CharacterColliderData, so lookups by name and by
 * index agree.
 */
#include "world/LayerTable.h"

#include "engine/world/Layers.h"
#include "game/world/character/CharacterColliderData.h"

namespace content {

void register_layers()
{
    engine::Layers::set_layer_name(kPlayableLayer, Zuzeze::CharacterColliderData::PLAYABLE_MASK);
    engine::Layers::set_layer_name(kStaffLayer, Zuzeze::CharacterColliderData::STAFF_MASK);
}

}  // namespace content
