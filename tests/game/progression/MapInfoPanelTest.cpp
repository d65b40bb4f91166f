// A stage's info panel on the shipped game: the bar graphic by progress,
// the bar growing after a second, the map picture's fill, the facility
// slots, the rewards on the bar with one tap claiming every claimable one
// in order, and the one-time pointer onto the first stage's first reward.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/ProgressRewardItem.h"
#include "game/progression/WorldInfo.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldProgressRewardData.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::WorldMap::MapInfoPopupView;
using Zuzeze::WorldMap::ProgressRewardItem;
using Zuzeze::WorldMap::WorldInfo;
using Zuzeze::WorldMap::WorldMapManager;
using Zuzeze::WorldMap::WorldProgressRewardData;
using State = ProgressRewardItem::ButtonState;

// Reads the object's own flag, not its parents', so a part can be checked whatever group it sits
// in. An empty handle counts as inactive.
bool Active(const engine::Handle<engine::GameObject>& obj) { return obj && obj->active_self(); }
bool Active(const engine::Handle<engine::Image>& image) { return image && image->game_object().active_self(); }

// Exact comparison is fine here, because the panel is expected to take the colour unchanged from
// its own table.
bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Tests open the panel directly with Show() and a WorldInfo they have adjusted, so no stage has to
// be played to a given progress.
class MapInfoPanelTest : public testsupport::GameTest {
protected:
    [[nodiscard]] static MapInfoPopupView& Panel() { return *WorldMapManager::InfoView(); }
    // at() throws for a row that does not exist, which fails the test instead of reading past the
    // end.
    [[nodiscard]] static ProgressRewardItem& Row(std::size_t i) { return *Panel()._progressRewardItems.at(i); }

    [[nodiscard]] static WorldInfo Info(int stage, float progress)
    {
        // A copy of the manager's entry: the test's progress is set on the copy, and the manager
        // keeps its own value.
        WorldInfo info = *WorldMapManager::Info(stage);
        info.MapProgress = progress;
        return info;
    }

    /// Three money rewards of stage 1 below every shipped threshold, so they are its first rows.
    static void AddCheapRewards()
    {
        // The first object is the header row of the sheet format. The costs are the percentages at
        // which the rewards open, so at 50 % all three rows can be claimed. Call it before Show(),
        // which fills the rows.
        Kavendro::Statics::DataBase::Parse<Kavendro::Statics::StageCompleteRewardData>(R"([{"id":"id"},
            {"id":"1191", "map_id":"1000", "reward_type":"2", "reward_amount":"7", "reward_cost_per":"5"},
            {"id":"1192", "map_id":"1000", "reward_type":"2", "reward_amount":"8", "reward_cost_per":"6"},
            {"id":"1193", "map_id":"1000", "reward_type":"2", "reward_amount":"9", "reward_cost_per":"7"}])");
    }

    /// The reward ids reported as claimed, in order.
    [[nodiscard]] static std::vector<std::string> Claims()
    {
        std::vector<std::string> ids;
        for (const auto& entry : CallJournal::Entries()) {
            if (entry.call != "AnalyticsHelper.SendCompleteMisstion") continue;
            // The reward id is the last argument, so everything after the final ", " is taken: "x,
            // 1191" gives "1191". This relies on the call being logged with at least two
            // arguments.
            ids.push_back(entry.args.substr(entry.args.rfind(", ") + 2));
        }
        return ids;
    }
};

// --- bar, picture, facilities -------------------------------------------------------------

struct Bar {
    float progress;
    std::size_t shown;  ///< 0 low, 1 middle, 2 high
};

class BarChoiceTest : public MapInfoPanelTest, public ::testing::WithParamInterface<Bar> {};

TEST_P(BarChoiceTest, TheBarGraphicAndOutlineFollowTheProgress)
{
    rt();
    Panel().Show(Info(1, GetParam().progress));
    // Checks all three bars, so exactly one may be active: the chosen one on and the other two
    // off.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Active(Panel()._progressBars[i]), i == GetParam().shown) << i;
    EXPECT_TRUE(SameColour(Panel()._progressOutline->color(), Panel()._bubbleOutlineColors[GetParam().shown]));
}

