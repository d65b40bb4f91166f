/*
 * Fills the state table through which this prisoner's state machine finds its behaviour, with one
 * newly built state object per key, owned by the table.
 */
#include "game/characters/kinds/PrisonerCommon.h"

#include <memory>

#include "game/characters/states/PrisonerLaterStates.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/characters/states/PrisonerStateFollow.h"
#include "game/characters/states/PrisonerStateRelease.h"
#include "game/characters/states/PrisonerStateWait.h"

namespace Zuzeze::Prisoner {

void PrisonerCommon::AddState(StateTable& table)
{
    // The states are built on the base type, so they are not tied to this class.
    PrisonerBase& me = *this;
    // emplace leaves an existing entry alone: a key already in the table would keep its old state.
    table.emplace(EPrisonerState::Idle, std::make_unique<PrisonerStateIdle>(me));
    table.emplace(EPrisonerState::Wating, std::make_unique<PrisonerStateWait>(me));
    table.emplace(EPrisonerState::Follow, std::make_unique<PrisonerStateFollow>(me));
    table.emplace(EPrisonerState::Release, std::make_unique<PrisonerStateRelease>(me));
    table.emplace(EPrisonerState::Mining, std::make_unique<PrisonerStateMining>(me));
    table.emplace(EPrisonerState::Eat, std::make_unique<PrisonerStateEat>(me));
    table.emplace(EPrisonerState::Health, std::make_unique<PrisonerStateHealth>(me));
    table.emplace(EPrisonerState::Sick, std::make_unique<PrisonerStateSick>(me));
    table.emplace(EPrisonerState::Visit, std::make_unique<PrisonerStateVisit>(me));
    // Each event has a pair: the plain key for the prisoner that leads it and the _sub key for
    // those drawn in. PrisonerVip registers just Event_1_sub and Event_3_sub, so a new event needs
    // a decision there too.
    table.emplace(EPrisonerState::Event_1, std::make_unique<PrisonerStateEvent_Riot>(me));
    table.emplace(EPrisonerState::Event_1_sub, std::make_unique<PrisonerStateEvent_Riot_sub>(me));
    table.emplace(EPrisonerState::Event_2, std::make_unique<PrisonerStateEvent_Break>(me));
    table.emplace(EPrisonerState::Event_2_sub, std::make_unique<PrisonerStateEvent_Break_sub>(me));
    table.emplace(EPrisonerState::Event_3, std::make_unique<PrisonerStateEvent_Brawl>(me));
    table.emplace(EPrisonerState::Event_3_sub, std::make_unique<PrisonerStateEvent_Brawl_sub>(me));
}

}  // namespace Zuzeze::Prisoner
