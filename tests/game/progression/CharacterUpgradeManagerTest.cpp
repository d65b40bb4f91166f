// The character upgrades on the shipped stage 1: the level files and their
// old-version hand-over, the lookups at the first and the highest level, the
// clamp of a level the table no longer has, the purchases' guards, the staff
// purchase for every registered worker, and the panel's rows, tabs and
// free-upgrade timer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/FacilityData.h"
#include "engine/Engine.h"
#include "game/ads/AdsHelper.h"
#include "game/facilities/StageOneScenario.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/progression/CharacterUpgradeViewController.h"
#include "game/world/character/CharacterBase.h"

namespace {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Data::UserStageData;
using Zuzeze::UI::Upgrade::CharacterSheetData;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::CharacterUpgradeView;
using Zuzeze::UI::Upgrade::CharacterUpgradeViewController;
using Zuzeze::UI::Upgrade::ECategory;
using Zuzeze::UI::Upgrade::EUpgradeType;

// The largest signed 32-bit integer, used wherever there is no price: the cost at the top level,
// the cheapest price when no row may be bought, and the entries handed to the panel for finished
// rows.
constexpr std::int32_t kMax = 2147483647;

// Keeps the helpers that most tests here share. The manager is reached through static calls, so a
// test that needs different files calls Release first and lets the next access read them.
class CharacterUpgradeManagerTest : public scenario::StageOneScenario {
protected:
    // Set in the constructor, so it is in place before gtest runs SetUp. Level 3 is past the gate
    // of the warden's second capacity level, which opens at user level 2.
    CharacterUpgradeManagerTest() { user_level = 3; }

    /// Plants the warden's file and makes the manager read it again.
    static void PlantWarden(const std::string& text)
    {
        // Released before the file is written, so that the levels already in memory are dropped
        // and the planted text is what the next read finds.
        CharacterUpgradeManager::Release();
        // A failed save ends only this helper, since a gtest fatal assertion returns from the
        // function it stands in; the calling test goes on with its failure recorded.
        ASSERT_TRUE(FileSaveUtil::Save("Player_1", text, false, false));
        // The warden registers again, as it does with a new stage's manager.
        CharacterUpgradeManager::AddCharacter(Warden());
    }

    static CharacterUpgradeViewController& Panel()
    {
        CharacterUpgradeViewController* view = CharacterUpgradeManager::View();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Rows are addressed by number: 0 is the warden's speed, 1 his capacity, and 2 the jailers,
    // the first of the staff rows.
    static CharacterUpgradeView& Row(int index) { return *Panel().Row(index); }

    static std::string Text(const engine::Handle<engine::RichLabel>& label) { return label->text(); }
};

TEST_F(CharacterUpgradeManagerTest, AFreshStageStandsAtTheFirstRowAndOffersTheSecond)
{
    // Checked before the lookups below. A missing file is a normal start that stands at level 1,
    // not an error.
    EXPECT_FALSE(saved_text("Player_1")) << "nothing is written before a change";
    // Despite its name this call is used as a lookup: it returns the sheet's value for the type's
    // current level, here the first row of each table.
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player, EUpgradeType::Speed), 1.0f);
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player, EUpgradeType::Capacity), 3.0f);
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Jailer, EUpgradeType::Capacity), 2.0f);
    // 1000 covers both 60 and 80, and user level 3 passes both gates, so both buttons must take a
    // press.
    UserStageData::Money(1000);
    CharacterUpgradeManager::Show();
    struct Case {
        int row;
        const char* cost;
    };
    for (const Case c : {Case{0, "60"}, Case{1, "80"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Text(Row(c.row)._level_TMP), "Lv.1");
        EXPECT_EQ(Text(Row(c.row)._cost_TMP), c.cost);
        EXPECT_TRUE(Row(c.row)._upgrade_Btn->interactable());
    }
    // The lower of the warden's two open prices, 60 for speed and 80 for capacity.
    EXPECT_EQ(CharacterUpgradeManager::GetCharacterUpgradeMinCost(), 60) << "the cheapest the level allows";
    CharacterUpgradeManager::Hide(true);
}

