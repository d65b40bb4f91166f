// The prison's count against its capacity and the world's no-free-bed icon;
// the saved VIPs placed into stage 1's world when it is built again: the
// warden's train for 999999 with its piles as single coins and its purse as
// saved, ids of no platform dropped, other stages' entries kept; and the
// count of a restored train less the VIP already placed in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/PrisonerData.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/VipPrisonerSave.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/World.h"

namespace {

using Zuzeze::Data::VipPrisonerSave;
using Zuzeze::Prisoner::PrisonerManager;
using Zuzeze::Prisoner::PrisonerVip;
using Inner = Zuzeze::Data::SaveData_WorldInners::WorldInnerData;

class PrisonerManagerTest : public scenario::StageOneScenario {
protected:
    [[nodiscard]] static bool IconShown()
    {
        const engine::Handle<Zuzeze::World> w = Zuzeze::WorldManager::Instance().GetWorld();
        return w && w->OBJ_SeatIcon() && w->OBJ_SeatIcon()->active_self();
    }
};

TEST_F(PrisonerManagerTest, TheCapacityDrivesTheNoFreeBedIconAndANewStageClearsBoth)
{
    // A fresh stage has no cell: no place at all.
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 0);
    PrisonerManager::MaxPrisonerCount(2);
    EXPECT_FALSE(IconShown()) << "room for two";
    PrisonerManager::ChangedCurrentPrisonerCount(1);
    PrisonerManager::ChangedCurrentPrisonerCount(1);
    EXPECT_EQ(Zuzeze::Data::Prisoner::PrisonerData::Record()->Count, 2) << "the count goes into the prison record";
    EXPECT_TRUE(PrisonerManager::IsMaximumPrisoner());
    EXPECT_TRUE(IconShown()) << "full: the icon shows";
    PrisonerManager::MaxPrisonerCount(5);
    EXPECT_FALSE(IconShown()) << "a new cell's places hide it";
    PrisonerManager::MaxPrisonerCount(-4);
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 0) << "never below 0";
    PrisonerManager::ClearPrisoenrCount();
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), 0);
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 0);
}

TEST_F(PrisonerManagerTest, SavedVipsComeBackIntoTheWardensTrainUnknownPlatformsAreDroppedOtherStagesKept)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    std::vector<VipPrisonerSave::Entry> entries(3);
    entries[0].Condition = 3;
    entries[0].Id = VipPrisonerSave::FOLLOW_ID;
    entries[0].Money = 37;
    entries[0].piles = {{0, {1.0f, 1.7f, 2.0f}}, {12, {3.0f, 0.0f, 4.0f}}};
    entries[0].Stage = 1;
    entries[1].Id = 4242;  // no platform of stage 1
    entries[1].Stage = 1;
    entries[2].Id = 2000301;
    entries[2].Stage = 2;
    ASSERT_TRUE(VipPrisonerSave::Save(entries));

    // Half a second after the start, the opening still at its dialog: the
    // following VIP has dropped only its first coins.
    keep_opening = true;
    restart();  // a kill: the files above are what the next start reads
    ASSERT_TRUE(game_started());
    run_for(0.5);

    const auto vips = PrisonerManager::VipPrisoners();
    ASSERT_EQ(vips.size(), 1u) << "the unknown platform's VIP is dropped, the other stage's not placed";
    auto* vip = dynamic_cast<PrisonerVip*>(vips[0].get());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->_platformId, VipPrisonerSave::FOLLOW_ID);
    EXPECT_EQ(Warden()->FollowingSystem().CurrentCount(), 1) << "the VIP follows the warden";
    // Following, it goes on dropping single coins out of the saved purse.
    const auto& piles = vip->AcquireableMoneys();
    ASSERT_GE(piles.size(), 2u);
    EXPECT_EQ(vip->Money() + static_cast<int>(piles.size()) - 2, 37) << "the saved purse, less the new drops";
    for (const auto& pile : piles) EXPECT_EQ(pile.amount, 1) << "single coins";
    EXPECT_EQ(piles[0].index, 0);
    EXPECT_EQ(piles[1].index, 12);
    EXPECT_FLOAT_EQ(piles[0].pos.y, VipPrisonerSave::PILE_HEIGHT) << "saved at 1.7, back on the floor";

    PrisonerManager::SaveVipPrisoner();
    const auto again = VipPrisonerSave::Load();
    ASSERT_EQ(again.size(), 2u) << "the placed VIP once, the other stage's entry kept";
    EXPECT_EQ(again[0].Id, VipPrisonerSave::FOLLOW_ID);
    EXPECT_EQ(again[0].piles.size(), piles.size());
    EXPECT_EQ(again[1].Stage, 2);
    EXPECT_EQ(again[1].Id, 2000301);
}

TEST_F(PrisonerManagerTest, ARestoredRecordLosesOnePrisonerPerVipAlreadyPlacedThere)
{
    struct Case {
        const char* name;
        Inner::Prisoners saved;
        Inner::Prisoners expected;
    };
    const std::vector<Case> cases = {
        {"TheVipsOwnConditionFirst", {{0, 2}, {3, 2}}, {{0, 2}, {3, 1}}},
        {"ElseTheLowestKey", {{4, 1}, {1, 2}}, {{4, 1}, {1, 1}}},
        {"NothingLeftToTake", {}, {}},
    };
    Buy(kCounter, 3);
    std::vector<VipPrisonerSave::Entry> entries(1);
    entries[0].Condition = 3;
    entries[0].Id = VipPrisonerSave::FOLLOW_ID;
    entries[0].Stage = 1;
    ASSERT_TRUE(VipPrisonerSave::Save(entries));
    restart();
    ASSERT_TRUE(game_started());
    ASSERT_EQ(PrisonerManager::VipPrisoners().size(), 1u);
    for (const Case& c : cases) {
        const Inner out = PrisonerManager::WithoutPlacedVips(VipPrisonerSave::FOLLOW_ID, Inner(0, c.saved, 0, 0, 0));
        std::string got;
        for (const auto& [k, v] : out.DicPrisoners()) got += std::to_string(k) + ":" + std::to_string(v) + " ";
        std::string want;
        for (const auto& [k, v] : c.expected) want += std::to_string(k) + ":" + std::to_string(v) + " ";
        EXPECT_EQ(got, want) << c.name;
        const Inner other = PrisonerManager::WithoutPlacedVips(kFirstCell, Inner(0, c.saved, 0, 0, 0));
        EXPECT_EQ(other.DicPrisoners().size(), c.saved.size()) << c.name << ": no VIP placed in that cell";
    }
}

}  // namespace
