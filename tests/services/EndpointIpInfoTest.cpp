/*
 * Checks a fake address lookup that replies in JSON, from a normal country through missing or
 * unreadable data to transport failures. Each case scripts an IpInfo, fetches its url and compares
 * the web result, the number of frames taken and the country found. A last test covers a lookup
 * that gets no answer and the joining of the url.
 */
#include "services/EndpointIpInfo.h"

#include "EndpointFixture.h"

#include <functional>
#include <optional>
#include <string>

using namespace engine;
using services::Json;
using services::endpoints::IpInfo;

namespace {

const std::string kHost = "http://127.0.0.1:8090";

class EndpointIpInfoTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointIpInfoTest, JsonLookupOutcomes) {
    struct Case {
        const char* name;
        std::function<void(IpInfo&)> script;
        WebResult result;
        std::optional<std::string> country;  ///< none: no "country" member, or not a JSON object
        // Fewest frames the reply may take; a value above 1 is also the exact number expected.
        int min_frames;
    } cases[] = {
        {"success", [](IpInfo& s) { s.answers_country("KR"); }, WebResult::Success, "KR", 1},
        {"empty country", [](IpInfo& s) { s.answers_country(""); }, WebResult::Success, "", 1},
        {"missing country", [](IpInfo& s) { s.answers_without_country(); }, WebResult::Success, std::nullopt, 1},
        {"not json", [](IpInfo& s) { s.answers_text("<html>busy</html>"); }, WebResult::Success, std::nullopt, 1},
        {"connection", [](IpInfo& s) { s.connection_error(); }, WebResult::ConnectionError, std::nullopt, 1},
        {"protocol", [](IpInfo& s) { s.protocol_error(429, "slow down"); }, WebResult::ProtocolError, std::nullopt,
         1},
        {"data processing", [](IpInfo& s) { s.data_processing_error(); }, WebResult::DataProcessingError,
         std::nullopt, 1},
        {"after 5 frames", [](IpInfo& s) { s.after_frames(5).answers_country("JP"); }, WebResult::Success, "JP", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        IpInfo info(fake, kHost);
        c.script(info);

        const endpoint_tests::Reply r = fetch(WebRequest::get(IpInfo::url_for(kHost)));
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
        EXPECT_GE(r.frames, c.min_frames);
        // The delayed case must finish on frame 5 itself, while the others only have to take at
        // least one.
        if (c.min_frames > 1) {
            EXPECT_EQ(r.frames, c.min_frames);
        }
        const Json body = Json::parse(r.text, nullptr, false);
        // HTML or an empty body fails to parse and is discarded, so it counts as having no
        // country, like an object without the member.
        const bool has = !body.is_discarded() && body.is_object() && body.contains("country");
        // An empty country still counts as present: "" and no value are different outcomes.
        EXPECT_EQ(has, c.country.has_value()) << r.text;
        if (has && c.country) {
            EXPECT_EQ(body["country"], *c.country);
            EXPECT_EQ(body.size(), 8u) << "ip, city, region, country, loc, org, postal, timezone";
        }
    }
}

TEST_F(EndpointIpInfoTest, JsonLookupNeverAnswersAndOneSlashJoinsThePath) {
    EXPECT_EQ(IpInfo::url_for(kHost + "/"), kHost + "/json");
    IpInfo info(fake, kHost);
    info.never_answers();
    // The request cannot finish, so fetch gives up after 120 frames, disposes it and returns with
    // done still false.
    const endpoint_tests::Reply r = fetch(WebRequest::get(IpInfo::url_for(kHost)), 120);
    EXPECT_FALSE(r.done);
    // The lookup is recorded on arrival, even though it was not answered.
    EXPECT_EQ(info.request_count(), 1u);
    EXPECT_EQ(info.last_request().url, kHost + "/json");
}

}  // namespace
