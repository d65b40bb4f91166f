// The game's binding of the paced interstitial, on the shipped game with the
// mediation stand-in and a short schedule in the test's sheet copy: the
// first stage's hold below the start level, the count and the ad event
// after every attempt, the no-ads stops and the upgrade view's pause.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "app/User.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/compat/DateTime.h"
#include "framework/util/CallJournal.h"
#include "game/ads/DynamicIntervalManager.h"
#include "game/ads/InterstitialController.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserStageData;
using Zuzeze::Interstitial::InterstitialController;

// Runs the whole game on a one-row schedule and steps the clock to see when an interstitial is
// asked for. When an interval ends, the controller either holds back or makes an attempt, which
// raises Total_Watch_IS and sends the ad event, and then the schedule's progress moves on. Shows,
// events and counts are read separately because an attempt refused by the cool-down is counted and
// sent without a show. A test sets stage and user_level before Start, which brings the game up
// with them.
constexpr const char* kAdEvent = "AnalyticsHelper.SendReturnToInGameAfterRewardVideo";
/// The schedule of these tests: ten interstitials 20 s apart, no popup.
constexpr double kInterval = 20.0;

class InterstitialControllerTest : public testsupport::GameTest {
protected:
    InterstitialControllerTest()
    {
        // Stage 2 is past the first stage, so the hold does not apply although level 1 is below
        // the default start level of 3. Tests that need the first stage set stage to 1 before
        // Start.
        stage = 2;
        user_level = 1;
    }

    /// The test's schedule and remote defaults, then the start.
    void Start(const std::string& startLevel = "3", const std::string& cooldown = "1")
    {
        // The schedule and the remote defaults have to be in place before rt() starts the game.
        // The default cool-down of 1 is far below the 20 s interval, so it refuses nothing unless
        // a test passes a longer one.
        WriteSchedule();
        set_remote_default("IS_START_LV", startLevel);
        set_remote_default("IS_INTERVAL", cooldown);
        set_remote_default("IS_N_SECSHOW", "0;0");
        rt();
        // A failed ASSERT leaves only this function, not the test that called it, which is why the
        // tests check HasFatalFailure right after Start.
        ASSERT_TRUE(game_started());
        started = engine::clock().time;
    }

    void WriteSchedule() const
    {
        // Replaces the sheet in the test's content directory. The first object maps the column
        // names and the second is the single schedule row. Its interval of 20 must stay equal to
        // kInterval, and its count of 10 is more than any test here uses up.
        std::ofstream out(content_dir() + "/text/statics/DISWPData_1.json", std::ios::binary | std::ios::trunc);
        out << R"([{"id": "id", "group": "group", "day": "day", "order": "order", "count": "count", )"
               R"("interval": "interval", "number_of_popup_shown": "number_of_popup_shown", )"
               R"("reward_amount": "reward_amount"},)"
               R"({"id": "1", "group": "1", "day": "1", "order": "1", "count": "10", "interval": "20", )"
               R"("number_of_popup_shown": "0", "reward_amount": "0"}])";
    }

    // Counts requests that reached the mediation, so an attempt refused earlier by the cool-down
    // is missing here.
    static std::size_t Shows()
    {
        return services::ServiceHub::Current().ad_mediation->call_log().count("show_interstitial");
    }
    static int Events() { return CallJournal::Count(kAdEvent); }
    [[nodiscard]] double Since() const { return engine::clock().time - started; }

    /// Steps until `pred` holds; the game time it took, or -1 after `limit`.
    template <class Pred>
    double StepUntil(Pred pred, double limit)
    {
        // The condition is tested before the first step, so one that already holds gives 0. The
        // limit is checked between steps and may be overrun by one frame. Callers must test for a
        // negative result before they use the time.
        const double from = engine::clock().time;
        while (!pred()) {
            if (engine::clock().time - from > limit) {
                return -1.0;
            }
            step();
        }
        return engine::clock().time - from;
    }

    // The game time at the end of Start. Since() measures from here, so the time spent on start-up
    // does not count against the first interval.
    double started = 0.0;
};

