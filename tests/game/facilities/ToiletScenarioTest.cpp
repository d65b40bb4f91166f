// Stage 1 from a fresh install, around the cell toilets: the player's camera
// tour over the toilets out of paper from the HUD's alert; the rewarded
// cleaner's start-up, patrol, mess search, cleaning, watchdog and walk-out;
// and the whole paper round played with the joystick: a toilet runs out
// under its prisoners, breaks and is counted on the HUD, and the warden
// brings it a roll from the maker.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/ui/UiRect.h"
#include "engine/world/BoxCollider.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/states/JailerSearchPoops.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/IRoomable.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/ui/UIManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Jailer::CleanerJailer;
using Zuzeze::Jailer::EJailerState;
using Zuzeze::Jailer::State::JailerSearchPoops;
using Zuzeze::Room::Room;
using Zuzeze::Toilet::Toilet;
using Zuzeze::Toilet::ToiletStateHelper;

// Matches the factor of 60 with which RunUntil turns seconds into frames, so a count from
// FramesUntil divided by kFps gives game seconds: 120 frames are 2 s.
constexpr int kFps = 60;

class ToiletStageTest : public scenario::StageOneScenario {
protected:
    // Goes from the platform id to its building and on to the room. The handle is empty when the
    // platform is not found or has no building, so tests assert it first. It is looked up anew on
    // each call, which lets the paper round ask again after its restart instead of keeping an old
    // handle.
    [[nodiscard]] static Handle<Room> Cell()
    {
        auto* platform = Platform(kFirstCell);
        return platform != nullptr && platform->Building() ? platform->Building()->self<Room>() : Handle<Room>{};
    }

    [[nodiscard]] static Zuzeze::UI::UIManager& Hud() { return *Zuzeze::UI::UIManager::Instance(); }

    // Empty while there is no tracker. The tests compare this with an object's handle, so watching
    // the camera comes down to watching this value change from frame to frame.
    [[nodiscard]] static Handle<engine::GameObject> CameraTarget()
    {
        const auto tracker = Zuzeze::CameraController::GetTracker();
        return tracker ? tracker->Target() : Handle<engine::GameObject>{};
    }

    // A fatal assert inside a helper returns from the helper alone. After a 30 s timeout the test
    // is marked failed, but its next lines still run.
    void WaitForTheCamera() { ASSERT_TRUE(RunUntil([] { return !Zuzeze::Common::Tracker::IsTacking(); }, 30.0)); }

    /// Frames until `done`; -1 when not within `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit)
    {
        // The condition is checked before the first step, so one that already holds gives 0, and
        // the limit itself still counts as in time. The condition runs once per frame, which lets
        // callers also record things in it, as the tour test does with its route. On a timeout the
        // game has moved on limit + 1 frames.
        for (int f = 0; f <= limit; ++f) {
            if (done()) return f;
            step();
        }
        return -1;
    }
};

// --- the player's tour ------------------------------------------------------------------

