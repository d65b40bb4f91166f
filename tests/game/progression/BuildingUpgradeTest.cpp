// The building-upgrade choice in the shipped game on stage 1, asked for the
// first cell's second level the way the stage world asks when that level is
// paid, with the shipped sheets edited per test in the test's content copy:
// indexes, resource groups, a missing room model, purchase types, the free
// video variant and its tutorial, the preview coins and the video answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/InterstitialController.h"
#include "game/ads/RewardViedoHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/progression/BuildingPreview.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "game/progression/BuildingUpgradeView.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/WorldManager.h"
#include "game/world/currency/AcquireableMoney.h"
#include "support/game/GameTest.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleToastMessage.h"
#include "engine/ui/Text.h"
#include "uikit/SimpleToastMessageView.h"

namespace {

using Kavendro::Ads::AdsHelper;
using Kavendro::Util::CallJournal;
using Zuzeze::Interstitial::InterstitialController;
using Zuzeze::UI::Upgrade::BuildingUpgradeManager;
using Zuzeze::UI::Upgrade::BuildingUpgradeView;
using Zuzeze::UI::Upgrade::UpgradeOptionView;

constexpr int kCell = 1000301;
// The cell's level 2 rows in the upgrade sheet carry this value as their group_id, so the remote
// group set by FreeVariant has to match it for the free variant to apply.
constexpr int kLevel = 2;
constexpr int kGroup = 1000020;
constexpr const char* kUpgradeSheet = "/text/statics/UpgradeData_1.json";
constexpr const char* kBuildingSheet = "/text/statics/BuildingData_1.json";

// One call of the choice's callback. The index is the number of the taken variant, counted from 1,
// or -1 when nothing was taken; the default 0 is neither.
struct Answer {
    int objectId = 0;
    int level = 0;
    int index = 0;
};

// The sheets and remote values are changed before Open, whose rt() call brings the game up; a
// change made later could miss the moment the game reads it. The answers are collected rather than
// overwritten, so a test can also see a second, unwanted answer.
class BuildingUpgradeTest : public testsupport::GameTest {
protected:
    BuildingUpgradeTest() { stage = 1; }

