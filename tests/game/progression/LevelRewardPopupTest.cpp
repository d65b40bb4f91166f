// The level-up popup on the shipped stage 1: what a level-up opens (the
// level reached, its money and twice that for the video, the item the level
// unlocks), buttons that take presses only once the opening has played, a
// level that unlocks nothing, and the stage-progress section: its bar
// variant by how far the stage has come, the count-up, the reward markers
// at their shares of the bar and their states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/progression/LevelUnlockData.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/RewardView.h"
#include "game/progression/UserLevelRewardData.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Data::UserStageData;
using Zuzeze::Progress::LevelUnlockData;
using Zuzeze::Progress::PlayablePrograssController;
using Zuzeze::Progress::RewardView;

// Reaches the popup through the controller's view. Some tests earn a real level-up; the others
// call Bound() and Show() to pick level, money, progress and reward states themselves.
class LevelRewardPopupTest : public testsupport::GameTest {
protected:
    static RewardView* Popup()
    {
        // Gives null while the controller has no view, so Bound() checks the result before using
        // it.
        auto* view = PlayablePrograssController::View();
        return view != nullptr ? view->GetRewardView() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds)
    {
        return rt().run_until(done, static_cast<int>(seconds * 60.0));
    }
    // Asks for the whole chain of parents to be active, so a part inside a hidden group does not
    // count as shown. The marker checks below use active_self() instead, because they run while
    // their group is still hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& obj) { return obj && obj->active_in_hierarchy(); }

    /// The popup bound as its first use binds it, with a progress source of
    /// the test's own and the results it pays recorded.
    RewardView& Bound(float progress, std::vector<int> states)
    {
        RewardView* popup = Popup();
        EXPECT_NE(popup, nullptr);
        // The payout goes into the fixture instead of the player's money, so tests using Bound()
        // can count payments. The second lambda copies progress and states, since the popup asks
        // for them after this function has returned.
        popup->Init([this](int multiple) { paid.push_back(multiple); },
                    [progress, states] { return RewardView::ProgressAndRewards{{progress, states}}; });
        return *popup;
    }

    // One entry per payout, holding the multiple asked for; a plain close records 1.
    std::vector<int> paid;
};

TEST_F(LevelRewardPopupTest, ALevelUpOpensWithItsItemAndTheButtonsTakePressesOnlyAfterTheOpening)
{
    rt();
    run_for(1.0);
    const int level = UserStageData::Level();
    // Adds exactly what the bar still lacks: with 12 of 30 held it would add 18, giving one
    // level-up and nothing over.
    PlayablePrograssController::AddEXP(static_cast<int>(PlayablePrograssController::Data()->MaxValue()) - UserStageData::EXP());
    ASSERT_TRUE(RunUntil([] { return Popup()->IsOpend(); }, 2.0)) << "after the bar's 0.5 s fill";
    RewardView& popup = *Popup();
    EXPECT_EQ(popup.ShownLevel(), level + 1) << "the level reached";
    EXPECT_EQ(popup._level_TMP->text(), std::to_string(level + 1));
    EXPECT_EQ(popup._tmpMoneyRv->text(), std::to_string(popup.ShownMoney() * 2)) << "the video pays twice";

    // Stage 1's level 2 unlocks the canteen.
    ASSERT_EQ(popup.Data()->GetDataRewardGroupSize(level + 1), 1);
    EXPECT_TRUE(Shown(popup._popups[0].GO_Popup));
    EXPECT_FALSE(Shown(popup._popups[1].GO_Popup));
    EXPECT_EQ(popup._popups[0].TMP_Popup->text(), "Canteen");
    ASSERT_TRUE(popup._popups[0].IMG_Popup->sprite) << "its sprite loads from the row's path";
    // The animator gets the number of unlocked items as a float: 1 here, 0 for a level that
    // unlocks nothing.
    EXPECT_EQ(popup._anim->get_float(RewardView::ANIM_REWARD_COUNT_NAME), 1.0f);

    EXPECT_FALSE(popup.IsPressable()) << "the opening plays";
    EXPECT_FALSE(popup._close_BTN->interactable());
    EXPECT_FALSE(popup._rv_BTN->interactable());
    // Read before the tap, so the check after closing shows that the close button pays the level's
    // money once, not the doubled amount shown for the video.
    const int money = UserStageData::Money();
    run_for(0.8);
    EXPECT_FALSE(popup.IsPressable()) << "still opening at 0.8 s";
    ASSERT_TRUE(RunUntil([&] { return popup.IsPressable(); }, 1.5)) << "pressable once the opening has played";
    // A normalized time above 1 means the state has played through once, which ties being
    // pressable to the animation and not to a fixed delay.
    EXPECT_GT(popup._anim->current_state_info(0).normalized_time, 1.0f);
    tap(popup._close_BTN);
    // Payment comes at the end of the frame, so the money is read only after the frames have run.
    run_frames(2);
    EXPECT_FALSE(popup.IsOpend());
    EXPECT_EQ(UserStageData::Money(), money + popup.ShownMoney());
    EXPECT_FALSE(popup.IsPressable()) << "closed: not pressable until the next opening has played";
}

