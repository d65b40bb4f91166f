/*
 * Checks how a building's model is looked up through two sheets. The object, level and index lead
 * to an upgrade row, whose resource index is then matched, together with the resource group in
 * use, against the building rows. The group comes from the remote configuration and falls back to
 * a default when it cannot be read.
 */
#include "data/sheets/BuildingData.h"

#include "support/SheetTest.h"
#include "data/RemoteConfig.h"
#include "data/sheets/UpgradeData.h"

using namespace Kavendro::Statics;

namespace {

class BuildingDataTest : public sheettest::SheetTest {
protected:
    // A null group skips the configuration sheet, so the key has no row at all. The first element
    // of each sheet repeats the column names and is not data.
    void Load(const char* resourceGroup)
    {
        if (resourceGroup != nullptr) {
            DataBase::Parse<RemoteConfig>(std::string(R"([{"key":"key"},{"key":"S1_ROOM_UG_RES_GROUP","value":")") +
                                          resourceGroup + R"("}])");
        }
        // Level 1 leads to resource 7 and level 2 to resource 8. No building row has 8, which
        // gives the missing model case.
        DataBase::Parse<UpgradeData>(R"([{"id":"id"},
            {"id":1,"object_id":300,"level_of_group":1,"index_of_level":1,"resource_index":7},
            {"id":2,"object_id":300,"level_of_group":2,"index_of_level":1,"resource_index":8}])");
        DataBase::Parse<BuildingData>(R"([{"id":"id"},
            {"id":10,"resource_group":2000,"resource_index":7,"prefab_path":"B/alt"},
            {"id":11,"resource_group":1000,"resource_index":7,"prefab_path":"B/first"},
            {"id":12,"resource_group":1000,"resource_index":7,"prefab_path":"B/second"}])");
    }
};

TEST_F(BuildingDataTest, ModelOfTheGroupInUseEarliestRowFirst)
{
    Load("2000");
    ASSERT_NE(BuildingData::GetData(300, 1, 1), nullptr);
    // All three building rows have resource 7; only row 10 is in group 2000.
    EXPECT_EQ(BuildingData::GetData(300, 1, 1)->prefab_path, "B/alt");
    EXPECT_EQ(BuildingData::CurrentResourceGroup(), 2000);
}

TEST_F(BuildingDataTest, UnreadableGroupFallsBackToTheDefaultWithOneWarning)
{
    struct Case {
        const char* value;
    };
    for (const Case c : {Case{"abc"}, Case{nullptr}}) {
        SCOPED_TRACE(c.value == nullptr ? "no row" : c.value);
        // Each case needs a new start, or the group and the warning of the previous one would
        // carry over.
        restart();
        Load(c.value);
        ASSERT_NE(BuildingData::GetData(300, 1, 1), nullptr);
        EXPECT_EQ(BuildingData::GetData(300, 1, 1)->prefab_path, "B/first") << "two rows match; the earlier wins";
        // GetData has run twice by now, so the warning is not repeated for each lookup.
        EXPECT_EQ(CountLines(engine::LogType::Warning, "Parse Failed at Resource Group"), 1);
    }
}

TEST_F(BuildingDataTest, MissingModelLogsAndGivesNothing)
{
    Load("1000");
    EXPECT_EQ(BuildingData::GetData(300, 2, 1), nullptr);
    EXPECT_TRUE(logged("Kavendro.Statics.BuildingData 시트에 매칭되는 값이 없어 Null 반환 , objectID:300, "
                       "building_level:2, levelIndex:1, data.building_data_index:8"));
    EXPECT_EQ(BuildingData::GetData(300, 5, 1), nullptr) << "no upgrade row: nothing, silently";
    // Two failed lookups leave one error, the one for level 2.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
}

}  // namespace
