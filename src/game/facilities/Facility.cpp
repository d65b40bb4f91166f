/*
 * Seats arriving prisoners in a building and queues the ones that find no seat. EnterFacility
 * either sends an arrival to the seat that GetPrisonerSeat claims or appends it to _prisoners and
 * starts Co_Wating. That routine retries for the head of the queue each frame and passes a seat to
 * WatingAction, which shortens the queue; UpdateWatingLine then moves the rest up and starts the
 * next search. The index in _prisoners is also the spot number on _waitingLine. OnInit connects
 * the entry zone and opens the building, and LoadPrisoner brings saved prisoners back.
 */
#include "game/facilities/Facility.h"

#include <algorithm>

#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityOnBoard.h"
#include "game/progression/FacilityReleaseOnBoard.h"

namespace Zuzeze::Common::ForFacility {

// Defined here because the header only forward-declares FacilityOnBoard, and the unique_ptr member
// needs the complete type to delete it.
Facility::Facility() = default;

// A template copy starts without a life: no queue search, no subscription,
// no onboarding step.
Facility::Facility(const Facility& other)
    : BuildingBase(other),
      IFacilityInfo(other),
      _trPrisonerSpawn(other._trPrisonerSpawn),
      IsClearOnboardFacility(other.IsClearOnboardFacility),
      _thumnail(other._thumnail),
      _indicatorTR(other._indicatorTR),
      _indicatorArrow(other._indicatorArrow),
      _recoveryTypeBuilding(other._recoveryTypeBuilding),
      _statusCollider(other._statusCollider),
      _waitingLine(other._waitingLine),
      _releaseOnboard(other._releaseOnboard)
{
}

// Takes the handler added in OnInit off the entry zone, so the event does not keep calling for a
// building that is gone.
Facility::~Facility()
{
    if (_statusCollider) _statusCollider->EnterPrisonerEvent().remove(_triggerToken);
}

void Facility::OnInit()
{
    _prisoners.clear();
    _isOpened = true;
    FacilityManager::AddFacilityCondition(_recoveryTypeBuilding, self<Kavendro::Util::BehaviourBase>());
    if (_statusCollider) {
        const engine::Handle<Facility> me = self<Facility>();
        // The handler holds a handle and not a plain this pointer, so it can test whether the
        // building still exists.
        _triggerToken = _statusCollider->EnterPrisonerEvent().add([me](const PrisonerHandle& prisoner) {
            if (me) me->TriggerEvent(prisoner);
        });
    }
}

// A prisoner in both places is listed once: a queue of A, B and a zone of B, C give A, B, C.
std::vector<Facility::PrisonerHandle> Facility::GetPrisonersInPlatform() const
{
    if (!_isOpened) return {};
    std::vector<PrisonerHandle> list = _prisoners;
    if (_followZone) {
        if (const FollowZone* zone = _followZone->get<FollowZone>()) {
            for (const PrisonerHandle& p : zone->FollowPrisoner()) {
                if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
            }
        }
    }
    return list;
}

// The flag is set before the hook runs, so OnShowOnboard already sees the onboarding as cleared.
void Facility::ShowOnboard()
{
    IsClearOnboardFacility = true;
    OnShowOnboard();
}

void Facility::StartOnboard(const OnboardValues& values)
{
    if (values.isDone()) return;
    _onboard = std::make_unique<Zuzeze::Onboard::FacilityOnBoard>(values.condition, values.searchText, values.targetText);
    const engine::Handle<Facility> me = self<Facility>();
    // The function pointers are copied because the callback can run after this call has returned,
    // when the referenced values may no longer exist.
    const auto setDone = values.setDone;
    const auto isReturnDone = values.isReturnDone;
    _onboard->GetTarget(game_object_handle(), [me, setDone, isReturnDone](const PrisonerHandle& prisoner) {
        setDone(false);  // the stored flag reads "not yet": false marks it done
        if (!isReturnDone() && me && me->_releaseOnboard) me->_releaseOnboard->CheckReleaseTarget(prisoner);
    });
}

void Facility::EnterFacility(const PrisonerHandle& prisoner, EPrisonerState workState)
{
    if (!prisoner) return;
    // The running onboarding step is completed only by a prisoner whose condition is the one it
    // was set up for.
    if (_onboard && _onboard->IsRunning() && prisoner->Condition() == _onboard->Condition()) {
        _onboard->Complete(prisoner);
    }
    // The call claims the seat as well as finding it, so it is made once per arrival and its
    // result is used below.
    const Transform seat = GetPrisonerSeat(prisoner);
    prisoner->HideBubbleCanvas();
    if (seat) {
        prisoner->ChangeFSM(workState, seat, seat->transform().position());
        return;
    }
    // Queued once, however often it enters.
    const bool queued = std::find(_prisoners.begin(), _prisoners.end(), prisoner) != _prisoners.end();
    if (!queued) _prisoners.push_back(prisoner);
    if (_waitingLine) {
        // A prisoner that enters again keeps its present destination. Asking the line once more
        // would reserve a second spot for it, and two queued prisoners would hold three.
        const engine::Vector3 spot = queued ? prisoner->GetFSM()->Destination() : _waitingLine->SetWatingFollowLine();
        prisoner->ChangeFSM(EPrisonerState::Follow, _waitingLine->game_object_handle(), spot);
    }
    WatingSeat(workState);
}

Facility::PrisonerHandle Facility::FirstTarget() const { return _prisoners.empty() ? PrisonerHandle{} : _prisoners.front(); }

// A search that already runs goes on with the state it was started with; the new one is ignored.
void Facility::WatingSeat(EPrisonerState state)
{
    if (_coWating.running()) return;
    _coWating = start_routine(Co_Wating(self<Facility>(), state));
}

// Only the head of the queue asks for a seat, which keeps the order of arrival among those
// waiting. The search ends when the queue is empty or a seat is found.
engine::Routine Facility::Co_Wating(engine::Handle<Facility> self, EPrisonerState state)
{
    for (;;) {
        if (!self) co_return;
        // A queued prisoner that left the game (released, pooled) gives its place up.
        std::erase_if(self->_prisoners, [](const PrisonerHandle& p) { return !p; });
        if (self->_prisoners.empty()) {
            self->_coWating = {};
            co_return;
        }
        if (const Transform seat = self->GetPrisonerSeat(self->_prisoners.front())) {
            // Emptied before WatingAction, which reaches UpdateWatingLine: with the handle still
            // set, that method would stop the very routine it is being called from.
            self->_coWating = {};
            self->WatingAction(seat, state);
            co_return;
        }
        co_await engine::next_frame();
    }
}

// The head is erased before the line is updated, so that with A, B, C queued B moves to spot 0 and
// C to spot 1.
void Facility::WatingAction(const Transform& seat, EPrisonerState state)
{
    if (_prisoners.empty()) return;
    const PrisonerHandle first = _prisoners.front();
    _prisoners.erase(_prisoners.begin());
    if (first && seat) first->ChangeFSM(state, seat, seat->transform().position());
    if (_waitingLine) _waitingLine->RemoveIndex();
    UpdateWatingLine(state);
}

void Facility::UpdateWatingLine(EPrisonerState state)
{
    for (std::size_t i = 0; i < _prisoners.size(); ++i) {
        const PrisonerHandle& p = _prisoners[i];
        if (!p || p->GetFSM() == nullptr || !_waitingLine) continue;
        p->GetFSM()->ChangeTarget(_waitingLine->game_object_handle(), _waitingLine->GetLine(static_cast<int>(i)));
        // Entering the current state again makes the prisoner act on the target that was just
        // changed.
        if (auto* current = p->GetFSM()->CurrentState()) current->Enter(*p);
    }
    // An older search is stopped first, so there is one at a time. With an empty queue the new one
    // ends by itself.
    if (_coWating.running()) stop_routine(_coWating);
    _coWating = start_routine(Co_Wating(self<Facility>(), state));
}

void Facility::LoadPrisoner(int prisonerCondition, int prisonerAmount)
{
    using Zuzeze::Prisoner::PrisonerBase;
    const auto need = static_cast<EPrisonerCondition>(prisonerCondition);
    // Checked before anything is spawned, so a need that the kind does not restore leaves the
    // prisoner count alone.
    if (!_RestoresSaved(need)) return;
    const Transform point = SpawnPoint();
    for (int k = 0; k < prisonerAmount; ++k) {
        const engine::Handle<PrisonerBase> prisoner = Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(
            Zuzeze::Pool::EPool::Common_Prisoner, point->transform().position());
        // Prisoners restored before a failed spawn stay and remain counted; the rest are dropped.
        if (!prisoner) return;
        prisoner->Spawn(Zuzeze::Pool::EPool::Common_Prisoner, point, point->transform().position());
        prisoner->LoadRoom(point);
        prisoner->ChangeCondition(need);
        Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(1);
        prisoner->SetInitCondition(need);
        _LoadPrisoner(prisoner, need);
        // These two come after the kind's hook, so handcuffs and bedding end up off whatever the
        // hook did with them.
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::HandCuff, false);
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::Bedding, false);
    }
}

// The handles set in the template are listed here; a new one needs its own entry to reach the
// visitor.
void Facility::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_trPrisonerSpawn);
    v(_indicatorTR);
    v(_indicatorArrow);
    v(_statusCollider);
    v(_waitingLine);
    v(_releaseOnboard);
}

}  // namespace Zuzeze::Common::ForFacility
