/*
 * Runs the release desk: a line of prisoners and a routine that lets its head go.
 * PrisonerEnterEvent adds a prisoner to the line and sends it to its spot; Co_Trigger picks the
 * head, waits until it has arrived, plays the stamp and calls ReleasePrisoner; UpdateLine moves
 * the others up and starts the next round. _isEnter tells whether the desk is worked, either while
 * someone stands in the zone or for good after SetAutomatic.
 */
#include "game/facilities/ReleaseZone.h"

#include <algorithm>

#include "app/LogClassPrinter.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerHelper.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
#include "game/ui/EIndicateType.h"
#include "game/world/currency/CurrencyPlace.h"

namespace Zuzeze::Common {

namespace {

using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Prisoner::EItemType;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("ReleaseZone", "#B4A068");
    return printer;
}

engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& tr)
{
    return tr ? tr->transform().position() : engine::Vector3{};
}

// True only if the current state is the prisoner's own Release state object; a missing state
// machine or state counts as not releasing.
bool IsReleasing(const Zuzeze::Prisoner::PrisonerBase& p)
{
    const auto* fsm = p.GetFSM();
    return fsm != nullptr && fsm->CurrentState() != nullptr && fsm->CurrentState() == p.GetState(EPrisonerState::Release);
}

}  // namespace

// --- queries -------------------------------------------------------------------------------

ReleaseZone::PrisonerHandle ReleaseZone::FirstPrisoner() const
{
    return _prisoners.empty() ? PrisonerHandle{} : _prisoners.front();
}

bool ReleaseZone::IsContainsInReleasePrisoner(const PrisonerHandle& prisoner) const
{
    // An empty handle is never in the line, even if the list still holds one whose prisoner is
    // gone.
    return prisoner && std::find(_prisoners.begin(), _prisoners.end(), prisoner) != _prisoners.end();
}

ReleaseZone::Transform ReleaseZone::LookAtTransform(const PrisonerHandle& prisoner) const
{
    // The head faces the waiting line's object and the others face _forward, so the answer for a
    // prisoner changes when it becomes the head.
    if (prisoner && prisoner == FirstPrisoner()) {
        return _waitingLine ? _waitingLine->game_object_handle() : game_object_handle();
    }
    return _forward ? _forward : game_object_handle();
}

void ReleaseZone::CheckTargetPrisoner()
{
    // An empty line leaves the earlier target in place, which is why Co_Trigger clears it at the
    // end of a round.
    if (!_prisoners.empty()) _targetPrisoner = _prisoners.front();
}

int ReleaseZone::CurCurrencyAmount() const { return _expPlace ? _expPlace->CurCurrencyCount() : 0; }

// --- start-up -------------------------------------------------------------------------------

void ReleaseZone::OnStart()
{
    // A second pass would add the listener again, and each prisoner would then be entered twice.
    if (_isStarted) return;
    _isStarted = true;
    const engine::Handle<ReleaseZone> me = self<ReleaseZone>();
    if (_statusTrigger) {
        // The listener holds a handle and tests it, as the event may be raised after the zone is
        // gone.
        _statusTrigger->EnterPrisonerEvent().add([me](const PrisonerHandle& prisoner) {
            if (me) me->PrisonerEnterEvent(prisoner);
        });
    }
    Zuzeze::Common::ForFacility::FacilityManager::AddAutomatedCondition(EPrisonerCondition::Release,
                                                                        self<Kavendro::Util::BehaviourBase>());
    Zuzeze::Prisoner::PrisonerHelper::SetReleaseZone(me);
    if (_expPlace) {
        _expPlace->RegistEvent(
            [] { Zuzeze::Common::ForFacility::FacilityManager::HideIndicator(Zuzeze::UI::EIndicateType::Exp); });
    }
}

// --- desk ------------------------------------------------------------------------------------

void ReleaseZone::StartDesk()
{
    // Rounds share _targetPrisoner and the handle, so a round under way is stopped and the new one
    // starts from the top.
    if (_coTrigger.running()) stop_routine(_coTrigger);
    _coTrigger = start_routine(Co_Trigger(self<ReleaseZone>()));
}

