// The shipped stage 1's platforms: the status table and the level gate (far
// and near locks, finished top levels kept, other rejected records
// repaired), a building built twice or restored once, the purchase
// handlers in their order, the free offers in theirs, and the world
// manager's room query for a group without a platform.

#include "game/world/platform/BuildingPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/progression/PrograssSubscriber.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::WorldManager;
using Zuzeze::Building::BuildingPlatform;
using STATUS = Zuzeze::Data::PurchaseStatus::STATUS;

constexpr int kCounter = 1000101;
constexpr int kFirstCell = 1000301;  // levels 1 and 2 on stage 1

class BuildingPlatformTest : public testsupport::GameTest {
protected:
    // Starts the game before each test body. A derived fixture that has to change remote values
    // must do so in its constructor, which runs before SetUp.
    void SetUp() override { rt(); }

    static BuildingPlatform& Platform(int id)
    {
        BuildingPlatform* platform = WorldManager::Instance().GetPlatform(id);
        EXPECT_NE(platform, nullptr) << id;
        return *platform;
    }

    // A platform with no place object counts as not shown, and the first check keeps the second
    // from being reached through an empty handle.
    static bool PlaceShown(const BuildingPlatform& platform)
    {
        return platform.TR_PurchasePlace() && platform.TR_PurchasePlace()->active_self();
    }
};

