/*
 * Checks FakeTransport, which answers requests from scripted routes on the simulated clock, and
 * through it the completion rules of WebRequest and BackgroundHttp. A test adds routes, sends,
 * then steps frames until the outcome arrives; sent requests are recorded and can be read back.
 * Outcomes added for the same method and URL are used in turn, and the last one repeats. Frame
 * numbers count from the start of the test, so expected values depend on how many frames were
 * stepped before the send.
 */
#include "engine/web/FakeTransport.h"

#include "engine/system/Threads.h"
#include "engine/web/BackgroundHttp.h"
#include "engine/web/WebRequest.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kUrl = "http://127.0.0.1/api/status";

class FakeTransportTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        fake = std::make_shared<FakeTransport>();
        WebTransport::install(fake);
    }

    /// Frames until the request is done; the frame it finished in, or -1.
    int frames_until_done(const WebRequest& r, int max_frames) {
        if (!rt().run_until([&] { return r.done(); }, max_frames)) return -1;
        // This is the absolute frame number, not the frames waited. In the first test the second
        // request is sent in frame 1 and answered 3 frames later, which gives 4.
        return time::frame_count();
    }

    std::shared_ptr<FakeTransport> fake;
};

TEST_F(FakeTransportTest, CompletionComesInALaterDispatchNeverInsideSend) {
    fake->route("GET", kUrl, FakeOutcome::ok("first"));
    // Adds to the route above instead of replacing it: the first request takes "first", and the
    // second takes this one.
    fake->route("GET", kUrl, FakeOutcome::ok("again").after_frames(3));

    WebRequest now = WebRequest::get(kUrl);
    (void)now.send();
    EXPECT_FALSE(now.done()) << "send must not complete inside the call";
    EXPECT_EQ(frames_until_done(now, 10), 1);
    EXPECT_EQ(now.result(), WebResult::Success);
    EXPECT_EQ(now.response_code(), 200);
    EXPECT_EQ(now.text(), "first");

    WebRequest later = WebRequest::get(kUrl);
    (void)later.send();
    EXPECT_EQ(frames_until_done(later, 10), 4) << "three frames after the send frame";
    EXPECT_EQ(later.text(), "again");

    WebRequest repeat = WebRequest::get(kUrl);
    (void)repeat.send();
    ASSERT_GT(frames_until_done(repeat, 10), 0);
    EXPECT_EQ(repeat.text(), "again") << "a route's last outcome repeats";
}

TEST_F(FakeTransportTest, OutcomeKindsMapToResults) {
    struct Case {
        const char* name;
        FakeOutcome outcome;
        WebResult result;
        long code;
        const char* body;
    } cases[] = {
        {"ok", FakeOutcome::ok("{\"k\":true}"), WebResult::Success, 200, "{\"k\":true}"},
        {"created", FakeOutcome::respond(201, "made"), WebResult::Success, 201, "made"},
        {"unprocessable", FakeOutcome::respond(422, "{\"key\":1}"), WebResult::ProtocolError, 422, "{\"key\":1}"},
        {"server error", FakeOutcome::protocol_error(500, "down"), WebResult::ProtocolError, 500, "down"},
        {"connection", FakeOutcome::connection_error(), WebResult::ConnectionError, 0, ""},
        {"data", FakeOutcome::data_processing_error(), WebResult::DataProcessingError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, the new outcome would join the previous case's outcomes for the same
        // URL.
        fake->clear_routes();
        fake->route("GET", kUrl, c.outcome);
        WebRequest r = WebRequest::get(kUrl);
        (void)r.send();
        ASSERT_GT(frames_until_done(r, 5), 0);
        EXPECT_EQ(r.result(), c.result);
        EXPECT_EQ(r.response_code(), c.code);
        EXPECT_EQ(r.text(), c.body);
        // The error text is empty exactly when the result is Success.
        EXPECT_EQ(r.error().empty(), c.result == WebResult::Success);
    }
}

TEST_F(FakeTransportTest, UnmatchedRequestIsAConnectionErrorAndIsRecorded) {
    // Differs from the request in both method and URL, so nothing matches. The request must still
    // be recorded.
    fake->route("POST", kUrl, FakeOutcome::ok("only for posts"));
    WebRequest r = WebRequest::get("http://127.0.0.1/elsewhere?x=1");
    r.set_header("Authorization", "Bearer t");
    (void)r.send();
    ASSERT_GT(frames_until_done(r, 5), 0);
    EXPECT_EQ(r.result(), WebResult::ConnectionError);
    const auto seen = fake->requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].url, "http://127.0.0.1/elsewhere?x=1");
    EXPECT_EQ(seen[0].header("authorization"), "Bearer t");
}

