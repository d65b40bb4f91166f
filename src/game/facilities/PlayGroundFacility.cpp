/*
 * Gives Health prisoners their stations, gathers the prisoners that are saved with the playground
 * and puts loaded ones back. A station is claimed by the same call that finds it free, so the
 * search stops at the first success. On loading, a prisoner that still needs something goes
 * through TriggerEvent like a new arrival, while a served one goes to the follow zone found in
 * OnStart.
 */
#include "game/facilities/PlayGroundFacility.h"

#include <algorithm>

#include "data/save/UserData.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PlayGroundSeat.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using DefaultAni = Zuzeze::Prisoner::PrisonerAnimations::DefaultAni;
using OnBoard = Zuzeze::Data::UserData::OnBoard;

}  // namespace

void PlayGroundFacility::OnStart()
{
    if (auto* zone = game_object().get_in_children<FollowZone>(true)) _followZone = zone->game_object_handle();
    // The load test comes first, so the onboarding flag is not read before there is user data;
    // until then the facility counts as not cleared.
    IsClearOnboardFacility = Zuzeze::Data::UserData::IsLoaded() && OnBoard::IsPlayGroundOnBoard();
}

void PlayGroundFacility::TriggerEvent(const PrisonerHandle& prisoner) { EnterFacility(prisoner, EPrisonerState::Health); }

void PlayGroundFacility::OnShowOnboard()
{
    StartOnboard({&OnBoard::IsPlayGroundOnBoard, &OnBoard::IsPlayGroundOnBoard, EPrisonerCondition::Health,
                  std::nullopt, std::nullopt, &OnBoard::IsFirstReturnRoomOnBoardPlayGround});
}

Facility::Transform PlayGroundFacility::GetPrisonerSeat(const PrisonerHandle& prisoner)
{
    if (!prisoner) return {};
    for (const engine::Handle<PlayGroundSeat>& seat : _tables) {
        if (!seat) continue;
        // CheckUseSeat marks the station as taken when it returns a place, so a place must be used
        // and no further station asked. With the first station taken, the second closed and the
        // third free, the third is claimed and later ones stay untouched.
        if (const Transform place = seat->CheckUseSeat(prisoner)) {
            // The prisoner keeps its station from here on; PlayGroundSeat::MoveWatingLine clears
            // that record again.
            prisoner->GetFacilitySeat(seat);
            return place;
        }
    }
    return {};
}

std::vector<Facility::PrisonerHandle> PlayGroundFacility::GetPrisonersInPlatform() const
{
    std::vector<PrisonerHandle> list = Facility::GetPrisonersInPlatform();
    if (!_isOpened) return list;
    for (const engine::Handle<PlayGroundSeat>& seat : _tables) {
        // A platform number of 0 or more marks a station that is saved on its own; listing its
        // prisoner here as well would save it twice.
        if (!seat || seat->PlatformID() >= 0) continue;
        for (const PrisonerHandle& p : seat->GetPrisonersInPlatform()) {
            // The base list may already hold this prisoner, so it is added only when absent.
            if (p && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
        }
    }
    return list;
}

void PlayGroundFacility::_LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need)
{
    if (need != EPrisonerCondition::None) {
        prisoner->AnimatorController().AnimatorSetBool(DefaultAni::IS_STAND_IDLE, true);
        TriggerEvent(prisoner);
        return;
    }
    // Past this point the need is None: the prisoner has had its Health service and must not enter
    // again, so its served state is restored instead.
    RestoreServed(*prisoner, EPrisonerCondition::Health, EPrisonerCondition::Release_Health, false);
    if (_followZone) {
        if (FollowZone* zone = _followZone->get<FollowZone>()) zone->RegistPrisoner(prisoner);
    }
}

void PlayGroundFacility::visit_refs(engine::RefVisitor& v)
{
    Facility::visit_refs(v);
    for (auto& seat : _tables) v(seat);
}

}  // namespace Zuzeze::Common::ForFacility