TEST_F(ToiletStageTest, TheAlertToursToTheNextEmptyToiletAndAPressDuringTheTourEndsIt)
{
    // Three toilets in registration order: A full, B and C out of paper.
    std::vector<Handle<Toilet>> toilets;
    // Puts the toilets 10 units apart at z = 30: A at x = -10, B at 0 and C at 10.
    for (int k = 0; k < 3; ++k) {
        Handle<engine::GameObject> obj = rt().create_object(std::string("Toilet_") + static_cast<char>('A' + k));
        obj->transform().set_position({-10.0f + 10.0f * static_cast<float>(k), 0.0f, 30.0f});
        Handle<Toilet> toilet = obj->add<Toilet>();
        toilet->_canvas = obj->create_child("Sign");
        // The toilet is added bare, so the test supplies its sign and hides it before Init. Later
        // the sign's active state tells whether the toilet shows as out of paper.
        toilet->_canvas->transform().set_local_position({0.0f, 2.5f, 0.0f});
        toilet->_canvas->set_active(false);
        toilet->Init();
        // Registration order gives the tour its indices: A is 0, B is 1 and C is 2. The
        // CamTrackingIdx checks below depend on it.
        ToiletStateHelper::RegistToliet(toilet);
        toilets.push_back(toilet);
    }
    // B has to run out before C: the tutorial tours to the first toilet that became empty, and the
    // expected route below names B.
    toilets[1]->SetUsingCount(0);
    toilets[2]->SetUsingCount(0);
    // The first empty toilet started the maker, whose tutorial tours first:
    // the maker, the first empty toilet, the drop point, the warden.
    const auto where = [](Zuzeze::Common::ELocation l) { return Zuzeze::WorldManager::Instance().GetWorldLocation(l); };
    std::vector<Handle<engine::GameObject>> route;
    // The condition doubles as a recorder. A target is added only when it differs from the last
    // one, so a stop held for many frames becomes one entry. The wait ends when both the helper's
    // tour and the tracker's own move are over.
    ASSERT_GE(FramesUntil(
                  [&] {
                      const Handle<engine::GameObject> at = CameraTarget();
                      if (at && (route.empty() || route.back() != at)) route.push_back(at);
                      return !ToiletStateHelper::IsTracking() && !Zuzeze::Common::Tracker::IsTacking();
                  },
                  30 * kFps),
              0)
        << "the tutorial's tour ends";
    const std::vector<Handle<engine::GameObject>> expected{
        where(Zuzeze::Common::ELocation::ToiletPaperSpawnPos), toilets[1]->GetTransform(),
        where(Zuzeze::Common::ELocation::ToiletPaperThrowPos), Warden()->game_object_handle()};
    EXPECT_EQ(route, expected);
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsFirstToiletOnBoard()) << "the tutorial is done on this stage";
    // Starts the next tour at A. A still has paper, so the first press has to pass over index 0
    // and stop at B.
    ToiletStateHelper::CamTrackingIdx(0);
    ASSERT_EQ(Hud().ToiletCount(), 2);
    const Handle<engine::GameObject> alert = Hud()._rtfToilet->game_object_handle();
    ASSERT_TRUE(alert->active_in_hierarchy()) << "the alert shows while toilets lack paper";
    // Builds a condition that holds its own copy of the toilet's handle, so it can be handed to
    // FramesUntil or called directly.
    const auto shows = [](const Handle<Toilet>& t) { return [t] { return CameraTarget() == t->GetTransform(); }; };

    tap(alert);
    EXPECT_TRUE(ToiletStateHelper::IsTracking());
    bool sawC = false;
    const int toB = FramesUntil(
        [&] {
            // Latches a sight of C on the way, so a tour that showed C before B is caught even
            // though the wait ends at B.
            sawC = sawC || shows(toilets[2])();
            return shows(toilets[1])();
        },
        10 * kFps);
    EXPECT_GE(toB, 0) << "the first press shows B";
    EXPECT_FALSE(sawC);

    tap(alert);
    EXPECT_FALSE(ToiletStateHelper::IsTracking()) << "the second press ends the tour";
    // B was index 1, and the index already points past it when the tour is cut short. That is why
    // the third press goes on with C instead of showing B again.
    EXPECT_EQ(ToiletStateHelper::CamTrackingIdx(), 2);
    WaitForTheCamera();
    EXPECT_EQ(CameraTarget(), Warden()->game_object_handle()) << "back on the warden";
    const Handle<engine::GameObject> maker =
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::ToiletPaperSpawnPos);
    // Gives a leftover step of the ended tour three seconds to show itself before the camera is
    // checked.
    run_for(3.0);
    EXPECT_NE(CameraTarget(), maker) << "the ended tour does not go on to the maker";

    tap(alert);
    EXPECT_GE(FramesUntil(shows(toilets[2]), 10 * kFps), 0) << "the third press starts from C";
    EXPECT_GE(FramesUntil([&] { return CameraTarget() == maker; }, 10 * kFps), 0) << "then the maker";
    WaitForTheCamera();
    EXPECT_FALSE(ToiletStateHelper::IsTracking());
    EXPECT_EQ(ToiletStateHelper::CamTrackingIdx(), 0) << "past the last toilet, back to the first";
}

