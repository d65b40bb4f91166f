/*
 * Brings visitors and prisoners together at the room's seats. OnStart sets up the spawner and
 * hooks the room seats to it, so that a seat can ask for the next visitor and have a waiting seat
 * filled again. Visitors go to free room seats first and may also fill a waiting seat. Prisoners
 * get a seat only once the spawner is initialised, which is why the ways in call OnStart
 * themselves if it has not run.
 */
#include "game/facilities/VisitaionFacility.h"

#include <algorithm>

#include "data/save/UserData.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/facilities/WatingLine.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using OnBoard = Zuzeze::Data::UserData::OnBoard;
using Zuzeze::Visit::Visitor;

}  // namespace

// --- the waiting seats ---------------------------------------------------------------------

void VisitationWatingSeatInfo::SetEmptySeat()
{
    OwnerVisitor = {};
    IsUse = false;
}

// Works in two ways: without a visitor it only asks whether the seat is free, and with one it also
// takes the seat and gives the visitor a link to it. A taken seat returns an empty place in both
// cases.
VisitationWatingSeatInfo::Transform VisitationWatingSeatInfo::GetWatingSeat(
    const std::shared_ptr<VisitationWatingSeatInfo>& self, const engine::Handle<Visitor>& visitor)
{
    if (IsUse) return {};
    if (visitor) {
        OwnerVisitor = visitor;
        IsUse = true;
        visitor->WatingSeatInfo(self);
    }
    return _watingSeat_TR;
}

// --- the room ------------------------------------------------------------------------------

VisitaionFacility::VisitaionFacility(const VisitaionFacility& other)
    : Facility(other), _spwaner(other._spwaner), _visitationRoomSeats(other._visitationRoomSeats)
{
    // Each seat gets a new record with the same place, since sharing the pointers would make the
    // copy and its source share who sits where. Null entries are dropped.
    for (const auto& seat : other._watingSeatsInfo) {
        if (seat) _watingSeatsInfo.push_back(std::make_shared<VisitationWatingSeatInfo>(seat->_watingSeat_TR));
    }
}

void VisitaionFacility::OnStart()
{
    // A second run would add the seat delegates again, and one request would then be answered
    // twice.
    if (isStart) return;
    IsClearOnboardFacility = Zuzeze::Data::UserData::IsLoaded() && OnBoard::IsVisitationOnBoard();
    const engine::Handle<VisitaionFacility> me = self<VisitaionFacility>();
    // The spawner is given the total of both kinds of seats: four waiting seats and two room seats
    // make 6.
    _spwaner.Init(static_cast<int>(_watingSeatsInfo.size() + _visitationRoomSeats.size()), [me] {
        if (me) me->RequestSpawnVisitor();
    });
    for (const engine::Handle<VisitationRoomSeat>& seat : _visitationRoomSeats) {
        if (!seat) continue;
        seat->OnNextVisitorPlaceSeatDelegate.emplace_back([me](const Transform& place) {
            return me ? me->_spwaner.NextVisitorSeatPlace(place) : engine::Handle<Visitor>{};
        });
        seat->OnNextWatingVisitDelegate.emplace_back([me] {
            if (me) me->GetWatingSeat();
        });
    }
    isStart = true;
}

void VisitaionFacility::TriggerEvent(const PrisonerHandle& prisoner)
{
    if (!isStart) OnStart();
    EnterFacility(prisoner, EPrisonerState::Visit);
}

void VisitaionFacility::OnShowOnboard()
{
    StartOnboard({&OnBoard::IsVisitationOnBoard, &OnBoard::IsVisitationOnBoard, EPrisonerCondition::Visit,
                  std::nullopt, std::nullopt, &OnBoard::IsFirstReturnRoomOnBoardVisitaion});
}

