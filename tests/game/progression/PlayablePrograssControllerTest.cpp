/*
 * Runs the game on a planted level table and checks how experience becomes levels and how each
 * level's money is paid exactly once. AddEXP books the level and the surplus at once; the popup
 * follows after the bar's fill, and the money is paid when the popup is answered. Until then the
 * levels between LeftLevel and the current level are owed, and a restart, a Refresh or a return to
 * the stage pays them without a popup. The tables are read when the game starts, so files must be
 * written before the first rt(). Controller state is static, so the tests also look at the lock
 * after each way out.
 */
#include "game/progression/PlayablePrograssController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/RewardView.h"
#include "game/progression/UserLevelRewardData.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIManager.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;
using Zuzeze::Progress::PlayablePrograssController;
using Zuzeze::Progress::PlayablePrograssView;
using Zuzeze::Progress::RewardView;

/// Stage 1's level group in the shipped map sheet.
constexpr int kStageOneGroup = 1000;

/// A stage-1 game whose level rows are `rows` (experience, money) of `group`:
/// by default 10, 20, 30 experience paying 100, 200, 300.
class LevelTest : public testsupport::GameTest {
protected:
    // Replaces the whole sheet, so it has to run before the game is started; a test may call it
    // again to override the rows from SetUp. The group decides which stage sees the rows: one that
    // differs from the stage's own leaves that stage without a table.
    void plant_rows(const std::vector<std::pair<int, int>>& rows, int group = kStageOneGroup)
    {
        std::ostringstream out;
        // The first entry maps each column name to itself and serves as the sheet's heading; data
        // rows follow, with every value written as a string.
        out << "[\n  {\"id\": \"id\", \"map_id\": \"map_id\", \"user_level\": \"user_level\", \"require_exp\": "
               "\"require_exp\", \"reward_type\": \"reward_type\", \"reward_value\": \"reward_value\"}";
        int id = 101;
        int level = 0;
        // Levels count from 0 in the order of the rows, so with the default rows level 0 has 10
        // and 100, and level 1 has 20 and 200.
        for (const auto& [exp, money] : rows) {
            out << ",\n  {\"id\": \"" << id++ << "\", \"map_id\": \"" << group << "\", \"user_level\": \"" << level++
                << "\", \"require_exp\": \"" << exp << "\", \"reward_type\": \"1\", \"reward_value\": \"" << money
                << "\"}";
        }
        out << "\n]\n";
        std::ofstream(std::filesystem::path(content_dir()) / "text" / "statics" / "UserLevelData_1.json",
                      std::ios::trunc)
            << out.str();
    }

    // Just plants the rows and leaves the game unstarted, which gives each test room to change
    // files or options before its own rt().
    void SetUp() override { plant_rows({{10, 100}, {20, 200}, {30, 300}}); }

    // The view may be absent; the helpers below then answer null or false, so they can be polled
    // while the game is still starting.
    static PlayablePrograssView* view() { return PlayablePrograssController::View(); }
    static RewardView* popup() { return view() != nullptr ? view()->GetRewardView() : nullptr; }
    static bool popup_open() { return view() != nullptr && view()->IsOpendRewardView(); }

    /// The bar's fill (0.5 s) ends before the popup opens.
    void run_until_popup()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so a test goes on
        // after a missing popup and may report further failures.
        ASSERT_TRUE(rt().run_until(popup_open, 60 * 3)) << "no level-up popup within 3 s";
        // Its buttons take presses once the opening has played.
        ASSERT_TRUE(rt().run_until([this] { return popup()->IsPressable(); }, 60 * 2)) << "the opening plays";
    }

    int rewarded_lines(const std::string& amount)
    {
        // Matches the end of a line, so text in front of the message does not matter and the
        // amount has to be complete: a reward of 1000 does not count as 100.
        const std::string text = std::string(Zuzeze::StaticData::UserLevelRewardData::REWARDED) + amount;
        const std::vector<std::string> lines = log().lines_of(engine::LogType::Warning);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
        }));
    }
};