// --- the cleaner ------------------------------------------------------------------------

class CleanerTest : public ToiletStageTest {
protected:
    // Set in the constructor, like the stage number, so that it is in place before SetUp first
    // asks for the runtime.
    CleanerTest() { set_remote_default("TP_IS_P_P", "true"); }

    void SetUp() override
    {
        ToiletStageTest::SetUp();
        // Three bills of 20 put 60 in the warden's way, at 1.5, 3 and 4.5 units from the start of
        // the walk.
        Buy(kCounter, 3);
        Buy(kFirstCell, 3);
        // The asserts inside Buy leave only Buy, so this check is what stops the set-up when the
        // cell was not built.
        ASSERT_TRUE(Cell());
        // Off the cell's toilet corner, where the purchase place stood.
        WalkTo(Zuzeze::WorldManager::Instance()
                   .GetWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos)
                   ->transform()
                   .position());
        // Stand-in for the rewarded cleaner offer, which the player cannot
        // reach yet: the test grants what watching it grants.
        Zuzeze::WorldManager::Instance().OnCleanerJailer(true);
        // Read after the grant, with no frame stepped in between or afterwards. The tests
        // therefore begin at the very start of the cleaner's work, and the start-up test can count
        // from frame 0.
        cleaner = Zuzeze::WorldManager::Instance().GetWorld()->_cleanerJailer;
        ASSERT_TRUE(cleaner);
        state = dynamic_cast<JailerSearchPoops*>(cleaner->GetState(EJailerState::RV_Guard));
        ASSERT_NE(state, nullptr);
    }

    /// A prisoner's mess at the first cell's toilet (stand-in for a prisoner
    /// soiling it).
    Handle<Zuzeze::Toilet::PoopItem> Soil()
    {
        // TryToiletPoop does not tell which spot it used, so the mess is found by looking for the
        // first active item among the toilet's spots. This picks the new one as long as the toilet
        // had no mess before, so a test should soil it once. With no active item the handle is
        // empty.
        const Handle<Toilet> toilet = Cell()->GetToilet();
        EXPECT_TRUE(static_cast<Zuzeze::Room::IRoomable&>(*Cell()).TryToiletPoop({}));
        for (const auto& spot : toilet->_poopSpawnPos) {
            if (spot.PoopItem && spot.PoopItem->active_self()) return spot.PoopItem->get_handle<Zuzeze::Toilet::PoopItem>();
        }
        return {};
    }

    /// Patrolling and some way into a leg.
    void IntoAPatrolLeg()
    {
        // The patrolling flag alone does not prove movement, so the agent's speed is checked too,
        // and 0.4 s more takes it well into the leg. The last check rules out that the patrol
        // stopped meanwhile.
        ASSERT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 5.0));
        ASSERT_TRUE(RunUntil([this] { return cleaner->Agent()->velocity().magnitude() > 0.5f; }, 5.0));
        run_for(0.4);
        ASSERT_TRUE(state->IsPatrolling());
    }

    Handle<CleanerJailer> cleaner;
    // Borrowed from the cleaner's own state table and not owned here. The tests read the state's
    // flags through it without driving the state themselves, apart from one repeated Enter.
    JailerSearchPoops* state = nullptr;
};