TEST_F(FakeTransportTest, RoutesMatchMethodAndWildcardInOrder) {
    // The second route would also accept this PUT, so the answer "put" shows that the earlier
    // route wins. The GET passes over the first route because of its method.
    fake->route("PUT", "http://127.0.0.1/db/*/data.json", FakeOutcome::ok("put"));
    fake->route("*", "http://127.0.0.1/db/*", FakeOutcome::ok("any"));
    WebRequest put = WebRequest::put("http://127.0.0.1/db/u1/data.json", "{\"t\":10}");
    WebRequest get = WebRequest::get("http://127.0.0.1/db/u1/data.json");
    (void)put.send();
    (void)get.send();
    step();
    EXPECT_EQ(put.text(), "put");
    EXPECT_EQ(get.text(), "any");
    ASSERT_EQ(fake->requests_to("*/db/u1/*").size(), 2u);
    // Records keep the order of sending, so index 0 is the PUT.
    EXPECT_EQ(fake->requests_to("*/db/u1/*")[0].body, "{\"t\":10}");
    EXPECT_TRUE(FakeTransport::matches("a*c*e", "abcdXe"));
    // A pattern must cover the whole text: "a*c" stops at c and leaves the d over.
    EXPECT_FALSE(FakeTransport::matches("a*c", "abcd"));
}