    // A file that cannot be opened gives an empty text, which the searches of the edit helpers
    // then report as a fatal failure.
    [[nodiscard]] std::string ReadSheet(const std::string& relative) const
    {
        std::ifstream in(content_dir() + relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The whole file is replaced. The stream closes when the method returns, so a following
    // ReadSheet sees the new text and edits can be chained.
    void WriteSheet(const std::string& relative, const std::string& text) const
    {
        std::ofstream out(content_dir() + relative, std::ios::binary | std::ios::trunc);
        out << text;
    }

    /// Replaces every `from` in a sheet of the content copy; fails when none.
    void EditSheet(const std::string& relative, const std::string& from, const std::string& to) const
    {
        std::string text = ReadSheet(relative);
        std::size_t at = text.find(from);
        // The assertion leaves only this helper, and the test body goes on to Open. The
        // HasFatalFailure check after Open then ends the test, as it covers this failure too.
        ASSERT_NE(at, std::string::npos) << from;
        while (at != std::string::npos) {
            text.replace(at, from.size(), to);
            // The search goes on behind the inserted text, so a replacement that contains the
            // searched text is not found again and the loop ends.
            at = text.find(from, at + to.size());
        }
        WriteSheet(relative, text);
    }

    /// The purchase type of the cell's two level-2 variants (rows 20 and 21).
    void VariantsOfType(int type) const
    {
        // Each row is read, edited and written back on its own, so the second pass starts from the
        // text the first one saved.
        for (const char* id : {"20", "21"}) {
            std::string text = ReadSheet(kUpgradeSheet);
            const std::size_t row = text.find(std::string("{\"id\": \"") + id + "\", \"object_id\": \"1000301\"");
            ASSERT_NE(row, std::string::npos);
            // Both rows must still hold type 1 here, because the search does not stop at the end
            // of the row. A test therefore calls this once, on the unedited sheet.
            const std::size_t field = text.find("\"purchase_type\": \"1\"", row);
            ASSERT_NE(field, std::string::npos);
            // 20 is the length of the searched text "purchase_type": "1" with its quotes, colon
            // and space. With type 3 the row then reads "purchase_type": "3".
            text.replace(field, 20, "\"purchase_type\": \"" + std::to_string(type) + "\"");
            WriteSheet(kUpgradeSheet, text);
        }
    }

    /// The free video variant switched on for the cell's level-2 group.
    void FreeVariant(const std::string& isOn, int index)
    {
        // Remote values are text, so the numbers are converted. The index counts variants from 1:
        // index 2 stands for the variant on Panel(1).
        set_remote_default("IS_ON_FREE_RV_B", isOn);
        set_remote_default("FREE_RV_B_UG_GID", std::to_string(kGroup));
        set_remote_default("FREE_RV_B_UG_IDX", std::to_string(index));
    }

    /// Asks for the choice as the stage world does; answers land in `answers`.
    void Open()
    {
        rt();
        ASSERT_TRUE(game_started());
        // The callback writes into the fixture. It may run within Show itself, when the choice
        // cannot open, or later, when a button is pressed.
        BuildingUpgradeManager::Show(kCell, kLevel, [this](int objectId, int level, int index) {
            answers.push_back({objectId, level, index});
        });
        run_for(0.2);
    }

    [[nodiscard]] static engine::Handle<BuildingUpgradeView> View() { return BuildingUpgradeManager::View(); }
    // Panels count from 0 and answers from 1, so the button of Panel(1) answers 2. An index past
    // the last panel throws through at() instead of reading outside the list.
    [[nodiscard]] static UpgradeOptionView& Panel(std::size_t i) { return *View()->Panels().at(i); }

    std::vector<Answer> answers;
};

// --- the manager ---------------------------------------------------------------------------------

TEST_F(BuildingUpgradeTest, VariantsAreNumberedBySheetPositionWhateverTheirStepColumnSays)
{
    // Rows 20, 21 and a third row of the same level, steps 7, 5 and 9.
    EditSheet(kUpgradeSheet, "\"level_of_group\": \"2\", \"index_of_level\": \"1\", \"group_id\": \"1000020\"",
              "\"level_of_group\": \"2\", \"index_of_level\": \"7\", \"group_id\": \"1000020\"");
    // The first edit left step 7 in row 20, so this search for step 2 finds row 21 alone and the
    // two rows stay distinct.
    EditSheet(kUpgradeSheet, "\"level_of_group\": \"2\", \"index_of_level\": \"2\", \"group_id\": \"1000020\"",
              "\"level_of_group\": \"2\", \"index_of_level\": \"5\", \"group_id\": \"1000020\"");
    std::string text = ReadSheet(kUpgradeSheet);
    // The last closing brace in the text ends the last row. Inserting behind it, with a leading
    // comma, makes row 900 the last element of the array and so the third variant of the level.
    const std::size_t end = text.rfind('}');
    text.insert(end + 1, ",\n  {\"id\": \"900\", \"object_id\": \"1000301\", \"level_of_group\": \"2\", \"index_of_level\": "
                         "\"9\", \"group_id\": \"1000020\", \"purchase_amount\": \"480\", \"purchase_type\": \"1\", "
                         "\"resource_index\": \"22\", \"prisoner_drop_money\": \"9\", \"tpaper_start_amount\": \"10\", "
                         "\"tpaper_charge_amount\": \"5\", \"open_reward_star\": \"15\"}");
    WriteSheet(kUpgradeSheet, text);
    Open();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(BuildingUpgradeManager::IsOpen());
    // The steps now read 7, 5 and 9, yet the panels are numbered 1 and 2 and are not sorted by
    // step.
    EXPECT_EQ(Panel(0).Index(), 1);
    EXPECT_EQ(Panel(1).Index(), 2);
    // The third variant has no panel; the second's take button answers 2.
    tap(Panel(1)._moneySelect_Btn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].objectId, kCell);
    EXPECT_EQ(answers[0].level, kLevel);
    EXPECT_EQ(answers[0].index, 2);
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen());
}

// A remote text, the group number it must lead to, and whether the choice opens with that group.
struct GroupCase {
    const char* value;
    int group;
    bool opens;
};

class BuildingUpgradeGroupTest : public BuildingUpgradeTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(BuildingUpgradeGroupTest, TheResourceGroupComesFromTheRemoteValueAndAGroupWithoutModelsAnswersNothingTaken)
{
    set_remote_default("S1_ROOM_UG_RES_GROUP", GetParam().value);
    Open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(BuildingUpgradeManager::ResourceGroup(), GetParam().group);
    EXPECT_EQ(BuildingUpgradeManager::IsOpen(), GetParam().opens);
    if (GetParam().opens) {
        EXPECT_GT(BuildingUpgradeManager::BuildingInfoCount(), 0u);
        EXPECT_TRUE(answers.empty());
    } else {
        EXPECT_EQ(BuildingUpgradeManager::BuildingInfoCount(), 0u);
        // Both variants lack a model, but the caller gets one answer: Show gives up as a whole
        // instead of answering per variant.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].index, -1);
        EXPECT_TRUE(logged("[Zuzeze.UI.Upgrade.BuildingUpgradeManager.Show] 20 키값이 등록되지않았습니다 시트를 확인해주세요"));
    }
}

// A text that is no number, such as "abc", leads to group 1000 just as "1000" does. "2000" is a
// valid number and is kept, but no models are loaded for it, so it takes the failing branch.
INSTANTIATE_TEST_SUITE_P(Values, BuildingUpgradeGroupTest,
                         ::testing::Values(GroupCase{"1000", 1000, true}, GroupCase{"abc", 1000, true},
                                           GroupCase{"", 1000, true}, GroupCase{"2000", 2000, false}));

TEST_F(BuildingUpgradeTest, TheShowPausesInterstitialsAndOpensOnTheFirstVariantsRoom)
{
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(BuildingUpgradeManager::IsOpen());
    EXPECT_TRUE(InterstitialController::IsPaused());
    const auto preview = BuildingUpgradeManager::Preview();
    ASSERT_TRUE(preview);
    // Both rooms exist from the start, one per panel, and a preview is chosen by switching them on
    // and off. They hang under the preview object and stand at the place of RoomTR.
    ASSERT_EQ(preview->Rooms().size(), 2u);
    EXPECT_TRUE(preview->Rooms()[0]->active_self());
    EXPECT_FALSE(preview->Rooms()[1]->active_self());
    EXPECT_EQ(preview->Rooms()[0]->parent(), &preview->game_object());
    EXPECT_EQ(preview->Rooms()[0]->transform().position(), preview->RoomTR()->transform().position());
    EXPECT_TRUE(preview->PreviewCam()->is_active_and_enabled());
    EXPECT_EQ(View()->SelectedPreview(), View()->Panels()[0]);
    EXPECT_EQ(CallJournal::LastArgs("BuildingUpgradeManager.Show"), "1000301, 2");
    // Prison events are held back while the choice is open. Closing has to lift this block
    // together with the interstitial pause and the preview camera, which the checks after the tap
    // confirm.
    EXPECT_TRUE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());