TEST_F(LevelTest, ALevelZeroRecordBecomesLevelOneAndIsPaidTheFirstRowOnce)
{
    // Has to be set before the start, since this test looks at the bar while the opening is still
    // waiting.
    keep_opening = true;
    rt();
    EXPECT_EQ(UserStageData::Level(), 1);
    EXPECT_EQ(UserStageData::EXP(), 0);
    // LeftLevel is the last level whose reward has been dealt with. It moves to 1 together with
    // the level, which is why the first row is not owed again after the restart.
    EXPECT_EQ(UserData::PrisonStage::LeftLevel(), 1);
    EXPECT_EQ(rewarded_lines("100"), 1);
    EXPECT_EQ(PlayablePrograssController::Data()->MaxValue(), 20.0f) << "level 1 needs row 1's experience";
    const int money = UserStageData::Money();
    EXPECT_GE(money, 100);
    run_for(2.0);
    EXPECT_FALSE(popup_open()) << "the first level has no popup";
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->_prograss_level->text(), "1");
    EXPECT_EQ(view()->_prograss_Exp->text(), "0 / 20");
    EXPECT_FALSE(view()->IsBarActive()) << "hidden while the opening waits at its welcome dialog";
    close_welcome_dialog();
    EXPECT_TRUE(view()->IsBarActive()) << "the opening shows it once the dialog is closed";

    // The restart begins a new log, so the 0 below means that this start paid nothing, not that
    // the earlier line was lost.
    restart();
    EXPECT_EQ(UserStageData::Level(), 1);
    EXPECT_EQ(UserStageData::Money(), money) << "the first row was saved with the level and is not paid again";
    EXPECT_EQ(rewarded_lines("100"), 0);
}

struct AddCase {
    const char* name;
    std::vector<int> before;
    int add;
    int level;
    int exp;
};

class AddEXPTable : public LevelTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddEXPTable, ReachingTheThresholdLevelsUpAndCarriesTheSurplus)
{
    const AddCase& c = GetParam();
    rt();
    // No frame runs between these calls and the expectations: level and experience are settled
    // inside AddEXP, without waiting for the bar or the popup.
    for (const int exp : c.before) PlayablePrograssController::AddEXP(exp);
    PlayablePrograssController::AddEXP(c.add);
    EXPECT_EQ(UserStageData::Level(), c.level);
    EXPECT_EQ(UserStageData::EXP(), c.exp);
}

