/*
 * Runs the first-loop tutorial as a chain of phase routines. on_start registers the step with the
 * guide, Show raises an event that reaches StartOnboard, and that picks the first phase from the
 * saved flags and starts Co_Run. A phase names its successor in _next, and Co_Run awaits them one
 * by one until Done. Point and Say remember what they displayed so that it can be restored.
 * Co_ReleaseOnBoard either sends the script round again or stores the final mark and closes the
 * step.
 */
#include "game/progression/FlowOnboard.h"

#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "framework/util/CallJournal.h"
#include "game/characters/EPartsType.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/ReleaseZone.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/common/ELocation.h"
#include "game/world/follow/FollowingSystem.h"

namespace Zuzeze::Onboard {

namespace {

using Zuzeze::Data::UserData;
using Zuzeze::Prisoner::EPrisonerCondition;
using Flags = Zuzeze::Data::UserData::OnBoard;

/// The first flow of the current stage is done (its mark reads 0).
bool FlowDone() { return !UserData::IsLoaded() || Flags::IsFirstOnBoard(); }

// False without loaded user data. With a minimum of 1, stage 1 passes and stage 2 does not.
bool OnFirstStage(int minimum) { return UserData::IsLoaded() && UserData::Stage() <= minimum; }

}  // namespace

// --- the step ------------------------------------------------------------------------

void FlowOnboard::on_start()
{
    // Missing user data counts as done here, so the step then stays out of the queue.
    if (FlowDone()) return;
    Kavendro::Util::CallJournal::Record("FlowOnboard.Regist", name());
    _waitTime = Wait_Time;
    OnBoardManager::RegistOnboard(this, false);
}

void FlowOnboard::Show()
{
    if (FlowDone()) return;
    if (!_tryShowEvent.contains(this, engine::compat::member_key<&FlowOnboard::StartOnboard>())) {
        _tryShowEvent.add<&FlowOnboard::StartOnboard>(this);
    }
    _tryShowEvent.invoke();
}

void FlowOnboard::StartOnboard()
{
    if (_coOnBoard.running()) {
        // Back at the head after another step went ahead: that step moved the
        // arrow and the text, so put ours back; the script goes on where it is.
        OnBoardManager::Location(_lastLocation);
        // The manager is called directly above because Point would reset _textShown before this
        // test. An arrow that was set without text comes back without the old text.
        if (_textShown) OnBoardManager::ShowText(_lastText);
        return;
    }
    // With neither flag set the script starts at Beginning. A restart during Cell still finds the
    // second flag set and resumes at PickUp, which passes straight on if the train holds someone.
    EPhase first = EPhase::Beginning;
    if (Flags::FirstOnBoard_S3_FirstStep()) {
        first = EPhase::CheckIn;
    } else if (Flags::FirstOnBoard_S3_SecondStep()) {
        first = EPhase::PickUp;
    }
    _coOnBoard = start_routine(Co_Run(first));
}

// Stopping drops the place in the script: a later StartOnboard goes by the saved flags, not by
// _phase.
void FlowOnboard::Release()
{
    stop_routine(_coOnBoard);
    _coOnBoard = {};
    _tryShowEvent.remove<&FlowOnboard::StartOnboard>(this);
}

void FlowOnboard::on_destroy()
{
    // The queue holds steps by pointer: leave it before dying.
    OnBoardManager::RemoveOnboard(this);
}

// --- queries -------------------------------------------------------------------------

const Zuzeze::Character::FollowingSystem* FlowOnboard::Train()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    return warden ? &warden->FollowingSystem() : nullptr;
}

// No warden counts as not holding: the wait in Co_PrisonerInRoom then goes on, while the one in
// Co_AfterPrisonerInRoom ends.
bool FlowOnboard::TrainHolds()
{
    const Zuzeze::Character::FollowingSystem* train = Train();
    return train != nullptr && train->IsOnBoardFollow();
}

bool FlowOnboard::CheckFollowPrisoner(const PrisonerHandle& targetPrisoner) const
{
    const Zuzeze::Character::FollowingSystem* train = Train();
    const PrisonerHandle first = train != nullptr ? train->FirstPrisoner() : PrisonerHandle{};
    // Looks at the front of the train only; a prisoner due for release further back does not count
    // here, unlike in IsFollowingPrisoner.
    if (!first || first->Condition() != EPrisonerCondition::Release) return false;
    // Changes the registry although the method is const. If A is pointed at and B leads the train,
    // A is put back and the answer is true; the caller leaves its loop on true, so A is added
    // once.
    if (first != targetPrisoner && targetPrisoner) {
        Zuzeze::Prisoner::PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Release, targetPrisoner);
    }
    return true;
}

bool FlowOnboard::IsFollowingPrisoner() const
{
    const Zuzeze::Character::FollowingSystem* train = Train();
    return train != nullptr && train->hasReleasePrisoners();
}

