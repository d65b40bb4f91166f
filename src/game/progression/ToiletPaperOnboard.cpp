/*
 * Runs one guide step as a coroutine chain: Play queues the step, Show fires the event that leads
 * to StartOnboard, and Co_PickUp hands over to Co_Refill, which closes the step. Two flags split
 * the life cycle: _isPlaying covers the time from queueing to closing, while _isStarted stays set
 * once the routine has begun. The waits can outlast the object, so the routines hold a handle to
 * themselves and test it after resuming. PointAt keeps the last arrow target so that a repeated
 * Show can restore it.
 */
#include "game/progression/ToiletPaperOnboard.h"

#include <utility>

#include "data/save/UserData.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/stack/StackPlace.h"

namespace Zuzeze::Onboard {

namespace {

using Zuzeze::Data::UserData;

// A true getter is read as done here, although StoreDone writes false for it, so the two calls
// must be changed together. Without loaded user data the step counts as not done.
bool IsDoneOnThisStage() { return UserData::IsLoaded() && UserData::OnBoard::IsFirstToiletOnBoard(); }

void StoreDone()
{
    if (UserData::IsLoaded()) {
        // The preferences store a done mark as false (0).
        UserData::OnBoard::IsFirstToiletOnBoard(false);
    }
}

}  // namespace

void ToiletPaperOnboard::Play(Action done)
{
    Kavendro::Util::CallJournal::Record("ToiletPaperOnboard.Play", name());
    // A second call while queued, or one on a finished stage, drops its callback without running
    // it.
    if (IsDoneOnThisStage() || _isPlaying) return;
    _donecallback = std::move(done);
    _isPlaying = true;
    OnBoardManager::RegistOnboard(this, false);
}

void ToiletPaperOnboard::Show()
{
    // The event keeps its subscribers between calls, so the check stops a repeated Show from
    // adding StartOnboard twice and running it twice in one invoke.
    if (!_tryShowEvent.contains(this, engine::compat::member_key<&ToiletPaperOnboard::StartOnboard>())) {
        _tryShowEvent.add<&ToiletPaperOnboard::StartOnboard>(this);
    }
    _tryShowEvent.invoke();
}

void ToiletPaperOnboard::Release()
{
    stop_routine(_coOnBoard);
    _coOnBoard = {};
    _tryShowEvent.remove<&ToiletPaperOnboard::StartOnboard>(this);
}

void ToiletPaperOnboard::PointAt(const engine::Handle<engine::GameObject>& location)
{
    // Remembered for the next StartOnboard. An empty handle clears the memory and passes false as
    // the second argument.
    _pointed = location;
    OnBoardManager::Location(location, static_cast<bool>(location));
}

void ToiletPaperOnboard::StartOnboard()
{
    // This test must stay ahead of the done test: StoreDone runs when the step starts, so a
    // running step that is shown again would otherwise be taken for one done elsewhere and closed
    // in the middle.
    if (_isStarted) {
        // Shown again after a step that went ahead: the routine goes on
        // towards the refill; only the arrow comes back.
        OnBoardManager::OnboardTarget(game_object_handle());
        if (_pointed) PointAt(_pointed);
        return;
    }
    if (IsDoneOnThisStage()) {
        // Done elsewhere before it ever started: it leaves the queue rather
        // than stay at its head unclosed.
        Release();
        _isPlaying = false;
        OnBoardManager::OnboardTarget(game_object_handle());
        OnBoardManager::Close(game_object_handle(), this, false);
        return;
    }
    _isStarted = true;
    StoreDone();
    Zuzeze::Toilet::ToiletStateHelper::SetCameraTrackingAtEmptyToilets(Zuzeze::Toilet::ToiletStateHelper::Action{});
    _coOnBoard = start_routine(Co_PickUp());
}

engine::Routine ToiletPaperOnboard::Co_PickUp()
{
    const engine::Handle<ToiletPaperOnboard> me = self<ToiletPaperOnboard>();
    // The condition also ends on a dead handle; otherwise the wait would go on for a destroyed
    // step. The check after each co_await then leaves before any member is touched.
    engine::Routine zone = Kavendro::Util::CoroutineUtil::WaitUntil([me] { return !me || me->_stackZone; });
    co_await zone;
    if (!me) co_return;
    OnBoardManager::OnboardTarget(game_object_handle());
    PointAt(_toilerPaperMakerTR);
    const engine::compat::EventToken token = _stackZone->RegistPlayableStackInvoke([me] {
        if (me) me->SetStackDone();
    });
    // _doneStack is not reset, so a take reported earlier through SetStackDone lets this wait pass
    // at once.
    engine::Routine taken = Kavendro::Util::CoroutineUtil::WaitUntil([me] { return !me || me->_doneStack; });
    co_await taken;
    if (!me) co_return;
    if (_stackZone) _stackZone->UnRegistPlayableStackInvoke(token);
    engine::Routine refill = Co_Refill();
    co_await refill;
}

engine::Routine ToiletPaperOnboard::Co_Refill()
{
    const engine::Handle<ToiletPaperOnboard> me = self<ToiletPaperOnboard>();
    engine::Handle<Zuzeze::Toilet::Toilet> toilet = Zuzeze::Toilet::ToiletStateHelper::GetEmptyToiletInstance();
    // Asks once without delay, then every REFILL_CHECK_TIME. With 0.5 s, a toilet that runs empty
    // 0.7 s into the wait is found at about 1.0 s.
    while (!toilet) {
        engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(REFILL_CHECK_TIME);
        co_await wait;
        if (!me) co_return;
        toilet = Zuzeze::Toilet::ToiletStateHelper::GetEmptyToiletInstance();
    }
    PointAt(toilet->GetTransform());
    // A toilet that is destroyed while waiting ends the loop just as a refilled one does, so the
    // step still closes.
    while (toilet && toilet->IsEmptyPaper()) {
        engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(REFILL_CHECK_TIME);
        co_await wait;
        if (!me) co_return;
    }
    PointAt({});
    // Release stops this very routine at its next suspension; there is none
    // left, so the close, the callback and the mark all run.
    Release();
    _isPlaying = false;
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Close(game_object_handle(), this, false);
    // Moved to a local and cleared before the call, so the callback runs once and the member no
    // longer holds it while it runs.
    const Action done = std::move(_donecallback);
    _donecallback = {};
    if (done) done();
    StoreDone();
    _coOnBoard = {};
}

void ToiletPaperOnboard::on_destroy()
{
    // The queue holds steps by pointer: leave it before dying.
    OnBoardManager::RemoveOnboard(this);
}

void ToiletPaperOnboard::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_toilerPaperMakerTR);
    v(_stackZone);
    v(_pointed);
}

}  // namespace Zuzeze::Onboard
