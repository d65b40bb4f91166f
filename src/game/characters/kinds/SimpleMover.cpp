/*
 * Sets the body up without handcuffs and with the walking look, and registers just the idle and
 * waiting states.
 */
#include "game/characters/kinds/SimpleMover.h"

#include "data/save/UserData.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/characters/states/PrisonerStateWait.h"

namespace Zuzeze::Prisoner {

void SimpleMover::Initialize()
{
    ActivateItemType(EItemType::HandCuff, false);
    AnimatorController().SetAnimatorLayerWeight(0.0f);
    if (!runtimeAnimatorController.empty()) AnimatorController().SetAnimatorController(runtimeAnimatorController);
    PrisonerBase::EnabledCollider(true);
    if (_hasParticleRenderer) {
        // Stages count from 1, so stage 1 takes the first material; without loaded user data stage
        // 1 is assumed. A stage past the end of the list keeps the current material.
        const int stage = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1;
        const auto index = static_cast<std::size_t>(stage - 1);
        if (stage >= 1 && index < _moneyMaterials.size()) _particleMaterial = _moneyMaterials[index];
        // Replaces the arrival threshold, but only for a body with the particle renderer.
        _minimumDistance = _distance;
    }
}

void SimpleMover::AddState(StateTable& table)
{
    table.emplace(EPrisonerState::Idle, std::make_unique<PrisonerStateIdle>(*this));
    table.emplace(EPrisonerState::Wating, std::make_unique<PrisonerStateWait>(*this));
}

}  // namespace Zuzeze::Prisoner
