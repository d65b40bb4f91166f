/*
 * Checks the lookups over upgrade rows, which are keyed by place (object_id), level and step, and
 * the reverse lookups from a group id to its place or level. Misses are answered with null, -1, 0
 * or nullopt, depending on the method.
 */
#include "data/sheets/UpgradeData.h"

#include "support/SheetTest.h"

using namespace Kavendro::Statics;

namespace {

class UpgradeDataTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Place 300 has three steps at level 1 and one at level 2. Group 74 belongs to both 300
        // and 400, so that the reverse lookups have to choose.
        DataBase::Parse<UpgradeData>(R"([{"id":"id"},
            {"id":1,"object_id":300,"level_of_group":1,"index_of_level":1,"group_id":71},
            {"id":2,"object_id":300,"level_of_group":1,"index_of_level":2,"group_id":72},
            {"id":3,"object_id":300,"level_of_group":1,"index_of_level":3,"group_id":73},
            {"id":4,"object_id":300,"level_of_group":2,"index_of_level":1,"group_id":74},
            {"id":5,"object_id":400,"level_of_group":1,"index_of_level":1,"group_id":74}])");
    }
};

TEST_F(UpgradeDataTest, RowsByPlaceLevelAndStep)
{
    ASSERT_NE(UpgradeData::GetData(300, 2, 1), nullptr);
    EXPECT_EQ(UpgradeData::GetData(300, 2, 1)->id, 4);
    EXPECT_EQ(UpgradeData::GetData(300, 2, 2), nullptr);
    // Level and step default to 1 when left out.
    EXPECT_EQ(UpgradeData::GetData(300)->id, 1);
    EXPECT_EQ(UpgradeData::GetData(300, 1)->id, 1);
    EXPECT_EQ(UpgradeData::GetData(999), nullptr);
}

TEST_F(UpgradeDataTest, GroupLookupsTakeTheFirstMatch)
{
    EXPECT_EQ(UpgradeData::GetGroupID(300), 71);
    EXPECT_EQ(UpgradeData::GetGroupID(300, 2), 74);
    EXPECT_EQ(UpgradeData::GetGroupID(300, 3), -1);
    EXPECT_EQ(UpgradeData::GetObjectLevelByGroupId(73), 1);
    EXPECT_EQ(UpgradeData::GetObjectLevelByGroupId(99), -1);
    // Group 74 sits at level 2 of place 300 and level 1 of place 400. Place 300 came first in the
    // sheet, which is also why the level found below is 2.
    EXPECT_EQ(UpgradeData::GetObjectID(74), 300) << "places are walked in first-seen order";
    EXPECT_EQ(UpgradeData::GetObjectID(99), -1);
    EXPECT_EQ(UpgradeData::GetLevelOfRoomObject(74), 2);
    EXPECT_EQ(UpgradeData::GetLevelOfRoomObject(99), -1);
    EXPECT_EQ(UpgradeData::GetGroupIDCount(300), 4) << "counts rows, not groups";
    EXPECT_EQ(UpgradeData::GetIds(300, 1), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(UpgradeDataTest, UnknownPlaceWarnsOncePerCount)
{
    EXPECT_EQ(UpgradeData::GetGroupIDCount(555), 0);
    EXPECT_TRUE(logged("Kavendro.Statics.UpgradeData 시트 / object_id:555가 정의되어있지 않습니다"));
    EXPECT_EQ(UpgradeData::GetIds(555, 1), std::nullopt);
    EXPECT_TRUE(logged("Kavendro.Statics.UpgradeData 시트 / object_id 컬럼에 555의 오브젝트 ID가 정의되어있지 않습니다"));
    // Two calls, two warnings: neither call logs a second one.
    EXPECT_EQ(rt().log().count(engine::LogType::Warning), 2u);
}

}  // namespace