TEST_F(InterstitialControllerTest, OnTheFirstStageBelowTheStartLevelIntervalsRunOutButNothingIsAsked)
{
    // Level 3 under a start level of 5 on stage 1 is the case that holds.
    stage = 1;
    user_level = 3;
    Start("5");
    if (HasFatalFailure()) return;
    ASSERT_GE(StepUntil([] { return DynamicIntervalManager::IsIntervalOver(); }, kInterval + 1.0), 0.0);
    // Three more interval lengths, 60 s, show that the due interstitial is neither asked for nor
    // skipped: progress stays at 0.
    run_for(3 * kInterval);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(DynamicIntervalManager::Progress(), 0) << "the day's count waits at the due point";
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 0);
    EXPECT_EQ(Events(), 0);
    EXPECT_FALSE(InterstitialController::CheckUserState());

    // Reaching the start level lifts the hold with no new interval to wait for, as the current one
    // has already run out.
    UserStageData::Level(5);
    const double took = StepUntil([] { return Shows() == 1; }, 1.0);
    ASSERT_GE(took, 0.0);
    EXPECT_LE(took, 0.25 + 1e-6) << "the next ready check asks at once";
    EXPECT_EQ(Kavendro::Core::User::Stage(), 5) << "the idle start writes the start level";
    run_for(0.5);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
    EXPECT_EQ(DynamicIntervalManager::Progress(), 1);
    restart();
    EXPECT_EQ(Kavendro::Core::User::Stage(), 5) << "the profile was saved, not only changed";
}

TEST_F(InterstitialControllerTest, OnALaterStageEachIntervalEndAsksAtOnceCountsAndSendsTheEvent)
{
    Start();
    if (HasFatalFailure()) return;
    ASSERT_GE(StepUntil([] { return Shows() == 1; }, kInterval + 1.0), 0.0);
    // Two hand-overs of 0.25 s make 0.5 s, and the other 0.1 s is slack for frame steps.
    EXPECT_NEAR(Since(), kInterval, 0.6) << "the interval, then at most two 0.25 s hand-overs";
    run_for(0.5);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
    ASSERT_EQ(Events(), 1);
    const std::string args = CallJournal::LastArgs(kAdEvent);
    // With stage 2 and level 1, the first attempt gives the numbers 1, 2, 1 after the placement.
    // The placement is matched exactly as the game spells it, and what follows the level is left
    // unchecked.
    EXPECT_TRUE(args.starts_with("0, Intersitial, 1, 2, 1, ")) << args
        << ": the analytics interstitial kind 0, the placement, the count after the increment, stage and level";

    ASSERT_GE(StepUntil([] { return Shows() == 2; }, kInterval + 1.0), 0.0);
    // The second interval begins after the first one's hand-overs, so the delays add up and the
    // tolerance doubles to 1.2 s.
    EXPECT_NEAR(Since(), 2 * kInterval, 1.2);
    run_for(0.5);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 2);
    EXPECT_EQ(Events(), 2);
    EXPECT_EQ(DynamicIntervalManager::Progress(), 2);
}

TEST_F(InterstitialControllerTest, ARefusalByTheCoolDownStillCountsSendsTheEventAndMovesOn)
{
    // A cool-down longer than the interval refuses the second attempt.
    Start("3", "300");
    if (HasFatalFailure()) return;
    ASSERT_GE(StepUntil([] { return Events() == 1; }, kInterval + 1.0), 0.0);
    ASSERT_EQ(Shows(), 1u) << "the very first interstitial skips the cool-down";
    // This waits for the event, not for a show, since the second attempt at about 40 s falls
    // inside the 300 s cool-down and reaches no mediation call.
    ASSERT_GE(StepUntil([] { return Events() == 2; }, kInterval + 1.0), 0.0);
    EXPECT_EQ(Shows(), 1u) << "refused by the cool-down";
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 2) << "counted all the same";
    run_for(0.5);
    EXPECT_EQ(DynamicIntervalManager::Progress(), 2) << "the next interval has begun";
    EXPECT_TRUE(DynamicIntervalManager::IsOnUpdating());
}

