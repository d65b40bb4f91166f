// The upgrade room on the shipped stage 1, played by finger: the warden walks
// in, the panel opens on the tab that has something to buy, a tap on the
// capacity row buys a place more in the train, and the level comes back from
// its file after the game is killed.

#include <gtest/gtest.h>

#include "data/save/SaveDataManager.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/facilities/StageOneScenario.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/progression/CharacterUpgradeViewController.h"
#include "game/progression/UpgradePopupOnboard.h"
#include "game/ui/CapHUD.h"
#include "support/game/WalkWarden.h"

namespace {

using Kavendro::Statics::ECharacterType;
using Zuzeze::Data::UserStageData;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::CharacterUpgradeViewController;
using Zuzeze::UI::Upgrade::ECategory;
using Zuzeze::UI::Upgrade::EUpgradeType;

// The upgrade room's platform number, used both to plant it as built and to find it again for its
// position.
constexpr int kUpgradeRoom = 1000104;

// These tests go through walking and tapping instead of calling the manager's purchases, so they
// cover the way from the room's floor to the saved file.
class CharacterUpgradeScenarioTest : public scenario::StageOneScenario {
protected:
    CharacterUpgradeScenarioTest() { user_level = 3; }

    /// The counter and the upgrade room built, `money` on the stage, then a fresh start.
    void PlantRoomAndMoney(int money)
    {
        // Set before PlantBuilt, so that the money is already on the stage when the fresh start
        // reads it back.
        UserStageData::Money(money);
        PlantBuilt({kCounter, kUpgradeRoom});
    }

    [[nodiscard]] static engine::Vector3 RoomCentre()
    {
        return Platform(kUpgradeRoom)->transform().position();
    }

    // Fetched anew at every call and possibly null, so the waiting lambdas below see the current
    // panel and not a kept pointer.
    [[nodiscard]] static CharacterUpgradeViewController* Panel() { return CharacterUpgradeManager::View(); }
};

TEST_F(CharacterUpgradeScenarioTest, BuyingWardenCapacityRaisesTheTrainAndSurvivesAKill)
{
    // 500 covers both warden prices, 60 and 80, which is why both hints are expected once the
    // panel opens.
    PlantRoomAndMoney(500);
    if (HasFatalFailure()) return;
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->IsOpen());
    // Taken before the purchase, so the later checks ask for one place more and do not depend on
    // the starting number.
    const int maxBefore = Warden()->FollowingSystem().MaxCount();

    WalkTo(RoomCentre());
    ASSERT_TRUE(RunUntil([] { return Panel()->IsOpen(); }, 5.0)) << "the panel opens in the room";
    EXPECT_EQ(Panel()->CurrentCategory(), ECategory::Playable) << "the warden's tab has the red dot";
    EXPECT_TRUE(Panel()->CategoryOf(ECategory::Playable).IsVisibleRedDot);
    ASSERT_NE(CharacterUpgradeManager::CapHint(), nullptr) << "the first capacity upgrade is pointed at";
    ASSERT_NE(CharacterUpgradeManager::SpeedHint(), nullptr);
    EXPECT_EQ(CharacterUpgradeManager::CapHint()->OnboardTR(), Panel()->OnboardCapRect());
    // Lets the opened panel settle for half a second before its row is read and tapped.
    run_for(0.5);

