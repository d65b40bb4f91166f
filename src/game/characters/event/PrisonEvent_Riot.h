#pragma once
// The riot: a prisoner refused the jailer that came to pick it up. The cell
// becomes an event room, the other prisoners of the cell riot along, the
// jailer stands afraid in the cell, and the riot ends when the warden or the
// guard has cleared the prisoner that started it.

#include <string>

#include "engine/Handle.h"
#include "game/characters/event/PrisonEventBase.h"

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace Zuzeze::PrisonEvent {

class PrisonEvent_Riot final : public PrisonEventBase {
public:
    PrisonEvent_Riot(const Kavendro::Statics::PrisonEventData& data, engine::Handle<Zuzeze::Jailer::JailerBase> jailer);

    [[nodiscard]] std::string GetJailerName() const override { return _jailerName; }
    [[nodiscard]] const engine::Handle<Zuzeze::Jailer::JailerBase>& Jailer() const { return _eventerblejailer; }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;
    void OnAbandon() override;

private:
    void EndSteps();

    std::string _jailerName;
    engine::Handle<Zuzeze::Jailer::JailerBase> _eventerblejailer;
    engine::RoutineHandle _coExecute;
};

}  // namespace Zuzeze::PrisonEvent
