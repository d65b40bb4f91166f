/*
 * Places the figure at a spawn point's position and rotation, then activates it; without a spawn
 * point it appears where it stands.
 */
#include "game/world/character/Supervisor.h"

namespace Zuzeze::Character {

void Supervisor::Spawn(const engine::Handle<engine::GameObject>& spawnTR)
{
    if (spawnTR) {
        transform().set_position_and_rotation(spawnTR->transform().position(), spawnTR->transform().rotation());
    }
    game_object().set_active(true);
}

}  // namespace Zuzeze::Character
