/*
 * Flags the event's room, switches the Event_3_sub sub-event on and starts the main target watch.
 * Exit and abandon share EndSteps, which stops the watch first and then takes the sub-event and
 * the room flag back.
 */
#include "game/characters/event/PrisonEvent_Brawl.h"

#include "game/characters/PrisonerBase.h"
#include "game/world/WorldManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::PrisonEvent {

void PrisonEvent_Brawl::OnEnter()
{
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, true, -1);
    OnSubEvent(EPrisonEvnetType::Event_3_sub);
    OnExecute();
}

void PrisonEvent_Brawl::OnExecute() { _coExecute = StartMainTargetWatch(MAIN_TARGET_CHECK); }

void PrisonEvent_Brawl::OnExit() { EndSteps(); }

void PrisonEvent_Brawl::OnAbandon() { EndSteps(); }

void PrisonEvent_Brawl::EndSteps()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coExecute);
    OffSubEvent(EPrisonEvnetType::Event_3_sub);
    Zuzeze::WorldManager::Instance().SetEventRoom(_roomID, false, -1);
}

}  // namespace Zuzeze::PrisonEvent
