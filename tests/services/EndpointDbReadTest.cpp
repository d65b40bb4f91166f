/*
 * Checks the addresses a fake database node builds and the replies it gives to reads. Each outcome
 * is scripted on a DbRead, fetched with a GET at that object's own url, and compared as a web
 * result and as exact text. The last test sends a PUT to the same address to show that the request
 * method counts as well as the url.
 */
#include "services/EndpointDbRead.h"

#include "EndpointFixture.h"

#include <functional>
#include <string>

using namespace engine;
using services::Json;
using services::endpoints::DbRead;

namespace {

const std::string kBase = "http://127.0.0.1:8092/db";

class EndpointDbReadTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointDbReadTest, NodeAddressesEscapeEachSegment) {
    EXPECT_EQ(DbRead::versions(*fake, kBase).url(), kBase + "/versions.json");
    // The base ends in a slash here and not in the line above; both must join with a single one.
    EXPECT_EQ(DbRead::sheet(*fake, kBase + "/", "RoomData").url(), kBase + "/RoomData/data.json");
    // The space becomes %20 and the slash %2F, so the two dots stay inside one segment instead of
    // forming a parent step.
    EXPECT_EQ(DbRead::display_name(*fake, kBase, "dev 1/..", "com_x_y").url(),
              kBase + "/devices/dev%201%2F../com_x_y/displayName.json")
        << "a device id cannot climb out of its node";
}

TEST_F(EndpointDbReadTest, ReadOutcomes) {
    struct Case {
        const char* name;
        // A function, not a finished node, so that the loop can clear the old routes before the
        // node is made.
        std::function<DbRead()> make;
        std::function<void(DbRead&)> script;
        WebResult result;
        // Raw reply text: a string answer keeps its JSON quotes and escapes, and an unregistered
        // name reads as the word null.
        const char* body;
    } cases[] = {
        {"versions", [&] { return DbRead::versions(*fake, kBase); },
         [](DbRead& d) { d.answers(Json{{"RoomData", 3}}); }, WebResult::Success, R"({"RoomData":3})"},
        {"sheet", [&] { return DbRead::sheet(*fake, kBase, "RoomData"); },
         [](DbRead& d) { d.answers(Json::array({Json{{"id", 1}}})); }, WebResult::Success, R"([{"id":1}])"},
        {"display name", [&] { return DbRead::display_name(*fake, kBase, "d1", "com_x"); },
         [](DbRead& d) { d.answers_string("Kim \"QA\""); }, WebResult::Success, R"("Kim \"QA\"")"},
        {"unregistered", [&] { return DbRead::display_name(*fake, kBase, "d1", "com_x"); },
         [](DbRead& d) { d.answers_null(); }, WebResult::Success, "null"},
        {"permission denied", [&] { return DbRead::versions(*fake, kBase); },
         [](DbRead& d) { d.protocol_error(401, R"({"error":"Permission denied"})"); }, WebResult::ProtocolError,
         R"({"error":"Permission denied"})"},
        {"offline", [&] { return DbRead::versions(*fake, kBase); }, [](DbRead& d) { d.connection_error(); },
         WebResult::ConnectionError, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        // The recorded requests go too, so that the count of 1 at the end belongs to this case
        // alone.
        fake->clear_requests();
        DbRead node = c.make();
        c.script(node);
        const endpoint_tests::Reply r = fetch(WebRequest::get(node.url()));
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.text, c.body);
        EXPECT_EQ(node.request_count(), 1u);
    }
}

TEST_F(EndpointDbReadTest, ReadsDoNotAnswerWritesToTheSameNode) {
    DbRead node = DbRead::versions(*fake, kBase);
    node.answers_null();
    // The node has a reply ready for reads, yet the PUT finds nothing to answer it and ends as a
    // connection error.
    const endpoint_tests::Reply put = fetch(WebRequest::put(node.url(), "1"));
    EXPECT_EQ(put.result, WebResult::ConnectionError);
    EXPECT_EQ(node.request_count(), 0u) << "a PUT is not a read";
}

}  // namespace