// With the planted rows level 1 needs 20 and level 2 needs 30. 50 in one call is 20 + 30, so it
// ends at level 3 with nothing over; 95 is 20 + 30 + 30 with 15 left, which is level 4.
INSTANTIATE_TEST_SUITE_P(
    Levels, AddEXPTable,
    ::testing::Values(AddCase{"BelowTheThreshold", {}, 19, 1, 19},
                      // 15 + 25 = 40 reaches 20 with 5 missing; the surplus 20 stays below level 2's 30.
                      AddCase{"SurplusCarriedToTheNextLevel", {15}, 25, 2, 20},
                      AddCase{"ExactThresholdLeavesZero", {15}, 5, 2, 0},
                      AddCase{"TwoLevelsFromOneAdd", {}, 50, 3, 0},
                      // Past the table every level keeps the last row's 30.
                      AddCase{"PastTheTable", {}, 95, 4, 15}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// The three ways to answer the popup. A skipped video is kept apart from closing because it goes
// through the video button and still has to pay the single reward.
enum class Answer { Close, WatchedVideo, SkippedVideo };

struct PopupCase {
    const char* name;
    Answer answer;
    int multiple;
};

class PopupTable : public LevelTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTable, TwoLevelUpsShowOnePopupAndPayBothRowsTimesTheMultiple)
{
    const PopupCase& c = GetParam();
    rt();
    // Scripted before the button is pressed; for the Close case the value has no effect, as no
    // video is requested.
    RewardView::SetRewardedVideoResultForTests(c.answer == Answer::WatchedVideo);
    PlayablePrograssController::AddEXP(50);
    run_until_popup();
    EXPECT_TRUE(PlayablePrograssController::isLock());
    EXPECT_EQ(CallJournal::Count("RewardView.Show"), 1);
    EXPECT_EQ(CallJournal::LastArgs("RewardView.Show"), "3, 300") << "the last level with its own money";
    const int money = UserStageData::Money();
    std::vector<int> heard;
    // Added after the level-ups, so it hears just what the popup's answer raises: one call with
    // the final level 3, not one for each level.
    PlayablePrograssController::UpdateLevelEvent().add([&heard](int level) { heard.push_back(level); });

    tap(c.answer == Answer::Close ? popup()->_close_BTN : popup()->_rv_BTN);
    run_frames(2);
    EXPECT_FALSE(popup_open());
    // A watched video answers once the ad closes, half a second later.
    if (c.answer == Answer::WatchedVideo) run_for(1.0);
    // Closing or skipping pays 200 + 300 = 500, a watched video 1000. The popup names only the 300
    // of level 3, so the row of level 2 would go missing if the payment followed the shown amount.
    EXPECT_EQ(UserStageData::Money(), money + (200 + 300) * c.multiple) << "rows 1 and 2, each once";
    EXPECT_EQ(UserData::PrisonStage::LeftLevel(), 3);
    EXPECT_FALSE(PlayablePrograssController::isLock());
    EXPECT_EQ(heard, std::vector<int>{3});
    run_for(2.0);
    EXPECT_EQ(CallJournal::Count("RewardView.Show"), 1) << "both levels are seen";
    // The scripted result is static and would otherwise stay set for whatever runs next.
    RewardView::SetRewardedVideoResultForTests(false);
}

INSTANTIATE_TEST_SUITE_P(Levels, PopupTable,
                         ::testing::Values(PopupCase{"Close", Answer::Close, 1},
                                           PopupCase{"WatchedVideo", Answer::WatchedVideo, 2},
                                           PopupCase{"SkippedVideo", Answer::SkippedVideo, 1}),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTest, AVideoRequestRefusedWhileAnotherVideoPlaysPaysTheSingleRewardAtOnce)
{
    rt();
    // Another screen's video is up and stays up.
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
    Zuzeze::RVPlatform::Helper::PlayAd(Zuzeze::RV::EPlatformType::character_upgrade, [](bool) {});
    ASSERT_FALSE(Zuzeze::RVPlatform::Helper::IsPlayable());
    PlayablePrograssController::AddEXP(50);
    run_until_popup();
    const int money = UserStageData::Money();
    // The video's screen covers the popup, so the button's handler is
    // called as its press would.
    popup()->ReleaseRV();
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(UserStageData::Money(), money + 200 + 300) << "x1 for both levels, without waiting for an answer";
    EXPECT_FALSE(PlayablePrograssController::isLock()) << "the bar goes on";
    // The end of the other screen's video must not reach this popup: a callback left waiting from
    // the refused request would pay a second time here.
    Kavendro::Ads::AdsHelper::RewardedVideo::Finish(true);
    run_for(2.0);
    EXPECT_EQ(UserStageData::Money(), money + 200 + 300) << "paid once";
}

TEST_F(LevelTest, ThePopupWaitsForTheBarsFillAndEveryLevelUpReportsTheFinalLevel)
{
    rt();
    const int money = UserStageData::Money();
    PlayablePrograssController::AddEXP(50);
    // Taken right after AddEXP, before any frame: the reports go out with the level-up and do not
    // wait for the popup.
    const std::vector<Kavendro::Util::CallJournal::Entry> entries = CallJournal::Entries();
    std::vector<std::string> levelUps;
    std::vector<std::string> rewards;
    for (const auto& entry : entries) {
        if (entry.call == "AnalyticsHelper.SendLevelUpUserCurrentData") levelUps.push_back(entry.args);
        if (entry.call == "AnalyticsHelper.SendRewardComplete") rewards.push_back(entry.args);
    }
    ASSERT_EQ(levelUps.size(), 2u) << "one pair per level-up";
    ASSERT_EQ(rewards.size(), 2u);
    // Comparing the result of rfind at position 0 with 0 tests the start of the string. The 3
    // appears in both reports, also in the one for the step from level 1 to 2.
    for (const std::string& args : levelUps) EXPECT_EQ(args.rfind("1, 3, 1000, ", 0), 0u) << args;
    // The x1 reward of the final level, although nothing is paid yet.
    for (const std::string& args : rewards) {
        EXPECT_EQ(args, "1, 300, LevelUp, " + std::to_string(money + 300) + ", " + std::to_string(money));
    }
    EXPECT_EQ(UserStageData::Money(), money);

    // 0.3 s is less than the 0.5 s of the fill, so an open popup at this point would have skipped
    // the wait.
    run_for(0.3);
    EXPECT_FALSE(popup_open()) << "the bar is still filling";
    run_until_popup();
}

TEST_F(LevelTest, EachLevelPaysItsRowUpToTheTableAndTheLastRowBeyond)
{
    rt();
    // Level L is paid row L-1: levels 2 and 3 rows 1 and 2, every later level the last row.
    for (const auto& [level, reward] : std::vector<std::pair<int, int>>{{2, 200}, {3, 300}, {4, 300}, {5, 300}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto* table = PlayablePrograssController::Data();
        // Adds exactly what is missing to the threshold, so each pass gains one level and leaves
        // no surplus: 20 for the first, then 30 each time.
        PlayablePrograssController::AddEXP(static_cast<int>(table->MaxValue()) - UserStageData::EXP());
        run_until_popup();
        EXPECT_EQ(CallJournal::LastArgs("RewardView.Show"), std::to_string(level) + ", " + std::to_string(reward));
        const int money = UserStageData::Money();
        // The popup must be answered before the next pass, which would otherwise find it still
        // open and its reward unpaid.
        tap(popup()->_close_BTN);
        run_frames(2);
        EXPECT_EQ(UserStageData::Money(), money + reward);
    }
}

TEST_F(LevelTest, AKillWithThePopupOpenPaysTheOwedLevelsOnceAtTheNextStartWithoutAPopup)
{
    rt();
    PlayablePrograssController::AddEXP(50);
    run_until_popup();
    const int money = UserStageData::Money();
    // The level is already 3 but the paid level is still 1. This gap is what the next start uses
    // to find the owed rows 1 and 2.
    EXPECT_EQ(UserData::PrisonStage::LeftLevel(), 1);

    restart();
    EXPECT_EQ(UserStageData::Level(), 3);
    EXPECT_EQ(UserStageData::Money(), money + 200 + 300) << "x1, each owed level once";
    EXPECT_EQ(UserData::PrisonStage::LeftLevel(), 3);
    run_for(2.0);
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(CallJournal::Count("RewardView.Show"), 0);

    // A second start finds the paid level equal to the level. Had the money been saved without it,
    // the 500 would be paid again.
    restart();
    EXPECT_EQ(UserStageData::Money(), money + 200 + 300) << "the payment was saved with the paid-up level";
}

TEST_F(LevelTest, ReleaseWithThePopupOpenClearsTheLockAndTheNextTablePaysOnce)
{
    rt();
    PlayablePrograssController::AddEXP(20);
    run_until_popup();
    // Puts a non-empty handler in place so that the check after Release shows it being cleared.
    PlayablePrograssController::SaveLevelUpEvent() = [] {};
    const int money = UserStageData::Money();

    PlayablePrograssController::Release();
    EXPECT_FALSE(PlayablePrograssController::isLock());
    EXPECT_FALSE(PlayablePrograssController::SaveLevelUpEvent());
    // Level 2 is still owed because its popup was not answered, so the Refresh pays its 200
    // directly and marks it as paid.
    PlayablePrograssController::Refresh();
    EXPECT_EQ(UserStageData::Money(), money + 200);
    run_for(1.0);
    EXPECT_FALSE(popup_open()) << "the paid level is not shown again";

    // Level 2 needs 30. The popup must come up normally here, which shows that Release did not
    // leave the level-up display switched off.
    PlayablePrograssController::AddEXP(30);
    run_until_popup();
    EXPECT_EQ(CallJournal::LastArgs("RewardView.Show"), "3, 300") << "later level-ups still show";
}

TEST_F(LevelTest, AStageWithoutLevelRowsLogsOneErrorAndNeverLevelsUp)
{
    // The rows exist but belong to another group, so the sheet loads and the stage finds none of
    // its own.
    plant_rows({{10, 100}, {20, 200}}, 9999);
    rt();
    const std::string error =
        engine::compat::format(Zuzeze::StaticData::UserLevelRewardData::NO_ROWS, kStageOneGroup);
    const auto errors = [&] {
        const std::vector<std::string> lines = log().lines_of(engine::LogType::Error);
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(error) != std::string::npos; });
    };
    EXPECT_EQ(errors(), 1);
    const int money = UserStageData::Money();
    // Experience is still collected without a table, but there is no threshold to compare it with:
    // the level stays at 0 and no money is paid. The error count must not grow with further calls
    // either.
    PlayablePrograssController::AddEXP(500);
    run_for(2.0);
    EXPECT_EQ(UserStageData::Level(), 0);
    EXPECT_EQ(UserStageData::EXP(), 500);
    EXPECT_EQ(UserStageData::Money(), money);
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(errors(), 1);
}

