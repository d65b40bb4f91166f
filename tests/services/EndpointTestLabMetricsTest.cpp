/*
 * Posts one metrics body for each scripted server outcome and compares what the request reports
 * with what the endpoint recorded. Each pass clears the shared fake, builds a new TestLabMetrics
 * on it and scripts its answer. The script has to be in place before fetch sends the post.
 */
#include "services/EndpointTestLabMetrics.h"

#include "EndpointFixture.h"

#include <functional>
#include <string>

using namespace engine;
using services::Json;
using services::endpoints::TestLabMetrics;

namespace {

const std::string kUrl = "http://127.0.0.1:8096/lab/metrics";

class EndpointTestLabMetricsTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointTestLabMetricsTest, UploadOutcomesAndTheReportsSent) {
    struct Case {
        const char* name;
        std::function<void(TestLabMetrics&)> script;
        WebResult result;
        long code;
    } cases[] = {
        {"accepted", [](TestLabMetrics& s) { s.accepts(R"({"saved":true})"); }, WebResult::Success, 200},
        {"rejected", [](TestLabMetrics& s) { s.protocol_error(400, "bad"); }, WebResult::ProtocolError, 400},
        {"offline", [](TestLabMetrics& s) { s.connection_error(); }, WebResult::ConnectionError, 0},
        {"never", [](TestLabMetrics& s) { s.never_answers(); }, WebResult::InProgress, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake outlives a pass of the loop, so each case starts without routes or requests
        // left by the one before.
        fake->clear_routes();
        fake->clear_requests();
        TestLabMetrics metrics(fake, kUrl);
        c.script(metrics);
        const endpoint_tests::Reply r =
            fetch(WebRequest::post(kUrl, R"({"index":0,"fps":[60,59],"completed":false})", "application/json"), 60);
        EXPECT_EQ(r.done, c.result != WebResult::InProgress);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.code, c.code);
        // The body is recorded whatever the answer is, even when none comes. A wrong count ends
        // the test here, because the next line reads element 0.
        ASSERT_EQ(metrics.reports().size(), 1u);
        EXPECT_EQ(metrics.reports()[0]["fps"], Json::array({60, 59}));
        EXPECT_EQ(metrics.last_request().header("Content-Type"), "application/json");
    }
}

}  // namespace