    tap(Panel(0)._moneySelect_Btn);
    EXPECT_FALSE(InterstitialController::IsPaused());
    EXPECT_FALSE(preview->PreviewCam()->is_active_and_enabled());
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, 1);
}

TEST_F(BuildingUpgradeTest, AMissingRoomModelAnswersNothingTakenResumesInterstitialsAndLaterModelsStillLoad)
{
    // Model 21 (the cell's second variant) points at a room that does not exist.
    EditSheet(kBuildingSheet, "\"preview_path\": \"Building/Stage1/Cell_1_Lv2_2_Preview\"",
              "\"preview_path\": \"Building/Stage1/Nowhere\"");
    Open();
    if (HasFatalFailure()) return;

    // The failure is answered within the opening, without a press. The caller waits for the
    // callback, so even a choice that never opens has to answer, here with -1.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].objectId, kCell);
    EXPECT_EQ(answers[0].index, -1);
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen());
    // Giving up must also undo what an opening sets up: a pause left on would keep interstitials
    // away, and the popup and preview set must not stay on screen.
    EXPECT_FALSE(InterstitialController::IsPaused());
    EXPECT_FALSE(View()->game_object().active_self());
    EXPECT_FALSE(BuildingUpgradeManager::Preview()->game_object().active_self());
    // The logged path is that of the room model itself and not the edited preview path, so
    // "Nowhere" does not appear in this line.
    EXPECT_TRUE(logged("[Zuzeze.UI.Upgrade.BuildingUpgradeManager.Init_BuildingInfo] 빌딩 프리펩이 생성되지 않았습니다 "
                       "시트에서 경로를 확인해주세요  PATH : Building/Stage1/Cell_1_Lv2_2"));
    EXPECT_TRUE(logged("[Zuzeze.UI.Upgrade.BuildingUpgradeManager.Show] 21 키값이 등록되지않았습니다 시트를 확인해주세요"));
    // Only the broken row is skipped: key 21 has no entry while 22, which comes after it, does.
    // One bad row thus costs its own cell the choice and not the others.
    EXPECT_EQ(BuildingUpgradeManager::GetBuildingInfo(21), nullptr);
    EXPECT_NE(BuildingUpgradeManager::GetBuildingInfo(22), nullptr) << "the rows after the missing one load";
}

