#pragma once
// A prisoner sent to the mine: it walks to its mine seat, changes into the
// mining uniform and swings at the seat's rock (0.5 s, then the swing lands
// when the animation reaches 0.7 of its length) until the rock's hit count
// is reached; 1 s after the last hit it takes the pieces and carries them to
// the ore sale place, where it is served and waits to be picked up.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/characters/state/StateBase.h"
#include "game/facilities/MineSeat.h"

namespace Zuzeze::Common {
class OreSalePlace;
}

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateMining : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    static constexpr float KEY_ANIM_FRAME = 0.7f;
    static constexpr float _hitDelay = 0.5f;
    static constexpr float _endDelay = 1.0f;

    explicit PrisonerStateMining(PrisonerBase& prisoner) : StateBase(prisoner) { Initialize(prisoner); }

    void Initialize(PrisonerBase& prisoner);
    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    void ChangedUnifome();
    void Sale();
    void Callback();

    [[nodiscard]] bool IsSwinging() const { return _coHit.running(); }

private:
    static engine::Routine Hit(engine::Handle<PrisonerBase> prisoner, PrisonerStateMining* state);

    PrisonerBase* _prisoner = nullptr;
    engine::Handle<Zuzeze::Common::ForFacility::MineSeat> _seat;
    bool _hasSeatInfo = false;
    engine::Handle<Zuzeze::Common::OreSalePlace> _orePlace;
    engine::RoutineHandle _coHit;
};

}  // namespace Zuzeze::Prisoner
