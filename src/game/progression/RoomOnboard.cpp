/*
 * Drives a guide step as a chain of coroutines, each awaiting the next: Co_Beginning waits for the
 * room, Co_PickUp for the follow zone, and Co_Cell follows the prisoners until none is left behind
 * the warden. Play registers the step with OnBoardManager, Show starts the chain through the
 * try-show event, and Release stops it. Progress is found by polling once per frame, and
 * OnBoardManager::Location moves the pointer along the way.
 */
#include "game/progression/RoomOnboard.h"

#include <utility>

#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/FollowZone.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/common/ELocation.h"
#include "game/world/follow/FollowingSystem.h"

namespace Zuzeze::Onboard {

namespace {

using Zuzeze::Data::UserData;

// Without a loaded save the answer is true, as on the first stage.
bool OnFirstStage(int minimum) { return !UserData::IsLoaded() || UserData::Stage() <= minimum; }

}  // namespace

void RoomOnboard::Play(Action donecallback)
{
    Kavendro::Util::CallJournal::Record("RoomOnboard.Play", name());
    _isPlaying = true;
    OnBoardManager::RegistOnboard(this, false);
    _donecallback = std::move(donecallback);
}

void RoomOnboard::Show()
{
    // The handler is added only once, so repeated Show calls do not make one invoke start the
    // chain several times.
    if (!_tryShowEvent.contains(this, engine::compat::member_key<&RoomOnboard::StartBeginning>())) {
        _tryShowEvent.add<&RoomOnboard::StartBeginning>(this);
    }
    _tryShowEvent.invoke();
}

// Stops the chain but keeps _isPlaying and the done callback, so a released step can be shown
// again and still finish properly.
void RoomOnboard::Release()
{
    stop_routine(_coOnBoard);
    _coOnBoard = {};
    _tryShowEvent.remove<&RoomOnboard::StartBeginning>(this);
}

void RoomOnboard::StartBeginning()
{
    // A new start replaces the running chain, which begins again at the room check; two chains
    // never move the pointer against each other.
    stop_routine(_coOnBoard);
    _coOnBoard = start_routine(Co_Beginning());
}

engine::Routine RoomOnboard::Co_Beginning()
{
    while (!_targetRoom || !_targetRoom->active_in_hierarchy()) {
        OnBoardManager::Location(_roomTR);
        co_await engine::next_frame();
    }
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Location(Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Counter));
    engine::Routine pickUp = Co_PickUp();
    co_await pickUp;
}

engine::Routine RoomOnboard::Co_PickUp()
{
    const engine::Handle<RoomOnboard> me = self<RoomOnboard>();
    // The predicate also turns true when this object is gone, otherwise the wait could never end;
    // the test after it tells the two cases apart.
    engine::Routine zone = Kavendro::Util::CoroutineUtil::WaitUntil([me] { return !me || me->_followZone; });
    co_await zone;
    if (!me) co_return;
    while (!_followZone || !_followZone->OnBoardMaximumCheck()) {
        co_await engine::next_frame();
    }
    OnBoardManager::Location(_followZone->game_object_handle());
    engine::Routine cell = Co_Cell();
    co_await cell;
}

engine::Routine RoomOnboard::Co_Cell()
{
    using Zuzeze::Prisoner::EPrisonerCondition;
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!warden) co_return;
    // This is a plain pointer into the warden's object, so the warden handle is tested again after
    // a wait before the pointer is used.
    _followable = &warden->FollowingSystem();
    const auto first = [this] { return _followable != nullptr ? _followable->FirstPrisoner() : engine::Handle<Zuzeze::Prisoner::PrisonerBase>{}; };
    while (!first() || first()->Condition() != EPrisonerCondition::Room) {
        if (OnFirstStage(CHECK_MINIMUM_STAGE) && !OnBoardManager::CheckOnboarderble()) {
            engine::Routine inRoom = OnBoardManager::Co_PrisonerInRoom();
            co_await inRoom;
        } else if (_followZone) {
            OnBoardManager::Location(_followZone->game_object_handle());
        }
        co_await engine::next_frame();
        if (!warden) co_return;
    }
    // At least one follower must be seen first; otherwise the wait for an empty train below could
    // pass at once and end the step early.
    while (warden && _followable->CurrentCount() <= 0) {
        co_await engine::next_frame();
    }
    OnBoardManager::Location(_roomTR);
    while (warden && _followable->CurrentCount() > 0) {
        co_await engine::next_frame();
    }
    // Release stops this very routine at its next suspension; there is none left.
    Release();
    _isPlaying = false;
    OnBoardManager::OnboardTarget(game_object_handle());
    engine::log(engine::LogType::Warning, "Co_PrisonerInRoom " + Name() + ", " + name());
    OnBoardManager::Close(game_object_handle(), this, false);
    // The callback is moved out and the member cleared before the call, so it runs once and a new
    // one stored during the call is not wiped.
    const Action done = std::move(_donecallback);
    _donecallback = {};
    if (done) done();
    _coOnBoard = {};
}

void RoomOnboard::on_destroy()
{
    // The queue holds steps by pointer: leave it before dying.
    OnBoardManager::RemoveOnboard(this);
}

// _followable is not a handle and is not reported; Co_Cell sets it anew on each run.
void RoomOnboard::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_targetRoom);
    v(_roomTR);
    v(_followZone);
}

}  // namespace Zuzeze::Onboard
