// The analytics server's rows and their stacking files, without a send
// thread: no ingestion endpoint is set, so a full batch is dropped where it
// would be queued (the envelopes themselves are in ServerLoggerThreadsTest).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/compat/Record.h"
#include "game/analytics/AnalyticsRecords.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "game/analytics/Logger.h"
#include "game/analytics/TelemetryTestSupport.h"
#include "support/BuildFlavour.h"

namespace {

using Kavendro::Analytics::CustomEventDoubleParam;
using Kavendro::Analytics::CustomEventLongParam;
using Kavendro::Analytics::CustomEventStringParam;
using Kavendro::Analytics::DeviceInfo::DeviceInfoManager;
using Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo;
using Kavendro::Analytics::Server::ETableType;
using Kavendro::Analytics::Server::GeneralRow;
using Kavendro::Analytics::Server::GeneralValue;
using Kavendro::Analytics::Server::Logger;
using Kavendro::Core::AnalyticsV2::Handlers::KvAnalyticHelper;

// Logs rows through KvAnalyticHelper and reads back what Logger stacked on disk: a count file for
// each table and one numbered file for each row. A row is added at the index the count gives. The
// tenth row turns the nine stacked ones and itself into a batch and sets the count back to zero.
// State on disk outlives restart(), so the tests use it to move from one run to the next, and a
// changed setting such as the version is put in place before the restart that should see it.
class ServerLoggerTest : public telemetrytest::TelemetryTest {
protected:
    /// One paid rewarded impression; `n` goes into the placement.
    static void Paid(int n)
    {
        // Everything but the placement is fixed, so the placement number alone tells rows apart.
        // Each call adds one row to the _iaa table.
        KvAnalyticHelper::Log(KvAnalyticHelper::AdFormat::reward, "p" + std::to_string(n), "rv-unit", "NetB", "np-3",
                              std::nullopt, 0.01);
    }
    static std::string PlacementOf(const std::string& row)
    {
        // Text that does not parse, or has no placement, comes back in angle brackets. It can then
        // never equal a "p3" style placement, and the failure message shows the raw row.
        const auto json = engine::compat::parse_json(row);
        return json && json->contains("placement") ? (*json)["placement"].get<std::string>() : "<" + row + ">";
    }
};

TEST_F(ServerLoggerTest, TheEnvelopeIsExactlyItsText)
{
    // The rows go in as comma-joined JSON text and come out unchanged between the square brackets.
    // The comparison is by text, so the order of the four keys is fixed as well.
    EXPECT_EQ(Logger::Envelope("com.example.prisonidle", ETableType::_iaa, R"({"a":1},{"b":"x"})"),
              R"({"api_v":241210,"bundle_id":"com.example.prisonidle","t_id":"_iaa","data":[{"a":1},{"b":"x"}]})");
    EXPECT_EQ(Logger::Envelope("b", ETableType::_ga, "{}"), R"({"api_v":241210,"bundle_id":"b","t_id":"_ga","data":[{}]})");
}

TEST_F(ServerLoggerTest, AnAdRevenueRowHoldsTheCommonBlockAndTheAdInTheirOrder)
{
    rt();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize(nullptr);  // no lookup endpoint: "Unknown" at once
    DeviceInfoManager::SetAdjustId("adj-1");
    DeviceInfoManager::SetGoogleAdId("gaid-1");
    // The two parts are joined with an underscore: "AB_TEST_7" and "b" give the ab_config
    // "AB_TEST_7_b" expected below, with ab_status "on".
    KvAnalyticHelper::SetAbStatus("AB_TEST_7", "b");
    // The network name carries quotes to show that texts are escaped. The Google ad id set above
    // lands in the idfa field.
    KvAnalyticHelper::Log(KvAnalyticHelper::AdFormat::interstitial, "levelend", "is-unit", "Net \"A\"", "np-1",
                          std::string("wf-main"), 0.031);

    EXPECT_EQ(Count(ETableType::_iaa), "1");
    // Comparing the whole text pins field order, number form and empty texts at once. Unlike a
    // general row, an ad row keeps empty texts and writes its counters as plain numbers.
    EXPECT_EQ(Row(ETableType::_iaa, 0),
              R"({"date":"2026-03-10","install_date":"2026-03-10","country":"Unknown","cohort":0,"cohort_play":0,)"
              R"("user_id":"","os":"android","session_count":0,"version":"1.4.0","playtime_user":0,"playtime_device":0,)"
              R"("lv_current":1,"lv_max":1,"stage_current":1,"stage_max":1,"ab_status":"on","ab_config":"AB_TEST_7_b",)"
              R"("dynamic_tier":0,"bundle_id":"com.example.prisonidle","campaign":"","traffic_source":"",)"
              R"("device_id":"00000000000000000000000000000000","api_v":241210,"adjust_id":"adj-1",)"
              R"("ad_format":"interstitial","placement":"levelend","ad_unit_id":"is-unit","idfa":"gaid-1","idfv":"",)"
              R"("network":"Net \"A\"","ad_placement":"np-1","waterfall":"wf-main","revenue":0.031})");
    // Both names and contents are encoded on disk.
    EXPECT_FALSE(rt().files().exists(engine::FileSystem::join(data_dir(), "lg_pfs_iaa")));
    // The same name that is absent from the directory in plain form is found once the helper is
    // asked to encode it.
    EXPECT_TRUE(Kavendro::Core::FileSaveUtil::Exists("lg_pfs_iaa", true));
}