FlowOnboard::Transform FlowOnboard::WorldLocation(int location)
{
    return Zuzeze::WorldManager::Instance().GetWorldLocation(static_cast<Zuzeze::Common::ELocation>(location));
}

FlowOnboard::Transform FlowOnboard::OnboardPoint(const PrisonerHandle& prisoner)
{
    return prisoner ? prisoner->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Onboard) : Transform{};
}

// Call this before Say: it marks the text as hidden, and Say sets the mark again.
void FlowOnboard::Point(const Transform& location)
{
    _lastLocation = location;
    _textShown = false;
    OnBoardManager::Location(location);
}

void FlowOnboard::Say(const std::string& text)
{
    _lastText = text;
    _textShown = true;
    OnBoardManager::ShowText(text);
}

// --- the script ----------------------------------------------------------------------

engine::Routine FlowOnboard::Co_Run(EPhase first)
{
    _next = first;
    while (_next != EPhase::Done) {
        _phase = _next;
        // Preset to Done, so a phase that returns without naming a successor ends the script, as
        // Co_FirstPrisonerCheckInOnBoard does when _targetRoom is empty.
        _next = EPhase::Done;
        engine::Routine phase = [this]() -> engine::Routine {
            switch (_phase) {
            case EPhase::Beginning: return Co_FirstPrisonerCheckInOnBoard();
            case EPhase::CheckIn: return Co_FollowPrisonerOnBoard();
            case EPhase::PickUp: return Co_PrisonerInRoom();
            case EPhase::Cell: return Co_AfterPrisonerInRoom();
            case EPhase::ReleaseSearch: return Co_ReleasePrisonerSearchOnboard();
            case EPhase::Release: return Co_ReleaseOnBoard();
            case EPhase::Done: break;
            }
            return Co_FirstPrisonerCheckInOnBoard();
        }();
        co_await phase;
    }
    _phase = EPhase::Done;
    _coOnBoard = {};
}

engine::Routine FlowOnboard::Co_FirstPrisonerCheckInOnBoard()
{
    if (!_targetRoom) {
        engine::log(engine::LogType::Warning, "_targetRoom is Null");
        co_return;
    }
    while (!_targetRoom->active_in_hierarchy()) {
        if (OnBoardManager::CurrentLocation() != _roomTR) Point(_roomTR);
        co_await engine::next_frame();
        if (!_targetRoom) co_return;
    }
    // This shortcut sets no flag, so a restart comes back to Beginning and asks the counter again.
    if (Zuzeze::WorldManager::Instance().IsMaximumCounter()) {
        _next = EPhase::ReleaseSearch;
        co_return;
    }
    OnBoardManager::OnboardTarget(game_object_handle());
    Point(WorldLocation(static_cast<int>(Zuzeze::Common::ELocation::Counter)));
    Flags::FirstOnBoard_S3_FirstStep(true);
    _next = EPhase::CheckIn;
}

engine::Routine FlowOnboard::Co_FollowPrisonerOnBoard()
{
    OnBoardManager::OnboardTarget(game_object_handle());
    Point(WorldLocation(static_cast<int>(Zuzeze::Common::ELocation::Counter)));
    Say(OB_CHECK_IN);
    // A missing zone keeps the wait going too, which is why _followZone can be used without a test
    // below.
    while (!_followZone || !_followZone->OnBoardMaximumCheck()) {
        co_await engine::next_frame();
    }
    Point(_followZone->game_object_handle());
    Say(OB_CHECK_IN);
    _next = TrainHolds() ? EPhase::Cell : EPhase::PickUp;
}

engine::Routine FlowOnboard::Co_PrisonerInRoom()
{
    // A resumed script can enter here without passing the check-in, so the zone may be empty; the
    // arrow then gets an empty location.
    Point(_followZone ? _followZone->game_object_handle() : Transform{});
    Say(OB_PICK_UP);
    // StartOnboard tests the first flag before the second, so leaving it set would resume at the
    // check-in instead of here.
    Flags::FirstOnBoard_S3_FirstStep(false);
    Flags::FirstOnBoard_S3_SecondStep(true);
    while (!TrainHolds()) {
        co_await engine::next_frame();
    }
    _next = EPhase::Cell;
}

engine::Routine FlowOnboard::Co_AfterPrisonerInRoom()
{
    Point(_roomTR);
    Say(OB_PUT_CELL);
    while (TrainHolds()) {
        co_await engine::next_frame();
    }
    Point({});
    _next = EPhase::ReleaseSearch;
}