// Sits on both sides of each border: 0.33 is still low and 0.34 middle, 0.66 is still middle and
// 0.67 high.
INSTANTIATE_TEST_SUITE_P(Progress, BarChoiceTest,
                         ::testing::Values(Bar{0.33f, 0}, Bar{0.34f, 1}, Bar{0.66f, 1}, Bar{0.67f, 2}, Bar{0.0f, 0}));

TEST_F(MapInfoPanelTest, HalfwayTheBarGrowsAfterASecondToHalfItsLengthAndThePictureIsHalfFilled)
{
    rt();
    Panel().Show(Info(2, 0.5f));
    EXPECT_EQ(Panel()._mapProgress->text(), "50%");
    for (std::size_t i = 0; i < Panel()._mapInfos.size(); ++i) {
        // Pictures are indexed by stage number minus one, so stage 2 lights entry 1 and no other.
        EXPECT_EQ(Active(Panel()._mapInfos[i]._map), i == 1) << i;
    }
    EXPECT_FLOAT_EQ(Panel()._mapInfos[1].fillGauge->fill_amount(), 0.5f);
    engine::UiRect& bar = *Panel()._rewardProgressvBar;
    EXPECT_EQ(Panel()._progressvPercent->text(), "0%");
    EXPECT_EQ(bar.size_delta().x, 0.0f);
    // Stops just short of the one-second wait. The next step adds the missing 0.1 s and half of
    // the growing time, which lands in the middle of the growth.
    run_for(0.9);
    EXPECT_EQ(bar.size_delta().x, 0.0f) << "the bar waits a second";
    run_for(0.1 + Panel()._timeLength * 0.5);
    EXPECT_GT(bar.size_delta().x, 0.0f);
    EXPECT_LT(bar.size_delta().x, 197.9f);
    run_for(Panel()._timeLength);
    EXPECT_FALSE(Panel().IsBarRunning());
    // The full bar is 395.8 wide, so half progress ends at 0.5 * 395.8 = 197.9.
    EXPECT_FLOAT_EQ(bar.size_delta().x, 197.9f);
    EXPECT_EQ(Panel()._progressvPercent->text(), "50%");
    // The bubble's trigger must be the last parameter written once the bar has finished.
    EXPECT_EQ(Panel()._progressBubble->parameter_writes().back().name, MapInfoPopupView::BUBBLE_TRIGGER);

    // A new panel restarts the bar from zero.
    Panel().Show(Info(2, 0.25f));
    EXPECT_EQ(bar.size_delta().x, 0.0f);
    run_for(1.1 + Panel()._timeLength);
    // A quarter of 395.8 is 98.95. The bar must end there and not at the earlier 197.9, so the
    // second Show() has replaced the first run.
    EXPECT_NEAR(bar.size_delta().x, 0.25f * 395.8f, 0.001f);
}

TEST_F(MapInfoPanelTest, EveryOpenedFacilityTakesTheNextSlotWithItsTypesIcon)
{
    rt();
    WorldInfo info = Info(1, 0.2f);
    info.DicUnlockFacilites = {};
    info.DicUnlockFacilites[4] = true;   // playground
    // An entry that is present but false must take no slot and leave no gap: the two opened types
    // fill slots 0 and 1, and slot 2 stays hidden.
    info.DicUnlockFacilites[3] = false;  // restaurant, not opened
    info.DicUnlockFacilites[2] = true;   // mine
    Panel().Show(info);
    ASSERT_GE(Panel()._facilitys.size(), 3u);
    EXPECT_TRUE(Active(Panel()._facilitys[0]));
    EXPECT_TRUE(Active(Panel()._facilitys[1]));
    EXPECT_FALSE(Active(Panel()._facilitys[2]));
    EXPECT_EQ(Panel()._facilityImage[0]->sprite, Panel()._facilitySprite[2]);
    EXPECT_EQ(Panel()._facilityImage[1]->sprite, Panel()._facilitySprite[0]);

    info.DicUnlockFacilites = {};
    // The same panel shown again with nothing opened; slots filled by the previous Show() must not
    // remain.
    Panel().Show(info);
    EXPECT_FALSE(Active(Panel()._facilitys[0])) << "every slot hidden first";
}

