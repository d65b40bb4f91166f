#pragma once
// The break-out: the prisoners of a cell dig a hole. The warden or the guard
// has `duration` seconds to clear the prisoner that started it; after that
// the prisoners escape one by one, and the event ends only when the warden
// has repaired the cell (no reward). A restored break-out has no time left:
// its prisoners escape at once.

#include "engine/Routine.h"
#include "game/characters/event/PrisonEventBase.h"

namespace Zuzeze::PrisonEvent {

class PrisonEvent_Break final : public PrisonEventBase {
public:
    PrisonEvent_Break(const Kavendro::Statics::PrisonEventData& data, bool isLoad);

    /// The repair is done: the cell's prisoners are released and the event
    /// ends without reward. Only the first call counts.
    void FixedRoom();
    [[nodiscard]] int WaitCount() const { return _waitCount; }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;
    void OnAbandon() override;

private:
    static engine::Routine Co_WaitPrisonbreak(std::weak_ptr<PrisonEventBase> weak);
    static engine::Routine Co_Escape(std::weak_ptr<PrisonEventBase> weak);
    void EndSteps();

    int _waitCount = 0;
    float _loopUpdateTime = 1.0f;
    float _prisonerEscapeWaitTime = 0.8f;
    float _allPrisonerWaitTime = 3.0f;
    engine::RoutineHandle _coWaitPrisonbreak;
    engine::RoutineHandle _coExecute;
    bool _isFixed = false;
};

}  // namespace Zuzeze::PrisonEvent
