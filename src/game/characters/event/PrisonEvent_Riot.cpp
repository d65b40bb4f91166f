/*
 * Moves the jailer to the cell, starts the Event_1_sub sub-event and watches the main target. Both
 * ways out run EndSteps, which undoes the room and the sub-event before it tells the jailer.
 */
#include "game/characters/event/PrisonEvent_Riot.h"

#include <utility>

#include "game/characters/JailerBase.h"
#include "game/characters/PrisonerBase.h"
#include "game/world/WorldManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::PrisonEvent {

PrisonEvent_Riot::PrisonEvent_Riot(const Kavendro::Statics::PrisonEventData& data,
                                   engine::Handle<Zuzeze::Jailer::JailerBase> jailer)
    : PrisonEventBase(data), _eventerblejailer(std::move(jailer))
{
    // Reads the member, since the parameter has been moved from. The name is stored so that
    // GetJailerName still answers once the handle is empty.
    if (_eventerblejailer) _jailerName = static_cast<IEventableJailer&>(*_eventerblejailer).GetName();
}

void PrisonEvent_Riot::OnEnter()
{
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, true, -1);
    if (_eventerblejailer) {
        const EventableList prisoners = Prisoners();
        // The first prisoner's room gives the spot. With no prisoners or no room transform, the
        // jailer is set to its own current position.
        const Transform centre = prisoners.empty() ? Transform{} : prisoners.front()->GetRoomTransform();
        const engine::Vector3 at =
            centre ? centre->transform().position() : _eventerblejailer->transform().position();
        static_cast<IEventableJailer&>(*_eventerblejailer).SetJailerPosition(at);
    }
    OnSubEvent(EPrisonEvnetType::Event_1_sub);
    OnExecute();
}

void PrisonEvent_Riot::OnExecute() { _coExecute = StartMainTargetWatch(MAIN_TARGET_CHECK); }

void PrisonEvent_Riot::OnExit() { EndSteps(); }

void PrisonEvent_Riot::OnAbandon() { EndSteps(); }

void PrisonEvent_Riot::EndSteps()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coExecute);
    OffSubEvent(EPrisonEvnetType::Event_1_sub);
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, false, -1);
    // Comes last, when the room is no longer an event room; a jailer that is gone is skipped.
    if (_eventerblejailer) static_cast<IEventableJailer&>(*_eventerblejailer).IsEventDone();
}

}  // namespace Zuzeze::PrisonEvent
