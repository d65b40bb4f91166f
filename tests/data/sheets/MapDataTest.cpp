/*
 * Checks the lookups kept beside the main map table, by stage group and by id to theme, when
 * groups or ids repeat. The first row seen wins in them, while the main table keeps the last row
 * of an id.
 */
#include "data/sheets/MapData.h"

#include "support/SheetTest.h"

using namespace Kavendro::Statics;

namespace {

const char* kHeader = R"({"id":"id","stage_group":"g","prison_event_group":"t"})";

class MapDataTest : public sheettest::SheetTest {};

TEST_F(MapDataTest, FirstRowOfAGroupOrIdWinsTheSideIndexes)
{
    DataBase::Parse<MapData>(sheettest::Sheet(kHeader, {
        R"({"id":1,"stage_group":1000,"prison_event_group":1000})",
        R"({"id":3,"stage_group":3000,"prison_event_group":4000})",
        R"({"id":2,"stage_group":1000,"prison_event_group":2000})",
        R"({"id":3,"stage_group":5000,"prison_event_group":5000})",
    }));

    MapData* row = nullptr;
    ASSERT_TRUE(MapData::TryGetMapData(1000, row));
    EXPECT_EQ(row->id, 1) << "the second row of group 1000 is not seen";
    // Id 2 is absent because id 1 had already opened group 1000.
    EXPECT_EQ(MapData::GetIdList(), (std::vector<std::int32_t>{1, 3, 3}))
        << "one id per group, groups in first-seen order; the later id-3 row opened group 5000";

    EStageType type{};
    ASSERT_TRUE(MapData::TryGetStageType(3, type));
    EXPECT_EQ(type, EStageType::Quellor) << "the first row with id 3 keeps its theme";
    // `type` still holds Quellor here, so the 0 below shows that a failed lookup resets its
    // output.
    EXPECT_FALSE(MapData::TryGetStageType(9, type));
    EXPECT_EQ(static_cast<int>(type), 0);
    EXPECT_FALSE(MapData::TryGetMapData(4000, row));
    EXPECT_EQ(row, nullptr);
}

TEST_F(MapDataTest, GroupIndexSurvivesTheRowBeingReplacedById)
{
    DataBase::Parse<MapData>(sheettest::Sheet(kHeader, {
        R"({"id":1,"stage_group":1000,"prison_event_group":1000})",
        R"({"id":1,"stage_group":2000,"prison_event_group":2000})",
    }));
    MapData* row = nullptr;
    ASSERT_TRUE(MapData::TryGetMapData(1000, row));
    // The group index still leads to the first row after id 1 was replaced in the main table, so
    // the replaced row has to stay alive.
    EXPECT_EQ(row->stage_group, 1000);
    EXPECT_EQ(DataBase::Get<MapData>(1)->stage_group, 2000);
}

}  // namespace
