/*
 * Restarts the effect's particles whenever it is enabled, and resets its scale when it goes back
 * to the pool.
 */
#include "game/world/character/SkinChangeEffect.h"

#include "engine/GameObject.h"
#include "engine/world/ParticleEmitter.h"

namespace Zuzeze::Character::Skin {

void SkinChangeEffect::on_enable()
{
    if (engine::ParticleEmitter* particles = game_object().get<engine::ParticleEmitter>()) particles->play();
}

void SkinChangeEffect::ReturnPool() { transform().set_local_scale(engine::Vector3::one()); }

}  // namespace Zuzeze::Character::Skin
