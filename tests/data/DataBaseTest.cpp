/*
 * Feeds small JSON sheets to DataBase::Parse and compares what the static lookups return
 * afterwards. The first object of a sheet is its header: its columns decide whether rows are filed
 * by id, by key or by both, and it does not become a row itself. The tables belong to the running
 * runtime, so a restart empties them, while the counters of the sample row are plain statics that
 * the tests reset themselves. Sheets that are empty, malformed or nested too deeply must leave
 * earlier rows in place.
 */
#include "data/DataBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Statics::Data;
using Kavendro::Statics::DataBase;

// A row type of this test with a hook that sees its own table while loading.
struct SampleRow : Data {
    std::int32_t amount = 0;
    bool flag = false;
    // The default differs from the empty text, so a label decoded as empty can be told from one
    // that was not decoded at all.
    std::string label = "unset";
    std::vector<std::int32_t> seenIds;  // filled by the hook, never decoded

    // Runs once for each object row. It asks for the ids of its own table while Parse is still
    // filling it, which shows how far the table had come at that moment.
    void ParseJson() override
    {
        ++hooks;
        seenIds = DataBase::GetIds<SampleRow>();
        lastSeenAmount = amount;
    }
    // These statics outlive a runtime restart, so a test that counts hooks has to start from zero
    // by its own hand.
    static inline int hooks = 0;
    static inline std::int32_t lastSeenAmount = -1;
};
// Lists the members that are decoded from a sheet; seenIds stays out because the hook writes it.
PRISON_RECORD(SampleRow, id, key, amount, flag, label)

struct OtherRow : Data {};
PRISON_RECORD(OtherRow, id, key)

class DataBaseTest : public testsupport::RuntimeTest {
protected:
    // The runtime comes first, then the counters, so a hook that ran in an earlier test does not
    // show in this one.
    void SetUp() override
    {
        rt();
        SampleRow::hooks = 0;
        SampleRow::lastSeenAmount = -1;
    }
};

// Before any sheet is parsed, lookups answer with null, false, zero or an empty list. The
// initialized flag is separate from the tables: it turns on with SetInitialized though nothing was
// loaded.
TEST_F(DataBaseTest, NothingLoadedGivesEmptyAnswers)
{
    EXPECT_EQ(DataBase::Get<SampleRow>(1), nullptr);
    EXPECT_EQ(DataBase::Get<SampleRow>("a"), nullptr);
    EXPECT_FALSE(DataBase::ContainsKey<SampleRow>("a"));
    EXPECT_EQ(DataBase::GetCount<SampleRow>(), 0);
    EXPECT_TRUE(DataBase::GetIds<SampleRow>().empty());
    EXPECT_TRUE(DataBase::GetKeys<SampleRow>().empty());
    EXPECT_TRUE(DataBase::GetValues<SampleRow>(DataBase::TYPE_BY::ID).empty());
    EXPECT_FALSE(DataBase::Initialized());
    DataBase::SetInitialized();
    EXPECT_TRUE(DataBase::Initialized());
}

TEST_F(DataBaseTest, IdTableKeepsSheetOrderAndReplacesInPlace)
{
    // Ids arrive as 5, 2, 9, 2. The last row takes the place of the first row with id 2, so the
    // order stays 5, 2, 9 and the amount there goes from 20 to 21.
    DataBase::Parse<SampleRow>(R"([{"id":0,"amount":0},
        {"id":5,"amount":50},{"id":2,"amount":20},{"id":9,"amount":90},{"id":2,"amount":21}])");
    EXPECT_EQ(DataBase::GetIds<SampleRow>(), (std::vector<std::int32_t>{5, 2, 9}));
    ASSERT_NE(DataBase::Get<SampleRow>(2), nullptr);
    EXPECT_EQ(DataBase::Get<SampleRow>(2)->amount, 21) << "the later row with a repeated id wins";
    EXPECT_EQ(SampleRow::hooks, 4) << "both rows with id 2 run their hook";
    const std::vector<SampleRow*> rows = DataBase::GetValues<SampleRow>(DataBase::TYPE_BY::ID);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->amount, 21);
    // A value that is neither ID nor KEY gives an empty list.
    EXPECT_TRUE(DataBase::GetValues<SampleRow>(static_cast<DataBase::TYPE_BY>(2)).empty());
    EXPECT_TRUE(DataBase::GetValues<SampleRow>(DataBase::TYPE_BY::KEY).empty()) << "no key column, no key table";
}