TEST_F(ServerLoggerTest, TheTenthRowEmptiesTheStackAndTheEleventhGoesToRowFileZero)
{
    rt();
    for (int n = 0; n < 9; ++n) {
        Paid(n);
    }
    // Nine rows are one short of a batch, so nothing is handed on yet and files 0 to 8 hold p0 to
    // p8.
    EXPECT_EQ(Count(ETableType::_iaa), "9");
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(PlacementOf(Row(ETableType::_iaa, n)), "p" + std::to_string(n));
    }
    // This row completes the batch from memory. The count returns to zero even though the batch
    // itself is dropped for want of an endpoint.
    Paid(9);
    EXPECT_EQ(Count(ETableType::_iaa), "0");
    EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), 0);
    EXPECT_EQ(PlacementOf(Row(ETableType::_iaa, 8)), "p8") << "the row files of a batch stay on disk";
    EXPECT_TRUE(Row(ETableType::_iaa, 9).empty()) << "the tenth row is never written alone";
    EXPECT_TRUE(logged("[Kavendro.Analytics.Server.Logger] no ingestion endpoint is set: envelopes are dropped"));

    Paid(10);
    // Counting starts again from zero, so p10 overwrites file 0 while file 1 still holds p1 from
    // the finished batch. A reader must stop at the count.
    EXPECT_EQ(Count(ETableType::_iaa), "1");
    EXPECT_EQ(PlacementOf(Row(ETableType::_iaa, 0)), "p10");
    EXPECT_EQ(PlacementOf(Row(ETableType::_iaa, 1)), "p1") << "only the count says which rows are valid";
}

TEST_F(ServerLoggerTest, NineRowsSurviveARestartAndTheFirstRowOfTheNextRunCompletesThem)
{
    rt();
    for (int n = 0; n < 9; ++n) {
        Paid(n);
    }
    restart();
    // The nine rows come back from disk, so the next one is the tenth and empties the stack
    // instead of making the count 1.
    EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), 9);
    Paid(9);
    EXPECT_EQ(Count(ETableType::_iaa), "0");

    // A count that is not a number counts as no rows; an empty row file is skipped.
    ASSERT_TRUE(Kavendro::Core::FileSaveUtil::Save(Logger::CountFileName(ETableType::_ga), "many", true, true));
    restart();
    EXPECT_EQ(Logger::StackedCount(ETableType::_ga), 0);
    // The count claims two rows but file 0 is skipped, so the stack loads only row 1. StackedCount
    // therefore reports the rows really loaded, 1, and not the number in the file.
    ASSERT_TRUE(Kavendro::Core::FileSaveUtil::Save(Logger::CountFileName(ETableType::_ga), "2", true, true));
    ASSERT_TRUE(Kavendro::Core::FileSaveUtil::Save(Logger::RowFileName(ETableType::_ga, 0), "", true, true));
    ASSERT_TRUE(Kavendro::Core::FileSaveUtil::Save(Logger::RowFileName(ETableType::_ga, 1), "{\"x\":1}", true, true));
    // The files have to be in place before this restart, because the new run takes its stack from
    // them.
    restart();
    EXPECT_EQ(Logger::StackedCount(ETableType::_ga), 1);
}

TEST_F(ServerLoggerTest, OnlyAThreePartVersionEndingInZeroWritesRowsOutsideDeveloperBuilds)
{
    // Developer builds accept any version, as the next test expects, so the table below holds only
    // for the other builds.
    ASSERTS_RELEASE_ANSWER();
    struct Case {
        const char* version;
        bool writes;
    };
    for (const Case& c : {Case{"1.4.0", true}, Case{"2.0.0", true}, Case{"1.4.2", false}, Case{"2.0.1", false},
                          Case{"1.4", false}, Case{"1.4.0.1", false}, Case{"1.2.3", false}}) {
        SCOPED_TRACE(c.version);
        version = c.version;
        restart();
        EXPECT_EQ(DeviceInfoManager::IsVaildBuildVersion(), c.writes);
        // Ad rows stay on disk from case to case, so the check is relative: the two accepted
        // versions take the count from 0 to 1 and from 1 to 2.
        const int before = Logger::StackedCount(ETableType::_iaa);
        Paid(0);
        // Null lists mean no extra parameters, and the final false stacks the row instead of
        // sending it at once.
        KvAnalyticHelper::Log("evt", nullptr, nullptr, nullptr, false);
        EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), before + (c.writes ? 1 : 0));
        EXPECT_EQ(Logger::StackedCount(ETableType::_ga), c.writes ? 1 : 0);
        // Removing the count is enough to start the next case at zero, since row files without a
        // count are not read.
        Kavendro::Core::FileSaveUtil::Delete(Logger::CountFileName(ETableType::_ga), true);
    }
}

