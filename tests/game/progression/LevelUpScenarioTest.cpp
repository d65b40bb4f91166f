// Stage 1 from a fresh install whose level 1 needs only 3 experience: the
// warden walks through the bills dropped in front of him onto the counter's
// place, the counter's experience raises the level, the bar fills, the
// level-up popup opens over the joystick, and the player closes it for the
// level's money before walking on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/RewardView.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/platform/BuildingPlatform.h"
#include "support/game/GameTest.h"
#include "support/game/WalkWarden.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Data::UserStageData;
using Zuzeze::Progress::PlayablePrograssController;

constexpr int kCounter = 1000101;
constexpr int kBill = 20;
constexpr int kBills = 3;
constexpr int kCounterPrice = 40;
constexpr int kLevelTwoMoney = 500;

class LevelUpScenarioTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // Level 0 pays nothing, level 1 needs 3 experience, level 2 pays 500.
        std::ofstream(std::filesystem::path(content_dir()) / "text" / "statics" / "UserLevelData_1.json", std::ios::trunc)
            << "[\n  {\"id\": \"id\", \"map_id\": \"map_id\", \"user_level\": \"user_level\", \"require_exp\": "
               "\"require_exp\", \"reward_type\": \"reward_type\", \"reward_value\": \"reward_value\"},\n"
               "  {\"id\": \"101\", \"map_id\": \"1000\", \"user_level\": \"0\", \"require_exp\": \"0\", "
               "\"reward_type\": \"1\", \"reward_value\": \"0\"},\n"
               "  {\"id\": \"102\", \"map_id\": \"1000\", \"user_level\": \"1\", \"require_exp\": \"3\", "
               "\"reward_type\": \"1\", \"reward_value\": \"500\"},\n"
               "  {\"id\": \"103\", \"map_id\": \"1000\", \"user_level\": \"2\", \"require_exp\": \"1000\", "
               "\"reward_type\": \"1\", \"reward_value\": \"500\"}\n]\n";
        rt();
        run_for(8.0);  // the camera comes over to the warden
    }
};

TEST_F(LevelUpScenarioTest, ThePurchasesExperienceRaisesTheLevelAndThePlayerClosesThePopupForItsMoney)
{
    ASSERT_EQ(UserStageData::Level(), 1);
    ASSERT_EQ(UserStageData::Money(), 0);
    const auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
    Zuzeze::Building::BuildingPlatform* counter = Zuzeze::WorldManager::Instance().GetPlatform(kCounter);
    ASSERT_NE(counter, nullptr);
    const Vector3 start = warden->transform().position();
    const Vector3 place = counter->TR_PurchasePlace()->transform().position();
    const Vector3 way = (place - start).normalized();
    for (int k = 1; k <= kBills; ++k) {
        const Vector3 at = start + way * (1.5f * static_cast<float>(k));
        ASSERT_TRUE(Zuzeze::Currency::AcquireableMoney::DropCurrency(at + Vector3{0.0f, 1.0f, 0.0f}, at, kBill, {}));
    }
    run_for(1.0);

    testsupport::WalkWardenTo(finger, place);
    ASSERT_TRUE(rt().run_until([counter] { return counter->IsPurchase(); }, 600));
    EXPECT_EQ(UserStageData::Level(), 2) << "the counter's experience reaches 3";
    const auto open = [] {
        const auto* view = PlayablePrograssController::View();
        return view != nullptr && view->IsOpendRewardView();
    };
    ASSERT_TRUE(rt().run_until(open, 60 * 3)) << "the popup opens once the bar has filled";
    const int left = kBills * kBill - kCounterPrice;
    EXPECT_EQ(UserStageData::Money(), left) << "nothing is paid before the popup closes";

    testsupport::WalkWardenTo(finger, start);  // closes the popup first, as a player must
    EXPECT_FALSE(open());
    EXPECT_EQ(UserStageData::Money(), left + kLevelTwoMoney);
    EXPECT_EQ(Zuzeze::Data::UserData::PrisonStage::LeftLevel(), 2);
    EXPECT_FALSE(PlayablePrograssController::isLock());
}

}  // namespace
