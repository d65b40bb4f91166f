/*
 * Checks the permission query from both ends: what the caller gets back for each scripted answer,
 * and what the endpoint reads out of the address. url_for builds the address, fetch sends it
 * through the shared fake, and the endpoint's recorded names and versions are compared with the
 * values that went in. The stalled case sends its request by hand instead, so that it can look at
 * it before and after the time limit.
 */
#include "services/EndpointTestLabPermission.h"

#include "EndpointFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Json;
using services::endpoints::TestLabPermission;

namespace {

const std::string kUrl = "http://127.0.0.1:8095/lab/check";

class EndpointTestLabPermissionTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointTestLabPermissionTest, PermissionOutcomes) {
    struct Case {
        const char* name;
        std::function<void(TestLabPermission&)> script;
        WebResult result;
        std::optional<bool> allowed;  ///< none: the body is not a permission record
    } cases[] = {
        {"allowed", [](TestLabPermission& s) { s.allows("need 3 more"); }, WebResult::Success, true},
        {"refused", [](TestLabPermission& s) { s.refuses(); }, WebResult::Success, false},
        {"not json", [](TestLabPermission& s) { s.answers_text("<html/>"); }, WebResult::Success, std::nullopt},
        {"http error", [](TestLabPermission& s) { s.protocol_error(404); }, WebResult::ProtocolError, std::nullopt},
        {"offline", [](TestLabPermission& s) { s.connection_error(); }, WebResult::ConnectionError, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        TestLabPermission lab(fake, kUrl);
        c.script(lab);
        WebRequest req = WebRequest::get(TestLabPermission::url_for(kUrl, "com.x", "1.2.0"));
        req.set_timeout(10.0);
        const endpoint_tests::Reply r = fetch(req);
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
        // With exceptions turned off, text such as <html/> parses to a discarded value instead of
        // throwing.
        const Json body = Json::parse(r.text, nullptr, false);
        const bool record = !body.is_discarded() && body.is_object();
        // Transport success and a usable record are separate matters: the not json case ends in
        // Success and still yields no record.
        EXPECT_EQ(record, c.allowed.has_value());
        if (record && c.allowed) {
            EXPECT_EQ(body["allowed"], *c.allowed);
            // A refusal has to carry these keys as well, so they are checked for both values of
            // allowed.
            for (const char* key : {"reason", "currentCount", "targetCount", "playtime", "limitReached"})
                EXPECT_TRUE(body.contains(key)) << key;
        }
    }
}

TEST_F(EndpointTestLabPermissionTest, QueryValuesAreEscapedAndReadBackDecoded) {
    TestLabPermission lab(fake, kUrl);
    lab.allows();
    const std::string url = TestLabPermission::url_for(kUrl, "com.x&admin=1", "1.2.0 beta");
    // Inside the package name & becomes %26 and = becomes %3D, and the space in the version
    // becomes %20, so each value stays within its own parameter.
    EXPECT_EQ(url, kUrl + "?packageName=com.x%26admin%3D1&gameVersion=1.2.0%20beta");
    ASSERT_EQ(fetch(WebRequest::get(url)).result, WebResult::Success);
    EXPECT_EQ(lab.package_names(), (std::vector<std::string>{"com.x&admin=1"}));
    EXPECT_EQ(lab.game_versions(), (std::vector<std::string>{"1.2.0 beta"}));
    // Sent raw, the & would split the query and admin would show up as a parameter of its own.
    EXPECT_FALSE(lab.last_query().has("admin"));
}

TEST_F(EndpointTestLabPermissionTest, AStalledCheckEndsAtTheTenSecondTimeOut) {
    TestLabPermission lab(fake, kUrl);
    lab.times_out();
    WebRequest req = WebRequest::get(TestLabPermission::url_for(kUrl, "com.x", "1.2.0"));
    req.set_timeout(10.0);
    (void)req.send();
    // 9.5 seconds fall short of the 10 second limit, so the request must still be open; one more
    // second brings the total to 10.5 and passes it.
    run_for(9.5);
    EXPECT_FALSE(req.done());
    run_for(1.0);
    ASSERT_TRUE(req.done());
    EXPECT_EQ(req.error(), "Request timeout");
    req.dispose();
}

}  // namespace
