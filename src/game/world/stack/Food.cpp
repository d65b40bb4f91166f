/*
 * Shows and hides a pooled-style dish: Spawn picks its look for the current map and grows it in,
 * and Return announces it and hides it.
 */
#include "game/world/stack/Food.h"

#include "data/save/UserData.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

void Food::Return()
{
    ReturnCallback.invoke(self<StackableBase>());
    game_object().set_active(false);
}

void Food::Spawn(engine::Vector3 position, engine::Quaternion rotation)
{
    if (_renderMesh) {
        const bool themed = Zuzeze::Data::UserData::IsQuellorMap();
        _renderMesh->mesh = themed ? _mesh_Stage_4 : _mesh_Default;
        if (_plate) {
            _plate->set_active(!themed);
        }
    }
    transform().set_position_and_rotation(position, rotation);
    // Scale is zeroed before activation, so the dish never appears for a moment at full size.
    transform().set_local_scale(engine::Vector3::zero());
    Zuzeze::Util::Tween::Scale(game_object_handle(), engine::Vector3::one(), SPAWN_DURATION,
                               Zuzeze::Util::Tween::ECurveType::Linear);
    game_object().set_active(true);
}

}  // namespace Zuzeze::Common