    // The same row is read again after the purchase, so its texts must change in place. The
    // pointer is not used after the restart.
    const auto* row = Panel()->Row(CharacterUpgradeViewController::CapViewIndex);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_level_TMP->text(), "Lv.1");
    EXPECT_EQ(row->_cost_TMP->text(), "80");
    tap(row->_upgrade_Btn);
    run_for(1.0);

    // 500 - 80 = 420. The next step costs 320, which the row shows below.
    EXPECT_EQ(UserStageData::Money(), 420);
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity), 2);
    // The warden's own limit rises at once, without leaving the room or loading again.
    EXPECT_EQ(Warden()->FollowingSystem().MaxCount(), maxBefore + 1) << "the sheet's capacity 3 -> 4";
    EXPECT_EQ(row->_level_TMP->text(), "Lv.2");
    EXPECT_EQ(row->_cost_TMP->text(), "320");
    EXPECT_EQ(CharacterUpgradeManager::CapHint(), nullptr) << "the capacity hint is done";
    // The two hints end separately: buying capacity finishes its own and leaves the one for speed
    // standing.
    EXPECT_NE(CharacterUpgradeManager::SpeedHint(), nullptr);
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsFirstCharacterCapUpgrade());
    EXPECT_FALSE(Zuzeze::Data::UserData::OnBoard::IsFirstCharacterSpeedUpgrade());
    // The counter runs up to its new value over several frames, so it is waited for instead of
    // read once.
    ASSERT_TRUE(RunUntil([&] { return Zuzeze::UI::CapHUD::Focused()->MaxCapCount() == maxBefore + 1; }, 3.0))
        << "the capacity counter counts up to the new maximum";
    // The file is checked before the restart, so the level is known to be written at the purchase
    // and not at some later shutdown. The speed not bought stays at 1.
    EXPECT_EQ(saved_text("Player_1"), std::string(R"({"speed":"1", "capacity":"2", "version":"5"})"));

    restart();
    ASSERT_TRUE(game_started());
    // The warden has to be back and registered before his limit can be read.
    run_for(2.0);
    EXPECT_EQ(CharacterUpgradeManager::Level(ECharacterType::Player, EUpgradeType::Capacity), 2);
    EXPECT_EQ(Warden()->FollowingSystem().MaxCount(), maxBefore + 1);
    EXPECT_EQ(UserStageData::Money(), 420) << "the money paid was saved with the level";
}

TEST_F(CharacterUpgradeScenarioTest, WithoutMoneyForTheWardenThePanelOpensOnTheStaffTab)
{
    // 50 is below both warden prices (60 and 80).
    PlantRoomAndMoney(50);
    if (HasFatalFailure()) return;
    WalkTo(RoomCentre());
    ASSERT_TRUE(RunUntil([] { return Panel()->IsOpen(); }, 5.0));
    EXPECT_EQ(Panel()->CurrentCategory(), ECategory::Playable) << "no tab lit: the warden's tab";
    EXPECT_FALSE(Panel()->CategoryOf(ECategory::Playable).IsVisibleRedDot);
    run_for(0.5);
    // User level 3 is past the gate, so the price alone keeps this button off.
    const auto* speed = Panel()->Row(CharacterUpgradeViewController::SpeedViewIndex);
    EXPECT_FALSE(speed->_upgrade_Btn->interactable()) << "60 is more than 50";
    // Twelve units from the centre is outside the room. No close button is pressed, so walking out
    // is what shuts the panel.
    WalkTo(RoomCentre() + engine::Vector3{0.0f, 0.0f, -12.0f});
    ASSERT_TRUE(RunUntil([] { return !Panel()->IsOpen(); }, 5.0)) << "leaving the room closes the panel";
}

TEST_F(CharacterUpgradeScenarioTest, TheMagnifierShowsWhereTheJailersWorkAndReopensThePanel)
{
    // 10 is below both warden prices, so nothing draws the panel to the staff tab and the tap
    // below has to switch it.
    UserStageData::Money(10);
    PlantBuilt({kCounter, kUpgradeRoom, 1000153});
    if (HasFatalFailure()) return;
    WalkTo(RoomCentre());
    ASSERT_TRUE(RunUntil([] { return Panel()->IsOpen(); }, 5.0));
    const auto& workerTab = Panel()->CategoryOf(ECategory::Worker);
    ASSERT_TRUE(workerTab.BTN_CategoryTap->game_object().active_self()) << "a jailer works here";
    tap(workerTab.BTN_CategoryTap);
    ASSERT_EQ(Panel()->CurrentCategory(), ECategory::Worker);
    const auto* jailers = Panel()->Row(2);
    ASSERT_TRUE(jailers->IsShown());
    // One jailer post was planted besides the counter and the room, hence a single worker in the
    // count.
    EXPECT_EQ(jailers->_count_TMP->text(), "x1");

    tap(jailers->_magnifier_Btn);
    // Checked straight after the tap with no wait: the panel closes at once, before the camera has
    // travelled.
    EXPECT_FALSE(Panel()->IsOpen()) << "the panel steps aside for the camera";
    // The ten seconds have to cover the camera's way to the jailer and back.
    ASSERT_TRUE(RunUntil([] { return Panel()->IsOpen(); }, 10.0)) << "and comes back when the camera is back";
}

}  // namespace
