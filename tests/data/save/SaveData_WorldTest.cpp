/*
 * Checks the building records at two levels: SaveData_World loaded by the manager from its stage
 * file, and bare SimpleSaveData_Building objects that are handed a parsed tree. AddData takes
 * ownership of a record, SaveAll turns the records into text, and a load uses the stored building
 * type to choose the class to rebuild. A legacy building file, when it has content, takes the
 * place of the tree. It is emptied only after the migrated record is saved, so that an
 * interruption between the two steps loses nothing.
 */
#include "data/save/SaveData_World.h"

#include "data/save/BuildingUtil.h"
#include "data/save/Building_RoomData.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveTextReader.h"
#include "data/save/UserData.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

#include <memory>

namespace {

using engine::compat::Json;
using Zuzeze::Data::PurchaseStatus;
using Zuzeze::Data::SaveData_World;
using Zuzeze::Data::SaveDataManager;
using Zuzeze::Data::SaveTextReader;
using Zuzeze::Data::SimpleSaveData_Building;
using Zuzeze::Data::UserData;
using namespace Zuzeze::Data::Building;

class SaveData_WorldTest : public testsupport::RuntimeTest {
protected:
    // The user record has to be planted before LoadData, which reads the stage from it. Stage 2 is
    // why the world file here is WorldDatas_2, and version 5 is the current one, so the planted
    // values are taken without a migration.
    void SetUp() override
    {
        rt();
        savetest::plant("InGameUserData", R"({"stage":"2", "unlock_stage_level":"2", "version":"5"})");
        UserData::LoadData();
    }

    // The registrations are reset first, so a second call in one test starts with this record
    // alone and reads the files again. References from an earlier call are not to be used
    // afterwards.
    static SaveData_World& loaded()
    {
        SaveDataManager::ResetData();
        SaveDataManager::TryRegistData(std::make_unique<SaveData_World>());
        SaveDataManager::LoadAll();
        return *SaveDataManager::GetData<SaveData_World>();
    }

