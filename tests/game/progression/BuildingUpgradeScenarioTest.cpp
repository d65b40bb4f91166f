// A cell's second level on the shipped stage 1, played by finger: the warden
// pays the level at the cell's purchase place, the variant choice opens over
// the preview set with the first variant's room, a tap on the second panel
// previews its room, and its take button applies the variant without a
// further payment. The variant is still there after a graceful restart.

#include <gtest/gtest.h>

#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/ads/InterstitialController.h"
#include "game/facilities/StageOneScenario.h"
#include "game/progression/BuildingPreview.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "game/progression/BuildingUpgradeView.h"
#include "game/ui/UIManager.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/platform/BuildingPlatform.h"

namespace {

using engine::Vector3;
using Zuzeze::Data::UserStageData;
using Zuzeze::Interstitial::InterstitialController;
using Zuzeze::UI::Upgrade::BuildingUpgradeManager;
using Zuzeze::UI::Upgrade::BuildingUpgradeView;

/// Everything bought before the first cell's second level, in the order of
/// the stage's unlock sequence.
const std::vector<int> kBuiltBefore = {1000101, 1000301, 1000102, 1000302, 1000152, 1000500, 1000551,
                                       1000303, 1000103, 1000153, 1000400, 1000401, 1000451, 1000304,
                                       1000104, 1000151, 1000600, 1000651, 1000305};
constexpr int kSecondLevelPrice = 480;
constexpr int kSecondBill = 120;

class BuildingUpgradeScenarioTest : public scenario::StageOneScenario {
protected:
    BuildingUpgradeScenarioTest() { user_level = 5; }

    /// The save of a player who has built everything before the first cell's
    /// second level, whose purchase place the last of them opened.
    void PlantSecondLevelOpen()
    {
        for (const int id : kBuiltBefore) {
            Zuzeze::Building::BuildingPlatform* platform = Platform(id);
            ASSERT_NE(platform, nullptr) << id;
            auto* record = platform->BuildingData();
            ASSERT_NE(record, nullptr) << id;
            record->PurchaseStatus().PurchaseSuccecs();
            record->PurchaseStatus().FirstShowSuccecs();
            record->PurchaseStatus().Status(id == kFirstCell ? Zuzeze::Data::PurchaseStatus::STATUS::OpenedBoth
                                                             : Zuzeze::Data::PurchaseStatus::STATUS::OpenedPlatform);
            record->SetLevel(1);
            record->SetIndexOfLevel(1);
        }
        ASSERT_TRUE(Zuzeze::Data::SaveDataManager::SaveAll());
        graceful_restart();
        ASSERT_TRUE(game_started());
    }

    /// Lays the level's price in bills on the way and walks onto the cell's
    /// purchase place until the choice opens.
    void PaySecondLevel()
    {
        Zuzeze::Building::BuildingPlatform* cell = Platform(kFirstCell);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(RunUntil([cell] { return cell->TR_PurchasePlace()->active_in_hierarchy(); }, 10.0))
            << "the second level's place is open";
        const Vector3 start = Warden()->transform().position();
        const Vector3 place = cell->TR_PurchasePlace()->transform().position();
        const Vector3 way = Vector3{place.x - start.x, 0.0f, place.z - start.z}.normalized();
        for (int k = 1; k <= kSecondLevelPrice / kSecondBill; ++k) {
            const Vector3 at = start + way * (1.5f * static_cast<float>(k));
            ASSERT_TRUE(Zuzeze::Currency::AcquireableMoney::DropCurrency(at + Vector3{0, 1, 0}, at, kSecondBill, {}));
        }
        run_for(1.0);
        WalkTo(place, 60.0);
        ASSERT_TRUE(RunUntil([] { return BuildingUpgradeManager::IsOpen(); }, 20.0)) << "the choice opens";
    }
};

TEST_F(BuildingUpgradeScenarioTest, PayingACellsSecondLevelOpensThePreviewedChoiceAndTheTakenVariantIsKept)
{
    PlantSecondLevelOpen();
    if (HasFatalFailure()) return;
    PaySecondLevel();
    if (HasFatalFailure()) return;
    run_for(0.5);

    const engine::Handle<BuildingUpgradeView> view = BuildingUpgradeManager::View();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->game_object().active_in_hierarchy());
    EXPECT_EQ(view->_level_TMP->text(), "LEVEL 2");
    ASSERT_EQ(view->Panels().size(), 2u);
    const auto& first = view->Panels()[0];
    const auto& second = view->Panels()[1];
    EXPECT_EQ(first->_starCount_TMP->text(), "+15");
    EXPECT_EQ(first->_moneyCount_TMP->text(), "+7");
    EXPECT_EQ(second->_moneyCount_TMP->text(), "+8");
    EXPECT_TRUE(InterstitialController::IsPaused());
    Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
    ASSERT_NE(hud, nullptr);
    const auto* capacity = hud->GetMainUI(Zuzeze::UI::UIManager::EMainUIType::FollowAblity);
    ASSERT_NE(capacity, nullptr);
    ASSERT_TRUE(capacity->IMG_Icon);
    EXPECT_FALSE(capacity->IMG_Icon->enabled()) << "HUD buttons hidden";

    // The preview set shows the first variant's room, with its coins.
    const auto preview = BuildingUpgradeManager::Preview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->game_object().active_in_hierarchy());
    EXPECT_TRUE(preview->PreviewCam()->is_active_and_enabled());
    ASSERT_TRUE(first->Building());
    ASSERT_TRUE(second->Building());
    EXPECT_EQ(first->Building()->name(), "Building/Stage1/Cell_1_Lv2_1");
    EXPECT_TRUE(first->Building()->active_in_hierarchy());
    EXPECT_FALSE(second->Building()->active_in_hierarchy());
    EXPECT_EQ(view->_TMP_MoneyAmount->text(), "+7");
    EXPECT_EQ(view->MoneyQueue().size(), 5u) << "level 2, variant 1: five coins";

    tap(second->_select_Bg);
    run_for(0.2);
    EXPECT_FALSE(first->Building()->active_in_hierarchy());
    EXPECT_TRUE(second->Building()->active_in_hierarchy());
    EXPECT_EQ(view->_TMP_MoneyAmount->text(), "+8");

    const int money = UserStageData::Money();
    tap(second->_moneySelect_Btn);
    run_for(1.0);
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen());
    EXPECT_FALSE(view->game_object().active_self());
    EXPECT_FALSE(preview->game_object().active_self());
    EXPECT_FALSE(InterstitialController::IsPaused());
    EXPECT_TRUE(capacity->IMG_Icon->enabled()) << "HUD buttons back";
    EXPECT_EQ(UserStageData::Money(), money) << "the take button asks no payment";
    Zuzeze::Building::BuildingPlatform* cell = Platform(kFirstCell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->BuildingData()->Level(), 2);
    EXPECT_EQ(cell->BuildingData()->IndexOfLevel(), 2);
    ASSERT_TRUE(cell->Building());
    EXPECT_EQ(cell->Building()->game_object().name(), "Cell_1_Lv2_2(Clone)");

    graceful_restart();
    ASSERT_TRUE(game_started());
    cell = Platform(kFirstCell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->BuildingData()->Level(), 2);
    EXPECT_EQ(cell->BuildingData()->IndexOfLevel(), 2);
    ASSERT_TRUE(cell->Building());
    EXPECT_EQ(cell->Building()->game_object().name(), "Cell_1_Lv2_2(Clone)");
    EXPECT_FALSE(BuildingUpgradeManager::IsOpen());
}

}  // namespace
