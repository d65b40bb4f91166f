/*
 * Loads small JSON sheets into the static tables and reads the rows back in two ways: as a list
 * per map_id and singly by id. The fixture's sheet is parsed before each test, and one test parses
 * a second sheet with repeated ids. Both routes give pointers to the same row objects, and each
 * row carries its own timer, so time added through one pointer shows through the other.
 */
#include "data/sheets/PrisonEventData.h"

#include "support/SheetTest.h"

#include <cstdint>
#include <utility>
#include <vector>

using namespace Kavendro::Statics;

namespace {

class PrisonEventDataTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        DataBase::Parse<PrisonEventData>(R"([{"id":"id"},
            {"id":1,"map_id":1000,"event_type":1,"interval":60,"user_level":3},
            {"id":2,"map_id":2000,"event_type":1},
            {"id":3,"map_id":1000,"event_type":2,"interval":100}])");
    }
};

TEST_F(PrisonEventDataTest, RowsGroupByThemeInSheetOrderEachOnce)
{
    const auto rows = PrisonEventData::GetPrisonEventData(1000);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, 1);
    EXPECT_EQ(rows[1]->id, 3);
    EXPECT_EQ(rows[0], DataBase::Get<PrisonEventData>(1)) << "the listed rows are the table's rows";
    EXPECT_TRUE(PrisonEventData::GetPrisonEventData(4000).empty());
    EXPECT_EQ(CountLines(engine::LogType::Warning, "GetPrisonEventData: 4000"), 1);
}

TEST_F(PrisonEventDataTest, EveryRowOfTheSheetIsListedInOrderDuplicateIdsIncluded)
{
    // Id 7 appears three times over two maps, and one row has id 0. Map 5000 should list (7,1),
    // (7,2), (9,3) and drop the id 0 row.
    DataBase::Parse<PrisonEventData>(R"([{"id":"id"},
        {"id":7,"map_id":5000,"event_type":1,"interval":10},
        {"id":8,"map_id":6000,"event_type":1},
        {"id":7,"map_id":5000,"event_type":2,"interval":20},
        {"id":0,"map_id":5000,"event_type":9},
        {"id":9,"map_id":5000,"event_type":3},
        {"id":7,"map_id":6000,"event_type":3}])");
    // Pairs id with event_type because the id alone can't tell the rows numbered 7 apart.
    const auto listed = [](std::int32_t mapId) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const PrisonEventData* row : PrisonEventData::GetPrisonEventData(mapId)) {
            out.emplace_back(row->id, row->event_type);  // reads every listed row: none may be freed
        }
        return out;
    };
    using Rows = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(listed(5000), (Rows{{7, 1}, {7, 2}, {9, 3}})) << "a row without an id is in no table and not listed";
    EXPECT_EQ(listed(6000), (Rows{{8, 1}, {7, 3}}));
    EXPECT_EQ(DataBase::Get<PrisonEventData>(7)->event_type, 3) << "the table holds the last row of the id";
    EXPECT_EQ(PrisonEventData::GetPrisonEventData(6000).back(), DataBase::Get<PrisonEventData>(7));

    // This is the first id 7 row, with interval 10, which a lookup by id no longer returns.
    PrisonEventData* replaced = PrisonEventData::GetPrisonEventData(5000).front();
    EXPECT_FALSE(replaced->IntervalUpdate(0.5f, false));
    EXPECT_EQ(replaced->CurrentInterval(), 0.5f) << "a replaced row still carries its own timer";
    EXPECT_EQ(DataBase::Get<PrisonEventData>(7)->CurrentInterval(), 0.0f);
}

TEST_F(PrisonEventDataTest, TimerRunsOnlyFromItsLevelAndIsDoneStrictlyPastTheInterval)
{
    PrisonEventData& riot = *DataBase::Get<PrisonEventData>(1);
    PlayStage(1, 2);
    riot.IntervalUpdate(100.0f);
    EXPECT_EQ(riot.CurrentInterval(), 0.0f) << "below user_level nothing accumulates";

    Zuzeze::Data::UserStageData::Level(3);
    // Sixty steps of 1.0f add up to exactly 60 in float, so the check lands on the boundary
    // itself; the extra 0.5 then passes it.
    for (int i = 0; i < 60; ++i) {
        riot.IntervalUpdate(1.0f);
    }
    EXPECT_FALSE(riot.IsIntervalDone()) << "60 of 60 is not past it";
    riot.IntervalUpdate(0.5f);
    EXPECT_TRUE(riot.IsIntervalDone());
    riot.ResetCreateInterval();
    EXPECT_FALSE(riot.IsIntervalDone());
}

TEST_F(PrisonEventDataTest, AmountFormResetsAtATenthOfTheInterval)
{
    PrisonEventData& breakOut = *DataBase::Get<PrisonEventData>(3);
    // The interval is 100, so a tenth is 10: 9 stays below it and returns false, then 9 + 1
    // reaches it, returns true and clears the timer. Reaching the mark is enough here, unlike in
    // IsIntervalDone.
    EXPECT_FALSE(breakOut.IntervalUpdate(9.0f, true));
    EXPECT_TRUE(breakOut.IntervalUpdate(1.0f, false));
    EXPECT_EQ(breakOut.CurrentInterval(), 0.0f);
}

}  // namespace
