// The first loop's tutorial step driven through what the world would tell
// it, on the shipped stages with nothing bought (so no car brings anyone):
// a step of the test's own, its cell a bare object made "bought" by
// activating it, and prisoners scripted into the release registry and the
// warden's train. It covers the release search and its 8 s fall-back, the
// pointed and a different release prisoner, both passes to the done mark,
// the resume points and the stages that only wait; the content's own step
// on the first cell is checked across restarts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/save/SaveDataManager.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/EPartsType.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/Room.h"
#include "game/progression/FlowOnboard.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Onboard::FlowOnboard;
using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;
using Flags = Zuzeze::Data::UserData::OnBoard;
using Phase = FlowOnboard::EPhase;
using PrisonerHandle = Handle<PrisonerBase>;

// Platform ids as WorldManager::GetPlatform takes them. The counter is cast to CounterPlatform
// below to seat a prisoner; the cell platform holds the stage's own FlowOnboard among its
// children, which the restart tests look up.
constexpr int kCounter = 1000101;
constexpr int kFirstCell = 1000301;

// Stands in for the world: each test creates its own step with MakeStep, then scripts purchases,
// prisoners and the train by hand, and reads the result from the step's phase, OnBoardManager's
// arrow and text, and the flags. GoogleTest builds a new fixture object per test, so room and cell
// start out empty.
class FlowOnboardTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        // The helpers use WorldManager and the current warden without a null check, so the stage
        // gets a second of play before any test body runs.
        run_for(1.0);
    }

    /// A step of the test's own with a closed cell, registered and playing.
    Handle<FlowOnboard> MakeStep()
    {
        Handle<engine::GameObject> obj = rt().create_object("TestFlow");
        room = obj->create_child("Cell");
        // Closed before the step is added, so the step finds its cell unbought from its first
        // frame. Tests "buy" it later with room->set_active(true).
        room->set_active(false);
        Handle<FlowOnboard> step = obj->add<FlowOnboard>();
        step->_targetRoom = room;
        step->_roomTR = obj->create_child("RoomPoint");
        step->_followZone = Zuzeze::WorldManager::Instance().FollowZone();
        // The step's references are all assigned before this call, so no frame runs with them
        // empty. Registration happens during these frames, which is why Playing() is checked only
        // afterwards.
        run_for(0.1);
        EXPECT_EQ(OnBoardManager::Playing(), step.get()) << "registered at its start and played";
        return step;
    }

    /// A prisoner in a (bare) cell, listed as due for release.
    PrisonerHandle DuePrisoner(Vector3 at)
    {
        // Used with EXPECT and an early return, not ASSERT: ASSERT macros return void and so
        // cannot stand in a helper that returns a handle. On failure the caller gets the empty
        // handle.
        const PrisonerHandle p =
            Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(Zuzeze::Pool::EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        if (!p) return p;
        // Made at the first call and shared by every due prisoner of the test. It only has to be a
        // non-empty room, because leaving a room is part of what the release phase waits for.
        if (!cell) cell = rt().create_object("BareCell")->add<Zuzeze::Room::Room>();
        p->ChangeCondition(EPrisonerCondition::Release);
        p->SetPrisonRoom(cell);
        // Listed last, with condition and room already set, so whoever takes him off the registry
        // finds him complete.
        PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Release, p);
        return p;
    }

    // Tells whether a jailer could still be given this prisoner: true while he is in the Release
    // registry, false once the step's search has taken him off it.
    static bool Listed(const PrisonerHandle& p)
    {
        const auto list = PrisonerStateHelper::Prisoners(EPrisonerCondition::Release);
        return std::find(list.begin(), list.end(), p) != list.end();
    }
    static bool Queued(FlowOnboard* step)
    {
        const auto& q = OnBoardManager::Queue();
        return std::find(q.begin(), q.end(), step) != q.end();
    }
    // The warden's train. Adding to it or removing from it here replaces walking the warden to a
    // prisoner or to the desk.
    static Zuzeze::Character::FollowingSystem& Train()
    {
        return Zuzeze::Playable::PlayableCharacter::Current()->FollowingSystem();
    }
    static auto At(Zuzeze::Common::ELocation where) { return Zuzeze::WorldManager::Instance().GetWorldLocation(where); }
    // The spot on the prisoner that the arrow should aim at while he is to be picked up, as
    // opposed to the prisoner object itself.
    static auto PointOf(const PrisonerHandle& p) { return p->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Onboard); }

    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        // Seconds become a frame limit at 60 frames a second, cut to a whole number: 1.2 s gives
        // 72 frames. The wait ends early when the condition holds, so the limits in the tests are
        // upper bounds, not exact times.
        return rt().run_until(done, static_cast<int>(seconds * 60.0));
    }

    /// From a release search to a stamped release of `p` led in the train.
    void PlayRelease(const Handle<FlowOnboard>& step, const PrisonerHandle& p)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers must
        // check HasFatalFailure() right after. The 3 s covers the search plus the second before
        // the prisoner is pointed at.
        ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::Release; }, 3.0));
        ASSERT_EQ(step->ReleaseTarget(), p);
        // The two halves of a pick-up, done with no frame in between: he joins the train, and his
        // cell no longer holds him. The step should then send the player to the desk.
        Train().Follow(p);
        p->SetPrisonRoom({});
        ASSERT_TRUE(RunUntil([] { return OnBoardManager::CurrentText() == FlowOnboard::OB_STAMP; }, 1.0));
        EXPECT_EQ(OnBoardManager::CurrentLocation(), At(Zuzeze::Common::ELocation::Release_Zone));
        // Half a second in the train must not end the pass. Only the UnFollow below, standing for
        // the stamp, lets it finish, and callers wait for the pass's effects straight after.
        run_for(0.5);
        EXPECT_EQ(step->Phase(), Phase::Release) << "he is still in the train";
        Train().UnFollow(p);
    }

    // The step's target, whose active flag stands for "bought". It is a different object from cell
    // below, which is where the due prisoners sit.
    Handle<engine::GameObject> room;
    Handle<Zuzeze::Room::Room> cell;
};

