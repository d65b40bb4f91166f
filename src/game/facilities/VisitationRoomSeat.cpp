/*
 * Runs one visiting-room seat: who holds each side, the shared talk, and the search for the next
 * visitor. OnInit and GetVisitationSeat fill the visitor side, CheckUseSeat claims the prisoner
 * side; Communication then starts a routine that waits for IsInteractionVisitor and shows one
 * drawn value to both. ReleaseSeat clears the pair and looks for a new visitor, over several
 * frames if needed. Both routines reach the seat through a handle and test it again after waits
 * and after calls to visitors or delegates, because the seat may be gone by then.
 */
#include "game/facilities/VisitationRoomSeat.h"

#include <span>

#include "app/LogClassPrinter.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/visitor/Visitor.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/IInteractionable.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/RandomResult.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("VisitationRoomSeat", "#8C78C8");
    return printer;
}

Zuzeze::Common::IInteractionable* AsInteractionable(const engine::Handle<engine::Behaviour>& host)
{
    return dynamic_cast<Zuzeze::Common::IInteractionable*>(host.get());
}

}  // namespace

// --- the pair ------------------------------------------------------------------------------

void VisitationRoomSeat::SeatInfo::Communication()
{
    IsInteractionPrisoner = true;
    if (!_owner) {
        Printer().Error("Communication", "no seat to wait on");
        return;
    }
    // One wait per sitting prisoner: a later sit replaces an older wait.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coCommunication);
    _coCommunication = {};
    _coCommunication = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Communication(_owner));
}

void VisitationRoomSeat::SeatInfo::ReleaseInfo()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coCommunication);
    _coCommunication = {};
    // A visitor that walked out at the end of its visit may be back from the
    // pool at another seat by now: only one still ours is sent away.
    const bool own = _owner ? _owner->IsOwnVisitor(Interaction_Visitor) : static_cast<bool>(Interaction_Visitor);
    // The ownership test needs Interaction_Visitor still set, and the end value is shown before
    // the pair is cleared below. Without an owner any non-empty visitor counts as ours.
    Zuzeze::Common::IInteractionable* visitor = own ? AsInteractionable(Interaction_Visitor) : nullptr;
    if (visitor != nullptr) {
        visitor->ShowInteraction(INTERACTION_END);
    }
    Interaction_Visitor = {};
    Interaction_Prisoner = {};
    IsInteractionVisitor = false;
    IsInteractionPrisoner = false;
    IsUseSeat = false;
}

engine::Routine VisitationRoomSeat::Co_Communication(engine::Handle<VisitationRoomSeat> seat)
{
    while (seat && !seat->_info.IsInteractionVisitor) {
        co_await engine::next_frame();
    }
    if (!seat) co_return;
    SeatInfo& info = seat->_info;
    // Clearing the handle marks the wait as over, so IsWaitingVisitor turns false and a release
    // triggered by the visitor's answer finds nothing to stop here.
    info._coCommunication = {};
    const int value =
        Zuzeze::Util::RandomResult::GetRandomValue_Array(std::span<const int>(INTERACTION_WEIGHTS));
    // A visitor recorded at another seat is skipped, but the prisoner is still shown the value.
    if (seat->IsOwnVisitor(info.Interaction_Visitor)) {
        if (Zuzeze::Common::IInteractionable* visitor = AsInteractionable(info.Interaction_Visitor)) {
            visitor->ShowInteraction(value);
        }
    }
    if (!seat) co_return;
    // The visitor's answer may have ended the pair.
    if (seat && seat->_info.Interaction_Prisoner) seat->_info.Interaction_Prisoner->ShowInteraction(value);
}

// --- the seat ------------------------------------------------------------------------------

VisitationRoomSeat::VisitationRoomSeat(const VisitationRoomSeat& other)
    : FacilitySeatBase(other), _info(other._info._visitSeat, other._info._prisonerSeat)
{
}

void VisitationRoomSeat::OnInit()
{
    // Set before the base opening and the delegates run, so a Communication started from there
    // already has a seat to wait on.
    _info._owner = self<VisitationRoomSeat>();
    FacilitySeatBase::OnInit();
    if (_info.Interaction_Visitor) return;
    if (const VisitorHandle visitor = NextVisitor()) AssignVisitor(visitor);
}

FacilitySeatBase::Transform VisitationRoomSeat::GetVisitationSeat(const VisitorHandle& visitor)
{
    if (!_isOpendTable || _info.Interaction_Visitor) return {};
    AssignVisitor(visitor);
    return _info.TR_VisitorSeat() ? _info.TR_VisitorSeat() : game_object_handle();
}

// Both directions are written together: IsOwnVisitor later compares the visitor's record with this
// seat, so a one-sided link would make the seat disown its visitor.
void VisitationRoomSeat::AssignVisitor(const VisitorHandle& visitor)
{
    _info._owner = self<VisitationRoomSeat>();
    _info.SetVisitor(visitor);
    if (visitor) visitor->VisitorSeatInfo(self<VisitationRoomSeat>());
}

