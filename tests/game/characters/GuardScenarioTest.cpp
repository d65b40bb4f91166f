// Stage 1 from a fresh install, with the rewarded guard: its entrance
// animation, its patrol and poll, the camera over an event's cell (5.5 s on
// its first work, 7 s later), the sprint into the cell's entrance, the wait
// for the clearing with its 7 s give-up, the charges it spends and the walk
// out when they are gone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/util/CallJournal.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/event/IEventState.h"
#include "game/characters/states/JailerSearchEventPrisoner.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Tracker.h"
#include "game/world/common/ELocation.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Jailer::EJailerState;
using Zuzeze::Jailer::GuardJailer;
using Zuzeze::Jailer::JailerSearchEventPrisoner;
using Zuzeze::PrisonEvent::IEventState;
using Zuzeze::PrisonEvent::PrisonEventManager;

constexpr int kFps = 60;

/// Stand-in for a running prison event: it only says whether it runs and
/// where its cell's entrance is (the kinds have their own tests).
class RunningEvent final : public IEventState {
public:
    explicit RunningEvent(Handle<engine::GameObject> door) : _door(std::move(door)) {}
    void Init(std::shared_ptr<EventableList>, int, DoneCallback) override {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    [[nodiscard]] bool IsCleared() const override { return !run; }
    [[nodiscard]] bool IsRun() const override { return run; }
    [[nodiscard]] int GetRoomId() const override { return 0; }
    [[nodiscard]] EPrisonEvnetType GetEvnetType() const override { return EPrisonEvnetType::Event_1; }
    // The event and its entrance share one place, so a guard sent to either ends up at the door.
    [[nodiscard]] Transform GetTransform() const override { return _door; }
    [[nodiscard]] Transform GetTransformEnterance() const override { return _door; }
    [[nodiscard]] std::string GetJailerName() const override { return {}; }

    // The test and the manager share the event, so setting this to false ends it for both.
    bool run = true;

private:
    Handle<engine::GameObject> _door;
};

class GuardTest : public scenario::StageOneScenario {
protected:
    void SetUp() override
    {
        // The base SetUp makes the stage, and only then can the counter and the cell be bought.
        // The cell has to stand before Door can find an entrance.
        StageOneScenario::SetUp();
        Buy(kCounter, 3);
        Buy(kFirstCell, 3);
        guard = Zuzeze::WorldManager::Instance().GetWorld()->_guardJailer;
        ASSERT_TRUE(guard);
    }

    /// The entrance of bed `bed` of the first cell.
    [[nodiscard]] static Handle<engine::GameObject> Door(int bed = 0)
    {
        auto* platform = Platform(kFirstCell);
        auto* room = platform != nullptr && platform->Building()
                         ? dynamic_cast<Zuzeze::Room::Room*>(platform->Building().get())
                         : nullptr;
        // An empty handle is returned for a cell not yet built or a bed it does not have: with 4
        // beds, 0 to 3 are accepted.
        if (room == nullptr || static_cast<int>(room->RoomInfos().size()) <= bed) return {};
        return room->RoomInfos()[static_cast<std::size_t>(bed)]._roomEnterance;
    }

    std::shared_ptr<RunningEvent> StartEvent(int bed = 0)
    {
        auto event = std::make_shared<RunningEvent>(Door(bed));
        // An event without an entrance would give the guard nowhere to go, so an empty door is
        // reported here and not later as a wait that runs out.
        EXPECT_TRUE(Door(bed));
        PrisonEventManager::AddRunEventState(event);
        return event;
    }

    /// Stand-in for the rewarded guard offer: grants what watching it grants.
    void Grant(int charges)
    {
        // The guard's buff keeps its charges where other buffs keep their duration, so 3 charges
        // are stored as 3.0. They are set before the guard is turned on, so that it starts with
        // them.
        BuffManager::SetBuffCurrentDurationForTests(EBuffType::PrisonEventGuard, static_cast<float>(charges));
        Zuzeze::WorldManager::Instance().OnGuardJailer(true);
        // The state is looked up on each grant. Until the first one the pointer is null, so no
        // test may read it before Grant.
        state = dynamic_cast<JailerSearchEventPrisoner*>(guard->GetState(EJailerState::RV_Guard));
        ASSERT_NE(state, nullptr);
    }