// With nobody due and nobody at the counter, the step goes from Beginning through ReleaseSearch to
// CheckIn by time alone.
TEST_F(FlowOnboardTest, TheCellIsPointedAtUntilBoughtThenTheSearchFallsBackToCheckInAfterEightSeconds)
{
    const Handle<FlowOnboard> step = MakeStep();
    EXPECT_EQ(step->Name(), "Flow Onboard");
    run_for(2.0);
    EXPECT_EQ(step->Phase(), Phase::Beginning);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), step->_roomTR);
    EXPECT_EQ(OnBoardManager::CurrentText(), "") << "no text of its own before the cell is bought";

    // Read before the purchase, so the check below asks for a rise of exactly one, whatever the
    // stored count was.
    const int searches = Flags::FirstOnBoard_S3();
    room->set_active(true);
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::ReleaseSearch; }, 0.2))
        << "bought with nobody at the counter: the release search first";
    EXPECT_FALSE(Flags::FirstOnBoard_S3_FirstStep());
    EXPECT_EQ(Flags::FirstOnBoard_S3(), searches + 1);
    // An empty handle means no arrow: during the search there is nobody to point at yet.
    EXPECT_FALSE(OnBoardManager::CurrentLocation());
    // Brackets the 8 s limit from both sides: still searching after 7.8 s, and in CheckIn within
    // the next 0.4 s, so by about 8.2 s. Changing the limit in FlowOnboard means moving both
    // numbers.
    run_for(7.8);
    EXPECT_EQ(step->Phase(), Phase::ReleaseSearch) << "still searching at 7.8 s";
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::CheckIn; }, 0.4)) << "back to check-in at 8 s";
    EXPECT_EQ(OnBoardManager::CurrentText(), FlowOnboard::OB_CHECK_IN);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), At(Zuzeze::Common::ELocation::Counter));
}

