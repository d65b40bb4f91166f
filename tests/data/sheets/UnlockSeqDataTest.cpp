/*
 * Checks the list of unlock rows a stage gets through its MapData group, and the cases where it
 * gets none. Rows keep their sheet order, and a row missing from the list can still be found by
 * id.
 */
#include "data/sheets/UnlockSeqData.h"

#include "support/SheetTest.h"
#include "data/sheets/MapData.h"

using namespace Kavendro::Statics;

namespace {

class UnlockSeqDataTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        DataBase::Parse<MapData>(R"([{"id":"id"},{"id":1,"stage_group":1000,"object_data_group":1000},
                                                 {"id":2,"stage_group":2000,"object_data_group":2000}])");
    }

    // Turns a null list into an empty vector, so tests that care about null call
    // GetListUnlockSeqData directly.
    static std::vector<int> IdsOf(int stage)
    {
        std::vector<int> ids;
        if (const auto* list = UnlockSeqData::GetListUnlockSeqData(stage)) {
            for (const UnlockSeqData* row : *list) {
                ids.push_back(row->id);
            }
        }
        return ids;
    }
};

TEST_F(UnlockSeqDataTest, RowEndingIn000001IsLeftOutOnlyWhenItWouldOpenTheList)
{
    // Group 1000 starts with 1000001, which is skipped. In group 2000 the row 2000001 comes
    // second, after 2000002, so it stays.
    DataBase::Parse<UnlockSeqData>(R"([{"id":"id"},
        {"id":1000001,"map_id":1000,"unlock_cost":10},
        {"id":1000002,"map_id":1000},
        {"id":1000003,"map_id":1000},
        {"id":2000002,"map_id":2000},
        {"id":2000001,"map_id":2000}])");

    EXPECT_EQ(IdsOf(1), (std::vector<int>{1000002, 1000003}));
    EXPECT_EQ(IdsOf(2), (std::vector<int>{2000002, 2000001}));
    // Stops the test on null, since the next line dereferences the same lookup.
    ASSERT_NE(DataBase::Get<UnlockSeqData>(1000001), nullptr) << "still found by id";
    EXPECT_EQ(DataBase::Get<UnlockSeqData>(1000001)->unlock_cost, 10);
}

TEST_F(UnlockSeqDataTest, StageWithoutMapRowGivesNothingAndWarns)
{
    DataBase::Parse<UnlockSeqData>(R"([{"id":"id"},{"id":1000002,"map_id":1000}])");
    EXPECT_EQ(UnlockSeqData::GetListUnlockSeqData(7), nullptr);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "MapData 7"), 1);
    EXPECT_EQ(UnlockSeqData::GetListUnlockSeqData(2), nullptr) << "a known stage whose group has no rows";
}

}  // namespace