// A stalled server ends each request at its own time-out, or at the
// transport default of 30 s, as a connection error "Request timeout".
TEST_F(FakeTransportTest, TimeOutIsAConnectionErrorAtTheRequestsTimeout) {
    struct Case {
        const char* name;
        FakeOutcome outcome;
        double timeout;
        double ends_at;
    } cases[] = {
        {"stall, own time-out", FakeOutcome::time_out(), 15.0, 15.0},
        {"stall, transport default", FakeOutcome::time_out(), 0.0, 30.0},
        {"answer later than the time-out", FakeOutcome::ok("late").after_seconds(20.0), 10.0, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->clear_routes();
        fake->route("GET", kUrl, c.outcome);
        WebRequest r = WebRequest::get(kUrl);
        r.set_timeout(c.timeout);
        const double start = time::realtime_since_startup();
        (void)r.send();
        // Stops 0.1 s short of the expected end to prove that the request is still open. The next
        // call then allows 20 frames for it to finish.
        rt().run_until([&] { return time::realtime_since_startup() - start >= c.ends_at - 0.1; }, 10000);
        EXPECT_FALSE(r.done()) << "ended before its time-out";
        rt().run_until([&] { return r.done(); }, 20);
        ASSERT_TRUE(r.done());
        EXPECT_NEAR(time::realtime_since_startup() - start, c.ends_at, 0.05);
        EXPECT_EQ(r.result(), WebResult::ConnectionError);
        EXPECT_EQ(r.error(), "Request timeout");
        EXPECT_EQ(r.text(), "") << "a late answer must not land after the time-out";
        // In the third case this runs to about 25 s after the send, past the answer due at 20 s,
        // so a late answer would show up in the error text.
        run_for(15.0);
        EXPECT_EQ(r.error(), "Request timeout");
    }
}

TEST_F(FakeTransportTest, NeverAnsweringStaysInProgress) {
    fake->route("GET", kUrl, FakeOutcome::never());
    WebRequest r = WebRequest::get(kUrl);
    (void)r.send();
    // Twice the 30 s transport default, so never() differs from time_out() in that the default
    // does not end it.
    run_for(60.0);
    EXPECT_FALSE(r.done());
    EXPECT_EQ(r.result(), WebResult::InProgress);
}

struct Caller : Behaviour {
    std::vector<std::string> seen;
};

Routine fetch_status(Handle<Caller> caller) {
    WebRequest r = WebRequest::get(kUrl);
    r.set_timeout(5);
    co_await r.send();
    // The caller may have been destroyed while the routine was suspended, so the handle is tested
    // after the co_await. The frame number is stored with the text to show when the routine
    // resumed.
    if (caller) caller->seen.push_back(std::to_string(time::frame_count()) + ":" + r.text());
    r.dispose();
}

TEST_F(FakeTransportTest, RoutineAwaitsTheRequest) {
    fake->route("GET", kUrl, FakeOutcome::ok("ready").after_frames(2));
    Handle<Caller> caller = create_object("caller")->add<Caller>();
    // The routine sends in frame 0 and the answer is due 2 frames later, hence "2:ready".
    RoutineHandle h = start(*caller, fetch_status(caller));
    run_frames(3);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(caller->seen, std::vector<std::string>{"2:ready"});
}

TEST_F(FakeTransportTest, DisposedRequestDropsALateCompletion) {
    fake->route("GET", kUrl, FakeOutcome::ok("late").after_frames(2));
    WebRequest r = WebRequest::get(kUrl);
    (void)r.send();
    r.dispose();
    // Runs past frame 2, when the answer was due, so that a completion reaching the disposed
    // request would be noticed.
    run_frames(4);
    EXPECT_TRUE(r.disposed());
    EXPECT_FALSE(r.done());
    EXPECT_EQ(r.text(), "");
}

// Background HTTP blocks a worker thread; the worker hands its result to game
// code only through the dispatcher.
TEST_F(FakeTransportTest, BackgroundHttpOnAWorkerFollowsTheSimulatedClock) {
    fake->route("POST", "*write_to_bigqueryV2", FakeOutcome::ok("{\"code\":0}").after_real_ms(1000));
    fake->route("GET", "*/country", FakeOutcome::time_out());
    BackgroundHttp http;
    std::vector<std::string> results;  // main thread only
    std::atomic<bool> finished{false};
    // http is captured by copy and the rest by reference. The worker leaves results alone and
    // fills it only through the posted function, so the vector needs no lock.
    rt().workers().start("sender", [&, http](std::stop_token) {
        HttpTextResult posted = http.post_json("http://127.0.0.1/write_to_bigqueryV2", "{\"tm\":1}", 10.0);
        // Blocks until 5 simulated seconds have passed, which happens only because the main thread
        // keeps stepping frames.
        HttpTextResult country = http.get_text("http://127.0.0.1/country", 5.0);
        // Marked before the post: the main thread may run the post at once.
        finished = true;
        // Both results are captured by value, because the worker's locals may be gone when the
        // main thread runs this.
        dispatcher().post([&, posted, country] {
            results.push_back(std::to_string(posted.status) + " " + posted.body);
            results.push_back(std::to_string(country.status) + " " + country.error);
        });
    });
    // The worker is a real thread: give it wall time between frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (results.empty() && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(results.empty());
    // finished is set before the post, so it must be true once results has entries.
    EXPECT_TRUE(finished.load());
    // The clock sums frame steps, so allow for rounding in the last digits.
    EXPECT_GE(time::realtime_since_startup(), 6.0 - 1e-6) << "1 s of posting plus the 5 s time-out, in simulated time";
    EXPECT_EQ(results, (std::vector<std::string>{"200 {\"code\":0}", "0 Request timeout"}));
    const auto posts = fake->requests_to("*write_to_bigqueryV2");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].header("Content-Type"), "application/json");
}

}  // namespace
