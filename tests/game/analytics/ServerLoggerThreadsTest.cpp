// The server logger's send thread against the scripted ingestion endpoint:
// what a full batch posts, how replies switch tables off, and what a failed
// send stops. Each test waits, in wall time, for the thread to finish with
// the envelopes it was given.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/compat/Record.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "game/analytics/Logger.h"
#include "game/analytics/TelemetryTestSupport.h"
#include "services/EndpointIngestion.h"

namespace {

using Kavendro::Analytics::Server::ETableType;
using Kavendro::Analytics::Server::Logger;
using Kavendro::Core::AnalyticsV2::Handlers::KvAnalyticHelper;
using services::endpoints::Ingestion;

// Follows rows from KvAnalyticHelper through Logger's send thread to a scripted endpoint and
// checks both what was posted and how the reply changes the logger. Install comes before the first
// row of a run and again after each restart, because a runtime needs its own fake transport.
// Posting happens on another thread, so a test calls WaitForHandled before it reads the requests
// or the logger's switches. Rows that were not sent stay on disk and carry over to the next run.
class ServerLoggerThreadsTest : public telemetrytest::TelemetryTest {
protected:
    ServerLoggerThreadsTest() { ingestionUrl = telemetrytest::kIngestionUrl; }

    /// A fresh scripted endpoint for the current runtime, accepting by default.
    Ingestion& Install()
    {
        rt();
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        // Replacing the held endpoint also starts its list of envelopes afresh, so Posted and
        // request_count cover only what was sent since the latest Install.
        ingestion.emplace(fake, telemetrytest::kIngestionUrl);
        return *ingestion;
    }
    static void Paid(int n)
    {
        KvAnalyticHelper::Log(KvAnalyticHelper::AdFormat::reward, "p" + std::to_string(n), "rv-unit", "NetB", "np-3",
                              std::nullopt, 0.01);
    }
    static void General(const std::string& name, bool immediately)
    {
        // With immediately set, a single row is posted without waiting for ten; otherwise it is
        // stacked like an ad row.
        KvAnalyticHelper::Log(name, nullptr, nullptr, nullptr, immediately);
    }
    /// The placements of each posted envelope's rows.
    [[nodiscard]] std::vector<std::vector<std::string>> Posted() const
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& envelope : ingestion->envelopes()) {
            std::vector<std::string> rows;
            for (const auto& row : envelope.value("data", nlohmann::json::array())) {
                // Ad rows are named by their placement and general rows by their event name; "?"
                // marks a row with neither.
                rows.push_back(row.value("placement", row.value("event_name", "?")));
            }
            out.push_back(rows);
        }
        return out;
    }
    static std::vector<std::string> Placements(int from, int to)
    {
        std::vector<std::string> out;
        // The upper bound is left out: Placements(10, 20) gives p10 to p19.
        for (int n = from; n < to; ++n) {
            out.push_back("p" + std::to_string(n));
        }
        return out;
    }

    std::shared_ptr<engine::FakeTransport> fake;
    std::optional<Ingestion> ingestion;
};

TEST_F(ServerLoggerThreadsTest, TheTenthRowPostsOneEnvelopeOfTheTenRowsInStackingOrder)
{
    Install().accepts("_iaa");
    std::vector<std::string> rows;
    for (int n = 0; n < 10; ++n) {
        Paid(n);
        if (n < 9) {
            // Each row is read from disk straight after it is stacked. The tenth has no file of
            // its own, so only nine can be collected.
            rows.push_back(Row(ETableType::_iaa, n));
        }
    }
    // Until the thread reports the envelope as handled, the request may not have been made yet.
    ASSERT_TRUE(Logger::WaitForHandled(1));
    ASSERT_EQ(ingestion->request_count(), 1u);
    const engine::HttpRequest request = ingestion->last_request();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, telemetrytest::kIngestionUrl);
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.timeout_seconds, 0.0) << "the transport's own time-out";
    // The first nine rows as they were stacked, then the tenth, byte for byte.
    std::string joined;
    for (const std::string& row : rows) {
        joined += row + ",";
    }
    const std::string head = R"({"api_v":241210,"bundle_id":"com.example.prisonidle","t_id":"_iaa","data":[)";
    // Finding the text at position 0 makes this a prefix test over the head and the nine stacked
    // rows with their commas. The tenth row is checked through its placement below.
    ASSERT_EQ(request.body.rfind(head + joined, 0), 0u) << request.body.substr(0, 300);
    EXPECT_EQ(Posted(), std::vector<std::vector<std::string>>{Placements(0, 10)});
    EXPECT_EQ(Count(ETableType::_iaa), "0");

    // The eleventh row starts a new stack, so the count is 1 and no second request goes out.
    Paid(10);
    EXPECT_EQ(Count(ETableType::_iaa), "1");
    EXPECT_EQ(ingestion->request_count(), 1u);
}