TEST_F(BuildingUpgradeTest, ALevelWithFewerVariantsThanPanelsAnswersNothingTakenInsteadOfAnEmptyPanel)
{
    // Row 21 moves to level 9: the cell's level 2 keeps one variant for two panels.
    EditSheet(kUpgradeSheet, "\"level_of_group\": \"2\", \"index_of_level\": \"2\", \"group_id\": \"1000020\"",
              "\"level_of_group\": \"9\", \"index_of_level\": \"2\", \"group_id\": \"1000020\"");
    Open();
    if (HasFatalFailure()) return;
    // Two panels need two variants. With row 21 gone from the level only row 20 is left, and the
    // count is refused before anything is shown.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, -1);
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen());
    EXPECT_FALSE(View()->game_object().active_self());
    EXPECT_FALSE(InterstitialController::IsPaused());
    EXPECT_TRUE(logged_fragment("object 1000301 level 2 has 1 variants for 2 panels"));
}

TEST_F(BuildingUpgradeTest, APurchaseTypeOutsideTheListIsLoggedPassedOnAndGetsNoButton)
{
    VariantsOfType(7);
    Open();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(logged("[Zuzeze.UI.Upgrade.BuildingUpgradeManager.GetPurchaseType] 유효하지 않은 열거형 타입입니다"));
    ASSERT_TRUE(BuildingUpgradeManager::IsOpen());
    // The unknown type does not stop the opening. It matches neither the money nor the video
    // button, so both stay hidden on either panel.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(Panel(i)._moneySelect_Btn->game_object().active_self()) << i;
        EXPECT_FALSE(Panel(i)._rewardSelect_Btn->game_object().active_self()) << i;
    }
}

