#pragma once
// A hungry prisoner at a canteen place: it walks there, sits, waits for its
// food (sitting idle when the food is not there by the end of the sit), eats
// for the seat's service time, is paid for, and waits at the table to be
// led back to its cell. A queue's repeated Enter restarts the walk.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/characters/state/StateBase.h"
#include "game/world/stack/Food.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEat : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    /// The sit animation's normalised time under which the sitting is over.
    static constexpr float SIT_DONE_TIME = 0.1f;

    explicit PrisonerStateEat(PrisonerBase& prisoner) : StateBase(prisoner), _prisoner(&prisoner) {}

    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    /// The served food: eating starts unless it runs.
    void Eat(PrisonerBase& entity);
    [[nodiscard]] bool IsEating() const { return _coEat.running(); }

private:
    static engine::Routine Co_AnimationIsPlaying(engine::Handle<PrisonerBase> prisoner);
    static engine::Routine Co_GetFood(engine::Handle<PrisonerBase> prisoner, PrisonerStateEat* state);
    static engine::Routine Co_Eat(engine::Handle<PrisonerBase> prisoner, PrisonerStateEat* state);
    void StopRoutines(PrisonerBase& entity);

    PrisonerBase* _prisoner;
    engine::Handle<engine::GameObject> _seatTR;
    engine::Handle<Zuzeze::Common::Food> _food;
    engine::RoutineHandle _coEat;
    engine::RoutineHandle _coSit;
    engine::RoutineHandle _coFood;
};

}  // namespace Zuzeze::Prisoner
