#pragma once
// The brawl: the prisoners of a cell fight until the warden or the guard
// has cleared the prisoner that started it.

#include "game/characters/event/PrisonEventBase.h"

namespace Zuzeze::PrisonEvent {

class PrisonEvent_Brawl final : public PrisonEventBase {
public:
    explicit PrisonEvent_Brawl(const Kavendro::Statics::PrisonEventData& data) : PrisonEventBase(data) {}

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;
    void OnAbandon() override;

private:
    void EndSteps();

    engine::RoutineHandle _coExecute;
};

}  // namespace Zuzeze::PrisonEvent
