#pragma once
// A prisoner at a visiting-room seat: it walks to its side of the table,
// sits and asks the seat for the talk. When the seat brings it and its
// visitor together (the prisoner is shown the interaction), it waits 0, 1
// or 2 whole seconds, talks for the seat's service time, is recovered,
// listed for the jailers, pays the seat and waits seated to be picked up.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/characters/state/StateBase.h"
#include "game/facilities/VisitationRoomSeat.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateVisit : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    /// The pause before the talk is drawn from 0 to this, in whole seconds.
    static constexpr int MAX_PAUSE_SECONDS = 2;
    static constexpr engine::Vector3 SERVED_COLLIDER_SIZE{1.0f, 0.25f, 1.0f};

    explicit PrisonerStateVisit(PrisonerBase& prisoner) : StateBase(prisoner) { Initialize(prisoner); }

    void Initialize(PrisonerBase& prisoner);
    void Enter(PrisonerBase& entity) override;
    /// The seat showed the interaction: the talk starts unless it runs.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    [[nodiscard]] bool IsTalking() const { return _coInteraction.running(); }
    [[nodiscard]] const engine::Handle<Zuzeze::Common::ForFacility::VisitationRoomSeat>& Seat() const { return _seat; }

private:
    /// Arrived: seated on the visit animator, the seat asked for the talk.
    void Sit(PrisonerBase& entity);
    [[nodiscard]] bool IsCurrent(const PrisonerBase& entity) const;
    static engine::Routine Co_Interaction(engine::Handle<PrisonerBase> prisoner, PrisonerStateVisit* state);

    PrisonerBase* _prisoner = nullptr;
    engine::Handle<Zuzeze::Common::ForFacility::VisitationRoomSeat> _seat;
    engine::RoutineHandle _coInteraction;
};

}  // namespace Zuzeze::Prisoner