TEST_F(FlowOnboardTest, TwoStampedReleasesSetTheDoneMarkAndCloseTheStep)
{
    const Handle<FlowOnboard> step = MakeStep();
    // Due before the cell is bought, so the very first search finds him. The 1.2 s allowed below
    // is the 1 s before pointing plus a margin.
    const PrisonerHandle first = DuePrisoner({2.0f, 0.0f, 2.0f});
    room->set_active(true);
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::Release; }, 1.2))
        << "found at the first search, pointed at 1 s later";
    EXPECT_FALSE(Listed(first)) << "taken off the registry: no jailer leads him meanwhile";
    EXPECT_EQ(OnBoardManager::CurrentText(), FlowOnboard::OB_PICK_UP_RELEASE);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), PointOf(first));
    PlayRelease(step, first);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(RunUntil([] { return Flags::FirstOnBoard_S4() == 2; }, 0.2)) << "the first pass is counted";
    // The flag reads the opposite way to its name: it turns true once the flow is done, while the
    // stored firstOnboard_1 goes to 0 at that point.
    EXPECT_FALSE(Flags::IsFirstOnBoard());
    EXPECT_EQ(step->Phase(), Phase::ReleaseSearch)
        << "nobody at the counter: the next pass begins as the first did, with the search";

    // Added while the second pass is already searching, so he must be picked up by a running
    // search within its 8 s, not only at its start.
    const PrisonerHandle second = DuePrisoner({3.0f, 0.0f, 2.0f});
    PlayRelease(step, second);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([] { return Flags::IsFirstOnBoard(); }, 0.2)) << "two passes: done";
    // The default of 1 makes a missing key fail the check, so it passes only if 0 was really
    // written.
    EXPECT_EQ(engine::prefs().get_int("firstOnboard_1", 1), 0);
    EXPECT_FALSE(Queued(step.get())) << "closed";
    EXPECT_FALSE(step->IsRoutineRunning());
    // The counter reads 2 after the first pass and stays at 2 after the second, which sets the
    // done mark instead of counting on.
    EXPECT_EQ(Flags::FirstOnBoard_S4(), 2);

    step->Show();
    run_for(0.2);
    EXPECT_FALSE(step->IsRoutineRunning()) << "a done flow shows nothing";
}

TEST_F(FlowOnboardTest, APassEndsAtTheCheckInWhenAPrisonerWaitsAtTheCounter)
{
    const Handle<FlowOnboard> step = MakeStep();
    const PrisonerHandle first = DuePrisoner({2.0f, 0.0f, 2.0f});
    room->set_active(true);
    // GetPlatform returns the base platform type; the cast is needed to reach GetCounter().
    auto* counter = dynamic_cast<Zuzeze::Building::CounterPlatform*>(Zuzeze::WorldManager::Instance().GetPlatform(kCounter));
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::Release; }, 1.2));
    // Spawned without being listed as due, so the search cannot pick him; he matters only as
    // someone waiting at the counter.
    const PrisonerHandle waiting =
        Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(Zuzeze::Pool::EPool::Common_Prisoner, {8.0f, 0.0f, 8.0f});
    // Seated only once the Release phase is reached. Seated before the purchase, he would change
    // the starting case, which here needs nobody at the counter so that the search comes first.
    counter->GetCounter()->AddPrisoner(waiting);
    // One waiting prisoner does not fill the counter, so the check-in below is shown to need
    // somebody waiting, not a full counter.
    ASSERT_FALSE(Zuzeze::WorldManager::Instance().IsMaximumCounter());
    PlayRelease(step, first);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([] { return Flags::FirstOnBoard_S4() == 2; }, 0.2));
    EXPECT_EQ(step->Phase(), Phase::CheckIn);
    EXPECT_EQ(OnBoardManager::CurrentText(), FlowOnboard::OB_CHECK_IN);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), At(Zuzeze::Common::ELocation::Counter));
}