TEST_F(CleanerTest, StartsUpOnItsAnimationThenFindsAMessWithinAQuarterSecondAndRestsTwoSecondsAfterCleaningIt)
{
    EXPECT_TRUE(cleaner->game_object().active_self());
    EXPECT_TRUE(state->IsEntered());
    // At 60 frames a second, 95 percent of one second is 57 frames. The bounds of 54 and 66 leave
    // room on both sides.
    const int startUp = FramesUntil([this] { return !state->IsStartingUp(); }, 3 * kFps);
    EXPECT_GE(startUp, 0.9 * kFps) << "the start-up animation plays to 95 percent of its second";
    EXPECT_LE(startUp, 1.1 * kFps);
    EXPECT_TRUE(state->IsPatrolling());
    EXPECT_TRUE(state->IsSearching());
    state->Enter(*cleaner);
    EXPECT_FALSE(state->IsStartingUp()) << "a second Enter while entered does nothing";
    EXPECT_TRUE(state->IsPatrolling());

    IntoAPatrolLeg();
    const Handle<Zuzeze::Toilet::PoopItem> mess = Soil();
    ASSERT_TRUE(mess);
    // The mess may appear just after a poll, so finding it can take a whole interval: 60 / 4 = 15
    // frames, plus one for rounding.
    const int found = FramesUntil([this] { return state->HasFoundPoop(); }, kFps);
    EXPECT_GE(found, 0);
    EXPECT_LE(found, kFps / 4 + 1) << "the search polls every 0.25 s";
    // Counted from the frame the mess was found, not from when it appeared. Finding and setting
    // off are two steps with another 15 frames between them.
    const int heading = FramesUntil([this] { return state->IsGoingToPoop(); }, kFps);
    EXPECT_NEAR(heading, kFps / 4, 1) << "and acts on what it found after its wait";
    EXPECT_FALSE(state->IsPatrolling()) << "the patrol stops for the mess";
    EXPECT_FALSE(state->IsSearching());

    ASSERT_TRUE(RunUntil([&] { return mess->IsCleaning(); }, 40.0)) << "the cleaner reaches the mess and cleans it";
    // Counting starts when the cleaning does, so the walk is left out: 2 s are 120 frames, give or
    // take 3. The rest below is counted from the frame the mess disappears.
    const int cleaning = FramesUntil([&] { return !mess->game_object().active_self(); }, 3 * kFps);
    EXPECT_NEAR(cleaning, 2 * kFps, 3) << "2 s on the mess";
    EXPECT_EQ(Cell()->GetToilet()->GetPoopCount(), 0);
    const int rest = FramesUntil([this] { return state->IsPatrolling(); }, 4 * kFps);
    EXPECT_NEAR(rest, 2 * kFps, 3) << "a 2 s pause after the cleaning";
    EXPECT_FALSE(cleaner->IsDone()) << "the done mark is used up";
}

TEST_F(CleanerTest, WithNoMessItPatrolsBetweenTheGuardsStartAndACellPausingOneSecondAtEach)
{
    ASSERT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 5.0));
    Zuzeze::WorldManager& world = Zuzeze::WorldManager::Instance();
    const Vector3 start = world.GetGuardTargetPos(true)->transform().position();
    const Vector3 cell = Cell()->transform().position();
    const Vector3 routeEnd = world.GetGuardTargetPos(false)->transform().position();
    const auto near = [](Vector3 a, Vector3 b) { return testsupport::FlatDistance(a - b) < 0.2f; };
    // The near check ignores height and allows 0.2 units, enough to tell apart the points the
    // agent is sent to.
    EXPECT_TRUE(near(cleaner->Agent()->destination(), start)) << "the first leg goes to the guard's start point";
    for (int leg = 0; leg < 3; ++leg) {
        // The destination is noted before arrival. It stays the same during the pause, so the
        // frame on which it changes marks the pause's end.
        const Vector3 going = cleaner->Agent()->destination();
        ASSERT_TRUE(RunUntil([&] { return testsupport::FlatDistance(going - cleaner->transform().position()) <= 0.1f; }, 60.0))
            << "leg " << leg << " arrives";
        const int paused = FramesUntil([&] { return !near(cleaner->Agent()->destination(), going); }, 3 * kFps);
        EXPECT_NEAR(paused, kFps, 2) << "a 1 s pause at leg " << leg << "'s end";
        const Vector3 next = cleaner->Agent()->destination();
        // Leg 0 arrives at the start point and must lead outward, leg 1 arrives at the far end and
        // must lead back, and leg 2 leads outward again. The far end may be the cell or the
        // route's end point; the test accepts both.
        if (near(going, start)) {
            EXPECT_TRUE(near(next, cell) || near(next, routeEnd)) << "from the start point to a cell";
        } else {
            EXPECT_TRUE(near(next, start)) << "and back to the start point";
        }
        EXPECT_TRUE(state->IsSearching()) << "polling all along";
    }
}

