/*
 * Drives the WorldData registry with fake platforms and checks which places are accepted, shown
 * and opened. A place id leads to its level-1 upgrade row, whose group_id is the id of the unlock
 * row that holds cost, level, view condition and expansion level. Init selects the stage and
 * empties the registry, so places are registered after it. Later calls work on the registered
 * entries, the platforms' purchase state and an expansion counter that Init leaves alone.
 */
#include "data/sheets/WorldData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"

using namespace Kavendro::Statics;
using Zuzeze::StaticData::IWorldPlatform;
using Zuzeze::StaticData::WorldData;
using Status = Zuzeze::Data::PurchaseStatus::STATUS;

namespace {

// Stands in for a building in the world. Its fields are public so that a test can flip purchased
// and read the status WorldData has written back through SetNewPurchaseStatus.
class FakePlatform : public IWorldPlatform {
public:
    explicit FakePlatform(Status status) : status(status)
    {
        object = engine::create_object("Platform");
        // Starts hidden, so an active object later on proves that WorldData has shown it.
        object->set_active(false);
        place = engine::create_object("PurchasePlace");
    }
    engine::Handle<engine::GameObject> PlatformObject() const override { return object; }
    engine::Handle<engine::GameObject> PurchasePlace() const override { return place; }
    bool IsPurchase() const override { return purchased; }
    Status GetPlatformStatus() const override { return status; }
    void SetNewPurchaseStatus(Status value) override { status = value; }

    Status status;
    bool purchased = false;
    engine::Handle<engine::GameObject> object;
    engine::Handle<engine::GameObject> place;
};

class WorldDataTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        DataBase::Parse<MapData>(R"([{"id":"id"},
            {"id":1,"stage_group":1000,"object_data_group":1000,"character_upgrade_data_group":1100},
            {"id":2,"stage_group":2000,"object_data_group":2000,"character_upgrade_data_group":2100}])");
        // Places 101..105 at level 1 with groups 11..15; 101 also has a level-2 group.
        DataBase::Parse<UpgradeData>(R"([{"id":"id"},
            {"id":1,"object_id":101,"level_of_group":1,"group_id":11},
            {"id":2,"object_id":102,"level_of_group":1,"group_id":12},
            {"id":3,"object_id":103,"level_of_group":1,"group_id":13},
            {"id":4,"object_id":104,"level_of_group":1,"group_id":14},
            {"id":5,"object_id":101,"level_of_group":2,"group_id":16},
            {"id":6,"object_id":106,"level_of_group":2,"group_id":17}])");
        // Row ids here are the upgrade rows' group ids: place 101 leads to group 11 and cost 50. A
        // view_condition names another place, with 0 for none. Place 105 has no upgrade row and
        // 106 only one at level 2, so neither reaches an unlock row.
        DataBase::Parse<UnlockSeqData>(R"([{"id":"id"},
            {"id":11,"map_id":1000,"unlock_cost":50,"unlock_level":1,"view_condition":0,"expand_level":1},
            {"id":12,"map_id":1000,"unlock_cost":80,"unlock_level":5,"view_condition":101,"expand_level":1},
            {"id":13,"map_id":1000,"unlock_cost":90,"unlock_level":0},
            {"id":14,"map_id":1000,"unlock_cost":120,"unlock_level":2,"view_condition":101,"expand_level":3},
            {"id":16,"map_id":1000,"unlock_cost":999,"unlock_level":9},
            {"id":17,"map_id":1000,"unlock_cost":5,"unlock_level":1}])");
    }

    // Registers a new fake and checks the result of AddObjectPairId against expected. The test
    // keeps a pointer to the same object WorldData was given, so it can watch status and
    // visibility change.
    std::shared_ptr<FakePlatform> Register(int id, Status status, bool expected = true)
    {
        auto platform = std::make_shared<FakePlatform>(status);
        EXPECT_EQ(WorldData::AddObjectPairId(id, platform), expected) << id;
        return platform;
    }
};

TEST_F(WorldDataTest, InitTakesTheStageGroupsAndEmptiesTheRegistry)
{
    // These starting values can be seen only before the first Init.
    EXPECT_EQ(WorldData::Stage(), 0);
    EXPECT_EQ(WorldData::WorldExpandLevel(), 1);
    WorldData::Init(2);
    EXPECT_EQ(WorldData::Stage(), 2);
    EXPECT_EQ(WorldData::ObjectDataGroup(), 2000);
    EXPECT_EQ(WorldData::UpgradeDataGroup(), 2100);

    Register(101, Status::NotOpen);
    WorldData::ExpandWorld();
    // Stage 7 has no map row, so stage and groups stay as they were, but the registry is emptied
    // all the same. The counter went from 1 to 2 in ExpandWorld just above.
    WorldData::Init(7);
    EXPECT_EQ(WorldData::Stage(), 2) << "no row: the earlier values stay";
    EXPECT_EQ(WorldData::ObjectDataGroup(), 2000);
    EXPECT_TRUE(WorldData::RegisteredIds().empty());
    EXPECT_EQ(WorldData::WorldExpandLevel(), 2) << "the expansion counter survives Init";
}