TEST_F(BuildingPlatformTest, TheStatusTableShowsPlaceAndBuilding)
{
    struct Case {
        STATUS status;
        bool building;
        bool place;
    };
    // The cell's lock is at level 1, whose gate shows the place for
    // OpenedPurchase only; a next level for sale waits for its own lock.
    for (const Case c : {Case{STATUS::OpenedPurchase, false, true}, Case{STATUS::OpenedBoth, true, false},
                         Case{STATUS::OpenedPlatform, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        BuildingPlatform& cell = Platform(kFirstCell);
        cell.SetNewPurchaseStatus(c.status);
        // Setting the status and showing it are separate steps: ApplyStatus works from the status
        // already set, so it has to come second.
        cell.ApplyStatus();
        EXPECT_TRUE(cell.game_object().active_self());
        EXPECT_EQ(cell.TR_Building()->active_self(), c.building);
        EXPECT_EQ(PlaceShown(cell), c.place);
    }
}

// levelsAbove is counted from the user's current level, so the cases do not depend on the level a
// fresh game starts at.
struct GateCase {
    const char* name;
    int levelsAbove;
    bool registered;
};

class GateTable : public BuildingPlatformTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTable, APlaceForSaleBehindALockAboveTheUserIsHiddenAndWaits)
{
    const GateCase& c = GetParam();
    BuildingPlatform& cell = Platform(kFirstCell);
    const int level = Zuzeze::Data::UserStageData::Level();
    // The lock level goes in before ApplyStatus, which is where the gate compares it with the
    // user's level.
    cell.SetSubscriberLevel(level + c.levelsAbove, false);
    cell.SetNewPurchaseStatus(STATUS::OpenedPurchase);
    cell.ApplyStatus();
    ASSERT_NE(cell.Subscriber(), nullptr);
    EXPECT_FALSE(PlaceShown(cell)) << "hidden until the level";
    EXPECT_EQ(cell.Subscriber()->IsRegistered(), c.registered);
    // A lock this far up hides its sign as well as its place. It stays registered all the same, so
    // it still hears of level changes.
    if (c.levelsAbove >= BuildingPlatform::HIDDEN_LOCK_DISTANCE) {
        EXPECT_FALSE(cell.Subscriber()->IsSignShown()) << "too far to show the lock";
    }
    // The gate hides the place without touching the status, so the cell is still for sale once the
    // level is reached.
    EXPECT_EQ(cell.GetPlatformStatus(), STATUS::OpenedPurchase);
}

INSTANTIATE_TEST_SUITE_P(Locks, GateTable,
                         ::testing::Values(GateCase{"SevenLevelsAbove", 7, true}, GateCase{"ThreeLevelsAbove", 3, true}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(BuildingPlatformTest, ARecordWithoutANextLevelKeepsAFinishedTopLevelAndRepairsTheRest)
{
    struct Case {
        int id;
        int level;
        int index;
        int levelAfter;
        int indexAfter;
    };
    // The first two records name a finished top level and stay as they are. In the other two,
    // levels 4 and 7 both come back as 3, while their indices 1 and 3 are kept.
    for (const Case c : {Case{kFirstCell, 2, 2, 2, 2}, Case{kCounter, 1, 1, 1, 1}, Case{kCounter, 4, 1, 3, 1},
                         Case{kFirstCell, 7, 3, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.id) + " at level " + std::to_string(c.level));
        BuildingPlatform& platform = Platform(c.id);
        platform.BuildingData()->SetLevel(c.level);
        platform.BuildingData()->SetIndexOfLevel(c.index);
        // OpenedBoth says that a next level is for sale. None of these records has one, so each
        // must end as OpenedPlatform with no place shown.
        platform.SetNewPurchaseStatus(STATUS::OpenedBoth);
        platform.ApplyStatus();
        EXPECT_EQ(platform.GetPlatformLevel(), c.levelAfter);
        EXPECT_EQ(platform.GetPlatformIndexOfLevel(), c.indexAfter);
        EXPECT_EQ(platform.GetPlatformStatus(), STATUS::OpenedPlatform);
        EXPECT_FALSE(PlaceShown(platform));
        // A second status change keeps what the first left.
        platform.ApplyStatus();
        // A repair that worked relative to the current level would show here, by taking 4 to 3 and
        // then to 2.
        EXPECT_EQ(platform.GetPlatformLevel(), c.levelAfter);
    }
}

TEST_F(BuildingPlatformTest, ThePurchaseRunsTheHandlersInOrderAndBuildsOnce)
{
    BuildingPlatform& counter = Platform(kCounter);
    Zuzeze::Purchase::PurchasePlaceBase* place = counter.PurchasePlace();
    ASSERT_NE(place, nullptr);
    std::vector<std::string> seen;
    // Added after the platform's own handlers, so it runs behind them. It reads the state at the
    // moment of the call, and its one string shows which of them had already run.
    place->PurchaseEvent().add([&] {
        seen.push_back(std::string("last: built ") + (counter.TR_Building()->active_self() ? "yes" : "no") +
                       ", bought " + (counter.IsPurchase() ? "yes" : "no") + ", sent " +
                       std::to_string(CallJournal::Count("AnalyticsHelper.SendPurchaseObject")));
    });
    // Empties the journal, so the counts below cover this purchase and nothing from the game's
    // start.
    CallJournal::Clear();
    place->PurchaseEvent().invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"last: built yes, bought yes, sent 1"}))
        << "building, completion and analytics all ran before a handler added later";
    EXPECT_EQ(CallJournal::Count("PlayablePrograssController.AddEXP"), 1);
    ASSERT_TRUE(counter.Building()->IsInit());
    // The parts grow over time after a purchase. Only once they are grown does a second build that
    // starts them small again make a visible difference.
    run_for(0.5);  // the parts have grown
    const auto& parts = counter.Building()->_activeChild;
    ASSERT_FALSE(parts.empty());
    const engine::Vector3 grown = parts.front()->transform().local_scale();
    counter.InitBuilding();
    // Compared without a step in between, so a reset of the scale could not grow back unnoticed.
    EXPECT_EQ(parts.front()->transform().local_scale(), grown) << "a second build does not shrink and regrow";

    // A restore of a built building raises the surface rebuild once, and only once.
    BuildingPlatform& cell = Platform(kFirstCell);
    int rebuilds = 0;
    // Added before the first ApplyStatus, since that call is the one that restores the building
    // and raises the event.
    cell.Building()->EventUpdateNavMesh().add([&rebuilds] { ++rebuilds; });
    cell.SetNewPurchaseStatus(STATUS::OpenedPlatform);
    cell.ApplyStatus();
    cell.ApplyStatus();
    EXPECT_EQ(rebuilds, 1);
    // No time has passed since the restore, so full scale here means that the growth played after
    // a purchase is skipped.
    EXPECT_EQ(cell.Building()->_activeChild.front()->transform().local_scale(), engine::Vector3::one())
        << "restored at full scale";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

TEST_F(BuildingPlatformTest, AGroupWhoseObjectHasNoPlatformIsNoOpenedRoom)
{
    // Three ids that lead to no platform: a negative one, zero, and a large one. Each has to
    // answer false without an exception.
    EXPECT_FALSE(WorldManager::Instance().IsOpenedRoom(-1));
    EXPECT_FALSE(WorldManager::Instance().IsOpenedRoom(0));
    EXPECT_FALSE(WorldManager::Instance().IsOpenedRoom(987654));
    // A lower bound: the three queries must leave at least two warnings, and further warnings do
    // not fail the test.
    EXPECT_GE(log().count(engine::LogType::Warning), 2u);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

class FreeOfferTest : public BuildingPlatformTest {
protected:
    // Both offers are on and name the same trigger group, so a single purchase sets off the two
    // together and their order can be seen. The constructor runs before SetUp starts the game, so
    // the values are there in time.
    FreeOfferTest()
    {
        set_remote_default("IS_ON_FREE_RV_C", "true");
        set_remote_default("FREE_RV_C_TRG_GID", "1000001");
        set_remote_default("IS_ON_FREE_RV_V", "true");
        set_remote_default("FREE_RV_V_TRG_GID", "1000001");
    }
};

TEST_F(FreeOfferTest, OnePurchaseReachingTwoTriggerGroupsOffersTheVehicleBeforeTheCapacity)
{
    // Popups journalled while the game started must not be mixed with those of the purchase.
    CallJournal::Clear();
    Platform(kCounter).PurchasePlace()->PurchaseEvent().invoke();
    std::vector<std::string> popups;
    // The journal keeps its entries in the order of the calls, so the collected arguments show
    // which popup came first.
    for (const CallJournal::Entry& e : CallJournal::Entries()) {
        if (e.call == "RVPlatformManager.ShowPopup") {
            popups.push_back(e.args);
        }
    }
    // Comparing the whole list checks the order, 300 for the vehicle before 900 for the capacity,
    // and also fails on a missing, repeated or third popup.
    EXPECT_EQ(popups, (std::vector<std::string>{"300", "900"}));
}

}  // namespace