bool VisitationRoomSeat::IsOwnVisitor(const engine::Handle<engine::Behaviour>& visitor) const
{
    if (!visitor) return false;
    // A stand-in talker that is not a pooled visitor belongs to whoever set it.
    const auto* pooled = dynamic_cast<const Zuzeze::Visit::Visitor*>(visitor.get());
    return pooled == nullptr || pooled->VisitorSeatInfo() == this;
}

VisitationRoomSeat::VisitorHandle VisitationRoomSeat::NextVisitor()
{
    VisitorHandle visitor;
    // Copies: a delegate may change the lists.
    const std::vector<OnNextVisitorPlaceSeat> delegates = OnNextVisitorPlaceSeatDelegate;
    // With answers A, none the result is A; with A, B it is B, since a later visitor overrides.
    for (const OnNextVisitorPlaceSeat& next : delegates) {
        if (!next) continue;
        // A visitor one of them sent over is never dropped for a later empty answer.
        if (VisitorHandle given = next(_info.TR_VisitorSeat() ? _info.TR_VisitorSeat() : game_object_handle())) {
            visitor = given;
        }
    }
    return visitor;
}

FacilitySeatBase::Transform VisitationRoomSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    if (!_isOpendTable || _info.IsUseSeat) return {};
    // Marking the side at once keeps a second prisoner from getting the same place before the
    // first has sat down. Interaction_Prisoner is filled separately, by UseSeatFindPrisoner.
    _info.SetUseSeat(true);
    if (prisoner) AddPrisoner(prisoner);
    return _info.TR_PrisonerSeat() ? _info.TR_PrisonerSeat() : game_object_handle();
}

void VisitationRoomSeat::ReleaseSeat(const Transform& /*seat*/, Zuzeze::Prisoner::EPrisonerType /*type*/,
                                     const PrisonerHandle& prisoner)
{
    // Emptying the pair first opens the visitor side for the visitor found below. It also sets
    // IsUseSeat to false, so CheckUseSeat can hand the place to another prisoner while the search
    // still runs.
    _info.ReleaseInfo();
    const engine::Handle<VisitationRoomSeat> me = self<VisitationRoomSeat>();
    const std::vector<OnNextWatingVisit> waiting = OnNextWatingVisitDelegate;
    for (const OnNextWatingVisit& call : waiting) {
        if (call) call();
    }
    // A delegate may have destroyed the seat; members must not be touched after that.
    if (!me) return;
    // An older search for this side is replaced by this one.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coNextVisitor);
    _coNextVisitor = {};
    if (const VisitorHandle visitor = NextVisitor()) {
        AssignVisitor(visitor);
        RemovePrisoner(prisoner);
        return;
    }
    if (OnNextVisitorPlaceSeatDelegate.empty()) {
        // Nobody to ask (the room has not started): the side stays free.
        RemovePrisoner(prisoner);
        return;
    }
    // No visitor was available, so the search goes on in later frames and RemovePrisoner is left
    // to the routine.
    _coNextVisitor = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_NextVisitor(me, prisoner));
}

engine::Routine VisitationRoomSeat::Co_NextVisitor(engine::Handle<VisitationRoomSeat> seat, PrisonerHandle prisoner)
{
    while (seat) {
        co_await engine::next_frame();
        if (!seat) co_return;
        if (seat->_info.Interaction_Visitor) break;  // the side was given meanwhile
        if (const VisitorHandle visitor = seat->NextVisitor()) {
            if (!seat) co_return;
            seat->AssignVisitor(visitor);
            break;
        }
    }
    if (!seat) co_return;
    // Reached both when this search assigned a visitor and when GetVisitationSeat did; clearing
    // the handle makes IsLookingForVisitor false.
    seat->_coNextVisitor = {};
    seat->RemovePrisoner(prisoner);
}

void VisitationRoomSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need,
                                           const Transform& place)
{
    if (!place) return;
    UseSeatFindPrisoner(prisoner);
    prisoner->transform().set_position(place->transform().position());
    // A need of Visit, for example, enters the state through ChangeFSM, while None or Room falls
    // through to the served branch, which sets the sitting pose itself and uses SetCurrentState.
    if (need != EPrisonerCondition::None && need != EPrisonerCondition::Room) {
        prisoner->ChangeFSM(EPrisonerState::Visit, place, place->transform().position());
        return;
    }
    RestoreServed(*prisoner, EPrisonerCondition::Visit, EPrisonerCondition::Release_Visit);
    prisoner->AnimatorController().AnimatorSetBool(ANIM_IS_SIT, true);
    prisoner->SetCurrentState(EPrisonerState::Visit, place, place->transform().position());
}

void VisitationRoomSeat::on_destroy()
{
    // The routines are started through CoroutineUtil and not by this seat itself, so they are
    // stopped before the base teardown.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_info._coCommunication);
    _info._coCommunication = {};
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coNextVisitor);
    _coNextVisitor = {};
    FacilitySeatBase::on_destroy();
}

void VisitationRoomSeat::visit_refs(engine::RefVisitor& v)
{
    FacilitySeatBase::visit_refs(v);
    v(_info.Interaction_Visitor);
    v(_info.Interaction_Prisoner);
    v(_info._visitSeat);
    v(_info._prisonerSeat);
    v(_info._owner);
}

}  // namespace Zuzeze::Common::ForFacility
