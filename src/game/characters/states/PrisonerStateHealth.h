#pragma once
// A prisoner at a playground station: it walks there and runs the
// station's exercise (StateHelathInfo) on the health animator, without its
// agent; when the exercise is over it pays the station, is recovered, is
// listed for the jailers and waits to be picked up (the station says
// where). Taken away in the middle of an exercise, it drops the prop.

#include "engine/Handle.h"
#include "game/characters/state/StateBase.h"
#include "game/facilities/PlayGroundItem.h"
#include "game/facilities/PlayGroundSeat.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateHealth : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    static constexpr int DEFAULT_COUNT = 1;

    explicit PrisonerStateHealth(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    /// The end of every exercise: the default animator, the agent on, the finish.
    void StopHelath();
    /// The finish: the station is paid and lets the prisoner go; the cell icon.
    void MoveWatingLine();
    /// Recovered from Health and listed for the jailers.
    void PreStopHealth();

    /// An exercise runs (from its start until its end callback).
    [[nodiscard]] bool IsExercising() const { return static_cast<bool>(_seat); }

private:
    /// The finish at `seat`, which the state no longer holds.
    void Finish(const engine::Handle<Zuzeze::Common::ForFacility::PlayGroundSeat>& seat);
    [[nodiscard]] bool IsCurrent(const PrisonerBase& entity) const;

    PrisonerBase* _prisoner;
    engine::Handle<Zuzeze::Common::ForFacility::PlayGroundSeat> _seat;
    engine::Handle<Zuzeze::Common::PlayGroundItem> _item;
    int _count = DEFAULT_COUNT;
};

}  // namespace Zuzeze::Prisoner
