/*
 * Drives the user status endpoint through scripted answers and reads each reply in layers:
 * transport result, HTTP code, the body's own code, then the flag under data. The other tests
 * cover how the address is built and matched, how a delay and a missing answer queue up, and what
 * an empty base does. They all script a UserStatus on the shared fake before fetching, since the
 * fake answers from that script.
 */
#include "services/EndpointUserStatus.h"

#include "EndpointFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Json;
using services::endpoints::UserStatus;
using services::endpoints::UserStatusEndpoint;

namespace {

// The app part brings its own trailing slash, so with version 3 the path ends in app-7/v3.
const UserStatusEndpoint kWhere{"http://127.0.0.1:8089/gs", "app-7/", 3, "is_b"};

class EndpointUserStatusTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointUserStatusTest, EachScriptedOutcomeReachesTheRequestAsTheGameWouldReadIt) {
    struct Case {
        const char* name;
        std::function<void(UserStatus&)> script;
        WebResult result;
        // HTTP status and body code are held apart because they can differ: code 422 comes once
        // with HTTP 200, which is a Success, and once with HTTP 422, which is a ProtocolError.
        long http;
        std::optional<int> code;  ///< the body's "code", when the body is a JSON object
        std::optional<bool> flag;  ///< data[flag key], when present
    } cases[] = {
        {"blocked", [](UserStatus& s) { s.answers_flag(true); }, WebResult::Success, 200, 200, true},
        {"not blocked", [](UserStatus& s) { s.answers_flag(false); }, WebResult::Success, 200, 200, false},
        {"code 201", [](UserStatus& s) { s.answers_code(201, true); }, WebResult::Success, 200, 201, true},
        {"code 422 with key", [](UserStatus& s) { s.answers_code(422, true); }, WebResult::Success, 200, 422, true},
        {"HTTP 422 with key", [](UserStatus& s) { s.answers_code(422, true, 422); }, WebResult::ProtocolError, 422,
         422, true},
        {"key missing", [](UserStatus& s) { s.answers_without_key(); }, WebResult::Success, 200, 200, std::nullopt},
        {"data missing", [](UserStatus& s) { s.answers_without_data(); }, WebResult::Success, 200, 200, std::nullopt},
        {"server error", [](UserStatus& s) { s.protocol_error(500, "down"); }, WebResult::ProtocolError, 500,
         std::nullopt, std::nullopt},
        {"array body", [](UserStatus& s) { s.answers_json(Json::array({1, 2})); }, WebResult::Success, 200,
         std::nullopt, std::nullopt},
        {"plain body", [](UserStatus& s) { s.answers_text("blocked"); }, WebResult::Success, 200, std::nullopt,
         std::nullopt},
        {"connection error", [](UserStatus& s) { s.connection_error(); }, WebResult::ConnectionError, 0,
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        UserStatus status(fake, kWhere);
        c.script(status);

        const endpoint_tests::Reply r = fetch(WebRequest::get(status.url_for("uid-1")));
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.code, c.http);
        const Json body = Json::parse(r.text, nullptr, false);
        // An array such as [1,2] is valid JSON but has no keys, so it counts here like text that
        // does not parse.
        const bool object = !body.is_discarded() && body.is_object();
        EXPECT_EQ(object, c.code.has_value()) << r.text;
        // Bodies that are not objects have been fully checked by now, and the optional must hold a
        // value before it is read below.
        if (!object || !c.code) continue;
        // A missing code reads as 0, which no case expects, so it fails here.
        EXPECT_EQ(body.value("code", 0), *c.code);
        // The body is const, and operator[] on a const Json must not be given a missing key, so
        // the test for data has to come first and cut the expression short.
        const bool has_flag = body.contains("data") && body["data"].contains(kWhere.flag_key);
        EXPECT_EQ(has_flag, c.flag.has_value());
        if (has_flag && c.flag) {
            EXPECT_EQ(body["data"][kWhere.flag_key].get<bool>(), *c.flag);
        }
    }
}

TEST_F(EndpointUserStatusTest, AddressIsEscapedAndTheUserIdReadsBackDecoded) {
    UserStatus status(fake, kWhere);
    status.answers_flag(false);
    EXPECT_EQ(status.url_for("a b/c?d&e"), "http://127.0.0.1:8089/gs/app-7/v3?user_id=a%20b%2Fc%3Fd%26e");
    EXPECT_EQ(status.url_for(""), "http://127.0.0.1:8089/gs/app-7/v3?user_id=") << "an empty id is still sent";

    ASSERT_EQ(fetch(WebRequest::get(status.url_for("a b/c?d&e"))).result, WebResult::Success);
    ASSERT_EQ(fetch(WebRequest::get(status.url_for(""))).result, WebResult::Success);
    // Ids come back decoded and in the order sent. The empty second entry shows that a request
    // without an id value still matched the route.
    EXPECT_EQ(status.user_ids(), (std::vector<std::string>{"a b/c?d&e", ""}));

    // Only the version differs, v2 against v3, and that is enough to miss the route; the count
    // below stays at the two earlier requests.
    const endpoint_tests::Reply other = fetch(WebRequest::get("http://127.0.0.1:8089/gs/app-7/v2?user_id=x"));
    EXPECT_EQ(other.result, WebResult::ConnectionError) << "another API version is not this route";
    EXPECT_EQ(status.request_count(), 2u);
}

TEST_F(EndpointUserStatusTest, DelayAppliesToTheNextAnswerAndNeverLeavesTheRequestOpen) {
    UserStatus status(fake, kWhere);
    // Two answers are queued here. The four frames belong to the first one, the flag, and not to
    // the silent one behind it.
    status.after_frames(4).answers_flag(true).never_answers();

    const endpoint_tests::Reply late = fetch(WebRequest::get(status.url_for("u")));
    ASSERT_TRUE(late.done);
    EXPECT_EQ(late.frames, 4);

    // The first fetch used up the flag answer, so this one meets never_answers and is still open
    // when fetch gives up.
    const endpoint_tests::Reply hung = fetch(WebRequest::get(status.url_for("u")), 200);
    EXPECT_FALSE(hung.done);
    EXPECT_EQ(hung.result, WebResult::InProgress);
}

TEST_F(EndpointUserStatusTest, EmptyBaseMatchesAnyServer) {
    // With no base, the match rests on the app-7/v1 part, so a different host and the extra x
    // folder in front of it still reach this route.
    UserStatus status(fake, UserStatusEndpoint{"", "app-7/", 1, "is_b"});
    status.answers_flag(true);
    EXPECT_EQ(fetch(WebRequest::get("http://127.0.0.2/x/app-7/v1?user_id=7")).result, WebResult::Success);
    EXPECT_EQ(status.user_ids(), (std::vector<std::string>{"7"}));
}

}  // namespace
