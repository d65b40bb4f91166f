// The VIP spot on stage 2 with the check-in counter built, on the simulated
// clock: the car's arrival and departure times, the HUD icon only once the
// escort is at its mark, the offer's three ways out, the spot's time
// running out during the video, a stage switch during the arrival, and a
// reward without a counter. The last test plays it as a player: the warden
// walks onto the spot, a video is watched and the VIP heads the line.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/RVIcon.h"
#include "game/boosts/RVPlatformView.h"
#include "game/boosts/VipPrisonerHandler.h"
#include "game/boosts/VipPrisonerPlatform.h"
#include "game/boosts/VipPrisonerPopup.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/kinds/SimpleMover.h"
#include "game/facilities/Counter.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Vector3;
using Kavendro::Ads::AdsHelper;
using Kavendro::Util::CallJournal;
using Zuzeze::Common::ELocation;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;
using Zuzeze::RV::VipPrisonerHandler;
using Zuzeze::RV::VipPrisonerPlatform;

// Follows the VIP spot from its placement through the car's arrival, the escort's walk and the
// offer to the way out, timing the steps on the simulated clock. The static helpers look up the
// handler, the controller and the current pad anew at each call, so a test that follows a pad
// after its spot has left must keep the pointer it got earlier. The base fixture puts off the
// spot's own appearance and lets tests force it. VipScenarioTest shortens that wait and plants the
// counter, and VipWithoutCounterTest leaves the inherited SetUp out.
constexpr int kStageTwoCounter = 2000101;

class VipPrisonerTest : public scenario::StageOneScenario {
protected:
    // The stage, the level and the remote values are set in the constructor because it runs before
    // SetUp, so they are in place when the world is started.
    VipPrisonerTest()
    {
        stage = 2;
        user_level = 6;
        // The spot comes only when a test forces it.
        set_remote_default("RV_VIP_CT_MS", "600000");
        set_remote_default("RV_VIP_DR_MS", "30000");
    }

    static VipPrisonerHandler* Vip()
    {
        // The cast gives null when the handler is absent or of another kind. The helpers below use
        // the result unchecked, so they need a stage that has the VIP handler.
        return dynamic_cast<VipPrisonerHandler*>(RVPlatformManager::GetHandler(EPlatformType::VipPrisoner));
    }
    static Zuzeze::RV::PlatformController& Controller() { return Vip()->Placement()->Controller(); }
    static VipPrisonerPlatform* Pad()
    {
        // Null while no VIP pad is the current one, which is why the tests assert on the pad
        // before they follow it.
        return dynamic_cast<VipPrisonerPlatform*>(Controller().CurrentPlatform().get());
    }
    static Zuzeze::RV::VipPrisonerPopup* Popup() { return Vip()->Popup(); }
    // The fill canvas comes on when the escort stands at its mark, so the tests take it as the end
    // of the arrival. A null pad counts as not ready.
    static bool Ready(const VipPrisonerPlatform* pad) { return pad != nullptr && pad->_fillCanvas->active_self(); }
    static bool IconShown()
    {
        const auto* view = dynamic_cast<const Zuzeze::RV::RVPlatformView*>(RVPlatformManager::VipView());
        // Without a view of the right kind there is no icon to show, so this is an answer and not
        // a failure.
        if (view == nullptr) {
            return false;
        }
        const auto types = view->ActiveTypes();
        return std::find(types.begin(), types.end(), EPlatformType::VipPrisoner) != types.end();
    }
    // The object itself is handed out and not a copy, so a test can move a location and thereby
    // change the car's route.
    static engine::GameObject& Location(ELocation location)
    {
        return *Zuzeze::WorldManager::Instance().GetWorldLocation(location);
    }

    [[nodiscard]] static Zuzeze::Common::Counter* Counter()
    {
        auto* desk = Platform<Zuzeze::Building::CounterPlatform>(kStageTwoCounter);
        // Null both when the desk is missing and when it has no counter yet.
        return desk != nullptr ? desk->GetCounter().get() : nullptr;
    }

