// Stage 1 from a fresh install, played with the thumb on the joystick: the
// warden walks through the bills dropped in front of it, stands on the
// counter's place until it is paid, and the counter appears, its car loop
// starts, the cell it opens shows its place and the camera tours to it. The
// warden pays part of the cell, and after a graceful restart a new runtime
// on the same data folder rebuilds the same stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/save/SaveDataManager.h"
#include "data/save/SaveData_World.h"
#include "data/save/SimpleSaveData_Building.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "support/game/GameTest.h"
#include "support/game/WalkWarden.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using Zuzeze::WorldManager;
using Zuzeze::Building::BuildingPlatform;
using Zuzeze::Data::UserStageData;
using Zuzeze::Playable::PlayableCharacter;
using STATUS = Zuzeze::Data::PurchaseStatus::STATUS;

constexpr int kCounter = 1000101;
constexpr int kFirstCell = 1000301;
constexpr int kBill = 20;
constexpr int kBills = 3;
constexpr int kCounterPrice = 40;

class PurchaseScenarioTest : public testsupport::GameTest {
protected:
    // Level 1 already paid: the first level's money would buy the whole
    // loop below without the bills.
    PurchaseScenarioTest()
    {
        stage = 1;
        user_level = 1;
    }

    void SetUp() override
    {
        rt();
        ASSERT_TRUE(PlayableCharacter::Instance());
        // The camera comes over to the warden while the player looks.
        run_for(8.0);
    }

    [[nodiscard]] static Handle<PlayableCharacter> Warden() { return PlayableCharacter::Instance(); }

    [[nodiscard]] static BuildingPlatform* Platform(int id) { return WorldManager::Instance().GetPlatform(id); }

    [[nodiscard]] static Vector3 PlaceOf(int id)
    {
        BuildingPlatform* platform = Platform(id);
        EXPECT_NE(platform, nullptr) << id;
        return platform != nullptr ? platform->TR_PurchasePlace()->transform().position() : Vector3{};
    }

    void WalkTo(Vector3 target, double seconds = 30.0) { testsupport::WalkWardenTo(finger, target, seconds); }

    /// Frames until the place of `id` has taken `paid`, standing still.
    bool StandUntilPaid(int id, int paid, double seconds = 10.0)
    {
        return engine::runtime().run_until(
            [id, paid] {
                const BuildingPlatform* platform = Platform(id);
                return platform != nullptr && platform->BuildingData()->PurchaseStatus().PaymentCost() >= paid;
            },
            static_cast<int>(seconds * 60.0));
    }
};