TEST_F(CleanerTest, AWaitForACleaningThatNeverComesIsGivenUpAfterSevenSeconds)
{
    ASSERT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 5.0));
    const Handle<Zuzeze::Toilet::PoopItem> mess = Soil();
    // The cleaner must already be on its way before the mess goes. Otherwise the next poll would
    // simply find nothing and the wait would never begin.
    ASSERT_TRUE(RunUntil([this] { return state->IsGoingToPoop(); }, 1.0));
    // Cleaned by someone else before the cleaner gets there.
    mess->ReturnPool();
    Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::PrisonerPoop, mess->game_object_handle());
    ASSERT_TRUE(RunUntil([this] { return state->IsWatchdogArmed(); }, 40.0)) << "it still walks there and waits";
    EXPECT_FALSE(state->IsPatrolling());
    // Counted from the moment the watchdog is armed on arrival, so the length of the walk does not
    // matter: 7 s are 420 frames, within a limit of 540.
    const int given = FramesUntil([this] { return state->IsPatrolling(); }, 9 * kFps);
    EXPECT_NEAR(given, 7 * kFps, 2) << "the watchdog resumes the work";
    EXPECT_FALSE(state->IsWatchdogArmed());
}

TEST_F(CleanerTest, WhenItsTimeIsOverItWalksToTheExitAndHides)
{
    IntoAPatrolLeg();
    Zuzeze::WorldManager::Instance().OnCleanerJailer(false);
    EXPECT_TRUE(cleaner->IsFinish);
    // The finish mark is set at once, but the state acts on it later, so the test has to wait for
    // the walk-out to begin.
    ASSERT_TRUE(RunUntil([this] { return state->IsWalkingOut(); }, 30.0)) << "at its next check";
    EXPECT_FALSE(state->IsSearching());
    const Vector3 exit =
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Exit)->transform().position();
    ASSERT_TRUE(RunUntil([this] { return !cleaner->game_object().active_self(); }, 90.0)) << "it leaves";
    EXPECT_LE(testsupport::FlatDistance(exit - cleaner->transform().position()), 1.2f) << "at the prison exit";
    // Enter is ignored while the state is entered, as the start-up test shows. Leaving must
    // therefore clear this flag, or the new grant below could not start the work again.
    EXPECT_FALSE(state->IsEntered());
    EXPECT_FALSE(state->IsWalkingOut());

    // Granted again: it comes back and works.
    Zuzeze::WorldManager::Instance().OnCleanerJailer(true);
    EXPECT_TRUE(cleaner->game_object().active_self());
    EXPECT_TRUE(state->IsEntered());
    EXPECT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 3.0));
}

TEST_F(CleanerTest, WhenItsTimeIsOverDuringACleaningItFinishesThatCleaningAndItsRestFirst)
{
    ASSERT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 5.0));
    const Handle<Zuzeze::Toilet::PoopItem> mess = Soil();
    // Both sides are checked, the mess being cleaned and the state waiting for it, so that the
    // time runs out in the middle of a cleaning and not on the walk there.
    ASSERT_TRUE(RunUntil([&] { return mess->IsCleaning() && state->IsWaitingClean(); }, 40.0));
    Zuzeze::WorldManager::Instance().OnCleanerJailer(false);
    const int cleaned = FramesUntil([&] { return !mess->game_object().active_self(); }, 3 * kFps);
    EXPECT_GE(cleaned, 0) << "the cleaning goes on";
    EXPECT_FALSE(state->IsWalkingOut());
    const int rest = FramesUntil([this] { return state->IsWalkingOut(); }, 4 * kFps);
    EXPECT_NEAR(rest, 2 * kFps, 3) << "then the rest, then out";
}