TEST_F(ServerLoggerThreadsTest, NineRowsWaitOnDiskAndGoOutWithTheFirstRowOfTheNextRun)
{
    Install().accepts("_iaa");
    for (int n = 0; n < 9; ++n) {
        Paid(n);
    }
    restart();
    Install().accepts("_iaa");
    // The nine rows of the earlier run are loaded first, so this row is the tenth and the envelope
    // mixes two runs, oldest row first.
    Paid(9);
    ASSERT_TRUE(Logger::WaitForHandled(1));
    EXPECT_EQ(Posted(), std::vector<std::vector<std::string>>{Placements(0, 10)});
}

TEST_F(ServerLoggerThreadsTest, AReplyWithCode888SwitchesOffTheTableItNames)
{
    struct Case {
        const char* table;
        bool gaOn;
    };
    // The name in the reply must match exactly: "_gx" differs from "_ga" by one letter and leaves
    // that table on.
    for (const Case& c : {Case{"_ga", false}, Case{"_gx", true}, Case{"", true}}) {
        SCOPED_TRACE(c.table);
        // A switch-off lasts for one run only, so the restart turns the table on again for the
        // next case.
        restart();
        Install().switches_off(c.table);
        General("first", true);
        ASSERT_TRUE(Logger::WaitForHandled(1));
        EXPECT_EQ(Logger::IsApiEnable(ETableType::_ga), c.gaOn);
        EXPECT_TRUE(Logger::IsApiEnable(ETableType::_iaa));
        EXPECT_TRUE(Logger::IsMaintenance()) << "888 is an answer, not a failure";
        // A stacked row makes the switch visible without another request: the count rises to 1 if
        // the table is on and stays 0 if it is off.
        General("later", false);
        EXPECT_EQ(Logger::StackedCount(ETableType::_ga), c.gaOn ? 1 : 0) << "a switched-off table stacks nothing";
        // A row left here would otherwise be loaded by the next case and add to its count.
        Kavendro::Core::FileSaveUtil::Delete(Logger::CountFileName(ETableType::_ga), true);
    }
}

TEST_F(ServerLoggerThreadsTest, AFailedSendStopsTheRunAndItsNextBatchWaitsOnDiskForTheNextRun)
{
    struct Case {
        const char* what;
        std::function<void(Ingestion&)> script;
        std::string error;
    };
    // The error status case pins only the start of its log line. The other two pin the message
    // too.
    const Case cases[] = {
        {"no network", [](Ingestion& i) { i.connection_error("Cannot connect to destination host"); },
         "[Kavendro.Analytics.Server.Logger] ERROR : Cannot connect to destination host"},
        {"an error status", [](Ingestion& i) { i.responds(503, "busy"); }, "[Kavendro.Analytics.Server.Logger] ERROR : "},
        {"a reply that is not JSON", [](Ingestion& i) { i.answers_text("<html>"); },
         "[Kavendro.Analytics.Server.Logger] ERROR : the reply is not JSON: <html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The case before leaves three rows stacked. Without this delete, 3 + 22 - 10 = 15 rows
        // would be waiting below instead of 12. It has to come before the first row is logged,
        // when the logger has not yet taken up the old count.
        Kavendro::Core::FileSaveUtil::Delete(Logger::CountFileName(ETableType::_iaa), true);
        c.script(Install());
        for (int n = 0; n < 10; ++n) {
            Paid(n);
        }
        ASSERT_TRUE(Logger::WaitForHandled(1));
        // True means that sending goes on and false that it has stopped for this run; compare the
        // 888 replies, which leave it true.
        EXPECT_FALSE(Logger::IsMaintenance());
        EXPECT_TRUE(logged_fragment(c.error));
        // The next full batch is kept, not lost with a send that cannot happen.
        for (int n = 10; n < 22; ++n) {
            Paid(n);
        }
        // Twelve rows pass the batch size of ten, yet the stack is not emptied, because a stopped
        // run only stores.
        EXPECT_EQ(Count(ETableType::_iaa), "12");
        EXPECT_EQ(ingestion->request_count(), 1u);

        // The next run is live again and sends the kept rows ten at a time.
        restart();
        Install().accepts("_iaa");
        // This is the thirteenth waiting row and sets off the send. The ten oldest, p10 to p19, go
        // out, and p20 to p22 stay behind.
        Paid(22);
        ASSERT_TRUE(Logger::WaitForHandled(1));
        EXPECT_EQ(Posted(), std::vector<std::vector<std::string>>{Placements(10, 20)});
        EXPECT_EQ(Count(ETableType::_iaa), "3");
        EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), 3);
    }
}

TEST_F(ServerLoggerThreadsTest, QuitStopsTheThreadAndLaterEnvelopesAreDropped)
{
    Install().accepts("_ga");
    General("before", true);
    ASSERT_TRUE(Logger::WaitForHandled(1));
    Logger::Quit();
    General("after", true);
    // The handled count stays at 1, so the wait for a second envelope runs into its limit of 0.2 s
    // and returns false.
    EXPECT_FALSE(Logger::WaitForHandled(2, 0.2));
    EXPECT_EQ(ingestion->request_count(), 1u);
}

}  // namespace
