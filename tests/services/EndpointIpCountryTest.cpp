/*
 * Checks a fake country lookup that replies in plain text, read once by an engine web request and
 * once by the background client. One script per case serves both reads, so their text and success
 * must agree. A second test runs engine time up to and past the request's limit.
 */
#include "services/EndpointIpCountry.h"

#include "EndpointFixture.h"

#include "engine/web/BackgroundHttp.h"

#include <functional>
#include <string>

using namespace engine;
using services::endpoints::IpCountry;

namespace {

const std::string kHost = "http://127.0.0.1:8091";

class EndpointIpCountryTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointIpCountryTest, CountryTextOutcomesOnTheMainThreadAndFromAWorker) {
    struct Case {
        const char* name;
        std::function<void(IpCountry&)> script;
        WebResult result;
        // Compared exactly, so the newline after DE is part of the reply; neither client trims it.
        const char* body;
    } cases[] = {
        {"code", [](IpCountry& s) { s.answers_country("DE\n"); }, WebResult::Success, "DE\n"},
        {"empty", [](IpCountry& s) { s.answers_empty(); }, WebResult::Success, ""},
        {"connection", [](IpCountry& s) { s.connection_error(); }, WebResult::ConnectionError, ""},
        {"protocol", [](IpCountry& s) { s.protocol_error(503); }, WebResult::ProtocolError, ""},
        {"data processing", [](IpCountry& s) { s.data_processing_error(); }, WebResult::DataProcessingError, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        IpCountry country(fake, kHost);
        c.script(country);

        const endpoint_tests::Reply r = fetch(WebRequest::get(IpCountry::url_for(kHost)));
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.text, c.body);

        const HttpTextResult bg = BackgroundHttp(fake).get_text(IpCountry::url_for(kHost), 5.0);
        // Success means the exchange worked, not that a country came back: the empty reply is
        // still ok.
        EXPECT_EQ(bg.ok(), c.result == WebResult::Success);
        EXPECT_EQ(bg.body, c.body);
    }
}

TEST_F(EndpointIpCountryTest, CountryLookupTimesOutAsAConnectionError) {
    IpCountry country(fake, kHost);
    country.times_out();
    WebRequest req = WebRequest::get(IpCountry::url_for(kHost));
    req.set_timeout(2.0);
    (void)req.send();
    // Checks both sides of the 2 second limit: still pending at 1.5, finished by 2.5.
    run_for(1.5);
    EXPECT_FALSE(req.done());
    run_for(1.0);
    ASSERT_TRUE(req.done());
    // A time-out shares its result with other connection failures; the error text is what tells it
    // apart.
    EXPECT_EQ(req.result(), WebResult::ConnectionError);
    EXPECT_EQ(req.error(), "Request timeout");
    req.dispose();
}

}  // namespace