TEST_F(BuildingUpgradeTest, ThePopupPreviewAndModelsServeTheNextStageAfterASwitch)
{
    Open();
    if (HasFatalFailure()) return;
    tap(Panel(0)._moneySelect_Btn);
    // Taken after the first choice has closed, as the number to compare with on the next stage.
    const std::size_t models = BuildingUpgradeManager::BuildingInfoCount();
    ASSERT_GT(models, 0u);

    Zuzeze::WorldManager::Instance().ReleaseWorld(2);
    // The world switch takes time. Both conditions are needed: the stored stage alone does not
    // tell that the game on it has started.
    ASSERT_TRUE(engine::runtime().run_until([] { return Zuzeze::Data::UserData::Stage() == 2 && game_started(); }, 600));
    run_for(1.0);
    // The answer from stage 1 is dropped, so that the emptiness check below speaks of the second
    // Show alone.
    answers.clear();
    BuildingUpgradeManager::Show(2000301, kLevel, [this](int objectId, int level, int index) {
        answers.push_back({objectId, level, index});
    });
    run_for(0.2);
    ASSERT_TRUE(BuildingUpgradeManager::IsOpen());
    EXPECT_TRUE(answers.empty());
    // The count must not grow: models loaded a second time on top of the first would raise it.
    EXPECT_EQ(BuildingUpgradeManager::BuildingInfoCount(), models);
    ASSERT_TRUE(Panel(0).Building());
    EXPECT_EQ(Panel(0).Building()->name(), "Building/Stage2/Cell_1_Lv2_1");
    EXPECT_TRUE(Panel(0).Building()->active_in_hierarchy());
    tap(Panel(1)._moneySelect_Btn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].objectId, 2000301);
    EXPECT_EQ(answers[0].index, 2);
}

// --- the free video variant and its tutorial -----------------------------------------------------

TEST_F(BuildingUpgradeTest, TheFreeGroupLeavesOnlyItsVariantPressableUntilTheFreeVariantIsTaken)
{
    VariantsOfType(3);
    FreeVariant("true", 2);
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(BuildingUpgradeManager::IsOpen());
    // With index 2 free, the second panel is the one that can be pressed. The first stays locked,
    // so the player cannot leave the tutorial by taking the other variant.
    EXPECT_TRUE(View()->IsMostPriority());
    EXPECT_FALSE(Panel(0).IsInteractable());
    EXPECT_TRUE(Panel(1).IsInteractable());
    EXPECT_FALSE(Panel(1)._rvIcon->active_self()) << "no video icon on a free variant";
    const auto& queue = Zuzeze::Onboard::OnBoardManager::Queue();
    EXPECT_NE(std::find(queue.begin(), queue.end(), View().get()), queue.end()) << "registered as a tutorial step";
    EXPECT_EQ(Zuzeze::Onboard::OnBoardManager::CanvasLocation(), View()->_onboardTR[0]) << "the arrow on the panels";
    EXPECT_EQ(View()->Name(), "Rect##UpgradePopupOnboard");

    // Pressing the last panel's preview moves the arrow to the button.
    tap(Panel(1)._select_Preview);
    // The arrow is looked at only after the runtime has moved on, which gives the tutorial time to
    // follow the press.
    run_for(0.1);
    EXPECT_EQ(Zuzeze::Onboard::OnBoardManager::CanvasLocation(), View()->_onboardTR[1]);

    // The journal may already hold videos, so the count from before the tap is compared and not a
    // fixed number.
    const int videos = CallJournal::Count("AdsHelper.RewardedVideo.Show");
    tap(Panel(1)._rewardSelect_Btn);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, 2) << "granted at once";
    EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), videos) << "no video";
    // rfind with position 0 returns 0 only when the text begins with the given words, so the
    // arguments after the placement are left open.
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendFreeRewardComplete").rfind("upgrade_room", 0), 0u);
    // The value reads true once the free variant has been taken and false before, as the test with
    // the switch off shows. Read it as a mark that the step is done.
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsFirstUpgradeInRoom()) << "stored 0: done";
    EXPECT_TRUE(Panel(0).IsInteractable());
    EXPECT_TRUE(Panel(1).IsInteractable());
}