TEST_F(FlowOnboardTest, ADifferentReleasePrisonerTakenSendsThePointedOneBackToTheRegistry)
{
    const Handle<FlowOnboard> step = MakeStep();
    const PrisonerHandle pointed = DuePrisoner({2.0f, 0.0f, 2.0f});
    room->set_active(true);
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::Release; }, 1.2));
    ASSERT_EQ(step->ReleaseTarget(), pointed);

    const PrisonerHandle other =
        Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(Zuzeze::Pool::EPool::Common_Prisoner, {3.0f, 0.0f, 3.0f});
    // First a follower who is not a release: the text and the pointed prisoner must stay as they
    // are.
    other->ChangeCondition(EPrisonerCondition::Room);
    Train().Follow(other);
    run_for(0.3);
    EXPECT_FALSE(step->CheckFollowPrisoner(pointed)) << "a follower bound for a cell is not a release";
    EXPECT_EQ(OnBoardManager::CurrentText(), FlowOnboard::OB_PICK_UP_RELEASE);
    EXPECT_FALSE(Listed(pointed));

    // Only his condition changes; he is already in the train. So the step must look at the
    // followers' conditions again while it runs, not just when somebody joins.
    other->ChangeCondition(EPrisonerCondition::Release);
    ASSERT_TRUE(RunUntil([] { return OnBoardManager::CurrentText() == FlowOnboard::OB_STAMP; }, 0.5))
        << "a release prisoner taken: on to the desk";
    EXPECT_TRUE(Listed(pointed)) << "the pointed one goes back to the registry for a jailer";
    EXPECT_TRUE(pointed->PrisonRoom()) << "he stays in his cell";
}

TEST_F(FlowOnboardTest, AShowWhileItRunsPutsItsArrowAndTextBackInsteadOfRestarting)
{
    const Handle<FlowOnboard> step = MakeStep();
    room->set_active(true);
    // Nobody is due here, so CheckIn is reached through the 8 s search; 9 s leaves room for it.
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::CheckIn; }, 9.0));
    // The arrow is taken away by hand so that Show() has something to restore. No frame runs
    // between Show() and the checks, so the restoring must happen inside the call.
    OnBoardManager::Location({});
    step->Show();
    EXPECT_EQ(step->Phase(), Phase::CheckIn) << "not started again";
    EXPECT_EQ(OnBoardManager::CurrentLocation(), At(Zuzeze::Common::ELocation::Counter));
    EXPECT_EQ(OnBoardManager::CurrentText(), FlowOnboard::OB_CHECK_IN);
}

/// A stage whose first cell is built, restarted with the given marks.
class FlowResumeTest : public testsupport::GameTest {
protected:
    // Builds the state of an earlier session, saves it and restarts the game on it. For done, 1
    // means still open and 0 means finished. It uses ASSERT, so callers check HasFatalFailure()
    // afterwards.
    void Restart(int firstStep, int secondStep, int done)
    {
        rt();
        run_for(0.5);
        auto* cell = Zuzeze::WorldManager::Instance().GetPlatform(kFirstCell);
        auto* counter = Zuzeze::WorldManager::Instance().GetPlatform(kCounter);
        ASSERT_TRUE(cell && counter);
        for (auto* platform : {counter, cell}) {
            auto* record = platform->BuildingData();
            // The record is brought to what a bought and opened platform holds: purchased, first
            // showing over, opened, level 1. The counter needs it as well as the cell.
            record->PurchaseStatus().PurchaseSuccecs();
            record->PurchaseStatus().FirstShowSuccecs();
            record->PurchaseStatus().Status(Zuzeze::Data::PurchaseStatus::STATUS::OpenedPlatform);
            record->SetLevel(1);
            record->SetIndexOfLevel(1);
        }
        ASSERT_TRUE(Zuzeze::Data::SaveDataManager::SaveAll());
        // The resume marks are plain prefs whose key ends in the stage number. They must be
        // written and saved before the restart, since the restarted game reads them back.
        engine::prefs().set_int("FirstOnBoard_S3_FirstStep_1", firstStep);
        engine::prefs().set_int("FirstOnBoard_S3_SecondStep_1", secondStep);
        engine::prefs().set_int("firstOnboard_1", done);
        engine::prefs().save();
        graceful_restart();
        ASSERT_TRUE(game_started());
        run_for(1.0);
    }
    static FlowOnboard* Flow()
    {
        return Zuzeze::WorldManager::Instance().GetPlatform(kFirstCell)->game_object().get_in_children<FlowOnboard>(true);
    }
};

struct ResumeCase {
    const char* name;
    int firstStep;
    int secondStep;
    Phase phase;
    const char* text;
};