TEST_F(InterstitialControllerTest, NoAdsTakenMidRunStopsTheFeatureAtTheNextDueInterstitial)
{
    Start();
    if (HasFatalFailure()) return;
    ASSERT_GE(StepUntil([] { return Events() == 1; }, kInterval + 1.0), 0.0);
    // The running interval is left alone here; the no-ads state takes effect when the next
    // interstitial is due, within the 60 s that follow.
    Kavendro::Core::User::NoAds(true);
    run_for(3 * kInterval);
    EXPECT_EQ(Shows(), 1u);
    EXPECT_EQ(Events(), 1);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
    EXPECT_FALSE(InterstitialController::Feature::IsOnUpdating());
    EXPECT_FALSE(DynamicIntervalManager::IsOnUpdating());
}

TEST_F(InterstitialControllerTest, NoAdsOwnedAtAStartOnALaterDateCountsTheDayButNeverStartsTheTimers)
{
    Start();
    if (HasFatalFailure()) return;
    ASSERT_GE(StepUntil([] { return Events() == 1; }, kInterval + 1.0), 0.0);
    run_for(1.0);
    ASSERT_EQ(DynamicIntervalManager::Progress(), 1) << "saved with the first interval";
    ASSERT_EQ(DynamicIntervalManager::Days(), 1);
    Kavendro::Core::User::NoAds(true);
    Kavendro::Core::User::Save();

    // The date is changed before the restart so that the new run meets another day: the day goes
    // from 1 to 2 and the progress from 1 back to 0.
    config.initial_utc = engine::compat::DateTime::from_ymdhms(2026, 1, 3, 12)->ticks();
    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_TRUE(InterstitialController::Feature::IsInited());
    EXPECT_EQ(DynamicIntervalManager::Days(), 2) << "a new play day";
    EXPECT_EQ(DynamicIntervalManager::Progress(), 0);
    const std::string saved = Kavendro::Core::FileSaveUtil::Load("kv_ft_di", true, true);
    EXPECT_NE(saved.find("\"ds\":\"2\""), std::string::npos) << saved;
    EXPECT_FALSE(DynamicIntervalManager::IsOnUpdating());
    run_for(3 * kInterval);
    // Zero and not one, because the call log starts empty in the restarted run, whereas the watch
    // count below is carried over in the save.
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1) << "nothing more counted";
}

TEST_F(InterstitialControllerTest, TheUpgradeViewOpenAcrossAnIntervalEndHoldsTheInterstitialUntilItCloses)
{
    stage = 1;
    // A start level of 1 is already met at level 1, so the first stage does not hold and the open
    // view is the one thing in the way.
    Start("1");
    if (HasFatalFailure()) return;
    run_for(kInterval / 2);
    Zuzeze::UI::Upgrade::BuildingUpgradeManager::Show(1000301, 2, [](int, int, int) {});
    run_for(0.2);
    ASSERT_TRUE(Zuzeze::UI::Upgrade::BuildingUpgradeManager::IsOpen());
    EXPECT_TRUE(InterstitialController::IsPaused());
    // This takes the clock to about 30 s, well past the interval's end at 20 s.
    run_for(kInterval);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_FALSE(DynamicIntervalManager::IsIntervalOver()) << "held at the end of the interval";

    Zuzeze::UI::Upgrade::BuildingUpgradeManager::Hide();
    EXPECT_FALSE(InterstitialController::IsPaused());
    // The limit of 1 s also shows that time ran on behind the view. Had the countdown stopped when
    // the view opened at 10 s, about 10 s would still be left.
    const double took = StepUntil([] { return Shows() == 1; }, 1.0);
    ASSERT_GE(took, 0.0);
    EXPECT_LE(took, 0.5 + 1e-6) << "a frame to let go, then the driver's 0.25 s look";
    run_for(0.5);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
}

TEST_F(InterstitialControllerTest, EveryGameSceneStartInitialisesButTheFeatureStartsOncePerRun)
{
    Start();
    if (HasFatalFailure()) return;
    run_for(kInterval / 2);
    // Called half way through the interval, where a restart of the countdown would move the show
    // from about 20 s to about 30 s.
    InterstitialController::Initialize();
    InterstitialController::Initialize();
    ASSERT_GE(StepUntil([] { return Shows() == 1; }, kInterval), 0.0);
    EXPECT_NEAR(Since(), kInterval, 0.6) << "the running interval was not restarted";
    run_for(0.5);
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
    EXPECT_EQ(InterstitialController::GetPopupViewPrefabPathDelegate(), "Popup/Interstitial/DISWPPrisonView");
}

}  // namespace