TEST_F(LevelRewardPopupTest, ALevelThatUnlocksNothingShowsNoSlotsAndTheLookupsGiveTheMoneyIcon)
{
    rt();
    run_for(0.5);
    RewardView& popup = Bound(0.0f, {});
    const LevelUnlockData& data = *popup.Data();
    // Level 40 has no reward rows. The lookups must still answer for index 0, with the money icon
    // and its label, instead of failing.
    EXPECT_EQ(data.GetDataRewardGroupSize(40), 0);
    EXPECT_EQ(data.GetDataRewardSpritePath(40, 0), "Reward/Sprites/ICN_Reward_Money");
    EXPECT_EQ(data.GetDataRewardName(40, 0), "ADD\n MONEY");
    EXPECT_TRUE(engine::resources().load<engine::Sprite>(LevelUnlockData::MONEY_SPRITE_PATH));

    popup.Show(40, 900);
    for (const RewardView::RewardPopup& slot : popup._popups) EXPECT_FALSE(Shown(slot.GO_Popup));
    EXPECT_EQ(popup._anim->get_float(RewardView::ANIM_REWARD_COUNT_NAME), 0.0f);
    // The video label is twice the money passed in: 900 * 2 = 1800.
    EXPECT_EQ(popup._tmpMoneyRv->text(), "1800");
    ASSERT_TRUE(RunUntil([&] { return Shown(popup._rewardGroup->game_object_handle()); }, 2.0))
        << "without the progress section the reward group follows the level group";
    EXPECT_FALSE(Shown(popup._progressGroup));
    EXPECT_EQ(popup._levelGroup->anchored_position(), RewardView::LevelGroup_Origin_Position);
}

struct VariantCase {
    const char* name;
    float progress;
    int variant;
};

class ProgressVariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ProgressVariantTest, TheBarVariantFollowsTheWidenedProgress)
{
    EXPECT_EQ(RewardView::ProgressVariant(GetParam().progress), GetParam().variant);
}