// Joins the restart helpers with GoogleTest's parameter access, so each ResumeCase gets its own
// complete restart.
class FlowResumeCases : public FlowResumeTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(FlowResumeCases, ARestartResumesWhereTheMarksSay)
{
    const ResumeCase& c = GetParam();
    // The last argument keeps the flow open; with 0 it would not register at all, as the last
    // FlowResumeTest case shows.
    Restart(c.firstStep, c.secondStep, 1);
    if (HasFatalFailure()) return;
    FlowOnboard* flow = Flow();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(flow->IsRoutineRunning()) << "registered with the stage and playing";
    EXPECT_EQ(flow->Phase(), c.phase);
    EXPECT_EQ(OnBoardManager::CurrentText(), c.text);
    const auto zone = Zuzeze::WorldManager::Instance().FollowZone();
    // The arrow depends on the phase: the follow zone during pick-up, the counter during check-in.
    const auto expected = c.phase == Phase::PickUp
                              ? zone->game_object_handle()
                              : Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Counter);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), expected);
}

// Each case sets one mark: (1, 0) resumes at CheckIn and (0, 1) at PickUp. The lambda names the
// tests by case, such as Marks/FlowResumeCases.ARestartResumesWhereTheMarksSay/DuringCheckIn.
INSTANTIATE_TEST_SUITE_P(Marks, FlowResumeCases,
                         testing::Values(ResumeCase{"DuringCheckIn", 1, 0, Phase::CheckIn, FlowOnboard::OB_CHECK_IN},
                                         ResumeCase{"DuringPickUp", 0, 1, Phase::PickUp, FlowOnboard::OB_PICK_UP}),
                         [](const testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(FlowResumeTest, AStageWhoseFirstFlowIsDoneNeverRegistersIt)
{
    Restart(0, 0, 0);
    if (HasFatalFailure()) return;
    FlowOnboard* flow = Flow();
    // The component still exists on the cell, so its absence from the queue below means that it
    // did not register, not that it is missing.
    ASSERT_NE(flow, nullptr);
    EXPECT_FALSE(flow->IsRoutineRunning());
    const auto& q = OnBoardManager::Queue();
    EXPECT_EQ(std::find(q.begin(), q.end(), flow), q.end());
}

/// Stage 2: the release phase only waits until the pointed prisoner leaves his cell.
class FlowOnboardStageTwoTest : public FlowOnboardTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp(), and with it rt(), only after
    // construction; setting it in a test body would come too late.
    FlowOnboardStageTwoTest() { stage = 2; }
};

TEST_F(FlowOnboardStageTwoTest, TheReleasePhaseOnlyWaitsForThePointedPrisonerToLeaveHisCell)
{
    const Handle<FlowOnboard> step = MakeStep();
    const PrisonerHandle pointed = DuePrisoner({2.0f, 0.0f, 2.0f});
    room->set_active(true);
    ASSERT_TRUE(RunUntil([&] { return step->Phase() == Phase::Release; }, 1.2));
    // Made due only after the first one has been pointed at, so there is no doubt whom the search
    // picked.
    const PrisonerHandle other = DuePrisoner({3.0f, 0.0f, 3.0f});
    Train().Follow(other);
    // A release prisoner in the train would bring up OB_STAMP on stage 1. Clearing the arrow as
    // well lets the half second below show that this stage neither checks the train nor points
    // again.
    OnBoardManager::Location({});
    run_for(0.5);
    EXPECT_EQ(step->Phase(), Phase::Release);
    EXPECT_NE(OnBoardManager::CurrentText(), FlowOnboard::OB_STAMP) << "another release prisoner taken counts for nothing";
    EXPECT_FALSE(Listed(pointed)) << "nobody checks the train";
    EXPECT_FALSE(OnBoardManager::CurrentLocation()) << "nor points at him again";

    Train().UnFollow(other);
    // The pointed prisoner never joins the train: leaving his cell is enough to end the phase
    // here.
    pointed->SetPrisonRoom({});
    ASSERT_TRUE(RunUntil([] { return Flags::FirstOnBoard_S4() == 2; }, 0.5))
        << "he left his cell: the desk (empty here) ends the pass";
    EXPECT_EQ(engine::prefs().get_int("FirstOnBoard_S4_2", 1), 2) << "stage 2's own counter";
}

}  // namespace