TEST_F(CleanerTest, GrantedAgainOnItsWayOutItGoesBackToWorkAndStays)
{
    IntoAPatrolLeg();
    Zuzeze::WorldManager::Instance().OnCleanerJailer(false);
    ASSERT_TRUE(RunUntil([this] { return state->IsWalkingOut(); }, 30.0));
    // Lets it walk towards the exit for a second, so the new grant meets a cleaner that is under
    // way but still active.
    run_for(1.0);
    Zuzeze::WorldManager::Instance().OnCleanerJailer(true);
    // No frame passes between the grant and these checks, so the switch back to patrolling has to
    // happen inside the call itself.
    EXPECT_FALSE(cleaner->IsFinish);
    EXPECT_FALSE(state->IsWalkingOut());
    EXPECT_TRUE(state->IsPatrolling());
    EXPECT_TRUE(state->IsSearching());
    // A minute of play gives a walk-out that was not fully cancelled time to reach the exit and
    // hide the cleaner.
    run_for(60.0);
    EXPECT_TRUE(cleaner->game_object().active_self()) << "it does not leave at the exit";
    EXPECT_TRUE(state->IsEntered());
}

TEST_F(CleanerTest, ItCleansWithItsCleaningAnimationAndStopsItWhenDone)
{
    ASSERT_TRUE(RunUntil([this] { return state->IsPatrolling(); }, 5.0));
    const Handle<Zuzeze::Toilet::PoopItem> mess = Soil();
    ASSERT_TRUE(RunUntil([&] { return mess->IsCleaning(); }, 40.0));
    run_for(0.5);
    // Despite its name, this animator flag is on while the cleaner cleans. It is read half a
    // second into the 2 s cleaning, then again once the mess is gone.
    EXPECT_TRUE(cleaner->JailerAnimator()->get_bool(CleanerJailer::IS_ATTACK));
    ASSERT_TRUE(RunUntil([&] { return !mess->game_object().active_self(); }, 3.0));
    EXPECT_FALSE(cleaner->JailerAnimator()->get_bool(CleanerJailer::IS_ATTACK));
}

// --- the paper round, played --------------------------------------------------------------

/// After the first restart the first cell's toilet holds one use, as a save
/// of a cell whose paper is nearly out would.
class PaperRoundTest : public ToiletStageTest {
protected:
    PaperRoundTest()
    {
        // Cell prisoners choose their acts from the start (not only after
        // the first releases), and a higher level lets them stay longer.
        set_remote_default("MAX_QRS_CT", "-1");
        // Stays far below the level gate of 99 that NoVipByCar writes, so the higher level does
        // not bring a VIP.
        user_level = 7;
    }

    void SetUp() override
    {
        // No VIP comes by car: its arrival takes the camera and the warden's
        // path, and this round is about the cell's paper.
        NoVipByCar();
        // Comes after the sheet is written, because the base set-up starts the game and the sheet
        // has to be in place by then.
        ToiletStageTest::SetUp();
    }

    void on_booted(engine::Runtime& runtime) override
    {
        // Runs on a boot, before the base class's own step. The flag is off on the first start, so
        // the save is changed only on the restart that follows the purchases.
        if (nearlyOut) {
            const std::filesystem::path file = std::filesystem::path(data_dir()) / "WorldInnerData_1";
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            in.close();
            // Finds the first cell's record, goes lazily to its first paper count and replaces the
            // digits, so "10" becomes "1". The replacement is group 01 followed by a literal 1;
            // written as $11 it would mean group 11. The dot does not match a line break, so the
            // record has to lie on one line.
            const std::string planted = std::regex_replace(
                text.str(), std::regex(R"(("1000301":\{.*?"tpaper_count":")\d+)"), "$011", std::regex_constants::format_first_only);
            // Without a match the text comes back unchanged, so equal texts mean nothing was
            // planted. A count that was already 1 would fail here too.
            EXPECT_NE(planted, text.str()) << "the first cell's record holds its paper";
            // The unnamed stream closes at the end of this statement, so the whole file is written
            // before the base class's step runs.
            std::ofstream(file, std::ios::trunc) << planted;
        }
        ToiletStageTest::on_booted(runtime);
    }

    // Null when the platform is missing or is not a counter, since Platform casts dynamically.
    [[nodiscard]] static Zuzeze::Building::CounterPlatform* Desk()
    {
        return Platform<Zuzeze::Building::CounterPlatform>(kCounter);
    }

    bool nearlyOut = false;
};