// The progress arrives as a float and is widened to double: 0.33f becomes about 0.330000013 and
// 0.66f about 0.660000026, both just above the decimal values, so they land in the higher variant.
// The map info panel sorts the same two values into the lower bar, so the two rules are not
// interchangeable.
INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressVariantTest,
    ::testing::Values(VariantCase{"None", 0.0f, 0}, VariantCase{"ThreeTenths", 0.3f, 0}, VariantCase{"Half", 0.5f, 1},
                      VariantCase{"SevenTenths", 0.7f, 2}, VariantCase{"SinglePrecisionThirtyThree", 0.33f, 1},
                      VariantCase{"SinglePrecisionSixtySix", 0.66f, 2}, VariantCase{"Full", 1.0f, 2}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(LevelRewardPopupTest, TheProgressSectionCountsUpToTheStageProgressWithItsMarkersAndReport)
{
    rt();
    run_for(0.5);
    // Half progress with one marker in each state: 0 is claimable, 1 is claimed, -1 is not
    // reached.
    RewardView& popup = Bound(0.5f, {0, 1, -1});
    // Must come before Show(): it makes the opening take the upper layout and run the count-up.
    // The test without it gets the level group at its origin position and no progress section.
    popup.SetActiveProgress(true);
    popup.Show(2, 100);
    EXPECT_EQ(popup._levelGroup->anchored_position(), RewardView::LevelGroup_Upper_Position);
    // Stage 1's rewards sit at 30, 60 and 100 % of the 402-wide bar.
    EXPECT_FLOAT_EQ(popup._rewardItems[0]._rectTransform->anchored_position().x, 30.0f * 402.0f * 0.01f);
    // Percent times width times 0.01: 60 gives 241.2, and the first marker's 30 gives 120.6.
    EXPECT_FLOAT_EQ(popup._rewardItems[1]._rectTransform->anchored_position().x, 60.0f * 402.0f * 0.01f);
    EXPECT_FLOAT_EQ(popup._rewardItems[2]._rectTransform->anchored_position().x, 402.0f);
    EXPECT_TRUE(popup.IsProgressing());
    EXPECT_EQ(popup._tmpProgress->text(), "0%") << "the count-up starts from nothing";
    EXPECT_FLOAT_EQ(popup._progressBar->size_delta().x, 0.0f);

    // The markers: claimable, claimed, not reached; something to claim lights the gift.
    EXPECT_TRUE(popup._rewardItems[0]._rewardBox->active_self() && popup._rewardItems[0]._rewardAble->active_self());
    EXPECT_FALSE(popup._rewardItems[0]._rewardCheck->active_self());
    EXPECT_TRUE(popup._rewardItems[1]._rewardCheck->active_self());
    EXPECT_FALSE(popup._rewardItems[1]._rewardBox->active_self());
    EXPECT_TRUE(popup._rewardItems[2]._rewardBox->active_self());
    EXPECT_FALSE(popup._rewardItems[2]._rewardAble->active_self());
    // Lit by the single claimable marker; the next test has none and expects it dark.
    EXPECT_TRUE(popup._reportGift->active_self());

    ASSERT_TRUE(RunUntil([&] { return Shown(popup._progressGroup); }, 1.5)) << "after the level group has played";
    ASSERT_TRUE(RunUntil([&] { return popup._progressBar->size_delta().x > 0.0f; }, 1.5));
    const float partway = popup._progressBar->size_delta().x;
    // The end width is 0.5 * 402 = 201, so anything between 0 and 201 shows the bar caught in
    // motion.
    EXPECT_LT(partway, 201.0f) << "counting up";
    EXPECT_TRUE(Shown(popup._prograssingBar[1]));
    EXPECT_FALSE(Shown(popup._prograssingBar[0]));
    EXPECT_FALSE(Shown(popup._prograssingBar[2]));
    // The bubble's colour uses the same index as the bar variant, 1 for half progress.
    EXPECT_EQ(popup._BubbleColor->color(), popup._BubbleColorColors[1]);

    // The report, the reward group and their final positions are checked only after the count-up
    // has ended.
    ASSERT_TRUE(RunUntil([&] { return !popup.IsProgressing(); }, 4.0));
    EXPECT_FLOAT_EQ(popup._progressBar->size_delta().x, 201.0f);
    EXPECT_EQ(popup._tmpProgress->text(), "50%");
    EXPECT_TRUE(Shown(popup._reportGroup));
    EXPECT_TRUE(Shown(popup._rewardGroup->game_object_handle()));
    EXPECT_EQ(popup._rewardGroup->anchored_position(), (engine::Vector2{0.0f, -30.0f}));
    EXPECT_EQ(popup._rectTapToCont->anchored_position(), (engine::Vector2{0.0f, 20.0f}));
}

TEST_F(LevelRewardPopupTest, ClosedDuringTheCountUpTheNextOpeningCountsUpAgainAndPaysOnce)
{
    rt();
    run_for(0.5);
    RewardView& popup = Bound(0.8f, {-1, -1, -1});
    popup.SetActiveProgress(true);
    popup.Show(2, 100);
    run_for(0.5);
    // Closes the popup in the middle of the count-up. The payout callback is not called inside
    // Release() but at the end of the frame, hence the empty list first and one entry two frames
    // later.
    popup.Release();
    EXPECT_TRUE(paid.empty()) << "paid at the end of the frame";
    run_frames(2);
    EXPECT_EQ(paid, std::vector<int>{1});
    EXPECT_FALSE(popup.IsProgressing()) << "the cut-short count-up is over";
    EXPECT_FALSE(popup._reportGift->active_self());

    // A second opening on the same popup: the count-up that was cut short must leave nothing
    // behind that stops this one from running to its end.
    popup.Show(3, 100);
    ASSERT_TRUE(popup.IsProgressing());
    ASSERT_TRUE(RunUntil([&] { return !popup.IsProgressing(); }, 5.0));
    EXPECT_TRUE(Shown(popup._prograssingBar[2])) << "0.8 shows the top variant";
    EXPECT_EQ(popup._tmpProgress->text(), "80%");
    EXPECT_TRUE(Shown(popup._rewardGroup->game_object_handle()));
    // The second opening has not been closed, so the list still holds only the first payout.
    EXPECT_EQ(paid, std::vector<int>{1});
}

}  // namespace
