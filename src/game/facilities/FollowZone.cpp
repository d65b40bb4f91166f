/*
 * Keeps prisoners in arrival order and moves the front one into the train of the character in the
 * zone. EnterEvent calls Follow, which starts either the front prisoner's bubble or a delayed
 * retry; a filled bubble leads to OnBubbleFilled, which hands the prisoner over and calls Follow
 * for the next. TargetPrisner takes the front prisoner without a bubble. The prisoner's
 * IsFollowing flag keeps these two routes off the same prisoner, and both give one spot back to
 * the waiting line.
 */
#include "game/facilities/FollowZone.h"

#include <algorithm>

#include "game/characters/EPrisonerState.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/WatingLine.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"

namespace Zuzeze::Common {

void FollowZone::OnStart()
{
    // EnterEvent and RegistPrisoner call this too, since either may need Location first; only the
    // first call has an effect.
    if (isInit) return;
    isInit = true;
    Location = game_object_handle();
}

// --- pick-up by a character in the zone ----------------------------------------------

void FollowZone::EnterEvent()
{
    OnStart();
    if (_interactionInfo) _interactionInfo->EnterFootHole();
    _followHost = Zuzeze::CharacterColliderData::GetCharacter(TargetCollider);
    Follow();
}

void FollowZone::ExitEvent()
{
    if (_coEnter.running()) stop_routine(_coEnter);
    _coEnter = {};
    if (_interactionInfo) _interactionInfo->ExitFootHole();
    RearRangeLine();
    if (_cancelCallback) {
        // Moved out and emptied before the call, so IsPickingUp is already false while the cancel
        // runs.
        const std::function<void()> cancel = std::move(_cancelCallback);
        _cancelCallback = {};
        cancel();
    }
    // Cleared after the cancel. A bubble that still reports afterwards finds no host and changes
    // nothing.
    _followHost = {};
}

void FollowZone::Follow()
{
    if (!_followHost) return;
    const PrisonerHandle first = FirstPrisoner();
    if (!first || first->IsFollowing) {
        // Only one retry waits at a time, however often Follow is called.
        if (!_coEnter.running()) _coEnter = start_routine(Co_Stay(self<FollowZone>()));
        return;
    }
    if (_followHost->FollowingSystem().IsMaximumFollow()) {
        _followHost->FollowingSystem().PlayMaxCapacity();
        return;
    }
    // Set before the bubble starts, so TargetPrisner answers none while this prisoner is being
    // picked up.
    first->IsFollowing = true;
    if (_interactionInfo) _interactionInfo->Interaction();
    _cancelCallback = [first] {
        if (!first) return;
        first->IsFollowing = false;
        first->StopBubbleCanvasFill();
    };
    const engine::Handle<FollowZone> me = self<FollowZone>();
    // The callback comes later, when the zone may be gone, so it holds handles and checks the zone
    // first.
    first->StartBubbleCanvasFill(0.0f, [me, first] {
        if (me) me->OnBubbleFilled(first);
    });
}

void FollowZone::OnBubbleFilled(const PrisonerHandle& prisoner)
{
    // The pick-up can no longer be cancelled from here. Left in place, the callback would clear
    // IsFollowing on a prisoner already in the train when the character leaves.
    _cancelCallback = {};
    if (!prisoner || !_followHost) return;
    if (_followHost->FollowingSystem().IsMaximumFollow()) {
        // The train filled up from elsewhere while the bubble ran: the
        // prisoner stays first in line.
        prisoner->IsFollowing = false;
        prisoner->StopBubbleCanvasFill();
        _followHost->FollowingSystem().PlayMaxCapacity();
        return;
    }
    _followHost->FollowingSystem().Follow(prisoner);
    UnRegistPrisoner(prisoner);
    if (_watingLine) _watingLine->RemoveIndex();
    // Goes straight on to the next: with three waiting and two free places in the train, two
    // bubbles fill and the third prisoner meets the full cue.
    Follow();
}

engine::Routine FollowZone::Co_Stay(engine::Handle<FollowZone> self)
{
    co_await engine::wait_seconds(STAY_DELAY);
    if (!self) co_return;
    // This routine still counts as running here. Without clearing the handle, Follow would see a
    // retry in progress, start no new one, and the zone would stop looking.
    self->_coEnter = {};
    self->Follow();
}

FollowZone::PrisonerHandle FollowZone::TargetPrisner()
{
    const PrisonerHandle first = FirstPrisoner();
    if (!first || first->IsFollowing) return {};
    UnRegistPrisoner(first);
    if (_watingLine) _watingLine->RemoveIndex();
    return first;
}

void FollowZone::RearRangeLine()
{
    const engine::Handle<engine::GameObject> line = _watingLine ? _watingLine->game_object_handle() : Location;
    // Spots go by queue index: once the first of three has left, the former second has index 0 and
    // walks to the line's spot 0. An empty handle is skipped but keeps its index.
    for (std::size_t i = 0; i < _followPrisoners.size(); ++i) {
        const PrisonerHandle& prisoner = _followPrisoners[i];
        if (!prisoner) continue;
        prisoner->ChangeFSM(Zuzeze::Prisoner::EPrisonerState::Follow, line, CurrentLine(static_cast<int>(i)));
    }
}

// --- the line ------------------------------------------------------------------------

void FollowZone::RegistPrisoner(const PrisonerHandle& prisoner)
{
    OnStart();
    if (!prisoner) return;
    // Checked before a spot is requested, so registering twice neither queues the prisoner again
    // nor takes a second spot.
    if (std::find(_followPrisoners.begin(), _followPrisoners.end(), prisoner) != _followPrisoners.end()) return;
    _followPrisoners.push_back(prisoner);
    const engine::Vector3 spot = _watingLine ? _watingLine->SetWatingFollowLine() : transform().position();
    const engine::Handle<engine::GameObject> line = _watingLine ? _watingLine->game_object_handle() : Location;
    prisoner->EnterFollowZone(self<FollowZone>(), line, spot);
}

// Removes the queue entry only; the callers here give the line's spot back themselves with
// RemoveIndex. A prisoner that is not queued is ignored.
void FollowZone::UnRegistPrisoner(const PrisonerHandle& prisoner)
{
    const auto it = std::find(_followPrisoners.begin(), _followPrisoners.end(), prisoner);
    if (it != _followPrisoners.end()) _followPrisoners.erase(it);
}

bool FollowZone::TryRemoveLastPrisoner()
{
    if (_followPrisoners.empty()) return false;
    // Taken from the back so the indices of the others stay as they are, and out of the queue
    // before Release runs.
    const PrisonerHandle last = _followPrisoners.back();
    _followPrisoners.pop_back();
    if (last) last->Release();
    if (_watingLine) _watingLine->RemoveIndex();
    return true;
}

bool FollowZone::IsMaximumZone() const { return static_cast<int>(_followPrisoners.size()) >= _maximum; }

FollowZone::PrisonerHandle FollowZone::FirstPrisoner() const
{
    return _followPrisoners.empty() ? PrisonerHandle{} : _followPrisoners.front();
}

engine::Vector3 FollowZone::CurrentLine(int index) const { return _watingLine ? _watingLine->GetLine(index) : engine::Vector3{}; }

void FollowZone::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    // A handle added to this class has to be listed here as well, or the visitor does not reach
    // it.
    v(_watingLine);
    v(Location);
    v(_interactionInfo);
    v(_followHost);
    for (auto& p : _followPrisoners) v(p);
}

}  // namespace Zuzeze::Common
