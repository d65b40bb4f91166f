#pragma once
// The prisoner who started a brawl: with the alert over its head and its
// pick-up collider on (the warden or the guard breaks the brawl up at it),
// it walks to the middle of the cell's floor and fights there; the fight's
// dust plays over the cell until the state is left.

#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/ParticleEmitter.h"
#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEvent_Brawl : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    /// The fight particle's offset from the cell's centre.
    static constexpr engine::Vector3 BASE_POSITION{1.0f, 1.4f, 0.0f};

    explicit PrisonerStateEvent_Brawl(PrisonerBase& prisoner);
    PrisonerStateEvent_Brawl(const PrisonerStateEvent_Brawl&) = delete;
    PrisonerStateEvent_Brawl& operator=(const PrisonerStateEvent_Brawl&) = delete;
    ~PrisonerStateEvent_Brawl() override;

    void Enter(PrisonerBase& entity) override;
    /// On arrival: the brawl clip, one of three motions, and the fight
    /// particle (one at a time: a second Execute replaces it).
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;
    /// Stops the fight particle when one plays.
    void StopFight();

    [[nodiscard]] const engine::Handle<engine::ParticleEmitter>& FightParticle() const { return _fightParticle; }

private:
    PrisonerBase* _prisoner;
    PrisonerAnimator* _animatorController;
    engine::Handle<engine::ParticleEmitter> _fightParticle;
};

}  // namespace Zuzeze::Prisoner