// Level 2 reads the last row, which needs 0. Since any experience reaches 0 and subtracting it
// changes nothing, a loop that kept levelling while the threshold is reached would not end; the
// level stops at 2 and the 5 is kept.
TEST_F(LevelTest, ALevelThatNeedsNoExperienceIsNotLevelledUpWithoutEnd)
{
    plant_rows({{10, 100}, {20, 200}, {0, 300}});
    rt();
    PlayablePrograssController::AddEXP(20);
    ASSERT_EQ(UserStageData::Level(), 2);
    PlayablePrograssController::AddEXP(5);
    EXPECT_EQ(UserStageData::Level(), 2);
    EXPECT_EQ(UserStageData::EXP(), 5);
    EXPECT_TRUE(logged_fragment("needs no experience"));
}

struct ShopCase {
    const char* name;
    const char* value;  // nullptr: the sheet has no row for the key
    bool openAtLevelTwo;
};

class ShopUnlockTable : public LevelTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopUnlockTable, TheShopLevelReadsZeroUnlessItIsANumber)
{
    const ShopCase& c = GetParam();
    if (c.value != nullptr) {
        set_remote_default("SHOP_UNLOCK_LV", c.value);
    } else {
        const std::filesystem::path statics = std::filesystem::path(content_dir()) / "text" / "statics";
        const std::filesystem::path sheet = statics / "RemoteConfig_1.json";
        std::ifstream in(sheet);
        std::ostringstream out;
        // Copies the sheet without the line of the key, which relies on a row taking up a single
        // line. The quotes are part of the search text, so a longer key that contains this name is
        // left alone.
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"SHOP_UNLOCK_LV\"") == std::string::npos) out << line << "\n";
        }
        // Closed before the same file is opened for truncation; by then its content is held in
        // memory.
        in.close();
        std::ofstream(sheet, std::ios::trunc) << out.str();
    }
    rt();
    // The game start refreshes the shop buttons once; the level-up may do it again.
    const int refreshes = CallJournal::Count("ShopManager.RefreshShopIcon");
    PlayablePrograssController::AddEXP(20);
    ASSERT_EQ(UserStageData::Level(), 2);
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    ASSERT_NE(hud, nullptr);
    // An unlock can show in two ways, as an active button or as another refresh of the icons, and
    // either counts. Comparing with the count taken after the start keeps the start's own refresh
    // out.
    const bool open = hud->ActiveSelfShopBtn() || CallJournal::Count("ShopManager.RefreshShopIcon") > refreshes;
    EXPECT_EQ(open, c.openAtLevelTwo);
}

