/*
 * Gives a roll back through its return event, then resets its scale and hides it; the next spawn
 * poses it, drops the scale to zero and grows it in again.
 */
#include "game/facilities/ToiletPaper.h"

#include "game/world/util/Tween.h"

namespace Zuzeze::Toilet {

void ToiletPaper::Return()
{
    ReturnCallback.invoke(self<StackableBase>());
    transform().set_local_scale(engine::Vector3::one());
    game_object().set_active(false);
}

void ToiletPaper::Spawn(engine::Vector3 position, engine::Quaternion rotation)
{
    transform().set_position_and_rotation(position, rotation);
    transform().set_local_scale(engine::Vector3::zero());
    Zuzeze::Util::Tween::Scale(game_object_handle(), engine::Vector3::one(), SPAWN_DURATION,
                               Zuzeze::Util::Tween::ECurveType::Linear);
    game_object().set_active(true);
}

}  // namespace Zuzeze::Toilet
