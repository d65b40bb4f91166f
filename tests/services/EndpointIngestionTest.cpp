/*
 * Sends row envelopes to a fake ingestion service in two ways, by an engine web request and by the
 * background client, and checks that both read the same reply. The Ingestion object scripts that
 * reply and records the table and row count of what it receives. A second test leaves the url
 * setting empty and checks which addresses still match.
 */
#include "services/EndpointIngestion.h"

#include "EndpointFixture.h"

#include "engine/web/BackgroundHttp.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using services::Json;
using services::endpoints::Ingestion;

namespace {

const std::string kUrl = "http://127.0.0.1:8094/ingest/write_to_bigqueryV2";

// Joins the JSON by hand: two rows give "data":[{"n":0},{"n":1}], and zero rows an empty array.
// The table name goes in unescaped, so it must not contain quotes or backslashes.
std::string envelope(const std::string& table, int rows) {
    std::string data;
    for (int i = 0; i < rows; ++i) data += (i ? "," : "") + std::string(R"({"n":)") + std::to_string(i) + "}";
    return R"({"api_v":241210,"bundle_id":"com.x","t_id":")" + table + R"(","data":[)" + data + "]}";
}

class EndpointIngestionTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointIngestionTest, ReplyOutcomesThroughARequestAndFromTheSendThread) {
    struct Case {
        const char* name;
        std::function<void(Ingestion&)> script;
        WebResult result;
        int code;  ///< the reply's "code"; 0: no JSON reply
        const char* table;
    } cases[] = {
        {"accepted", [](Ingestion& s) { s.accepts("_iaa"); }, WebResult::Success, 200, "_iaa"},
        {"table off", [](Ingestion& s) { s.switches_off("_ga"); }, WebResult::Success, 888, "_ga"},
        {"not json", [](Ingestion& s) { s.answers_text("Service Unavailable"); }, WebResult::Success, 0, ""},
        {"http error", [](Ingestion& s) { s.protocol_error(502); }, WebResult::ProtocolError, 0, ""},
        {"offline", [](Ingestion& s) { s.connection_error(); }, WebResult::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        fake->clear_requests();
        Ingestion ingest(fake, kUrl);
        c.script(ingest);

        // The request names _iaa in each case while the reply's table comes from the script, as
        // the _ga case shows.
        const endpoint_tests::Reply r =
            fetch(WebRequest::post(kUrl, envelope("_iaa", 10), "application/json; charset=utf-8"));
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
        // The script was set once, and it answers this second send too. The call returns its
        // result directly, with no frames to run.
        const HttpTextResult bg = BackgroundHttp(fake).post_json(kUrl, envelope("_pf", 1), 5.0);
        EXPECT_EQ(bg.ok(), c.result == WebResult::Success);
        EXPECT_EQ(bg.body, r.text) << "the send thread reads the same reply";

        const Json reply = Json::parse(r.text, nullptr, false);
        const bool json = !reply.is_discarded() && reply.is_object();
        // Only replies with a code are JSON; the plain text and the empty or failed bodies must
        // not parse to an object.
        EXPECT_EQ(json, c.code != 0) << r.text;
        if (json) {
            EXPECT_EQ(reply.value("code", 0), c.code);
            EXPECT_EQ(reply.value("table", ""), c.table);
            EXPECT_TRUE(reply.contains("tm") && reply.contains("msg"));
        }
        // Holds for the failing cases as well: envelopes are recorded whatever the reply, in the
        // order sent.
        EXPECT_EQ(ingest.tables(), (std::vector<std::string>{"_iaa", "_pf"}));
        EXPECT_EQ(ingest.row_counts(), (std::vector<std::size_t>{10, 1}));
    }
}

TEST_F(EndpointIngestionTest, AnEmptySettingMatchesOnlyTheIngestionPath) {
    Ingestion ingest(fake, "");
    ingest.accepts("_ga");
    // Host and leading folder differ from kUrl, so the match can rest only on the end of the path.
    EXPECT_EQ(fetch(WebRequest::post("http://127.0.0.9/a/write_to_bigqueryV2", "{}", "application/json")).result,
              WebResult::Success);
    // This one is neither answered nor recorded, which is why a single envelope is expected below.
    EXPECT_EQ(fetch(WebRequest::post("http://127.0.0.9/a/write", "not json", "application/json")).result,
              WebResult::ConnectionError);
    ASSERT_EQ(ingest.envelopes().size(), 1u);
    EXPECT_EQ(ingest.tables(), (std::vector<std::string>{""})) << "an envelope without t_id";
}

}  // namespace