    [[nodiscard]] static Handle<engine::GameObject> CameraTarget()
    {
        const auto tracker = Zuzeze::CameraController::GetTracker();
        return tracker ? tracker->Target() : Handle<engine::GameObject>{};
    }

    /// Frames until `done`; -1 when not within `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit)
    {
        // The condition is checked before the step, so 0 means that it held already. With a limit
        // of 60 it is checked 61 times before -1 is returned.
        for (int f = 0; f <= limit; ++f) {
            if (done()) return f;
            step();
        }
        return -1;
    }

    [[nodiscard]] float ToDoor(int bed = 0) const
    {
        return testsupport::FlatDistance(Door(bed)->transform().position() - guard->transform().position());
    }

    /// Stand-in for the event's leader filling its gauge next to the guard.
    void ClearNextToTheGuard() { guard->ClearEventPrisoner(); }

    [[nodiscard]] static float Charges() { return BuffManager::GetBuffCurrentDuration(EBuffType::PrisonEventGuard); }

    Handle<GuardJailer> guard;
    // Null until Grant has filled it.
    JailerSearchEventPrisoner* state = nullptr;
};

TEST_F(GuardTest, TurnedOnWithNoEventItPlaysItsEntranceBeforeItPatrolsAndPolls)
{
    Grant(3);
    EXPECT_TRUE(guard->game_object().active_self());
    EXPECT_TRUE(state->IsStartingUp());
    EXPECT_FALSE(state->IsPatrolling());
    step();
    step();
    EXPECT_EQ(guard->JailerAnimator()->current_state_info(0).name, "Entrance");
    // 0.95 times 1.2 s at 60 frames is 68.4, so 67 to 70 frames pass. The two steps above come
    // before this count.
    const int entrance = FramesUntil([this] { return !state->IsStartingUp(); }, 3 * kFps);
    EXPECT_NEAR(entrance, 0.95 * 1.2 * kFps, 2) << "95 percent of the 1.2 s entrance clip";
    EXPECT_TRUE(state->IsPatrolling());
    EXPECT_TRUE(state->IsPolling());
    // Enter is called again by hand, and a state already entered must not start its entrance a
    // second time.
    state->Enter(*guard);
    EXPECT_FALSE(state->IsStartingUp()) << "a second Enter while entered does nothing";
}

TEST_F(GuardTest, OnItsFirstWorkTheCameraShowsTheCellFiveAndAHalfSecondsWhileTheGuardWaitsThreeThenSprints)
{
    // Added before the grant, so that the guard finds work the moment it is turned on and skips
    // its entrance.
    StartEvent();
    Grant(3);
    // Where it came out: beside the warden, towards the guard's boost spot.
    const Vector3 start = guard->transform().position();
    EXPECT_FALSE(state->IsStartingUp()) << "no entrance animation with an event to go to";
    EXPECT_TRUE(state->IsApproaching());
    EXPECT_FALSE(state->IsPolling());
    ASSERT_GE(FramesUntil([] { return CameraTarget() == Door(); }, kFps), 0) << "the camera goes to the cell";

    // It stands 3 s while the camera shows the cell.
    run_for(2.9);
    EXPECT_LT(testsupport::FlatDistance(guard->transform().position() - start), 0.05f);
    // 2.9 s have passed, so the guard has to set off within the next half second, which brackets
    // the 3 s of standing.
    ASSERT_TRUE(RunUntil([this] { return guard->Agent()->velocity().magnitude() > 0.1f; }, 0.5));
    EXPECT_FLOAT_EQ(guard->Agent()->speed, JailerSearchEventPrisoner::MOVE_FAST_SPEED)
        << "the sprint is faster than a jailer's clamp allows";
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0)) << "it reaches the entrance";
    EXPECT_LT(ToDoor(), 0.3f);
    EXPECT_FLOAT_EQ(guard->Agent()->speed, JailerSearchEventPrisoner::MOVE_NORMAL_SPEED);
    EXPECT_TRUE(state->IsGiveUpArmed());
    EXPECT_FALSE(state->IsPatrolling());

    // The camera leaves the cell after its tour and wait, and comes back to the warden.
    int onCell = 0;
    // The loop ends after 12 s even if the camera never leaves. The check on the warden below then
    // catches that case.
    for (int f = 0; f < 12 * kFps && CameraTarget() == Door(); ++f, ++onCell) step();
    SUCCEED() << "on the cell for " << onCell << " more frames";
    EXPECT_EQ(CameraTarget(), Warden()->game_object_handle());
}