TEST_F(DataBaseTest, RowIdsAndCellsConvertAsTheSheetsNeed)
{
    struct Case {
        const char* row;
        bool indexed;
        std::int32_t id;
        std::int32_t amount;
        bool flag;
        const char* label;
    };
    // Numbers in text are cut, not rounded: "12.7" gives 12 and "3.9" gives 3, where rounding
    // would give 13 and 4. The flag text "0" reads as true and the empty text as false. Ids of
    // zero, below zero or absent leave the row out of the id table.
    const Case cases[] = {
        {R"({"id":3,"amount":"12.7","flag":"0","label":"x"})", true, 3, 12, true, "x"},
        {R"({"id":"3.9","amount":7,"flag":"","label":""})", true, 3, 7, false, ""},
        {R"({"id":0,"amount":1})", false, 0, 1, false, ""},
        {R"({"id":-4,"flag":"TRUE"})", false, -4, 0, true, ""},
        {R"({"amount":"5x","flag":"false"})", false, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Without the restart, id 3 from the first two cases would still be in the table and the
        // expected count of 0 would fail. The hook counter has to be reset apart from it.
        testsupport::RuntimeTest::restart();
        SampleRow::hooks = 0;
        // The header names the id column alone, yet amount, flag and label are still decoded: the
        // header picks the indexes, not the cells that are read.
        DataBase::Parse<SampleRow>(std::string(R"([{"id":0},)") + c.row + "]");
        // The hook runs even for a row that no index keeps.
        EXPECT_EQ(SampleRow::hooks, 1);
        const SampleRow* row = DataBase::Get<SampleRow>(c.id);
        // For a row that is not indexed the case ends here, since there is no stored row whose
        // cells could be compared.
        if (!c.indexed) {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(DataBase::GetCount<SampleRow>(), 0);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->amount, c.amount);
        EXPECT_EQ(row->flag, c.flag);
        EXPECT_EQ(row->label, c.label) << "a missing text cell reads as the empty text";
    }
}

TEST_F(DataBaseTest, HooksSeeTheirOwnRowAlreadyDecoded)
{
    DataBase::Parse<SampleRow>(R"([{"id":0},{"id":4,"amount":40},{"id":8,"amount":80}])");
    const SampleRow* last = DataBase::Get<SampleRow>(8);
    ASSERT_NE(last, nullptr);
    // The row with id 8 sees 4 and 8, so a row is filed before its hook runs, and rows further
    // down are not visible yet.
    EXPECT_EQ(last->seenIds, (std::vector<std::int32_t>{4, 8}));
    EXPECT_EQ(SampleRow::lastSeenAmount, 80);
}

TEST_F(DataBaseTest, HeaderChoosesTheIndexes)
{
    // The header has both columns. The row with an empty key is found by id alone, the row with id
    // 0 by key alone, which gives ids 1 and 2 but keys a and c.
    DataBase::Parse<SampleRow>(R"([{"id":0,"key":""},{"id":1,"key":"a"},{"id":2,"key":""},{"id":0,"key":"c"}])");
    EXPECT_EQ(DataBase::GetIds<SampleRow>(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(DataBase::GetKeys<SampleRow>(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(DataBase::Get<SampleRow>("a"), DataBase::Get<SampleRow>(1)) << "one row in both indexes";
    EXPECT_TRUE(DataBase::ContainsKey<SampleRow>("c"));
    EXPECT_FALSE(DataBase::ContainsKey<SampleRow>(""));

    DataBase::Parse<OtherRow>(R"([{"name":""},{"id":1,"key":"a"}])");
    EXPECT_EQ(DataBase::Get<OtherRow>(1), nullptr) << "a header with neither column keeps no row";
    EXPECT_EQ(DataBase::Get<OtherRow>("a"), nullptr);
}

TEST_F(DataBaseTest, SheetsWithoutRowsLogAndTouchNothing)
{
    // One good row goes in first, so the count of 1 after each bad sheet shows that it was neither
    // dropped nor joined by another.
    DataBase::Parse<SampleRow>(R"([{"id":0},{"id":1,"amount":1}])");
    const char* bad[] = {R"([{"id":0}])", "[]", R"({"id":0})", "not json"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The capture is cleared in each round; otherwise the line of the first round would
        // satisfy the later ones.
        rt().log().clear_capture();
        DataBase::Parse<SampleRow>(text);
        EXPECT_TRUE(logged("Static - SampleRow이 비어있습니다."));
        EXPECT_EQ(DataBase::GetCount<SampleRow>(), 1);
    }
    rt().log().clear_capture();
    DataBase::Parse<SampleRow>("");
    EXPECT_EQ(rt().log().count(), 0u) << "no text at all is not an error";
}

TEST_F(DataBaseTest, ADeeplyNestedSheetIsRefusedAndTouchesNothing)
{
    DataBase::Parse<SampleRow>(R"([{"id":0},{"id":1,"amount":1}])");
    rt().log().clear_capture();
    // The brackets balance, so the sheet is valid JSON and its depth is the one reason to refuse
    // it. The refusal logs its own line and then the usual line for an empty sheet.
    DataBase::Parse<SampleRow>(R"([{"id":0},{"id":2,"amount":)" + std::string(30000, '[') +
                               std::string(30000, ']') + "}]");
    EXPECT_TRUE(logged_fragment("Static - SampleRow is refused: nesting deeper than 256"));
    EXPECT_TRUE(logged("Static - SampleRow이 비어있습니다."));
    EXPECT_EQ(DataBase::GetCount<SampleRow>(), 1);
}

TEST_F(DataBaseTest, NonObjectRowsAreSkippedAndASecondParseAdds)
{
    // The number, the text and the null are passed over without a hook, so one hook run stands for
    // four entries after the header.
    DataBase::Parse<SampleRow>(R"([{"id":0},7,"x",null,{"id":1}])");
    EXPECT_EQ(SampleRow::hooks, 1);
    DataBase::Parse<SampleRow>(R"([{"id":0},{"id":2}])");
    EXPECT_EQ(DataBase::GetIds<SampleRow>(), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(DataBaseTest, RemoteConfigSideTable)
{
    // An empty key is dropped. An absent value is kept as the empty text, which differs from a key
    // that was not added and answers nullopt. Adding a key again replaces its value.
    DataBase::AddRemoteConfig("", "x");
    EXPECT_FALSE(DataBase::ContainsRemoteConfigKey(""));
    DataBase::AddRemoteConfig("TESTLAB_ENABLED", std::nullopt);
    EXPECT_EQ(DataBase::GetRemoteConfigValue("TESTLAB_ENABLED"), std::optional<std::string>(""));
    DataBase::AddRemoteConfig("TESTLAB_ENABLED", "1");
    EXPECT_EQ(DataBase::GetRemoteConfigValue("TESTLAB_ENABLED"), std::optional<std::string>("1"));
    EXPECT_EQ(DataBase::GetRemoteConfigValue("other"), std::nullopt);
}

TEST_F(DataBaseTest, ANewRuntimeStartsEmpty)
{
    DataBase::Parse<SampleRow>(R"([{"id":0},{"id":1}])");
    DataBase::SetInitialized();
    DataBase::AddRemoteConfig("k", "v");
    // Rows, the initialized flag and the remote values are set beforehand, so the restart has
    // something to clear in all three.
    restart();
    EXPECT_EQ(DataBase::GetCount<SampleRow>(), 0);
    EXPECT_FALSE(DataBase::Initialized());
    EXPECT_FALSE(DataBase::ContainsRemoteConfigKey("k"));
}

}  // namespace