TEST_F(PurchaseScenarioTest, TheFirstPurchaseLoopOfAFreshStageOneSurvivesAGracefulRestart)
{
    ASSERT_EQ(UserStageData::Money(), 0) << "a fresh stage starts without money";
    BuildingPlatform* counter = Platform(kCounter);
    BuildingPlatform* cell = Platform(kFirstCell);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(counter->GetPlatformStatus(), STATUS::OpenedPurchase) << "the counter is for sale from the start";
    EXPECT_TRUE(counter->TR_PurchasePlace()->active_in_hierarchy());
    EXPECT_FALSE(cell->game_object().active_in_hierarchy()) << "the cell waits for the counter";
    const int exp = UserStageData::EXP();

    // Bills dropped on the way to the counter, as a prisoner leaves them.
    const Vector3 start = Warden()->transform().position();
    const Vector3 counterPlace = PlaceOf(kCounter);
    const Vector3 way = (counterPlace - start).normalized();
    std::vector<Handle<Zuzeze::Currency::AcquireableMoney>> bills;
    for (int k = 1; k <= kBills; ++k) {
        const Vector3 at = start + way * (1.5f * static_cast<float>(k));
        bills.push_back(Zuzeze::Currency::AcquireableMoney::DropCurrency(at + Vector3{0.0f, 1.0f, 0.0f}, at, kBill, {}));
        ASSERT_TRUE(bills.back());
    }
    run_for(1.0);  // they land

    // Onto the counter's place through the bills, then stand until it is paid.
    WalkTo(counterPlace);
    ASSERT_TRUE(engine::runtime().run_until([counter] { return counter->IsPurchase(); }, 600))
        << "the counter is paid while the warden stands on it";
    for (const auto& bill : bills) {
        EXPECT_FALSE(bill && bill->game_object().active_in_hierarchy()) << "every bill was picked up";
    }
    EXPECT_EQ(UserStageData::Money(), kBills * kBill - kCounterPrice);

    // The counter appears and the car loop starts.
    EXPECT_EQ(counter->GetPlatformStatus(), STATUS::OpenedPlatform);
    EXPECT_TRUE(counter->TR_Building()->active_in_hierarchy());
    EXPECT_FALSE(counter->TR_PurchasePlace()->active_in_hierarchy());
    auto* desk = dynamic_cast<Zuzeze::Building::CounterPlatform*>(counter);
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(desk->IsCreateCounter);
    step();
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("PrisonerSpawner.Init"), 1) << "the car loop starts";
    EXPECT_EQ(UserStageData::EXP(), exp + 5) << "the counter's experience";

    // The cell that waits for the counter opens its place.
    EXPECT_EQ(cell->GetPlatformStatus(), STATUS::OpenedPurchase);
    EXPECT_TRUE(cell->game_object().active_in_hierarchy());
    EXPECT_TRUE(cell->TR_PurchasePlace()->active_in_hierarchy());
    EXPECT_EQ(cell->PurchasePlace()->TotalResource(), 45);

    // The camera tours and ends on the cell's text.
    EXPECT_TRUE(Zuzeze::Common::Tracker::IsTacking()) << "the tour has begun";
    ASSERT_TRUE(engine::runtime().run_until(
        [] { return Zuzeze::Onboard::OnBoardManager::CurrentText() == Zuzeze::World::BUY_CELL_TEXT; }, 60 * 20));
    ASSERT_TRUE(engine::runtime().run_until([] { return !Zuzeze::Common::Tracker::IsTacking(); }, 60 * 5));

    // What is left goes into the cell.
    const int left = UserStageData::Money();
    WalkTo(PlaceOf(kFirstCell));
    ASSERT_TRUE(StandUntilPaid(kFirstCell, left));
    run_for(0.5);
    EXPECT_EQ(UserStageData::Money(), 0);
    EXPECT_EQ(cell->PurchasePlace()->CurrentResource(), left);
    EXPECT_FALSE(cell->IsPurchase());
    const int lastIndex = WorldManager::Instance().UnlockSequencer()->LastCompleteSequenceIndex();
    EXPECT_EQ(lastIndex, 1);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);

    graceful_restart();
    ASSERT_TRUE(game_started());
    counter = Platform(kCounter);
    cell = Platform(kFirstCell);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(counter->IsPurchase());
    EXPECT_EQ(counter->GetPlatformStatus(), STATUS::OpenedPlatform);
    EXPECT_EQ(counter->GetPlatformLevel(), 1);
    EXPECT_TRUE(counter->TR_Building()->active_in_hierarchy());
    EXPECT_FALSE(counter->TR_PurchasePlace()->active_in_hierarchy());
    desk = dynamic_cast<Zuzeze::Building::CounterPlatform*>(counter);
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(desk->IsCreateCounter) << "restored";
    EXPECT_EQ(cell->GetPlatformStatus(), STATUS::OpenedPurchase);
    EXPECT_TRUE(cell->TR_PurchasePlace()->active_in_hierarchy());
    EXPECT_EQ(cell->PurchasePlace()->CurrentResource(), left) << "the amount paid";
    EXPECT_EQ(cell->PurchasePlace()->CountText()->text, std::to_string(45 - left));
    EXPECT_EQ(UserStageData::Money(), 0);
    EXPECT_EQ(UserStageData::EXP(), exp + 5);
    const auto* world = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_World>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->Building(), nullptr);
    EXPECT_EQ(world->Building()->GetLastSequenceIndex(), lastIndex);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