TEST_F(GuardTest, TheCameraHoldsAnEventFoundByThePollSevenSecondsAndTheFirstWorkFiveAndAHalf)
{
    // The seconds the camera's target is the cell, counted from the start of
    // the tour (its travel of 0.5 to 1.5 s included).
    const auto holdOnCell = [this] {
        EXPECT_GE(FramesUntil([] { return CameraTarget() == Door(); }, 2 * kFps), 0);
        int frames = 0;
        // The cap of 15 s keeps a camera that stays on the cell from hanging the test, and such a
        // hold is too long for either range.
        while (CameraTarget() == Door() && frames < 15 * kFps) {
            step();
            ++frames;
        }
        return static_cast<double>(frames) / kFps;
    };
    StartEvent();
    Grant(3);
    const double first = holdOnCell();
    // The hold is 5.5 s plus a travel of 0.5 to 1.5 s, with 0.05 s of slack: 5.95 to 7.05 s.
    EXPECT_GE(first, 5.5 + 0.5 - 0.05);
    EXPECT_LE(first, 5.5 + 1.5 + 0.05);

    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0));
    // The event is left running, so once the guard polls again it finds the same cell as later
    // work and not as its first.
    ClearNextToTheGuard();
    ASSERT_TRUE(RunUntil([this] { return state->IsPolling(); }, 3.0));
    // The same event still runs: the poll takes it up again.
    const int found = FramesUntil([this] { return state->IsApproaching(); }, kFps);
    EXPECT_LE(found, kFps / 4 + 1) << "the poll waits 0.25 s";
    const double later = holdOnCell();
    // 7 s plus the travel gives 7.45 to 8.55 s, which does not overlap the first range, so the two
    // holds cannot be mixed up.
    EXPECT_GE(later, 7.0 + 0.5 - 0.05);
    EXPECT_LE(later, 7.0 + 1.5 + 0.05);
}

TEST_F(GuardTest, AClearingSpendsOneChargeTwoSecondsLaterAndTheGuardWorksOn)
{
    auto event = StartEvent();
    Grant(3);
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0));
    // The event ends before the clearing is reported, otherwise the poll would take it up again
    // and the guard would not be left patrolling.
    event->run = false;
    CallJournal::Clear();
    ClearNextToTheGuard();
    const int spent = FramesUntil([] { return CallJournal::Count("BuffManager.UseGuardCount") > 0; }, 3 * kFps);
    EXPECT_NEAR(spent, 2 * kFps, 2) << "2 s after the clearing";
    EXPECT_FLOAT_EQ(Charges(), 2.0f);
    EXPECT_FALSE(guard->IsDone()) << "the done mark is used up";
    EXPECT_FALSE(state->IsGiveUpArmed());
    EXPECT_TRUE(state->IsPatrolling());
    EXPECT_TRUE(state->IsPolling());
}

TEST_F(GuardTest, AClearingAfterTheGiveUpStillSpendsACharge)
{
    auto event = StartEvent();
    Grant(3);
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0));
    // The event ends but the guard is not told, so only the give-up timer can move it on, after 7
    // times 60 frames.
    event->run = false;
    const int gaveUp = FramesUntil([this] { return state->IsPatrolling(); }, 9 * kFps);
    EXPECT_NEAR(gaveUp, 7 * kFps, 2) << "the give-up timer resumes the work after 7 s";
    EXPECT_TRUE(state->IsPolling());
    EXPECT_TRUE(state->IsWaitingClear()) << "the clear wait stays armed";
    run_for(3.0);
    CallJournal::Clear();
    // The clearing is reported long after the give-up. The wait was never taken down, so it still
    // leads to a spent charge, and 2.1 s is just enough for the 2 s delay.
    ClearNextToTheGuard();
    run_for(2.1);
    EXPECT_EQ(CallJournal::Count("BuffManager.UseGuardCount"), 1);
    EXPECT_FLOAT_EQ(Charges(), 2.0f);
    EXPECT_TRUE(guard->game_object().active_self());
}

