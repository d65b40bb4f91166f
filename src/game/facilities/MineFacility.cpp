/*
 * Hands prisoners to rock seats, lists those the mine answers for and puts saved ones back. A
 * claim goes from GetPrisonerSeat to CheckUseSeat on one seat after another, and the seat that
 * accepts is stored on the prisoner. A prisoner restored with an open need goes through
 * TriggerEvent like a fresh arrival, while a served one skips the seats and joins the follow zone
 * chosen in OnStart.
 */
#include "game/facilities/MineFacility.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/MineSeat.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using DefaultAni = Zuzeze::Prisoner::PrisonerAnimations::DefaultAni;
using Zuzeze::Data::UserData;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("MineFacility", "#B08040");
    return printer;
}

}  // namespace

void MineFacility::OnStart()
{
    const engine::GameObject* parent = game_object().parent();
    Printer().Warning("OnStart", (parent != nullptr ? parent->name() : name()) + ": _followZone");
    if (FollowZone* zone = game_object().get_in_children<FollowZone>(true)) _followZone = zone->game_object_handle();
    // The loaded check comes first because it guards the read; without user data the onboarding
    // counts as not done.
    IsClearOnboardFacility = UserData::IsLoaded() && UserData::OnBoard::IsMineOnBoard();
}

void MineFacility::OnShowOnboard()
{
    StartOnboard({&UserData::OnBoard::IsMineOnBoard, &UserData::OnBoard::IsMineOnBoard, EPrisonerCondition::Mining,
                  std::string(PICK_UP), std::string(PUT_PRISONR), &UserData::OnBoard::IsFirstReturnRoomOnBoard});
}

Facility::Transform MineFacility::GetPrisonerSeat(const PrisonerHandle& prisoner)
{
    if (!prisoner) return {};
    for (const engine::Handle<MineSeat>& seat : _tables) {
        if (!seat) continue;
        // CheckUseSeat claims the seat as it answers, so the search must end at the first place
        // returned, or one prisoner would hold several seats.
        if (const Transform place = seat->CheckUseSeat(prisoner)) {
            prisoner->GetFacilitySeat(seat);
            return place;
        }
    }
    return {};
}

std::vector<Facility::PrisonerHandle> MineFacility::GetPrisonersInPlatform() const
{
    std::vector<PrisonerHandle> list = Facility::GetPrisonersInPlatform();
    if (!_isOpened) return list;
    for (const engine::Handle<MineSeat>& seat : _tables) {
        // A platform id of 0 or more marks a seat that is saved on its own; listing its miners
        // here too would report them twice.
        if (!seat || seat->PlatformID() >= 0) continue;
        for (const PrisonerHandle& p : seat->GetPrisonersInPlatform()) {
            if (p && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
        }
    }
    return list;
}

void MineFacility::_LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need)
{
    // None means the mining is already done. With any other need the prisoner has to find a seat
    // or queue again.
    if (need != EPrisonerCondition::None) {
        prisoner->HideBubbleCanvas();
        prisoner->AnimatorController().AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
        TriggerEvent(prisoner);
        return;
    }
    RestoreServed(*prisoner, EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining);
    if (_followZone) {
        if (FollowZone* zone = _followZone->get<FollowZone>()) zone->RegistPrisoner(prisoner);
    }
    prisoner->SetConditionHelpers();
}

void MineFacility::visit_refs(engine::RefVisitor& v)
{
    Facility::visit_refs(v);
    for (auto& seat : _tables) v(seat);
}

}  // namespace Zuzeze::Common::ForFacility