    // value() throws when the text is empty or rejected, so a slip in a test's own JSON stops that
    // test at once. Keep the result in a named variable, because Load takes its address.
    static Json tree(const std::string& text) { return SaveTextReader::Parse(text).tree.value(); }
};

TEST_F(SaveData_WorldTest, GoldenTextAndRestart)
{
    SaveData_World& world = loaded();
    // Building() is there even when no file was found; IsValid() is what tells whether records
    // exist. AddData works from that empty state.
    ASSERT_NE(world.Building(), nullptr);
    EXPECT_FALSE(world.Building()->IsValid()) << "a missing file leaves no building records";

    auto room = std::make_unique<Building_RoomData>(7);
    room->SetLevel(2);
    room->PurchaseStatus().PurchaseSuccecs();
    room->PurchaseStatus().Status(PurchaseStatus::STATUS::Done);
    // This amount is stored as remain_cost and comes back through PaymentCost().
    room->PurchaseStatus().ChangedPlaymentCost(250);
    world.Building()->AddData(7, std::move(room));
    auto plain = std::make_unique<BuildingDataBase>(3, EBuildingType::Default);
    plain->SaveMoney(15);
    world.Building()->AddData(3, std::move(plain));
    world.Building()->SetLastSequenceIndex(4);
    ASSERT_TRUE(SaveDataManager::SaveAll());

    // Records keep the order they were added in, 7 before 3. SetLevel ends up in platform_level,
    // while room_level and room_type are extra members of the room class, here with their defaults
    // 1 and 100. The version stands inside the building object, not beside it.
    EXPECT_EQ(savetest::file_text("WorldDatas_2"),
              R"({"building":{"dic":[ {"id":"7", "money":"0", "building_type":"1", "purchase_status":{"id":"7", )"
              R"("is_purchase":"true", "remain_cost":"250", "first_show":"false", "current_status":"5"}, )"
              R"("platform_level":"2", "platform_index":"0", "room_level":"1", "room_type":"100"}, )"
              R"({"id":"3", "money":"15", "building_type":"0", "purchase_status":{"id":"3", "is_purchase":"false", )"
              R"("remain_cost":"0", "first_show":"false", "current_status":"1"}, "platform_level":"0", )"
              R"("platform_index":"0"} ], "last_seq_idx":"4", "version":"5"}})");

    restart();
    UserData::LoadData();
    SaveData_World& back = loaded();
    SimpleSaveData_Building& building = *back.Building();
    EXPECT_EQ(building.GetLastSequenceIndex(), 4);
    auto* reloaded = dynamic_cast<Building_RoomData*>(building.GetData(7, EBuildingType::Facility));
    ASSERT_NE(reloaded, nullptr) << "the type of the lookup takes no part; the stored type picks the class";
    EXPECT_EQ(reloaded->Level(), 2);
    EXPECT_EQ(reloaded->RoomLevel(), 1);
    EXPECT_EQ(reloaded->RoomType(), 100);
    EXPECT_EQ(reloaded->PurchaseStatus().PaymentCost(), 250);
    EXPECT_EQ(reloaded->PurchaseStatus().Status(), PurchaseStatus::STATUS::Done);
    EXPECT_EQ(building.GetData(3, EBuildingType::Default)->Money(), 15);
}

TEST_F(SaveData_WorldTest, ElementsLoadByTheirRules)
{
    SimpleSaveData_Building building;
    // Five elements lead to two records: type 2 has no class to build and is dropped, the string
    // is dropped, and the second element with id 1 replaces the first, changing it from a plain
    // record to a room. Id 5 is the other one left.
    const Json node = tree(
        R"({"dic":[ {"id":"1", "building_type":"0", "platform_level":"1"}, )"
        R"({"id":"2", "building_type":"2"}, "not a record", )"
        R"({"id":"1", "building_type":"1", "platform_level":"2", "room_level":"2", "room_type":"300", )"
        R"("purchase_status":{"is_purchase":"True", "current_status":"4"}}, )"
        R"({"id":"5", "building_type":"0", "platform_level":"3"} ], "last_seq_idx":"9", "version":"5"})");
    building.Load(&node);

    ASSERT_TRUE(building.Records().has_value());
    EXPECT_EQ(building.Records()->size(), 2u) << "the facility and the non-record are dropped";
    auto* room = dynamic_cast<Building_RoomData*>(building.GetData(1, EBuildingType::Default));
    ASSERT_NE(room, nullptr) << "a later element with the same id wins";
    EXPECT_EQ(room->RoomLevel(), 2);
    EXPECT_EQ(room->RoomType(), 100) << "the room type is written but not read";
    // The planted status has no id of its own, so it reads as 0 and not as the record's id 1. Its
    // "True" is accepted despite the capital letter.
    EXPECT_EQ(room->PurchaseStatus().ID(), 0) << "a present status replaces the fresh one";
    EXPECT_TRUE(room->PurchaseStatus().IsPurchased());
    const BuildingDataBase* five = building.GetData(5, EBuildingType::Default);
    EXPECT_EQ(five->PurchaseStatus().ID(), 5) << "a missing status keeps the fresh one of the id";
    EXPECT_EQ(five->PurchaseStatus().Status(), PurchaseStatus::STATUS::NotOpen);
    EXPECT_TRUE(logged("2값에 해당하는 빌딩 오브젝트의 Facility이 없습니다"));
}

TEST_F(SaveData_WorldTest, OlderVersionKeepsOnlyTheSequenceIndex)
{
    SimpleSaveData_Building building;
    // Version 4 is below the current 5, so the dic is ignored although its element is well formed,
    // yet last_seq_idx is still taken.
    const Json node = tree(R"({"dic":[ {"id":"1", "building_type":"0"} ], "last_seq_idx":"6", "version":"4"})");
    building.Load(&node);
    EXPECT_FALSE(building.IsValid());
    EXPECT_EQ(building.GetLastSequenceIndex(), 6);
}

TEST_F(SaveData_WorldTest, LegacyBuildingFileIsReadInsteadUntilTheOwnerFinishes)
{
    const std::string legacy = R"({"dic":[ {"id":"8", "building_type":"0"} ], "last_seq_idx":"2", "version":"5"})";
    savetest::plant("Save_Building", legacy);
    SimpleSaveData_Building building;
    const Json node = tree(R"({"dic":[ {"id":"1", "building_type":"0"} ], "last_seq_idx":"6", "version":"5"})");
    // The legacy file wins over the tree passed in, so id 8 is loaded and id 1 is not.
    building.Load(&node);
    EXPECT_NE(building.GetData(8, EBuildingType::Default), nullptr);
    EXPECT_EQ(building.GetData(1, EBuildingType::Default), nullptr);
    EXPECT_TRUE(building.LegacyMigrationPending());
    EXPECT_EQ(savetest::file_text("Save_Building"), legacy) << "kept until the migrated record is saved";
    // A bare building object does not store itself, so its owner makes this call, and must do so
    // after saving the migrated record. In the opposite order a kill between the two steps would
    // lose the records from both files.
    EXPECT_TRUE(building.FinishLegacyMigration());
    EXPECT_FALSE(building.LegacyMigrationPending());
    EXPECT_EQ(savetest::file_text("Save_Building"), "");
}

// A lost write or a kill at any point of the migration keeps the legacy
// records: either the world file already holds them or the legacy file
// still does, and a load never runs without end.
TEST_F(SaveData_WorldTest, LegacyMigrationSurvivesAFailedWriteOrAKill)
{
    struct Case {
        const char* name;
        // Number of writes that succeed before one fails: with 0 the save of the world file fails,
        // with 1 that save passes and the emptying of the legacy file fails.
        int writes_before_fault;  ///< -1: none; the process is killed right after the load
        bool disk_refuses = false;
    };
    const Case cases[] = {
        {"killed right after the load", -1},
        {"the migrated record cannot be saved", 0},
        {"killed between saving the record and emptying the legacy file", 1},
        {"no write works during the load", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are planted before a fault is armed, so the fault counts from the first write
        // of the load. Their ids and sequence indexes differ (8 and 2 against 1 and 6), which
        // shows which file a value came from.
        savetest::plant("Save_Building", R"({"dic":[ {"id":"8", "building_type":"0"} ], "last_seq_idx":"2", )"
                                         R"("version":"5"})");
        savetest::plant("WorldDatas_2", R"({"building":{"dic":[ {"id":"1", "building_type":"0"} ], )"
                                        R"("last_seq_idx":"6", "version":"5"}})");
        if (c.writes_before_fault >= 0) {
            engine::files().fail_next_write(c.writes_before_fault);
        }
        engine::files().refuse_writes(c.disk_refuses);
        // Whatever happens to the writes, the load itself must hand out the legacy record.
        EXPECT_NE(loaded().Building()->GetData(8, EBuildingType::Default), nullptr);

        restart();
        UserData::LoadData();
        // The second load finishes what the first could not. When the first stored the record but
        // did not empty the legacy file, reading that file again gives the same records, so
        // repeating the migration does no harm.
        SimpleSaveData_Building& building = *loaded().Building();
        EXPECT_NE(building.GetData(8, EBuildingType::Default), nullptr) << "the legacy records were lost";
        EXPECT_EQ(building.GetData(1, EBuildingType::Default), nullptr);
        EXPECT_EQ(building.GetLastSequenceIndex(), 2);
        EXPECT_EQ(savetest::file_text("Save_Building"), "") << "emptied once the record was saved";
        EXPECT_NE(savetest::file_text("WorldDatas_2").value_or("").find(R"({"id":"8")"), std::string::npos);
        // The next pass needs a new process with UserData loaded again, because loaded() depends
        // on the stage.
        restart();
        UserData::LoadData();
    }
}

TEST_F(SaveData_WorldTest, PurchasedCountAndRepair)
{
    SimpleSaveData_Building building;
    EXPECT_EQ(building.GetWorldpurchasedCount(), 0);
    // Ids 0 and 1 are purchased, with levels 2 and 1, so the expected 3 is the sum of their levels
    // and not the number of purchased records, which is 2. Id 2 is not purchased, and its level 3
    // adds nothing.
    const int levels[] = {2, 1, 3};
    for (int id = 0; id < 3; ++id) {
        auto record = std::make_unique<BuildingDataBase>(id, EBuildingType::Default);
        record->SetLevel(levels[id]);
        if (id < 2) {
            record->PurchaseStatus().PurchaseSuccecs();
        }
        building.AddData(id, std::move(record));
    }
    EXPECT_EQ(building.GetWorldpurchasedCount(), 3);

    struct Case {
        int level, index, level_after, index_after;
    };
    // Each case gives a level and index, then the pair expected after the repair: 5 and 2 become 3
    // and 2, while 2 and 0 as well as 0 and 4 become 1 and 1.
    for (const Case c : {Case{5, 2, 3, 2}, Case{2, 0, 1, 1}, Case{0, 4, 1, 1}}) {
        SCOPED_TRACE(c.level);
        BuildingDataBase record(1, EBuildingType::Default);
        record.SetLevel(c.level);
        record.SetIndexOfLevel(c.index);
        // With true the level stays as it was set, even an odd one such as 0; with false the
        // record is repaired and its status becomes OpenedPlatform.
        record.EnsureDataValidity(true);
        EXPECT_EQ(record.Level(), c.level);
        record.EnsureDataValidity(false);
        EXPECT_EQ(record.Level(), c.level_after);
        EXPECT_EQ(record.IndexOfLevel(), c.index_after);
        EXPECT_EQ(record.PurchaseStatus().Status(), PurchaseStatus::STATUS::OpenedPlatform);
    }
}

TEST_F(SaveData_WorldTest, TextsOfTheRecords)
{
    BuildingDataBase record(12, EBuildingType::Default);
    record.SetLevel(2);
    record.SaveMoney(30);
    record.PurchaseStatus().FirstShowSuccecs();
    // The status text follows the money without a separator, and its flags are written True and
    // False, unlike the lower-case words of the save file.
    EXPECT_EQ(record.ToString(), "id:12,level:2,money:30{ID : 12, IsPurchased : False, PaiedValue : 0, FirstShow : True}");
}

}  // namespace