TEST_F(CharacterUpgradeManagerTest, StoredLevelsAreHeldInsideTheTable)
{
    // With no gate in the way, a row that takes no press can only be at the top of its table.
    UserStageData::Level(9);  // past every gate of the warden's rows
    struct Case {
        const char* file;
        int speed, capacity;  // the levels used and stored after the read
        float speedValue, capacityValue;
        const char* speedCost;
    };
    // Both tables have five levels. The warden's capacity grows by one place a level, so level 1
    // gives 3 and level 5 gives 3 + 4 = 7. A stored 12 is brought down to 5 and a stored -3 up to
    // 1.
    const Case cases[] = {
        // the top of both tables: the price is gone and the row says MAX
        {R"({"speed":"5", "capacity":"5", "version":"5"})", 5, 5, 1.4f, 7.0f, "MAX"},
        // a table shorter than the file: brought down to its top, saved
        {R"({"speed":"9", "capacity":"12", "version":"5"})", 5, 5, 1.4f, 7.0f, "MAX"},
        // a damaged file below the first level, or without the keys
        {R"({"speed":"0", "capacity":"-3", "version":"5"})", 1, 1, 1.0f, 3.0f, "60"},
        {R"({"version":"5"})", 1, 1, 1.0f, 3.0f, "60"},
        // not a JSON object at all
        {"speed=4", 1, 1, 1.0f, 3.0f, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case plants its own file and drops the levels in memory, so nothing carries over
        // from the case before.
        PlantWarden(c.file);
        EXPECT_FLOAT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player, EUpgradeType::Speed),
                        c.speedValue);
        EXPECT_FLOAT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Player, EUpgradeType::Capacity),
                        c.capacityValue);
        EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Speed), c.speed);
        EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity), c.capacity);
        // More than enough for the prices expected here, so a button that stays off is due to the
        // level and not to the money.
        UserStageData::Money(100000);
        CharacterUpgradeManager::Show();
        EXPECT_EQ(Text(Row(0)._cost_TMP), c.speedCost);
        // The std::string makes this a comparison of the text; two bare char pointers would be
        // compared by address.
        EXPECT_EQ(Row(0)._upgrade_Btn->interactable(), std::string(c.speedCost) != "MAX");
        CharacterUpgradeManager::Hide(true);
    }
    // Asks the sheet directly, without the manager's clamp in between. Level 5 has no next step,
    // so its cost and cost type are both the maximum, and asking for level 6 gives the row count 5
    // instead of reading past the table.
    const CharacterSheetData warden(ECharacterType::Player);
    EXPECT_EQ(warden.Cost(EUpgradeType::Speed, 5), kMax);
    EXPECT_EQ(warden.CostType(EUpgradeType::Speed, 5), kMax);
    EXPECT_EQ(warden.UnlockLevel(EUpgradeType::Speed, 6), 5) << "above the top: the row count";
}

TEST_F(CharacterUpgradeManagerTest, AnOlderFileTakesTheLegacySaveOnceAndLaterRecordsStartFresh)
{
    // Dropped first, so that the three files planted below are read at the next lookup.
    CharacterUpgradeManager::Release();
    // Every source holds a different capacity, so the result tells where it came from. For the
    // jailers 3 would be their own old file, 2 the legacy save and 1 a fresh start.
    ASSERT_TRUE(FileSaveUtil::Save("Player_1", R"({"speed":"4", "capacity":"4", "version":"4"})", false, false));
    ASSERT_TRUE(FileSaveUtil::Save("Jailer_1", R"({"speed":"1", "capacity":"3", "version":"4"})", false, false));
    ASSERT_TRUE(FileSaveUtil::Save("SaveData", R"({"speed":"3", "capacity":"2"})", false, false));

    // The warden's levels are asked for before the jailers', and his record is the one that takes
    // the legacy save. Keep this order, as the later jailer check relies on the save being used
    // up.
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Speed), 3)
        << "the old file's own values are not used";
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity), 2);
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Jailer, EUpgradeType::Capacity), 1)
        << "the legacy save went to the first record";
    // A missing file and an empty one both count as used up; what matters is that no later record
    // can take the same levels again.
    EXPECT_EQ(saved_text("SaveData").value_or(""), "");
    // The taken levels are already written under the current version 5, with no purchase in
    // between, so the next read finds an up-to-date file.
    EXPECT_EQ(saved_text("Player_1"), std::string(R"({"speed":"3", "capacity":"2", "version":"5"})"));
}

TEST_F(CharacterUpgradeManagerTest, DataMadeForAnotherStageIsMadeAgainForTheCurrentOne)
{
    // Loads stage 1's levels first. Without this read there would be no older data in memory, and
    // the change of stage would prove nothing.
    ASSERT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity), 1);
    // Capacity 2 differs from the 1 just read for stage 1, so levels kept from the wrong stage
    // would show.
    ASSERT_TRUE(FileSaveUtil::Save("Player_2", R"({"speed":"1", "capacity":"2", "version":"5"})", false, false));
    // The manager is not released here: it has to notice by itself that its data belongs to
    // another stage. The file name carries the stage number, so the path changes with it.
    Zuzeze::Data::UserData::Stage(2);
    EXPECT_EQ(CharacterUpgradeManager::DataPath(ECharacterType::Player), "Player_2");
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity), 2)
        << "stage 2's file, not stage 1's levels";
    EXPECT_FALSE(saved_text("Player_1")) << "stage 1's file is left alone";
}

