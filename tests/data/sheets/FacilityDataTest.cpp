/*
 * Feeds small inline sheets to the database and checks how facility rows become a theme's sorted
 * order list and how a place leads to its row id. The first JSON element is the header and makes
 * no row.
 */
#include "data/sheets/FacilityData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"

using namespace Kavendro::Statics;

namespace {

class FacilityDataTest : public sheettest::SheetTest {};

TEST_F(FacilityDataTest, OrdersSortOnceAndSkipMinusOneAndRepeats)
{
    DataBase::Parse<MapData>(R"([{"id":"id"},{"id":1,"stage_group":1000,"prison_event_group":1000}])");
    DataBase::Parse<FacilityData>(R"([{"id":"id"},
        {"id":1,"object_id":500,"map_id":1000,"order":3,"character_type":3,"action_time":"6.5"},
        {"id":2,"object_id":400,"map_id":1000,"order":1,"character_type":2},
        {"id":3,"object_id":101,"map_id":1000,"order":-1},
        {"id":4,"object_id":600,"map_id":1000,"order":2,"character_type":4},
        {"id":5,"object_id":700,"map_id":1000,"order":2,"character_type":5},
        {"id":6,"object_id":800,"map_id":2000,"order":1,"character_type":6}])");

    std::vector<int> objects;
    for (const OrderData& entry : FacilityData::GetOrders(1000)) {
        objects.push_back(entry.ObjectId);
    }
    // Row 3 drops out for its order -1, row 5 because row 4 already holds order 2, and row 6
    // belongs to theme 2000.
    EXPECT_EQ(objects, (std::vector<int>{400, 600, 500}));
    EXPECT_EQ(FacilityData::GetOrders(1000)[2].ChrarterType, 3);
    EXPECT_EQ(DataBase::Get<FacilityData>(1)->action_time, "6.5");

    // GetOrders without an argument finds the theme through the current stage's map row, so the
    // stage must be set first.
    PlayStage(1);
    EXPECT_EQ(FacilityData::GetOrders().size(), 3u) << "the current stage's theme";
    EXPECT_EQ(FacilityData::GetID(700), 5);
    EXPECT_EQ(FacilityData::GetID(101), 3);
}

TEST_F(FacilityDataTest, UnknownPlaceAndThemeGiveDefaults)
{
    DataBase::Parse<FacilityData>(R"([{"id":"id"},{"id":1,"object_id":500,"map_id":1000,"order":1}])");
    EXPECT_EQ(FacilityData::GetID(9), 0);
    EXPECT_TRUE(logged("FacilityData ID값을 찾지 못했습니다."));
    EXPECT_TRUE(FacilityData::GetOrders(3000).empty());
    // The single call above accounts for the one warning.
    EXPECT_EQ(CountLines(engine::LogType::Warning, "FacilityData.GetOrders: 3000"), 1);
}

}  // namespace