TEST_F(GuardTest, TwoEventsAreServedInTheManagersTurnOneChargeEach)
{
    auto first = StartEvent(0);
    auto second = StartEvent(1);
    // Two beds with one entrance would make the distance checks below pass for the wrong event.
    ASSERT_NE(Door(0), Door(1));
    Grant(3);
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0));
    EXPECT_LT(ToDoor(0), 0.3f) << "the first in turn first";
    first->run = false;
    ClearNextToTheGuard();
    // 4 s cover the 2 s between the clearing and the return to work.
    ASSERT_TRUE(RunUntil([this] { return state->IsApproaching(); }, 4.0));
    // Both flags are asked, so that a wait still marked while the guard is approaching does not
    // pass for an arrival at the second door.
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear() && !state->IsApproaching(); }, 15.0));
    EXPECT_LT(ToDoor(1), 0.3f) << "then the second";
    EXPECT_FLOAT_EQ(Charges(), 2.0f);
    second->run = false;
    ClearNextToTheGuard();
    run_for(2.1);
    EXPECT_FLOAT_EQ(Charges(), 1.0f);
    EXPECT_TRUE(state->IsPatrolling()) << "nothing left to serve";
}

TEST_F(GuardTest, WithItsLastChargeSpentItWalksToTheExitAndHides)
{
    auto event = StartEvent();
    // With one charge the first clearing brings the count to 0, which sends the guard out where
    // more charges would send it back to its patrol.
    Grant(1);
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0));
    event->run = false;
    ClearNextToTheGuard();
    ASSERT_TRUE(RunUntil([this] { return state->IsWalkingOut(); }, 3.0));
    EXPECT_TRUE(guard->IsFinish);
    EXPECT_FLOAT_EQ(Charges(), 0.0f);
    EXPECT_FALSE(state->IsPolling());
    const Vector3 exit =
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Exit)->transform().position();
    // The walk crosses the prison, hence the long limit. The position is read after the guard has
    // been hidden, so it is where the walk ended.
    ASSERT_TRUE(RunUntil([this] { return !guard->game_object().active_self(); }, 90.0)) << "it leaves";
    EXPECT_LE(testsupport::FlatDistance(exit - guard->transform().position()), 0.2f) << "at the prison exit";
    EXPECT_FALSE(state->IsEntered());

    // Granted again: it comes back and works afresh.
    Grant(2);
    EXPECT_TRUE(guard->game_object().active_self());
    EXPECT_TRUE(state->IsEntered());
    EXPECT_TRUE(state->IsStartingUp()) << "no event runs: its entrance first";
}

TEST_F(GuardTest, DismissedDuringItsSprintItStillReachesTheEntranceAndLeavesAtTheGiveUp)
{
    StartEvent();
    Grant(2);
    // The guard stands for 3 s first, so 4 s are enough to catch it moving. The dismissal then
    // falls in the middle of the approach.
    ASSERT_TRUE(RunUntil([this] { return guard->Agent()->velocity().magnitude() > 0.1f; }, 4.0)) << "sprinting";
    Zuzeze::WorldManager::Instance().OnGuardJailer(false);
    ASSERT_TRUE(RunUntil([this] { return state->IsWaitingClear(); }, 10.0)) << "the approach is completed";
    EXPECT_LT(ToDoor(), 0.3f);
    // The event is never cleared, so the guard leaves by the give-up timer alone, counted from its
    // arrival at the entrance.
    const int out = FramesUntil([this] { return state->IsWalkingOut(); }, 9 * kFps);
    EXPECT_NEAR(out, 7 * kFps, 2) << "the give-up timer sends it out";
    ASSERT_TRUE(RunUntil([this] { return !guard->game_object().active_self(); }, 90.0));
}

TEST_F(GuardTest, GrantedAgainOnItsWayOutItGoesBackToWorkAndStays)
{
    Grant(2);
    ASSERT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 3.0));
    Zuzeze::WorldManager::Instance().OnGuardJailer(false);
    ASSERT_TRUE(RunUntil([this] { return state->IsWalkingOut(); }, 3.0)) << "at its next check";
    run_for(1.5);
    // The guard has not yet been hidden, so the grant turns it round on its way. It patrols at
    // once, where a guard that had left plays its entrance again.
    Grant(2);
    EXPECT_FALSE(guard->IsFinish);
    EXPECT_FALSE(state->IsWalkingOut());
    EXPECT_TRUE(state->IsPatrolling());
    EXPECT_TRUE(state->IsPolling());
    // A minute gives an exit walk that was not cancelled the time to arrive and hide the guard.
    run_for(60.0);
    EXPECT_TRUE(guard->game_object().active_self()) << "it does not leave at the exit";
}

}  // namespace