void ReleaseZone::PrisonerEnterEvent(const PrisonerHandle& prisoner)
{
    // Asks for a cleared handle. Co_Trigger clears it when it stops without a release; after a
    // release it does not, and the next round is left to UpdateLine.
    if (_coTrigger.empty()) StartDesk();
    if (!prisoner) return;
    if (!IsContainsInReleasePrisoner(prisoner)) {
        _prisoners.push_back(prisoner);
        if (auto* vip = dynamic_cast<Zuzeze::Prisoner::PrisonerVip*>(prisoner.get())) vip->_platformId = PlatformID();
    }
    const engine::Vector3 spot = _waitingLine ? _waitingLine->SetWatingFollowLine() : transform().position();
    // The prisoner has to be in the list by now: LookAtTransform compares it with the head, so the
    // first one into an empty line faces the waiting line.
    prisoner->ChangeFSM(EPrisonerState::Release, LookAtTransform(prisoner), spot);
}

engine::Routine ReleaseZone::Co_Trigger(engine::Handle<ReleaseZone> self)
{
    co_await engine::end_of_frame();
    for (;;) {
        if (!self) co_return;
        // Only the front is trimmed. A prisoner further back that is gone or hidden stays listed
        // until it becomes the head.
        while (!self->_prisoners.empty() && !(self->_prisoners.front() && self->_prisoners.front()->game_object().active_in_hierarchy())) {
            self->_prisoners.erase(self->_prisoners.begin());
        }
        self->CheckTargetPrisoner();
        if (self->_targetPrisoner) break;
        co_await engine::next_frame();
    }
    // Waits for the head to come within STAMP_DISTANCE of the first spot. A target that disappears
    // on the way ends the wait too, and the checks after the stamp deal with it.
    for (;;) {
        if (!self) co_return;
        if (!self->_targetPrisoner) break;
        const engine::Vector3 first = self->_waitingLine ? self->_waitingLine->FirstLine() : self->transform().position();
        if ((self->_targetPrisoner->transform().position() - first).magnitude() <= STAMP_DISTANCE) break;
        co_await engine::next_frame();
    }
    if (!self) co_return;
    // The head is at the desk but nobody works it. With the handle cleared, the next EnterEvent or
    // newcomer starts a fresh round.
    if (!self->_isEnter) {
        self->_coTrigger = {};
        co_return;
    }
    if (self->_animTable) self->_animTable->set_trigger(ANIM_TABLE);
    co_await engine::wait_seconds(_checkOutDelay);
    if (!self) co_return;
    const PrisonerHandle target = self->_targetPrisoner;
    // The target may vanish, leave the line or change state during the stamp, so it is checked
    // again before it is released.
    const bool queued = target && self->IsContainsInReleasePrisoner(target);
    const bool released = queued && IsReleasing(*target);
    if (released) {
        // Taken out of the line before its state machine runs, so an UpdateLine reached from there
        // places only those who remain.
        self->ReleasePrisoner(target);
        target->ExecuteFSM();
    }
    // Without this, a next round that finds the line empty would go on with the prisoner just
    // handled.
    self->_targetPrisoner = {};
    Zuzeze::Common::ForFacility::FacilityManager::UpdateExpCount();
    if (!released) {
        // Nobody leaves to move the line on: the desk does not wait for it.
        self->_coTrigger = {};
        // A target still in the line but not in its Release state gives closeUp false, a plain
        // retry; one that has left the line gives true, and the others move up.
        self->start_routine(Co_Restart(self, !queued));
    }
}

engine::Routine ReleaseZone::Co_Restart(engine::Handle<ReleaseZone> self, bool closeUp)
{
    co_await engine::next_frame();
    // One frame has passed, and another call may have started the desk by now; that round is kept.
    if (!self || !self->_coTrigger.empty()) co_return;
    if (closeUp) {
        // The head left the line: the others walk up, and the desk goes on
        // while it is worked.
        self->UpdateLine();
    } else if (self->_isEnter && self->game_object().active_in_hierarchy()) {
        self->StartDesk();
    }
}

void ReleaseZone::ReleasePrisoner(const PrisonerHandle& prisoner)
{
    // Keeps a second call for the same prisoner from paying again and shortening the waiting line
    // twice.
    if (!IsContainsInReleasePrisoner(prisoner)) {
        Printer().Error("ReleasePrisoner", NOT_IN_LIST);
        return;
    }
    if (prisoner->isVipPrionser()) Zuzeze::Prisoner::PrisonerManager::UnregistVipPrisoner(prisoner);
    if (_expPlace) _expPlace->AddCurrenecy(static_cast<int>(prisoner->PrisonerType), 0);
    prisoner->ActivateItemType(EItemType::Hat, false);
    RemovePrisoner(prisoner);
    if (_waitingLine) _waitingLine->RemoveIndex();
    Zuzeze::Common::ForFacility::FacilityManager::UpdateExpCount();
}