TEST_F(CharacterUpgradeManagerTest, APurchaseNeedsTheMoneyAndTheLevelAndALevelLeft)
{
    struct Case {
        const char* why;
        int userLevel, money;
        const char* file;
        bool bought;
    };
    // Each refused case fails for one reason alone. The step from capacity 1 to 2 costs 80 and
    // opens at user level 2, so 79 is one short at a sufficient level, user level 1 fails in spite
    // of 1000, and level 5 has nothing left to buy.
    const Case cases[] = {
        {"money short", 3, 79, R"({"speed":"1", "capacity":"1", "version":"5"})", false},
        {"level below the gate of level 2", 1, 1000, R"({"speed":"1", "capacity":"1", "version":"5"})", false},
        {"at the top", 9, 100000, R"({"speed":"1", "capacity":"5", "version":"5"})", false},
        {"exactly the price", 3, 80, R"({"speed":"1", "capacity":"1", "version":"5"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlantWarden(c.file);
        UserStageData::Level(c.userLevel);
        UserStageData::Money(c.money);
        // Read before the purchase, so the check below compares with the level the file really
        // gave.
        const int level = CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity);
        // The argument tells whether the upgrade is free: false pays the price, true skips it as
        // after a video.
        CharacterUpgradeManager::Player_Capacity(false);
        EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity),
                  level + (c.bought ? 1 : 0));
        // A refusal must leave the money untouched, while the exact price leaves 80 - 80 = 0, so
        // the comparison with the price includes equality.
        EXPECT_EQ(UserStageData::Money(), c.bought ? 0 : c.money);
        EXPECT_GE(UserStageData::Money(), 0);
    }
    // A free upgrade after a video needs no money, but still the level gate.
    PlantWarden(R"({"speed":"1", "capacity":"1", "version":"5"})");
    // Level 3 opens the next speed level and the money is set to 0, so only the free path can
    // raise it.
    UserStageData::Level(3);
    UserStageData::Money(0);
    CharacterUpgradeManager::Player_Speed(true);
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Speed), 2);
    EXPECT_EQ(UserStageData::Money(), 0);
}

TEST_F(CharacterUpgradeManagerTest, AStaffPurchaseRaisesEveryRegisteredWorkerAndIsSavedWithTheMoney)
{
    // The two jailer posts of the cell block besides the counter.
    PlantBuilt({kCounter, 1000153, 1000154});
    // A fatal failure inside PlantBuilt returns from that helper only, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // Gives the jailers time to appear and register; the purchase can raise only those already in
    // the manager's list.
    run_for(3.0);
    const auto& jailers = CharacterUpgradeManager::Characters(ECharacterType::Jailer);
    // With fewer than two workers the loops below could pass without showing that the raise
    // reaches more than one.
    ASSERT_GE(jailers.Size(), 2);
    for (const auto& jailer : jailers.GetAllCharacters()) EXPECT_EQ(jailer->FollowingSystem().MaxCount(), 2);
    // The step costs 100, so 150 leaves 50. It is charged once for the whole type and not for each
    // jailer.
    UserStageData::Money(150);
    CharacterUpgradeManager::Upgrade_Worker_Ability(ECharacterType::Jailer, false);
    // The workers already walking about carry more at once; they need neither a restart nor a new
    // registration.
    for (const auto& jailer : jailers.GetAllCharacters()) EXPECT_EQ(jailer->FollowingSystem().MaxCount(), 3);
    EXPECT_EQ(UserStageData::Money(), 50);
    EXPECT_EQ(saved_text("Jailer_1"), std::string(R"({"speed":"1", "capacity":"2", "version":"5"})"));
    // The fresh start has to get both the level and the money back from what was saved, which
    // shows that neither was held in memory alone.
    restart();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(UserStageData::Money(), 50) << "the price was saved with the level";
    EXPECT_EQ(CharacterUpgradeManager::SetCharacterAbility(ECharacterType::Jailer, EUpgradeType::Capacity), 3.0f);
}