    /// The spot shown now, at the nearest spot, without waiting for its cool-down.
    VipPrisonerPlatform* ForceSpot()
    {
        RVPlatformManager::ActiveForcePlacement(EPlatformType::VipPrisoner);
        VipPrisonerPlatform* pad = Pad();
        // A fatal assertion cannot be used in a function that returns a value, so a missing pad is
        // only noted here and the callers assert on it again.
        EXPECT_NE(pad, nullptr) << "the spot is shown";
        return pad;
    }

    /// Seconds until `done`, or -1 when it does not come within `limit`.
    double Time(const std::function<bool()>& done, double limit = 20.0)
    {
        // The start is taken before the first check. Callers that ask for more than 0 therefore
        // reject the -1 of a missed limit and also a state that already held when the wait began.
        const double start = engine::time::time_as_double();
        return RunUntil(done, limit) ? engine::time::time_as_double() - start : -1.0;
    }

    /// Stands up the offer of the shown spot and lets its show clip end.
    void OpenOffer()
    {
        RVPlatformManager::ShowPopup(EPlatformType::VipPrisoner);
        // A failure here leaves only this helper: the calling test goes on.
        ASSERT_TRUE(Popup()->game_object().active_self());
        run_for(0.4);
    }
};

TEST_F(VipPrisonerTest, OnStageTwoTheSpotIsBuiltAtTheStartAndItsPlacementRuns)
{
    ASSERT_TRUE(Vip()->IsBuilt());
    ASSERT_FALSE(Vip()->IsInert());
    EXPECT_EQ(Vip()->Platforms().size(), 2u) << "the pool prepares two pads";
    EXPECT_TRUE(Vip()->Placement()->Placement().IsCooling());
    EXPECT_NE(Vip()->GetDetctAreaPos(), Vector3::zero()) << "the stage's spots are collected";
}

TEST_F(VipPrisonerTest, TheCarArrivesStraightInTwoSecondsOrAroundTheCornerInFour)
{
    struct Row {
        const char* name;
        float startShiftZ;
        double seconds;
    };
    // With the start 0.05 from the parking point along z the car drives one leg, and with 6.0 it
    // needs a second one around the corner. A leg takes 2 s whatever its length, hence 2 s and 4
    // s.
    for (const Row row : {Row{"straight", 0.05f, 2.0}, Row{"around the corner", 6.0f, 4.0}}) {
        SCOPED_TRACE(row.name);
        engine::GameObject& start = Location(ELocation::VipPrisonerCarStartPos);
        const Vector3 stay = Location(ELocation::VipPrisonerCarStayPos).transform().position();
        // The start is moved before the spot is forced, because the arrival begins with that call.
        // Its x is kept, and only the height and z change.
        start.transform().set_position(Vector3{start.transform().position().x, 0.0f, stay.z + row.startShiftZ});
        VipPrisonerPlatform* pad = ForceSpot();
        ASSERT_NE(pad, nullptr);
        const double parked = Time([pad] { return (pad->_car->transform().position() - Location(ELocation::VipPrisonerCarStayPos).transform().position()).magnitude() < 1e-3f; });
        EXPECT_NEAR(parked, row.seconds, 0.05) << "2 s a leg";
        EXPECT_FALSE(IconShown()) << "no icon while the car is still coming";
        run_frames(2);
        EXPECT_TRUE(pad->_vipModel->game_object().active_self()) << "they step out at the parking point";
        ASSERT_GT(Time([pad] { return Ready(pad); }), 0.0) << "the escort reaches its mark";
        run_frames(2);
        EXPECT_TRUE(IconShown()) << "the icon once the escort has arrived";
        EXPECT_TRUE(pad->IsIdleRunning());
        const int effects = pad->_vipModel->EffectPlays();
        // The extra 0.1 s lets the third period end without reaching a fourth, so the count must
        // rise by exactly 3.
        run_for(3 * VipPrisonerPlatform::IDLE_PERIOD + 0.1);
        EXPECT_EQ(pad->_vipModel->EffectPlays(), effects + 3) << "the VIP's effects once a period";
        // The forced placement is lifted and the spot hidden, so that the next row gets an arrival
        // from its beginning.
        RVPlatformManager::InactiveForcePlacement();
        Vip()->Placement()->Hide();
        run_frames(2);
    }
}