void ReleaseZone::UpdateLine()
{
    Kavendro::Util::CallJournal::Record("ReleaseZone.UpdateLine");
    // The index is the place in the line: once the head is removed, the prisoner at 1 moves to 0
    // and gets GetLine(0). Skipped entries keep their place, so those behind them do not close the
    // gap.
    for (std::size_t i = 0; i < _prisoners.size(); ++i) {
        const PrisonerHandle& p = _prisoners[i];
        if (!p || p->GetFSM() == nullptr) continue;
        const engine::Vector3 spot = _waitingLine ? _waitingLine->GetLine(static_cast<int>(i)) : transform().position();
        // The target is changed before the state is entered again, so the state starts over with
        // the new spot.
        p->GetFSM()->ChangeTarget(LookAtTransform(p), spot);
        if (auto* state = p->GetFSM()->CurrentState()) state->Enter(*p);
    }
    if (_isAutomatic || _isEnter) {
        StartDesk();
    } else {
        if (_coTrigger.running()) stop_routine(_coTrigger);
        _coTrigger = {};
    }
}

void ReleaseZone::EnterEvent()
{
    // An automated desk ignores visitors, so someone walking out of the zone cannot switch it off.
    if (_isAutomatic) return;
    _isEnter = true;
    if (!_coTrigger.running()) StartDesk();
}

void ReleaseZone::ExitEvent()
{
    if (_isAutomatic) return;
    // The routine is not stopped here. A round still waiting for its head ends at the _isEnter
    // check, while one already past it finishes its stamp.
    _isEnter = false;
}

void ReleaseZone::SetAutomatic()
{
    _isAutomatic = true;
    _isEnter = true;
    // On a hidden desk only the flags are set; a later UpdateLine or newcomer starts the routine.
    if (!_coTrigger.running() && game_object().active_in_hierarchy()) StartDesk();
}

// --- restore ----------------------------------------------------------------------------------

void ReleaseZone::RestoreCommon(const PrisonerHandle& p)
{
    // The items are set before the prisoner joins the line, for both restored prisoners and the
    // VIP.
    p->ActivateItemType(EItemType::Bedding, false);
    p->ActivateItemType(EItemType::Hat, true);
    p->ActivateItemType(EItemType::HandCuff, false);
    PrisonerEnterEvent(p);
}

// Rebuilds the line from a bare number, so each restored prisoner is a common one and the
// condition argument is not used.
void ReleaseZone::LoadPrisoner(int /*prisonerCondition*/, int prisonerAmount)
{
    const Transform at = _indicatorTR ? _indicatorTR : game_object_handle();
    for (int i = 0; i < prisonerAmount; ++i) {
        const PrisonerHandle p =
            PoolManager::SpawnObject<Zuzeze::Prisoner::PrisonerBase>(EPool::Common_Prisoner, PositionOf(at));
        // The prisoners placed so far stay in the line when the pool has no more to give.
        if (!p) {
            Printer().Error("LoadPrisoner", "생성된 죄수가 없습니다.");
            break;
        }
        p->Spawn(EPool::Common_Prisoner, at, PositionOf(at));
        p->ChangeCondition(EPrisonerCondition::Release);
        if (auto* status = p->Status()) status->RecoverStatus(EPrisonerCondition::Release);
        RestoreCommon(p);
    }
}

void ReleaseZone::_SpawnVipPrisoner(const PrisonerHandle& vipPrisoner)
{
    if (!vipPrisoner) return;
    // The VIP takes the place of the last prisoner, so a line of four stays at four; an empty line
    // grows to one.
    if (!_prisoners.empty()) {
        const PrisonerHandle last = _prisoners.back();
        RemovePrisoner(last);
        if (_waitingLine) _waitingLine->RemoveIndex();
        if (last) PoolManager::ReturnObject(EPool::Common_Prisoner, last->game_object_handle());
    }
    const Transform at = _indicatorTR ? _indicatorTR : game_object_handle();
    vipPrisoner->Spawn(EPool::RV_VIP, at, PositionOf(at));
    vipPrisoner->transform().set_position(PositionOf(at));
    // The agent is warped to the same point as the transform, so that the two agree before the
    // walk to the line begins.
    if (vipPrisoner->Agent()) vipPrisoner->Agent()->warp(PositionOf(at));
    RestoreCommon(vipPrisoner);
    // Gives the whole line its spots again after the exchange, and starts the desk if it is
    // worked.
    UpdateLine();
}

void ReleaseZone::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_statusTrigger);
    v(_waitingLine);
    v(_expPlace);
    v(_animTable);
    v(_forward);
    v(_indicatorTR);
    v(_indicatorArrow);
    v(_targetPrisoner);
}

}  // namespace Zuzeze::Common