TEST_F(BuildingUpgradeTest, WithTheSwitchOffTheFreeGroupsVideoVariantsPlayTheirVideoAndNoTutorialRegisters)
{
    VariantsOfType(3);
    // Group and index are the same as in the tutorial test, so the switch is the only difference
    // between the two.
    FreeVariant("false", 2);
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(BuildingUpgradeManager::IsOpen());
    EXPECT_TRUE(Panel(0).IsInteractable());
    EXPECT_TRUE(Panel(1).IsInteractable());
    EXPECT_TRUE(Panel(0)._rvIcon->active_self());
    const auto& queue = Zuzeze::Onboard::OnBoardManager::Queue();
    EXPECT_EQ(std::find(queue.begin(), queue.end(), View().get()), queue.end());
    // Nothing has been pressed yet, so this funnel entry was sent by the opening itself.
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendRewardVideoFunnel").rfind("upgrade_room, 1, 1", 0), 0u);

    // The result has to be set before the tap, since the tap starts the video that uses it.
    AdsHelper::RewardedVideo::ScriptResult(true);
    tap(Panel(0)._rewardSelect_Btn);
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen()) << "the popup closes before the video";
    EXPECT_EQ(CallJournal::LastArgs("AdsHelper.RewardedVideo.Show"), "upgrade_room");
    // The popup is already closed at this point, but the answer waits for the end of the video, so
    // the test has to let time pass.
    ASSERT_TRUE(engine::runtime().run_until([this] { return !answers.empty(); }, 600));
    EXPECT_EQ(answers[0].index, 1);
    EXPECT_FALSE(Zuzeze::Data::UserData::OnBoard::IsFirstUpgradeInRoom()) << "the tutorial mark is untouched";
}

// --- video answers -------------------------------------------------------------------------------

TEST_F(BuildingUpgradeTest, AFailedVideoAndARefusedRequestBothAnswerNothingTaken)
{
    VariantsOfType(3);
    Open();
    if (HasFatalFailure()) return;

    AdsHelper::RewardedVideo::ScriptResult(false);
    tap(Panel(1)._rewardSelect_Btn);
    ASSERT_TRUE(engine::runtime().run_until([this] { return !answers.empty(); }, 600));
    EXPECT_EQ(answers[0].index, -1);
    // The failed video must have freed the door again, or the second half would start with a video
    // already counted as playing.
    EXPECT_TRUE(Zuzeze::RVPlatform::Helper::IsPlayable());

    // Another video is under way: the request is refused and answered at once.
    answers.clear();
    // Without a scripted result the video stays under way until Finish is called at the end, which
    // is what keeps the door occupied.
    AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
    Zuzeze::RVPlatform::Helper::PlayAd(Zuzeze::RV::EPlatformType::Money, nullptr);
    ASSERT_FALSE(Zuzeze::RVPlatform::Helper::IsPlayable());
    // Its overlay is taken down; the door still counts the video as playing.
    Kavendro::Util::SimpleLoading::HidePartsOfScreen();
    run_for(1.0);
    BuildingUpgradeManager::Show(kCell, kLevel, [this](int objectId, int level, int index) {
        answers.push_back({objectId, level, index});
    });
    run_for(0.2);
    tap(Panel(1)._rewardSelect_Btn);
    // No waiting is needed here, unlike for the failed video: the refusal is answered within the
    // tap.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, -1);
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen());
    // This ends the blocking video, which had no callback. If the refused request had been kept
    // waiting, its answer would arrive now as a second entry.
    AdsHelper::RewardedVideo::Finish(false);
    run_for(1.0);
    EXPECT_EQ(answers.size(), 1u) << "the refused request is never answered again";
}

// --- preview coins -------------------------------------------------------------------------------

TEST_F(BuildingUpgradeTest, PressingThePreviewedPanelAgainDropsNoNewCoins)
{
    Open();
    if (HasFatalFailure()) return;
    // A copy, because the view's own queue changes with the next preview and the old coins are
    // needed for both comparisons below.
    const auto before = View()->MoneyQueue();
    ASSERT_EQ(before.size(), 5u);
    tap(Panel(0)._select_Bg);
    run_for(0.2);
    // The handles are compared and not just the number: dropping five new coins in place of the
    // old ones would keep the size and still fail.
    EXPECT_EQ(View()->MoneyQueue(), before);

    tap(Panel(1)._select_Bg);
    run_for(0.2);
    // The second variant also has five coins, so the size cannot show the change. That is why the
    // old coins are checked for being inactive.
    EXPECT_EQ(View()->MoneyQueue().size(), 5u);
    EXPECT_EQ(View()->SelectedPreview(), View()->Panels()[1]);
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](const auto& coin) { return coin->game_object().active_self(); }))
        << "the first panel's coins went back to the pool";
}

