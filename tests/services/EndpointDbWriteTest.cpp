/*
 * Covers writes to the fake database: their addresses, scripted replies and recorded bodies. In
 * the first test a read and a write object share one address and one transport, and the request
 * method decides which of them answers. The second leaves a write hanging until the request's own
 * time limit ends it.
 */
#include "services/EndpointDbWrite.h"

#include "services/EndpointDbRead.h"

#include "EndpointFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using services::endpoints::DbRead;
using services::endpoints::DbWrite;

namespace {

const std::string kBase = "http://127.0.0.1:8093/testers";

class EndpointDbWriteTest : public endpoint_tests::EndpointTest {};

TEST_F(EndpointDbWriteTest, PlayTimeCountersAreReadAndWrittenAtTheSameNode) {
    DbRead read(*fake, kBase, {"devices", "d1", "com_x", "playTime", "1_2_3"});
    DbWrite write = DbWrite::play_time(*fake, kBase, "d1", "com_x", "1_2_3");
    EXPECT_EQ(write.url(), read.url());
    EXPECT_EQ(write.url(), kBase + "/devices/d1/com_x/playTime/1_2_3.json");
    EXPECT_EQ(DbWrite::test_log(*fake, kBase, "com_x", "aos", "1_2_3").url(), kBase + "/test_log/com_x/aos/1_2_3.json");

    read.answers_text("120");
    // Chained outcomes are used one per PUT, in order: 130 is accepted, 140 fails to connect, and
    // 140 sent again is accepted.
    write.accepts("130").connection_error().accepts("140");

    EXPECT_EQ(fetch(WebRequest::get(read.url())).text, "120");
    struct Put {
        const char* body;
        WebResult result;
    } puts[] = {{"130", WebResult::Success}, {"140", WebResult::ConnectionError}, {"140", WebResult::Success}};
    for (const Put& p : puts) {
        SCOPED_TRACE(p.body);
        WebRequest req = WebRequest::put(write.url(), p.body);
        req.set_header("Content-Type", "application/json");
        const endpoint_tests::Reply r = fetch(req);
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.result, p.result);
    }
    // The failed attempt is recorded as well, so 140 appears twice.
    EXPECT_EQ(write.bodies(), (std::vector<std::string>{"130", "140", "140"}));
    EXPECT_EQ(write.last_request().header("Content-Type"), "application/json");
    EXPECT_EQ(read.request_count(), 1u) << "writes are not reads";
}

TEST_F(EndpointDbWriteTest, AStalledWriteEndsAtItsTimeOut) {
    DbWrite write = DbWrite::test_log(*fake, kBase, "com_x", "aos", "1_0_0");
    write.times_out();
    WebRequest req = WebRequest::put(write.url(), "1");
    // The limit of 1 second falls inside the 1.5 seconds run below. The request is sent by hand
    // because fetch would give up after a number of frames.
    req.set_timeout(1.0);
    (void)req.send();
    run_for(1.5);
    ASSERT_TRUE(req.done());
    EXPECT_EQ(req.result(), WebResult::ConnectionError);
    EXPECT_EQ(req.error(), "Request timeout");
    req.dispose();
    // The body was recorded although no reply came, and is still there after the request is
    // disposed.
    EXPECT_EQ(write.bodies(), (std::vector<std::string>{"1"}));
}

}  // namespace
