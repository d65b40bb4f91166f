/*
 * Turns a release of the Space key into a VIP spawn at an unrotated offset from the desk.
 */
#include "game/facilities/dev/CounterVipKey.h"

#include "engine/ui/Input.h"
#include "game/facilities/Counter.h"

namespace Zuzeze::Common {

void CounterVipKey::update()
{
    if (!_counter || !engine::Input::key_up(engine::KeyCode::Space)) return;
    _counter->SpawnVipAt(_counter->transform().position() + SPAWN_OFFSET);
}

}  // namespace Zuzeze::Common