// --- rewards ------------------------------------------------------------------------------

TEST_F(MapInfoPanelTest, TheRowsSitOnTheBarWithTheirStates)
{
    rt();
    // Claimed before Show(), because the rows take their states from the saved claims when the
    // panel is shown.
    WorldProgressRewardData::GetReward(1101, {});
    Panel().Show(Info(1, 0.6f));
    EXPECT_EQ(Row(0).RewardId(), 1101);
    EXPECT_EQ(Row(0).State(), State::Rewarded);
    // The threshold is inclusive: a progress of 0.6 is 60 %, which already opens the reward at 60.
    EXPECT_EQ(Row(1).State(), State::Open) << "60 is at most 60";
    EXPECT_EQ(Row(2).State(), State::NotOpen);
    // A row sits at its percentage times 3.9, so the one at 60 is at 234.
    EXPECT_FLOAT_EQ(Row(1)._rectTransform->anchored_position().x, 60.0f * 3.9f);
    // Icons are indexed by reward type minus one: type 6 takes entry 5.
    EXPECT_EQ(Row(2).IMG_Reward_icon->sprite, Panel()._rewardSprite[6 - 1]) << "the guard's icon";
}

TEST_F(MapInfoPanelTest, OneTapClaimsEveryClaimableRowInOrder)
{
    rt();
    AddCheapRewards();
    // Leaves a claimed row between two open ones, so the chain has to pass over it and go on to
    // the third.
    WorldProgressRewardData::GetReward(1192, {});
    const int money = UserStageData::Money();
    Panel().Show(Info(1, 0.5f));
    ASSERT_EQ(Row(0).State(), State::Open);
    ASSERT_EQ(Row(1).State(), State::Rewarded);
    ASSERT_EQ(Row(2).State(), State::Open);
    // The rows sit close on the bar: the third takes the tap, and the chain starts at the first all the same.
    finger.tap(Row(2).BTN_Reward);
    // The saved text keeps the order of claiming: 1192 from the setup above, then 1191 and 1193
    // from the one tap.
    EXPECT_EQ(WorldProgressRewardData::SaveText(), R"({"1192":"True", "1191":"True", "1193":"True"})")
        << "row 1 claimed before row 3";
    // Money was read after the setup claim, so only the two rows of the chain count: 7 + 9 = 16.
    EXPECT_EQ(UserStageData::Money(), money + 7 + 9);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Row(i).State(), State::Rewarded) << i;
    EXPECT_TRUE(logged_fragment("Onclick : 1191"));
    EXPECT_TRUE(logged_fragment("Onclick : 1193")) << "the last row's claim refreshes the map too";
}

TEST_F(MapInfoPanelTest, TheThirdRowAloneClaimsOnlyItself)
{
    rt();
    AddCheapRewards();
    WorldProgressRewardData::GetReward(1191, {});
    WorldProgressRewardData::GetReward(1192, {});
    const int money = UserStageData::Money();
    Panel().Show(Info(1, 0.5f));
    finger.tap(Row(2).BTN_Reward);
    EXPECT_EQ(UserStageData::Money(), money + 9);
    EXPECT_EQ(Claims().back(), "1193");
    // The journal also holds the two setup claims, so three entries mean that the tap added just
    // one.
    EXPECT_EQ(Claims().size(), 3u);
}