TEST_F(ServerLoggerTest, DeveloperBuildsWriteRowsWhateverTheVersion)
{
    ASSERTS_DEVELOPER_ANSWER();
    version = "1.4.2";
    rt();
    EXPECT_TRUE(DeviceInfoManager::IsVaildBuildVersion());
    Paid(0);
    EXPECT_EQ(Count(ETableType::_iaa), "1");
}

TEST_F(ServerLoggerTest, AGeneralRowSendsRowFieldsAndLongsAsStringsAndDoublesAsNumbers)
{
    rt();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize(nullptr);  // "Unknown", so the row has a country to replace
    const std::vector<CustomEventStringParam> texts = {{"mode", "hard"}, {"empty", ""}, {"quote", "say \"hi\""},
                                                       {"country", "KR"}};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; passing through one would give
    // 9007199254740992.
    const std::vector<CustomEventLongParam> longs = {{"user_map", 3}, {"big", 9007199254740993LL}};
    const std::vector<CustomEventDoubleParam> doubles = {{"totalplaytime", 12.5}, {"tiny", 1e-05}};
    KvAnalyticHelper::Log("stage_clear", &texts, &longs, &doubles, false);

    const std::string row = Row(ETableType::_ga, 0);
    const auto json = engine::compat::parse_json(row);
    ASSERT_TRUE(json.has_value()) << row;
    EXPECT_EQ(json->begin().key(), "event_name");
    EXPECT_EQ((*json)["event_name"], "stage_clear");
    EXPECT_EQ((*json)["user_map"], "3");
    EXPECT_EQ((*json)["big"], "9007199254740993") << "64-bit values keep every digit";
    EXPECT_EQ((*json)["totalplaytime"], 12.5);
    // The raw text is searched because a parsed number would compare equal whichever way it was
    // written.
    EXPECT_NE(row.find("\"tiny\":1e-05"), std::string::npos) << row;
    EXPECT_EQ((*json)["quote"], "say \"hi\"") << "a quote in a text stays inside its value";
    EXPECT_FALSE(json->contains("empty")) << "an empty text parameter is left out";
    EXPECT_EQ((*json)["cohort"], "0") << "row fields arrive as strings";
    EXPECT_EQ((*json)["api_v"], "241210");
    EXPECT_EQ((*json)["paying_user"], "0");
    EXPECT_FALSE(json->contains("user_id")) << "an empty row text is left out";
    // A parameter named like a row field replaces the field where it stands.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json->items()) {
        keys.push_back(key);
    }
    // Stops the test before the fixed indexes below could run past the end.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys[1], "date");
    EXPECT_EQ(keys[3], "country");
    EXPECT_EQ((*json)["country"], "KR");
    // Parameters follow the row fields, doubles after texts and longs, each list in its given
    // order.
    EXPECT_EQ(keys.back(), "tiny");
}

TEST_F(ServerLoggerTest, DictionaryToJsonWritesEachKindInItsForm)
{
    GeneralRow row;
    row.insert_or_assign("text", GeneralValue(std::string("a\\b")));
    // Width decides the form: a 32-bit integer is written as a number, while the 64-bit one below
    // becomes a quoted string.
    row.insert_or_assign("int", GeneralValue(std::int32_t{-4}));
    row.insert_or_assign("long", GeneralValue(std::int64_t{5}));
    row.insert_or_assign("float", GeneralValue(0.5f));
    row.insert_or_assign("double", GeneralValue(1e-05));
    row.insert_or_assign("flag", GeneralValue(true));
    // Values that are already JSON stand for row fields: the number 7 becomes "7", a string is not
    // quoted twice, and a null drops its key altogether.
    row.insert_or_assign("field", GeneralValue(nlohmann::ordered_json(7)));
    row.insert_or_assign("named", GeneralValue(nlohmann::ordered_json("v")));
    row.insert_or_assign("absent", GeneralValue(nlohmann::ordered_json()));
    row.insert_or_assign("", GeneralValue(std::string()));
    EXPECT_EQ(Logger::DictionaryToJson(row),
              R"({"text":"a\\b","int":-4,"long":"5","float":0.5,"double":1e-05,"flag":true,"field":"7","named":"v","":""})");
}

TEST_F(ServerLoggerTest, FrameRateRowsAreNeverQueued)
{
    // With an endpoint set, a row that stays back cannot be put down to the drop that happens
    // without one.
    ingestionUrl = telemetrytest::kIngestionUrl;
    rt();
    KvAnalyticHelper::Log(100, 30.9f, 60.2f, 55.5f);
    EXPECT_FALSE(Logger::IsApiEnable(ETableType::_pf));
    // Queuing would have started the send thread, which this program forbids.
}

}  // namespace