// At level 2 a limit of 3 stays closed and 2 opens. Text that is not a number and a missing row
// both read as 0, which any level reaches.
INSTANTIATE_TEST_SUITE_P(Levels, ShopUnlockTable,
                         ::testing::Values(ShopCase{"Three", "3", false}, ShopCase{"Two", "2", true},
                                           ShopCase{"NotANumber", "abc", true}, ShopCase{"Missing", nullptr, true}),
                         [](const ::testing::TestParamInfo<ShopCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTest, WithoutTheDeveloperFlagTheLevelUpButtonStaysHidden)
{
    ASSERTS_RELEASE_ANSWER();
    rt();
    // The bar is switched on first, because a button under an inactive parent is inactive in the
    // hierarchy anyway and the expectation would then hold for the wrong reason.
    PlayablePrograssController::SetActiveView(true);
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->_levelUpCheat->game_object().active_in_hierarchy());
}

TEST_F(LevelTest, TheDeveloperLevelUpButtonLevelsUpAtOnceAndThePopupPays)
{
    ASSERTS_DEVELOPER_ANSWER();
    rt();
    PlayablePrograssController::SetActiveView(true);  // as the first steps' tutorial leaves it
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->_levelUpCheat->game_object().active_in_hierarchy());
    tap(view()->_levelUpCheat);
    // Checked without running a frame or waiting for the fill: the button raises the level and
    // opens the popup in the same press, unlike AddEXP.
    EXPECT_EQ(UserStageData::Level(), 2);
    EXPECT_EQ(UserStageData::EXP(), 0) << "the surplus is not carried";
    EXPECT_TRUE(popup_open());
    const int money = UserStageData::Money();
    // Its buttons take presses once the opening has played.
    ASSERT_TRUE(rt().run_until([] { return popup()->IsPressable(); }, 60 * 2)) << "the opening plays";
    tap(popup()->_close_BTN);
    run_frames(2);
    EXPECT_EQ(UserStageData::Money(), money + 200);
    EXPECT_FALSE(PlayablePrograssController::isLock());
}