TEST_F(WorldDataTest, RegistrationThroughTheLevelOneUnlockRow)
{
    WorldData::Init(1);
    const auto counter = Register(101, Status::NotOpen);
    EXPECT_EQ(counter->status, Status::OpenedPurchase) << "visible from the start";
    EXPECT_TRUE(counter->object->active_self());

    const auto both = Register(105, Status::OpenedBoth, false);
    EXPECT_TRUE(logged("시트에 등록된 105 가 없습니다."));

    // Its view condition, 101, is registered by now but not purchased, and that isn't enough to
    // show it.
    const auto hidden = Register(102, Status::NotOpen);
    EXPECT_EQ(hidden->status, Status::NotOpen) << "waits for its view condition";
    EXPECT_FALSE(hidden->object->active_self());

    // Counted beforehand, because the earlier steps may already have logged warnings.
    const std::size_t warnings = rt().log().count(engine::LogType::Warning);
    Register(103, Status::NotOpen, false);
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), warnings) << "unlock level 0: left out silently";
    EXPECT_EQ(WorldData::GetBuildingData(103), nullptr);
    EXPECT_TRUE(logged("등록된 103 가 없습니다"));

    Register(101, Status::NotOpen, false);
    EXPECT_TRUE(logged("중복되는 ID 값이 존재합니다 101"));
    EXPECT_EQ(WorldData::GetBuildingData(101)->Building, counter) << "the first entry stays";
    EXPECT_EQ(WorldData::GetBuildingData(101)->UnlockCost, 50);
    EXPECT_EQ(WorldData::GetBuildingData(102)->UnlockLevel, 5);
    // Refused ids leave no trace: 103 and 105 are absent, and 101 is listed once.
    EXPECT_EQ(WorldData::RegisteredIds(), (std::vector<int>{101, 102}));

    Register(106, Status::NotOpen, false);  // only a level-2 row: no level-1 group
}

TEST_F(WorldDataTest, OpenedBothKeepsItsStatusAndIsShown)
{
    WorldData::Init(1);
    const auto platform = Register(101, Status::OpenedBoth);
    EXPECT_EQ(platform->status, Status::OpenedBoth);
    EXPECT_TRUE(platform->object->active_self());
}

TEST_F(WorldDataTest, NextLevelCostOnlyForTheNextUserLevel)
{
    WorldData::Init(1);
    Register(101, Status::NotOpen);
    Register(102, Status::NotOpen);
    Register(104, Status::NotOpen);
    // The cost is given only if unlock_level equals the passed level plus one: 4 + 1 matches 102's
    // level 5 and gives 80, while 101 at level 1 gives 0. For 104, 1 + 1 matches level 2 and gives
    // 120.
    EXPECT_EQ(WorldData::GetNextLevelBuildingCost(102, 4), 80);
    EXPECT_EQ(WorldData::GetNextLevelBuildingCost(101, 4), 0);
    EXPECT_EQ(WorldData::GetNextLevelBuildingCost(104, 1), 120);
    EXPECT_EQ(WorldData::GetNextLevelBuildingCost(999, 4), 0);
    EXPECT_TRUE(logged("등록된 999 가 없습니다"));
}

TEST_F(WorldDataTest, ExpansionAndGuideHelpers)
{
    DataBase::Parse<ObjectGuideData>(R"([{"id":"id"},
        {"id":1,"open_object":101,"next_object_camera":102,"enabled_arrow_onboard":"true"}])");
    WorldData::Init(1);
    const auto counter = Register(101, Status::NotOpen);
    const auto desk = Register(102, Status::NotOpen);
    const auto annex = Register(104, Status::NotOpen);
    // The guide row of 101 names 102 as the next camera object, and the target is that platform's
    // purchase place, not its main object.
    EXPECT_EQ(WorldData::NextObjectCameraTarget(101), desk->place);
    EXPECT_TRUE(WorldData::IsPurchasePlaceArrowOnboard(101));
    EXPECT_FALSE(WorldData::IsPurchasePlaceArrowOnboard(102));

    EXPECT_FALSE(WorldData::IsExpandLevelOpenObect(102)) << "its view condition is not bought";
    // The purchase state is asked of the platform at the time of the call, so flipping it here
    // needs no new registration.
    counter->purchased = true;
    EXPECT_TRUE(WorldData::IsExpandLevelOpenObect(102));
    // Its view condition is also 101, now bought, so only the expansion level still holds it back.
    EXPECT_FALSE(WorldData::IsExpandLevelOpenObect(104)) << "needs expansion level 3";
    EXPECT_FALSE(WorldData::IsExpandLevelOpenObect(777));
    EXPECT_TRUE(logged("WorldData 키 등록된 777 오브젝트가 없습니다"));

    for (const int id : {101, 102, 104}) {
        WorldData::SetUnlockLevelPairID(id);
    }
    // Both 102 and 104 wait for 101, but with the expansion level at 1 only 102 qualifies.
    const auto next = WorldData::NextOrderOpenObject(101);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0], desk->object);
    EXPECT_FALSE(annex->object->active_self()) << "waits for the expansion";
    // The level goes from 1 to 2 here, still short of the 3 that 104 needs; the second call
    // reaches it.
    WorldData::ExpandWorld();
    EXPECT_FALSE(annex->object->active_self());
    WorldData::ExpandWorld();
    EXPECT_TRUE(annex->object->active_self());
    EXPECT_TRUE(WorldData::GetBuildingData(101)->IsOpened);
}

}  // namespace