TEST_F(MapInfoPanelTest, ABoostPopupClosedUnclaimedStopsTheChain)
{
    rt();
    WorldProgressRewardData::GetReward(1101, {});
    // At full progress every row is reached, so the chain stops because of the unclaimed popup and
    // not for lack of open rewards.
    Panel().Show(Info(1, 1.0f));
    ASSERT_EQ(Row(1).State(), State::Open);
    ASSERT_EQ(Row(2).State(), State::Open);
    finger.tap(Row(1).BTN_Reward);
    EXPECT_FALSE(WorldProgressRewardData::IsRewarded(1102)) << "its popup waits for the player";
    EXPECT_FALSE(WorldProgressRewardData::IsRewarded(1103));
    // The row already looks claimed although nothing is saved. Show() reads the saved claims
    // again, which is why the row is open once more below.
    EXPECT_EQ(Row(1).State(), State::Rewarded) << "until the panel shows again";
    Panel().Show(Info(1, 1.0f));
    EXPECT_EQ(Row(1).State(), State::Open);
}

class StageFourTest : public MapInfoPanelTest {
protected:
    // Set in the constructor so that it is in place before the test body calls rt().
    StageFourTest() { unlocked_stage = 4; }
};

TEST_F(StageFourTest, StageFoursMoneyRewardGoesIntoStageFoursPurse)
{
    rt();
    // The player stands on stage 1 while claiming for stage 4, so the two purses can be told
    // apart: only stage 4's may grow.
    ASSERT_EQ(UserData::Stage(), 1);
    const int here = UserStageData::Money();
    const int there = UserStageData::Stage(4).Money;
    Panel().Show(Info(4, 0.5f));
    EXPECT_EQ(Row(0).RewardId(), 4101);
    finger.tap(Row(0).BTN_Reward);
    EXPECT_EQ(UserStageData::Stage(4).Money, there + 10000);
    EXPECT_EQ(UserStageData::Money(), here);
}

// --- the reward pointer -------------------------------------------------------------------

TEST_F(MapInfoPanelTest, TheFirstStagesPanelPointsAtItsFirstRewardOnceTwoSecondsIn)
{
    rt();
    ASSERT_FALSE(UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard());
    Panel().Show(Info(2, 0.5f));
    // Longer than the pointer's two-second delay, so its absence comes from the stage and not from
    // waiting too little.
    run_for(2.5);
    EXPECT_FALSE(Active(Panel()._rewardOnboard)) << "another stage group neither shows it";
    EXPECT_FALSE(UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard()) << "nor uses it up";

    Panel().Show(Info(1, 0.1f));
    // The mark is set when the panel is shown, two seconds before the pointer appears, so it does
    // not depend on the player waiting for it.
    EXPECT_TRUE(UserData::WorldMapOnboard::IsPlayedWorldMapInfoOnboard()) << "marked at once";
    run_for(1.9);
    EXPECT_FALSE(Active(Panel()._rewardOnboard));
    // Together with the 1.9 s above this makes 2.1 s, which brackets the two-second delay.
    run_for(0.2);
    ASSERT_TRUE(Active(Panel()._rewardOnboard));
    // The first row stays bright while the others are dimmed, which makes it stand out as the one
    // to tap.
    EXPECT_FALSE(Active(Row(0).IMG_Reward_dimd));
    EXPECT_TRUE(Active(Row(1).IMG_Reward_dimd));
    EXPECT_TRUE(Active(Row(2).IMG_Reward_dimd));
    const engine::Vector3 at = Row(0)._rectButton->position();
    // The box is compared by x and the arrow by y, both against the button's position within a
    // hundredth.
    EXPECT_NEAR(Panel()._rectOnboardBox->position().x, at.x, 0.01f);
    EXPECT_NEAR(Panel()._rectOnboardArrow->position().y, at.y, 0.01f);

    Panel().CloseRewardOnboard();
    EXPECT_FALSE(Active(Panel()._rewardOnboard));
    // Closing the pointer must also lift the dimming, or the other rows would stay dark.
    EXPECT_FALSE(Active(Row(1).IMG_Reward_dimd));
    Panel().Show(Info(1, 0.1f));
    run_for(3.0);
    EXPECT_FALSE(Active(Panel()._rewardOnboard)) << "once per install";
}

}  // namespace