/// The shipped level rows: on stage 1 level 2 needs 20 and pays 100, level 3 needs 35.
class LevelStageSwitchTest : public testsupport::GameTest {
protected:
    // Goes through the world map's own floor click. The switch is not complete on return, so
    // callers wait for UserData::Stage() to change.
    static void SwitchTo(int stage)
    {
        auto* map = Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::WorldMapPopup>(
            Zuzeze::UI::Popup::EPopupType::WorldMap);
        ASSERT_NE(map, nullptr);
        map->OnClickFloor(stage);
    }
};

TEST_F(LevelStageSwitchTest, ASwitchWithThePopupOpenLeavesNoLockAndTheStagePaysItsOwedLevelOnReturn)
{
    rt();
    PlayablePrograssController::AddEXP(20);
    ASSERT_TRUE(rt().run_until(
        [] { return PlayablePrograssController::View() != nullptr && PlayablePrograssController::View()->IsOpendRewardView(); },
        60 * 3));
    ASSERT_TRUE(PlayablePrograssController::isLock());
    const int money = UserStageData::Money();

    // Leaves stage 1 with level 2 reached but unpaid. Level 1 below belongs to stage 2's own
    // record, so neither the level nor the open popup has been carried over.
    SwitchTo(2);
    ASSERT_TRUE(rt().run_until([] { return UserData::Stage() == 2; }, 60 * 5));
    run_for(1.0);
    EXPECT_FALSE(PlayablePrograssController::isLock());
    EXPECT_FALSE(PlayablePrograssController::SaveLevelUpEvent());
    EXPECT_EQ(UserStageData::Level(), 1);

    SwitchTo(1);
    ASSERT_TRUE(rt().run_until([] { return UserData::Stage() == 1; }, 60 * 5));
    run_for(1.0);
    EXPECT_EQ(UserStageData::Level(), 2);
    // The amount compared with was read on stage 1 before leaving. On return the owed 100 is paid
    // as at a game start, without a popup, so the next expectation finds it closed.
    EXPECT_EQ(UserStageData::Money(), money + 100) << "the owed level, once, x1";
    EXPECT_FALSE(PlayablePrograssController::View()->IsOpendRewardView());

    // Level 3 needs 35 in the shipped rows. Having been paid without a popup must not suppress the
    // one for the next level.
    PlayablePrograssController::AddEXP(35);
    ASSERT_TRUE(rt().run_until([] { return PlayablePrograssController::View()->IsOpendRewardView(); }, 60 * 3))
        << "the next level-up still shows its popup";
}

}  // namespace
