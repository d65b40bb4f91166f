// Bills on the floor: the cell drop table with its integer division, the
// single bill, the trigger that waits for the landing, the pick-up with its
// flight of 0.15, 0.30 or 0.45 s (each once in every three), and the
// restored bill, which shows the same model a dropped one does and never
// reaches past the models the template has.

#include "game/world/currency/AcquireableMoney.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/world/BoxCollider.h"
#include "framework/pool/PoolManager.h"
#include "game/world/PurchaseLoopTest.h"
#include "game/world/currency/CurrencyHelper.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Currency::AcquireableMoney;
using Zuzeze::Data::UserStageData;
using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;

constexpr Vector3 kAway{-10.0f, 0.0f, 0.0f};
constexpr Vector3 kFloor{10.0f, 0.0f, 0.0f};

class AcquireableMoneyTest : public purchasetest::PurchaseLoopTest {
protected:
    AcquireableMoneyTest() { config.frame_dt = 0.005; }

    void SetUp() override
    {
        PurchaseLoopTest::SetUp();
        PlayStage(1);
        Warden(kAway);
    }

    /// The bills out of the pool now, as (model, amount), sorted.
    static std::vector<std::pair<int, int>> BillsOut()
    {
        std::vector<std::pair<int, int>> out;
        for (AcquireableMoney* bill : PoolManager::Root()->get_all_in_children<AcquireableMoney>(false)) {
            out.emplace_back(bill->ShownModel(), bill->Value());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    /// The bills out of the pool now.
    static std::vector<Handle<AcquireableMoney>> Bills()
    {
        std::vector<Handle<AcquireableMoney>> out;
        for (AcquireableMoney* bill : PoolManager::Root()->get_all_in_children<AcquireableMoney>(false)) {
            out.push_back(bill->self<AcquireableMoney>());
        }
        return out;
    }
};

struct DropCase {
    const char* name;
    int level;
    int index;
    int amount;
    std::vector<std::pair<int, int>> bills;  ///< (model, amount), sorted
};

class DropTable : public AcquireableMoneyTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTable, ACellDropsItsBillsByLevelAndVariant)
{
    const DropCase& c = GetParam();
    int picked = 0;
    AcquireableMoney::DropCurrency(c.index, kFloor + Vector3{0.0f, 2.0f, 0.0f}, kFloor, c.level, c.amount,
                                   [&picked] { ++picked; });
    EXPECT_EQ(BillsOut(), c.bills);
    for (const auto& bill : Bills()) {
        EXPECT_FALSE(bill->_colliderBox->enabled()) << "no pick-up in the air";
    }
    run_for(0.6);
    for (const auto& bill : Bills()) {
        EXPECT_TRUE(bill->_colliderBox->enabled()) << "landed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DropTable,
    ::testing::Values(DropCase{"Level3Variant3SplitsTwoThirdsAndAThird", 3, 3, 10, {{2, 3}, {3, 6}}},
                      DropCase{"Level3OtherVariantOneBill", 3, 1, 10, {{3, 10}}},
                      DropCase{"Level2Variant3Halves", 2, 3, 11, {{2, 5}, {2, 5}}},
                      DropCase{"Level2OtherVariantOneBill", 2, 2, 11, {{2, 11}}},
                      DropCase{"Level1OneBillOfModel2", 1, 3, 7, {{2, 7}}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(AcquireableMoneyTest, ThreePickUpsFlyFor015030And045SecondsInSomeOrder)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Handle<AcquireableMoney>> bills;
        for (int k = 0; k < 3; ++k) {
            bills.push_back(AcquireableMoney::DropCurrency(kFloor, kFloor + Vector3{static_cast<float>(k) * 3.0f, 0.0f, 0.0f},
                                                           5, {}));
            ASSERT_TRUE(bills.back());
        }
        run_for(0.6);
        const int before = UserStageData::Money();
        std::set<int> durations;
        for (const auto& bill : bills) {
            bill->PickUpMoney(Zuzeze::Playable::PlayableCharacter::Instance()->game_object_handle());
            // The first 0.35 s rise over the bill, then the flight itself.
            run_for(0.35);
            int frames = 0;
            while (bill->game_object().active_in_hierarchy() && frames < 400) {
                step();
                ++frames;
            }
            durations.insert(static_cast<int>(std::lround(frames * 0.005 / 0.15)));
        }
        EXPECT_EQ(durations, (std::set<int>{1, 2, 3})) << "each of 0.15, 0.30 and 0.45 s once";
        EXPECT_EQ(UserStageData::Money(), before + 15);
    }
}

TEST_F(AcquireableMoneyTest, ARestoredBillShowsTheModelADroppedOneDoesAndNeverReachesPastTheModels)
{
    const Handle<engine::GameObject> obj = PoolManager::SpawnObject(EPool::AcquireableMoney, kFloor);
    ASSERT_TRUE(obj);
    const Handle<AcquireableMoney> bill = obj->get_handle<AcquireableMoney>();
    bill->LoadMoney(kFloor, 3, {});
    EXPECT_EQ(bill->ShownModel(), 2) << "stage 1: model 2, the look a cell drops";
    EXPECT_TRUE(bill->_colliderBox->enabled()) << "a restored bill lies ready";

    // A template with a single model: any model number shows that one.
    while (bill->_mesh_models.size() > 1) {
        bill->_mesh_models.pop_back();
    }
    bill->LoadMoney(kFloor, 30, {});
    EXPECT_EQ(bill->ShownModel(), 1);
    bill->Drop(kFloor, 3, 30, {}, false);
    EXPECT_EQ(bill->ShownModel(), 1);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "has no model"), 2);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

}  // namespace
