/*
 * Checks the rewards for completing a stage: how a stage's entries are ordered, how an amount is
 * found by reward id and how it is turned into text. A stage number reaches its rewards through
 * its MapData row, so the fixture loads that row first.
 */
#include "data/sheets/StageCompleteRewardData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"

using namespace Kavendro::Statics;

namespace {

class StageCompleteRewardDataTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        DataBase::Parse<MapData>(R"([{"id":"id"},{"id":1,"stage_group":1000,"object_data_group":1000}])");
    }
};

TEST_F(StageCompleteRewardDataTest, EntriesSortByPercentageKeepingSheetOrderOnTies)
{
    // Row 13 gives its percentage as the text "50", which must compare equal to the number 50 in
    // row 11. Sorted, 20, 50, 50, 100 gives ids 12, 11, 13, 14, and only a stable sort guarantees
    // 11 before 13.
    DataBase::Parse<StageCompleteRewardData>(R"([{"id":"id"},
        {"id":11,"map_id":1000,"reward_cost_per":50,"reward_amount":1},
        {"id":12,"map_id":1000,"reward_cost_per":20,"reward_amount":2},
        {"id":13,"map_id":1000,"reward_cost_per":"50","reward_amount":3},
        {"id":14,"map_id":1000,"reward_cost_per":100,"reward_amount":4}])");

    const auto* list = StageCompleteRewardData::GetCompleteData(1);
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (const auto& entry : *list) {
        ids.push_back(entry.reward_id);
    }
    EXPECT_EQ(ids, (std::vector<int>{12, 11, 13, 14}));

    // GetRewardAmount is given no stage, so the current one has to be set first.
    PlayStage(1);
    EXPECT_EQ(StageCompleteRewardData::GetRewardAmount(13), 3.0f);
    EXPECT_EQ(StageCompleteRewardData::GetRewardAmount(99), 0.0f);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "reward_id 99"), 1);
}

TEST_F(StageCompleteRewardDataTest, StageWithoutMapRowGivesNothingAndWarns)
{
    EXPECT_EQ(StageCompleteRewardData::GetCompleteData(4), nullptr);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "MapData 4"), 1);
}

TEST_F(StageCompleteRewardDataTest, AmountTextByRewardType)
{
    struct Case {
        int type;
        int amount;
        const char* text;
    };
    // Types 2, 9 and 12 shorten to K with at most two decimals: 1234 gives 1.23K, and 999 already
    // rounds up to 1K while 998 stays whole. Types 13 and 1 keep plain digits even in the
    // thousands.
    const Case cases[] = {
        {2, 998, "998"},    {2, 999, "1K"},      {2, 1234, "1.23K"},   {9, 1500, "1.5K"},   {12, 250000, "250K"},
        {4, 30, "30 MIN"},  {3, 5, "5 MIN"},     {6, 3, "3 TIMES"},    {13, 5000, "5000"},  {1, 1500, "1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.amount));
        StageCompleteRewardData::CompleteData entry;
        entry.reward_type = c.type;
        entry.reward_amount = c.amount;
        EXPECT_EQ(entry.RewardAmountToString(), c.text);
    }
}

}  // namespace