engine::Routine FlowOnboard::Co_ReleasePrisonerSearchOnboard()
{
    // Counts entries into the search, not finished loops: coming back after a timeout adds one
    // again.
    Flags::FirstOnBoard_S3(Flags::FirstOnBoard_S3() + 1);
    Flags::FirstOnBoard_S3_SecondStep(false);
    Point({});
    _waitTime = Wait_Time;
    PrisonerHandle found;
    for (;;) {
        // Tested before the time limit, so a prisoner found by the last search still counts. He is
        // pointed at after two waits of 0.5 seconds, one after the search and one here.
        if (found) {
            const engine::TimedWait settle = engine::wait_seconds(Release_Search_Duration);
            co_await settle;
            Point(OnboardPoint(found));
            Say(OB_PICK_UP_RELEASE);
            // Phases take no arguments, so the prisoner is handed to Co_ReleaseOnBoard through
            // this field.
            _releaseTarget = found;
            _next = EPhase::Release;
            co_return;
        }
        if (_waitTime <= 0.0f) {
            engine::log(engine::LogType::Warning, "Co_FollowPrisonerOnBoard");
            _next = EPhase::CheckIn;
            co_return;
        }
        // Taken off the registry, so that no jailer leads him away meanwhile.
        found = Zuzeze::Prisoner::PrisonerStateHelper::SearchPrisoner(EPrisonerCondition::Release);
        const engine::TimedWait step = engine::wait_seconds(Release_Search_Duration);
        co_await step;
        // 8.0 seconds in steps of 0.5 allow 16 searches; with nobody found the time then reaches 0
        // and the script returns to CheckIn.
        _waitTime -= Release_Search_Duration;
    }
}

engine::Routine FlowOnboard::Co_ReleaseOnBoard()
{
    const PrisonerHandle target = _releaseTarget;
    Point(OnboardPoint(target));
    Say(OB_PICK_UP_RELEASE);
    bool taken = false;
    // Ends when the prisoner is gone, has no room any more or was taken. Above the minimum stage
    // the checks inside are skipped and the loop just waits for one of the first two.
    while (target && target->PrisonRoom() && !taken) {
        if (OnFirstStage(CHECK_MINIMUM_STAGE)) {
            if (CheckFollowPrisoner(target)) {
                taken = true;
                break;
            }
            if (!OnBoardManager::CheckOnboarderble()) {
                engine::Routine drop = OnBoardManager::Co_PrisonerInRoom();
                co_await drop;
                co_await engine::next_frame();
                // Starts the pass over, because the prisoner may have left his room while the
                // other routine ran.
                continue;
            }
            if (OnBoardManager::CurrentLocation() != OnboardPoint(target)) {
                Point(OnboardPoint(target));
                Say(OB_PICK_UP_RELEASE);
            }
        }
        co_await engine::next_frame();
    }
    _releaseTarget = {};
    const Transform desk = WorldLocation(static_cast<int>(Zuzeze::Common::ELocation::Release_Zone));
    Point(desk);
    Say(OB_STAMP);
    while (IsFollowingPrisoner()) {
        co_await engine::next_frame();
    }
    // Train and desk must both be empty before the pass counts. Without a release zone this second
    // wait is skipped.
    while (_releaseZone && _releaseZone->ReleasePersonCount() > 0) {
        if (OnBoardManager::CurrentLocation() != desk) Point(desk);
        co_await engine::next_frame();
    }
    OnBoardManager::OnboardTarget(game_object_handle());
    // Tested before the counter goes up: arriving with 1 stores 2 and runs another pass, arriving
    // with 2 finishes.
    if (Flags::FirstOnBoard_S4() > 1) {
        Flags::IsFirstOnBoard(false);  // stores 0: done
        Kavendro::Util::CallJournal::Record("FlowOnboard.Done", name());
        // Closing releases this step, which stops this very routine; let it
        // end on its own instead.
        _coOnBoard = {};
        OnBoardManager::Close(game_object_handle(), this, false);
        // _next is still Done here, so Co_Run leaves its loop.
        co_return;
    }
    // With both flags down, a restart between passes begins at Beginning, which moves on at once
    // if the cell is already active; the pass counter is kept.
    Flags::FirstOnBoard_S3_FirstStep(false);
    Flags::FirstOnBoard_S3_SecondStep(false);
    Flags::FirstOnBoard_S4(Flags::FirstOnBoard_S4() + 1);
    OnBoardManager::OnboardTarget(game_object_handle());
    Point(WorldLocation(static_cast<int>(Zuzeze::Common::ELocation::Counter)));
    Say(OB_CHECK_IN);
    // The next pass starts as the first did: with a prisoner at the counter
    // at the check-in, with nobody there at the release search.
    _next = Zuzeze::WorldManager::Instance().IsMaximumCounter() ? EPhase::ReleaseSearch : EPhase::CheckIn;
}

// Covers the run-time handles _releaseTarget and _lastLocation as well as those set in the scene.
void FlowOnboard::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_targetRoom);
    v(_roomTR);
    v(_releaseZone);
    v(_followZone);
    v(_releaseTarget);
    v(_lastLocation);
}

}  // namespace Zuzeze::Onboard