TEST_F(PaperRoundTest, AToiletRunsOutBreaksAndIsRefilledWithARollTheWardenBringsFromTheMaker)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    ASSERT_EQ(Toilet::PaperCountingStartLevel(), 1) << "the shipped paper level";
    ASSERT_EQ(Cell()->LeftToiletCount(), 10) << "a new cell's paper";
    // Has to be set before the restart, since on_booted reads it while the game comes up.
    nearlyOut = true;
    graceful_restart();
    ASSERT_TRUE(Cell());
    // Taken after the restart, so it refers to the toilet built from the changed save.
    const Handle<Toilet> toilet = Cell()->GetToilet();
    ASSERT_EQ(toilet->GetUsingCount(), 1);
    ASSERT_EQ(Hud().ToiletCount(), 0);

    // Three prisoners checked in and led into the cell.
    const Handle<Zuzeze::Common::Counter> desk = Desk()->GetCounter();
    ASSERT_TRUE(RunUntil([&] { return desk->WatingPrisonerCount() >= 3; }, 30.0)) << "a car comes";
    WalkTo(desk->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    const Handle<Zuzeze::Common::FollowZone> zone = desk->PickUpZone();
    ASSERT_TRUE(RunUntil([&] { return zone->FollowPrisoner().size() >= 3; }, 60.0));
    // A waypoint 6 units off the counter's purchase place on both ground axes. The warden returns
    // here between errands, so the walks to the zone, the cell, the pile and the toilet start from
    // outside their targets.
    const Vector3 away = Desk()->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    WalkTo(away);
    run_for(3.0);
    WalkTo(zone->transform().position());
    ASSERT_TRUE(RunUntil([] { return Warden()->FollowingSystem().CurrentCount() >= 3; }, 10.0));
    WalkTo(away);
    WalkTo(Cell()->transform().position());
    // A count back at 0 shows that the cell has taken over the prisoners who followed the warden.
    ASSERT_TRUE(RunUntil([] { return Warden()->FollowingSystem().CurrentCount() == 0; }, 10.0));
    WalkTo(away);

    // One use later the toilet is out: broken, signed, counted, the maker on.
    ASSERT_TRUE(RunUntil([&] { return toilet->IsEmptyPaper(); }, 240.0)) << "a prisoner uses the toilet";
    EXPECT_TRUE(toilet->_canvas->active_self());
    EXPECT_EQ(Hud().ToiletCount(), 1);
    const Handle<Zuzeze::Toilet::ToiletPaperMaker> maker = Zuzeze::WorldManager::Instance().GetWorld()->_toiletPaperMaker;
    ASSERT_TRUE(maker);
    EXPECT_TRUE(maker->IsMaking());
    WaitForTheCamera();

    // A roll from the maker's pile, carried into the toilet.
    const Handle<Zuzeze::Common::StackPlace> pile = maker->_stackPlace;
    ASSERT_TRUE(RunUntil([&] { return pile->CurrentCount() > 0; }, 5.0));
    WalkTo(pile->transform().position());
    ASSERT_TRUE(RunUntil([] { return Warden()->StackingSystem().CurrentCount() > 0; }, 5.0)) << "the warden takes rolls";
    WalkTo(away);
    // Counted after leaving the pile, so no further roll can join the stack. With 3 rolls carried
    // here, 2 must be left at the end.
    const int carried = Warden()->StackingSystem().CurrentCount();
    WalkTo(toilet->transform().position());
    // Having paper again is not enough: the refill must also be over before the count is read.
    ASSERT_TRUE(RunUntil([&] { return !toilet->IsEmptyPaper() && !toilet->IsRefilling(); }, 5.0)) << "refilled";
    // One roll takes the toilet from 0 to 5 uses, half of the 10 a new cell starts with.
    EXPECT_EQ(toilet->GetUsingCount(), 5) << "the shipped refill";
    EXPECT_FALSE(toilet->_canvas->active_self());
    EXPECT_EQ(Hud().ToiletCount(), 0);
    EXPECT_EQ(Warden()->StackingSystem().CurrentCount(), carried - 1) << "one roll used";
}

}  // namespace