TEST_F(CharacterUpgradeManagerTest, ALockedRowShowsItsLevelAndTakesNoPress)
{
    UserStageData::Level(1);
    // Far above the price, so the lock is the only thing that keeps the row, the tab's dot and the
    // cheapest price from reacting.
    UserStageData::Money(100000);
    CharacterUpgradeManager::Show();
    CharacterUpgradeView& capacity = Row(CharacterUpgradeViewController::CapViewIndex);
    EXPECT_TRUE(capacity._levelUnlock->active_self());
    // The text is the user level that opens the row, not the row's own upgrade level.
    EXPECT_EQ(Text(capacity._levelUnlock_TMP), "2");
    // The free button is hidden as well, since a video does not get round the level gate.
    EXPECT_FALSE(capacity._upgrade_Rv_Btn->game_object().active_self());
    EXPECT_FALSE(capacity._upgrade_Btn->interactable());
    EXPECT_FALSE(Panel().CategoryOf(ECategory::Playable).IsVisibleRedDot);
    EXPECT_EQ(CharacterUpgradeManager::GetCharacterUpgradeMinCost(), kMax) << "nothing the level allows";
    CharacterUpgradeManager::Hide(true);
}

TEST_F(CharacterUpgradeManagerTest, TabsLightForWhatTheLevelAndMoneyAllow)
{
    // A tab on its own, outside the panel. ChangedCost takes a price and the user level that
    // unlocks it, and VisibleRedDot then compares the cheapest price kept with the money.
    CharacterUpgradeViewController::Category tab;
    tab.ChangedCost(10, 0);
    tab.ChangedCost(kMax, 1);
    tab.VisibleRedDot(1000);
    EXPECT_FALSE(tab.IsVisibleRedDot) << "unlock level 0 and a maximum price never light";
    // The user level is 3, so the price of 50 counts and the cheaper 40 behind level 9 does not.
    // 49 is therefore too little and 50 just enough.
    tab.ChangedCost(50, 3);
    tab.ChangedCost(40, 9);
    EXPECT_EQ(tab.Min_Cost, 50) << "a row above the user level is left out";
    tab.VisibleRedDot(49);
    EXPECT_FALSE(tab.IsVisibleRedDot);
    tab.VisibleRedDot(50);
    EXPECT_TRUE(tab.IsVisibleRedDot);

    // Both tabs lit: the warden's opens.
    UserStageData::Money(1000);
    CharacterUpgradeManager::Show();
    CharacterUpgradeManager::Hide(true);
    // Gives the staff tab one row at price 100 with unlock level 3, which both the 1000 and the
    // user level cover. The lists are parallel, one entry for each row.
    Panel().UpdateRedDot(ECategory::Worker, {100}, {3}, {});
    CharacterUpgradeManager::Show();
    EXPECT_TRUE(Panel().CategoryOf(ECategory::Worker).IsVisibleRedDot);
    EXPECT_TRUE(Panel().CategoryOf(ECategory::Playable).IsVisibleRedDot);
    EXPECT_EQ(Panel().CurrentCategory(), ECategory::Playable);
    CharacterUpgradeManager::Hide(true);
    // Only the staff's tab lit: it opens, scrolled to its start.
    UserStageData::Money(99);
    // Maximum prices put out the warden's dot, while the staff's 90 stays within the 99.
    Panel().UpdateRedDot(ECategory::Playable, {kMax}, {kMax}, {});
    Panel().UpdateRedDot(ECategory::Worker, {90}, {3}, {});
    // Calls the panel directly with made-up rows: the first two are the warden's at the top, the
    // third is a staff row at 90. Through the manager, 99 would cover his real prices of 60 and 80
    // and light his tab again.
    Panel().Show(3, {kMax, kMax, 3}, 99, {5, 5, 1}, {5, 5, 4}, {kMax, kMax, 90}, false);
    EXPECT_EQ(Panel().CurrentCategory(), ECategory::Worker);
    EXPECT_EQ(Panel().CategoryOf(ECategory::Worker).RTF_Scroll_Content->anchored_position().x,
              CharacterUpgradeViewController::WorkerResetPosision);
    CharacterUpgradeManager::Hide(true);
}