TEST_F(VipPrisonerTest, DecliningSendsBothBackAndTheCarDrivesOffInFourSecondsAndStandsTwo)
{
    engine::GameObject& stop = Location(ELocation::VipPrisonerCarEndPos);
    const Vector3 stay = Location(ELocation::VipPrisonerCarStayPos).transform().position();
    // An end point 6 away along z gives the departure a corner as well, so it takes two legs of 2
    // s.
    stop.transform().set_position(Vector3{stop.transform().position().x, 0.0f, stay.z + 6.0f});
    VipPrisonerPlatform* pad = ForceSpot();
    ASSERT_NE(pad, nullptr);
    ASSERT_GT(Time([pad] { return Ready(pad); }), 0.0);
    run_frames(2);
    OpenOffer();
    EXPECT_TRUE(Popup()->IsVisible()) << "the spot waits while the offer is up";
    // Cleared after the offer has opened, so that the video count covers nothing but the refusal.
    CallJournal::Clear();
    tap(Popup()->BTN_Sorry);
    ASSERT_GT(Time([] { return !Popup()->game_object().active_self(); }, 2.0), 0.0);
    EXPECT_FALSE(Controller().IsVisible()) << "the spot leaves";
    EXPECT_FALSE(IconShown()) << "the icon goes";
    EXPECT_TRUE(Vip()->Placement()->Placement().IsCooling()) << "the cool-down starts again";
    EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), 0) << "no video";
    EXPECT_TRUE(pad->game_object().active_self()) << "the scene plays its way out";

    // The controller has already let go of the spot, so from here the scene is followed through
    // the kept pad pointer.
    ASSERT_GT(Time([pad] { return !pad->_JailerModel->game_object().active_self(); }), 0.0)
        << "both walk back to the car";
    // The clock starts when the escort is back in the car: 2 s and 2 s of driving and 2 s of
    // standing make the 6 s.
    const double gone = Time([pad] { return !pad->game_object().active_self(); });
    EXPECT_NEAR(gone, 6.0, 0.1) << "two legs of driving, then 2 s at the end point";
    EXPECT_LT((pad->_car->transform().position() - stop.transform().position()).magnitude(), 1e-3f);
}

TEST_F(VipPrisonerTest, ClosingTheOfferKeepsTheSpotAndItsTime)
{
    VipPrisonerPlatform* pad = ForceSpot();
    ASSERT_NE(pad, nullptr);
    ASSERT_GT(Time([pad] { return Ready(pad); }), 0.0);
    OpenOffer();
    // The pictures are listed from 0, so stage 2 is found at index 1.
    EXPECT_EQ(Popup()->_icon->sprite, Popup()->_iconSprites.at(1)) << "stage 2's pictures";
    EXPECT_EQ(Popup()->_iconMoneys.at(2)->sprite, Popup()->_iconMoneysSprites.at(1).money_1);
    // Taken before the tap. The two checks below hold the new value between this one and one
    // second less, which rules out both a restart of the time and a large jump.
    const float left = Controller().CurDuration();
    tap(Popup()->BTN_Close);
    ASSERT_GT(Time([] { return !Popup()->game_object().active_self(); }, 2.0), 0.0);
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_TRUE(Controller().IsVisible()) << "the spot stays";
    EXPECT_EQ(Pad(), pad);
    EXPECT_LE(Controller().CurDuration(), left) << "and keeps counting down";
    EXPECT_GT(Controller().CurDuration(), left - 1.0f) << "from where it was";
}