void VisitaionFacility::RequestSpawnVisitor()
{
    const engine::Handle<VisitaionFacility> me = self<VisitaionFacility>();
    bool lastGaveSide = false;
    // A copy: a spawn may run game code that changes the room.
    const std::vector<engine::Handle<VisitationRoomSeat>> seats = _visitationRoomSeats;
    for (const engine::Handle<VisitationRoomSeat>& seat : seats) {
        // Reset for each seat, so after the loop it speaks for the last entry alone: if that one
        // is null or has no free side, a waiting seat is filled as well, whatever the earlier
        // seats gave.
        lastGaveSide = false;
        if (!seat) continue;
        // Asked without a visitor first, to learn the place where one should be spawned; the
        // visitor is passed in a second call below.
        const Transform side = seat->GetVisitationSeat({});
        if (!side) continue;
        lastGaveSide = true;
        const engine::Handle<Visitor> visitor =
            _spwaner.OnSpawnRequestDelegate ? _spwaner.OnSpawnRequestDelegate(side) : engine::Handle<Visitor>{};
        // The spawn may have destroyed the room, so its members must not be touched before this
        // test.
        if (!me) return;
        if (visitor && seat) seat->GetVisitationSeat(visitor);
    }
    if (!lastGaveSide) GetWatingSeat();
}

void VisitaionFacility::GetWatingSeat()
{
    for (const std::shared_ptr<VisitationWatingSeatInfo>& seat : _watingSeatsInfo) {
        // The call without a visitor leaves the seat free; it is taken further down, once the
        // visitor exists. If none was spawned, that last call takes nothing. One call fills at
        // most one seat.
        if (!seat || !seat->GetWatingSeat(seat, {})) continue;
        const engine::Handle<Visitor> visitor = _spwaner.SpawnVisitor(seat->TR_WatingSeat());
        _spwaner.GetWatingVisitor(visitor);
        seat->GetWatingSeat(seat, visitor);
        return;
    }
}

Facility::Transform VisitaionFacility::GetPrisonerSeat(const PrisonerHandle& prisoner)
{
    if (!prisoner || !_spwaner.IsInit()) return {};
    for (const engine::Handle<VisitationRoomSeat>& seat : _visitationRoomSeats) {
        if (!seat) continue;
        if (const Transform place = seat->CheckUseSeat(prisoner)) {
            prisoner->GetFacilitySeat(seat);
            // The prisoner records the seat before the seat is told to look for its prisoner.
            seat->UseSeatFindPrisoner(prisoner);
            return place;
        }
    }
    return {};
}

void VisitaionFacility::SpawnTriggerEvent(const PrisonerHandle& prisoner)
{
    if (!prisoner) return;
    if (!isStart) OnStart();
    prisoner->HideBubbleCanvas();
    // A prisoner who is already listed keeps the place in line and is not sent to follow again,
    // but the seating below still runs.
    if (std::find(_prisoners.begin(), _prisoners.end(), prisoner) == _prisoners.end()) {
        _prisoners.push_back(prisoner);
        if (_waitingLine) {
            prisoner->ChangeFSM(EPrisonerState::Follow, _waitingLine->game_object_handle(),
                                _waitingLine->SetWatingFollowLine());
        }
    }
    WatingSeat(EPrisonerState::Visit);
}

void VisitaionFacility::_LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition /*need*/)
{
    SpawnTriggerEvent(prisoner);
}

void VisitaionFacility::on_destroy()
{
    _spwaner.Stop();
    Facility::on_destroy();
}

void VisitaionFacility::visit_refs(engine::RefVisitor& v)
{
    Facility::visit_refs(v);
    _spwaner.visit_refs(v);
    for (auto& seat : _visitationRoomSeats) v(seat);
    // The waiting seats are plain shared records, not engine objects, so the handles inside them
    // have to be passed on here or the visitor would miss them.
    for (auto& seat : _watingSeatsInfo) {
        if (!seat) continue;
        v(seat->_watingSeat_TR);
        v(seat->OwnerVisitor);
    }
}

}  // namespace Zuzeze::Common::ForFacility