// The room level and variant number given to MoneyEffect, with the number of coins and the coin
// model they must lead to.
struct CoinCase {
    int roomLevel;
    int index;
    int count;
    int model;
};

class BuildingUpgradeCoinTest : public BuildingUpgradeTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(BuildingUpgradeCoinTest, TheRoomLevelAndVariantChooseTheCoinsAtTheDropPoint)
{
    Open();
    if (HasFatalFailure()) return;
    const CoinCase c = GetParam();
    // The opening has already laid out five coins. The new call must replace them: for level 3,
    // variant 3 the queue then holds 30 coins and not 35.
    View()->MoneyEffect(c.roomLevel, c.index, 12);
    run_for(1.0);
    EXPECT_EQ(View()->_TMP_MoneyAmount->text(), "+12");
    ASSERT_EQ(View()->MoneyQueue().size(), static_cast<std::size_t>(c.count));
    const engine::Vector3 drop = BuildingUpgradeManager::MoneyDropTR()->transform().position();
    for (const auto& coin : View()->MoneyQueue()) {
        EXPECT_EQ(coin->ShownModel(), c.model);
        const engine::Vector3 at = coin->transform().position();
        // The coins may scatter up to 0.6 to each side of the drop point. Their height is not
        // checked.
        EXPECT_LE(std::abs(at.x - drop.x), 0.6f);
        EXPECT_LE(std::abs(at.z - drop.z), 0.6f);
    }
}

// Level and variant count together: 15 coins of model 2 come from level 3 with variant 1 as well
// as from level 2 with variant 3. Only level 3 with variant 3 shows model 3.
INSTANTIATE_TEST_SUITE_P(Table, BuildingUpgradeCoinTest,
                         ::testing::Values(CoinCase{3, 3, 30, 3}, CoinCase{3, 1, 15, 2}, CoinCase{2, 3, 15, 2},
                                           CoinCase{2, 1, 5, 2}));

// --- the plain video door ------------------------------------------------------------------------

TEST_F(BuildingUpgradeTest, RewardViedoHelperShowsTheOverlayTheToastOnFailureAndAnswersBeforeTheOverlayGoes)
{
    using Kavendro::Util::SimpleLoading;
    using Kavendro::Util::STM::SimpleToastMessage;
    rt();
    ASSERT_TRUE(game_started());
    for (const bool result : {true, false}) {
        SCOPED_TRACE(result);
        run_for(3.0);  // the last toast has gone
        AdsHelper::RewardedVideo::ScriptResult(result);
        // An optional tells a video that has not answered yet from one that answered false.
        std::optional<bool> answer;
        bool overlayWhenAnswered = false;
        Zuzeze::Shop::RewardViedoHelper::PlayAD(Kavendro::Ads::ERewardedPlacement::shop_purchase, [&](bool done) {
            answer = done;
            // The overlay has to be read inside the callback, as it is already gone when the wait
            // below returns.
            overlayWhenAnswered = SimpleLoading::IsVisiblePartsOfScreen();
        });
        EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
        ASSERT_TRUE(engine::runtime().run_until([&] { return answer.has_value(); }, 600));
        EXPECT_EQ(*answer, result);
        EXPECT_TRUE(overlayWhenAnswered);
        EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
        EXPECT_EQ(CallJournal::LastArgs("AdsHelper.RewardedVideo.Show"), "shop_purchase");
        const auto* toast = SimpleToastMessage::View();
        // No toast view may exist in the pass that succeeds, so each step is checked before use.
        // The text is compared as well, so that another toast does not count as the failure
        // message.
        const bool toastShown = toast != nullptr && toast->ItemView() != nullptr && toast->ItemView()->IsShowing() &&
                                toast->ItemView()->_tmpMessage && toast->ItemView()->_tmpMessage->text == "Can't Show AD";
        EXPECT_EQ(toastShown, !result);
    }
}

}  // namespace
