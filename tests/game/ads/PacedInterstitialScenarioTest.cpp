// Half an hour on stage 2 of the shipped game with the mediation stand-in:
// the shipped schedule's interstitials come at its intervals, its popups
// announce the interstitials it names and the player closes each with a tap
// on OK; after the player leaves and comes back the schedule goes on from
// the saved position, and the stage's interstitial count equals the attempts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "framework/util/CallJournal.h"
#include "game/ads/DISWPSampleView.h"
#include "game/ads/DynamicIntervalManager.h"
#include "game/ads/InterstitialController.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "uikit/popup/ShowHideDirector.h"

namespace {

using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;
using Kavendro::Util::CallJournal;
using Zuzeze::Interstitial::InterstitialController;

constexpr const char* kAdEvent = "AnalyticsHelper.SendReturnToInGameAfterRewardVideo";

/// The shipped group 1, day 1: three interstitials 90 s apart with a popup
/// before the third, then 60 s apart, with popups before the 2nd and 5th of
/// that block of five; past the blocks the last row goes on, its popup
/// pattern tested once more against the overshoot.
double IntervalOf(int position) { return position <= 3 ? 90.0 : 60.0; }
bool AnnouncedAt(int position)
{
    for (const int p : {3, 5, 8, 10, 13}) {
        if (p == position) return true;
    }
    return false;
}

class PacedInterstitialScenarioTest : public testsupport::GameTest {
protected:
    PacedInterstitialScenarioTest()
    {
        stage = 2;
        config.frame_dt = 0.05;
    }

    struct Attempt {
        int position = 0;
        double at = 0.0;  ///< seconds after the game scene started
    };

    /// Plays for `seconds` as a player who does nothing but close the
    /// announcement a second after it shows. Each attempt is noted with its
    /// position of the day and each popup with the position it announces.
    void Play(double seconds, double startedAt)
    {
        const double end = engine::clock().time + seconds;
        int events = CallJournal::Count(kAdEvent);
        while (engine::clock().time < end) {
            step();
            const auto view = InterstitialController::Feature::PopupView();
            if (view && view->game_object().active_in_hierarchy()) {
                if (!popupUp) {
                    popups.push_back(DynamicIntervalManager::Progress() + 1);
                    popupUp = true;
                    shownAt = engine::clock().time;
                }
                if (!view->_showHideDirector->IsDirecting() && view->_showHideDirector->IsShown() &&
                    engine::clock().time - shownAt >= 1.0) {
                    tap(view->BTN_OK);
                }
            } else {
                popupUp = false;
            }
            const int now = CallJournal::Count(kAdEvent);
            if (now != events) {
                events = now;
                attempts.push_back({DynamicIntervalManager::Progress() + 1, engine::clock().time - startedAt});
            }
        }
    }

    std::vector<Attempt> attempts;
    std::vector<int> popups;
    bool popupUp = false;
    double shownAt = 0.0;
};

TEST_F(PacedInterstitialScenarioTest, HalfAnHourFollowsTheSheetAndAComebackGoesOnFromTheSavedPosition)
{
    rt();
    ASSERT_TRUE(game_started());
    ASSERT_EQ(DynamicIntervalManager::GroupId(), 1);
    ASSERT_EQ(DynamicIntervalManager::Progress(), 0);
    Play(30 * 60.0, engine::clock().time);

    ASSERT_GE(attempts.size(), 20u) << "about one attempt a minute";
    double expected = 0.0;
    double drift = 0.0;
    std::vector<int> announced;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        EXPECT_EQ(attempts[i].position, position);
        expected += IntervalOf(position);
        if (AnnouncedAt(position)) {
            announced.push_back(position);
        }
        // Each hand-over takes up to 0.5 s; a popup holds its interstitial
        // for the second the player looks at it and its hide.
        const double late = attempts[i].at - expected - drift;
        // The feature starts a few frames before the game scene reports its start.
        EXPECT_GE(late, -0.3) << "attempt " << position;
        EXPECT_LE(late, AnnouncedAt(position) ? 2.5 : 0.6) << "attempt " << position;
        drift += late;
    }
    EXPECT_EQ(popups, announced) << "popups exactly before the named interstitials";
    const std::size_t shows = services::ServiceHub::Current().ad_mediation->call_log().count("show_interstitial");
    EXPECT_GT(shows, 0u);
    EXPECT_LE(shows, attempts.size()) << "refusals by the ad manager count as attempts too";
    const int made = static_cast<int>(attempts.size());
    EXPECT_EQ(Zuzeze::Data::UserStageData::Total_Watch_IS(), made);

    // The next interval was under way: after a comeback it starts again at
    // the saved position and runs its full length.
    const int progress = DynamicIntervalManager::Progress();
    ASSERT_EQ(progress, made);
    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(DynamicIntervalManager::Progress(), progress) << "the saved position";
    EXPECT_EQ(DynamicIntervalManager::Days(), 1);
    EXPECT_EQ(Zuzeze::Data::UserStageData::Total_Watch_IS(), made);
    attempts.clear();
    Play(61.0, engine::clock().time);
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].position, progress + 1);
    EXPECT_NEAR(attempts[0].at, IntervalOf(progress + 1), 0.6);
    EXPECT_EQ(Zuzeze::Data::UserStageData::Total_Watch_IS(), made + 1) << "every attempt of both runs";
}

}  // namespace