TEST_F(CharacterUpgradeManagerTest, TheFreeUpgradeIsReadyOneStepAfterItsTimeAndHiddenDuringHints)
{
    // The shipped remote defaults: on, 60000 ms.
    CharacterUpgradeManager::Release();
    // This reference is used only until the next Release below; after that the panel is fetched
    // anew through Row and Panel.
    const CharacterUpgradeViewController& panel = Panel();
    // Brackets the moment: 60.5 seconds are already past the 60000 ms and still not enough, 61.5
    // are. The timer moves in steps and needs one more after its time is up.
    run_for(60.5);
    EXPECT_FALSE(panel.Timer().IsReadyRv());
    run_for(1.0);
    EXPECT_TRUE(panel.Timer().IsReadyRv());

    // 70 buys the speed row (60) but not the capacity row (80): the speed
    // hint runs, so the capacity row's free button stays hidden.
    UserStageData::Money(70);
    CharacterUpgradeManager::Show();
    ASSERT_NE(CharacterUpgradeManager::SpeedHint(), nullptr);
    EXPECT_FALSE(Row(CharacterUpgradeViewController::CapViewIndex)._upgrade_Rv_Btn->game_object().active_self());
    CharacterUpgradeManager::Hide(true);
    // Without hints it shows on the row the money does not reach.
    Zuzeze::Data::UserData::OnBoard::IsFirstCharacterSpeedUpgrade(false);
    Zuzeze::Data::UserData::OnBoard::IsFirstCharacterCapUpgrade(false);
    // A new manager also means a new timer, so the wait has to be made again from the start.
    CharacterUpgradeManager::Release();
    CharacterUpgradeManager::AddCharacter(Warden());
    run_for(62.0);
    CharacterUpgradeManager::Show();
    EXPECT_EQ(CharacterUpgradeManager::SpeedHint(), nullptr);
    // The money is still 70. The free button belongs to the capacity row at 80, which cannot be
    // paid, and stays away from the speed row at 60, which can.
    EXPECT_TRUE(Row(CharacterUpgradeViewController::CapViewIndex)._upgrade_Rv_Btn->game_object().active_self());
    EXPECT_FALSE(Row(CharacterUpgradeViewController::SpeedViewIndex)._upgrade_Rv_Btn->game_object().active_self());
    CharacterUpgradeManager::Hide(true);
}

TEST_F(CharacterUpgradeManagerTest, AWatchedVideoBuysTheRowForFreeAndRestartsTheTimer)
{
    UserStageData::Money(0);  // no row affordable, so no hint either
    // Longer than the 60-second cool-down plus its extra step, so the free button can be there
    // when the panel opens.
    run_for(62.0);
    ASSERT_TRUE(Panel().Timer().IsReadyRv());
    CharacterUpgradeManager::Show();
    CharacterUpgradeView& speed = Row(CharacterUpgradeViewController::SpeedViewIndex);
    ASSERT_TRUE(speed._upgrade_Rv_Btn->game_object().active_self());
    // The video's outcome is set before the tap, because the tap is what asks for the video.
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(true);
    tap(speed._upgrade_Rv_Btn);
    // Leaves time for the video's result to arrive, yet is far shorter than the cool-down, so a
    // timer that is ready afterwards was never restarted.
    run_for(1.5);
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Speed), 2);
    EXPECT_EQ(UserStageData::Money(), 0);
    EXPECT_FALSE(Panel().Timer().IsReadyRv()) << "the cool-down starts again";
    EXPECT_FALSE(speed._upgrade_Rv_Btn->game_object().active_self());
    CharacterUpgradeManager::Hide(true);
}

TEST_F(CharacterUpgradeManagerTest, TheStaffRowsFollowTheStagesFacilityOrder)
{
    const CharacterUpgradeViewController& panel = Panel();
    std::vector<ECharacterType> shown;
    // The parent of the first staff row is the list that holds them all, and the order of its
    // children is the order on the screen.
    engine::GameObject* list = panel.Row(2)->game_object().parent();
    for (int i = 0; i < list->child_count(); ++i) {
        // Children without the row component are skipped, so other objects in the list do not
        // disturb the comparison.
        if (auto* row = list->child(i).get<CharacterUpgradeView>()) shown.push_back(row->_viewType);
    }
    // The jailers lead whatever the sheet says. Each other type follows at its first mention, so
    // an order of A, Jailer, B, A would give Jailer, A, B.
    std::vector<ECharacterType> expected{ECharacterType::Jailer};
    for (const auto& order : Kavendro::Statics::FacilityData::GetOrders()) {
        const auto type = static_cast<ECharacterType>(order.ChrarterType);
        if (type != ECharacterType::Jailer &&
            std::find(expected.begin(), expected.end(), type) == expected.end()) {
            expected.push_back(type);
        }
    }
    EXPECT_EQ(shown, expected);
    // Comparing the two lists alone would also pass if both were short; the fixed number catches
    // that.
    EXPECT_EQ(shown.size(), 6u) << "every staff row is placed";
}

}  // namespace