class VipScenarioTest : public VipPrisonerTest {
protected:
    // The spot comes on its own soon after the start.
    VipScenarioTest() { set_remote_default("RV_VIP_CT_MS", "1000"); }

    void SetUp() override
    {
        VipPrisonerTest::SetUp();
        // The counter is planted once the base SetUp has made the world, and a second passes
        // before the test begins.
        PlantBuilt({kStageTwoCounter});
        run_for(1.0);
    }
};

TEST_F(VipScenarioTest, WhenTheTimeRunsOutDuringTheVideoTheSpotLeavesAndTheVipStillComes)
{
    VipPrisonerPlatform* pad = ForceSpot();
    ASSERT_NE(pad, nullptr);
    ASSERT_GT(Time([pad] { return Ready(pad); }), 0.0);
    OpenOffer();
    // With no result scripted the video stays open until Finish is called, which gives the test
    // time to let the spot's duration pass.
    AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
    tap(Popup()->BTN_Reward);
    // A second more than the time left, so the spot would be gone by now if the open offer did not
    // hold it.
    run_for(Controller().CurDuration() + 1.0);
    EXPECT_TRUE(Controller().IsVisible()) << "the spot waits while the offer is up";

    // A missing counter becomes -1, and the assertion below then stops the test before the counter
    // is used.
    const int before = Counter() != nullptr ? Counter()->WatingPrisonerCount() : -1;
    ASSERT_GE(before, 0) << "the counter is built";
    AdsHelper::RewardedVideo::Finish(true);
    ASSERT_GT(Time([] { return !Controller().IsVisible(); }, 2.0), 0.0) << "the spot leaves as on a time-out";
    ASSERT_GT(Time([] { return !Popup()->game_object().active_self(); }, 3.0), 0.0);
    ASSERT_NE(Counter()->FirstPrisoner(), nullptr);
    EXPECT_TRUE(Counter()->FirstPrisoner()->isVipPrionser()) << "the VIP still comes";
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

TEST_F(VipPrisonerTest, AStageSwitchDuringTheArrivalTakesTheSceneAwayAndTheNextOnePlaysInFull)
{
    VipPrisonerPlatform* pad = ForceSpot();
    ASSERT_NE(pad, nullptr);
    // One second falls inside the first 2 s leg, so the car is still on its way when the switch
    // comes.
    run_for(1.0);
    ASSERT_TRUE(pad->IsArrivalRunning());
    RVPlatformManager::InactiveForcePlacement();
    EXPECT_FALSE(pad->game_object().active_self()) << "back in the pool at once";
    EXPECT_FALSE(pad->IsArrivalRunning());
    // The order is that of a stage switch: the old points are dropped and new ones collected
    // before a spot can be forced again.
    RVPlatformManager::ResetPoints();
    EXPECT_FALSE(Controller().IsVisible()) << "the spot is down for the new stage";
    RVPlatformManager::CollectPoints();
    run_frames(2);

    VipPrisonerPlatform* next = ForceSpot();
    ASSERT_NE(next, nullptr);
    const Vector3 start = Location(ELocation::VipPrisonerCarStartPos).transform().position();
    run_frames(1);
    // The pool may hand out the pad that was cut off, so a car left standing halfway would show
    // here, one frame into the new arrival.
    EXPECT_LT((next->_car->transform().position() - start).magnitude(), 1.0f) << "the car starts over";
    EXPECT_FALSE(next->_vipModel->game_object().active_self());
    ASSERT_GT(Time([next] { return Ready(next); }), 0.0);
}

TEST_F(VipPrisonerTest, ASpotHiddenBeforeTheCarHasParkedDrivesOffAndGoesBackToItsPool)
{
    VipPrisonerPlatform* pad = ForceSpot();
    ASSERT_NE(pad, nullptr);
    run_for(1.0);
    Vip()->Placement()->Hide(false);
    EXPECT_FALSE(Controller().IsVisible());
    // Nobody has stepped out after one second, so the car leaves without waiting for anyone. The 2
    // s hold a single leg, where the declined offer took 6 s.
    const double gone = Time([pad] { return !pad->game_object().active_self(); }, 5.0);
    EXPECT_NEAR(gone, 2.0, 0.1) << "one leg to the end point, nobody to wait for";
}

class VipWithoutCounterTest : public VipPrisonerTest {
protected:
    void SetUp() override
    {
        // The inherited SetUp is not called, so the test starts from the runtime alone with 2 s
        // gone by.
        rt();
        run_for(2.0);
    }
};

TEST_F(VipWithoutCounterTest, ARewardWithoutACounterHidesTheSpotAndBringsNobody)
{
    VipPrisonerPlatform* pad = ForceSpot();
    ASSERT_NE(pad, nullptr);
    ASSERT_GT(Time([pad] { return Ready(pad); }), 0.0);
    // The reward is handed to the handler directly, without an offer or a video, to reach the case
    // in which there is no line to join.
    Vip()->OnReceiveReward();
    EXPECT_FALSE(Controller().IsVisible());
    EXPECT_FALSE(pad->_vipModel->game_object().active_self()) << "the VIP figure goes at once";
    // Ten seconds leave time for a VIP who should not come to turn up.
    run_for(10.0);
    EXPECT_EQ(Counter() != nullptr ? Counter()->WatingPrisonerCount() : 0, 0);
}

TEST_F(VipScenarioTest, AVipArrivesByCarAWatchedVideoBringsHimToTheHeadOfTheLine)
{
    ASSERT_NE(Counter(), nullptr) << "the counter is built";
    // The spot is not forced here: it comes by itself after its one second of cool-down.
    ASSERT_TRUE(RunUntil([] { return Controller().IsVisible(); }, 20.0)) << "the VIP spot comes";
    VipPrisonerPlatform* pad = Pad();
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(IconShown()) << "not before the escort has arrived";
    ASSERT_TRUE(RunUntil([pad] { return Ready(pad); }, 15.0)) << "the car arrives and the escort reaches the mark";
    run_frames(2);
    EXPECT_TRUE(IconShown());
    const auto* view = dynamic_cast<const Zuzeze::RV::RVPlatformView*>(RVPlatformManager::VipView());
    const Zuzeze::RV::RVIcon* icon = view->GetIcon(EPlatformType::VipPrisoner);
    ASSERT_NE(icon, nullptr);
    // The fraction is cut off before the time is split: 29.7 s left gives 29 and so 00:29.
    const int left = static_cast<int>(Controller().CurDuration());
    EXPECT_EQ(icon->_tmpRewardValue->text(), engine::compat::format("{0:00}:{1:00}", left / 60, left % 60))
        << "the time left as minutes and seconds";

    WalkTo(pad->transform().position(), 60.0);
    ASSERT_TRUE(RunUntil([] { return Popup()->game_object().active_self(); }, 3.0)) << "the offer opens";
    run_for(0.5);
    // The result is set before the tap, because the tap is what starts the video.
    AdsHelper::RewardedVideo::ScriptResult(true);
    tap(Popup()->BTN_Reward);
    ASSERT_TRUE(RunUntil([] { return !Popup()->game_object().active_self(); }, 3.0));
    // The line may be empty for some frames, so the first prisoner is tested for null before being
    // asked what it is.
    ASSERT_TRUE(RunUntil([] { return Counter()->FirstPrisoner() && Counter()->FirstPrisoner()->isVipPrionser(); }, 2.0))
        << "a VIP prisoner heads the check-in line";
    EXPECT_FALSE(Controller().IsVisible()) << "the spot leaves";
    EXPECT_FALSE(pad->_vipModel->game_object().active_self()) << "the real VIP takes the figure's place";
    EXPECT_TRUE(Vip()->Placement()->Placement().IsCooling());
}

}  // namespace
