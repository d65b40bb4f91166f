#pragma once
// A prisoner body used as a walking model by the VIP boost spot: it only
// waits and walks, and is never picked up.

#include <memory>
#include <string>
#include <vector>

#include "engine/world/Material.h"
#include "game/characters/PrisonerBase.h"

namespace Zuzeze::Prisoner {

class SimpleMover : public PrisonerBase {
public:
    void Follow(Zuzeze::Character::FollowingSystem& /*followTarget*/, const Transform& /*target*/) override {}
    void UnFollow() override {}
    void PlayEffect() { ++_effectPlays; }
    [[nodiscard]] int EffectPlays() const { return _effectPlays; }

    // --- set in the template ----------------------------------------------------------------
    std::string runtimeAnimatorController;
    /// The money particles' renderer; none leaves the base arrival threshold.
    bool _hasParticleRenderer = false;
    std::vector<std::shared_ptr<engine::Material>> _moneyMaterials;
    std::shared_ptr<engine::Material> _particleMaterial;
    float _distance = 0.1f;

protected:
    void Initialize() override;
    void AddState(StateTable& table) override;

private:
    int _effectPlays = 0;
};

}  // namespace Zuzeze::Prisoner
