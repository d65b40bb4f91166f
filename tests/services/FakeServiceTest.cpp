/*
 * Tests the machinery that the service fakes share, mostly through Echo, which has a single
 * scripted call. A call is written to the log, takes the next queued outcome or the default, and
 * is answered inline, by the dispatcher or from a worker thread, possibly after a delay. The
 * fixture notes each answer with its frame number, so the tests check timing and content together.
 * The worker tests also check which thread an answer arrives on and that none arrives once the
 * runtime has ended.
 */
#include "services/FakeService.h"

#include "services/DependencyCheck.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using services::Delivery;
using services::Outcome;

namespace {

/// A minimal stand-in with one scripted call.
class Echo : public services::FakeService {
public:
    Echo() : FakeService("Echo") {}
    void ask(const std::string& key, const std::string& token, std::function<void(const Outcome&)> done) {
        // The token goes into the log by name alone; its value is never handed to CallArgs.
        record("ask", services::CallArgs().add("key", key).secret("token"));
        (void)token;
        // The call is recorded first because an inline outcome runs done before ask returns.
        answer("ask", std::move(done));
    }
};

class FakeServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
    Echo echo;
    std::vector<std::string> answers;  // main thread only
    std::function<void(const Outcome&)> collect() {
        // The lambda holds the fixture's address, so it must not run after the fixture is gone.
        // TearDown ends the runtime while echo and answers still exist.
        return [this](const Outcome& o) {
            // An entry reads frame:text, for example 2:no fill, so an answer on the wrong frame
            // fails just as a wrong message does.
            answers.push_back(std::to_string(time::frame_count()) + ":" + (o.ok() ? "ok" : o.message()));
        };
    }
};

TEST_F(FakeServiceTest, DelaysAndDeliveryModesSetWhenTheAnswerArrives) {
    struct Case {
        const char* name;
        Outcome outcome;
        std::vector<std::string> by_frame_0;
        std::vector<std::string> after_3_frames;
    } cases[] = {
        {"inline", Outcome::succeed().via(Delivery::Inline), {"0:ok"}, {"0:ok"}},
        {"dispatcher, next frame", Outcome::succeed(), {}, {"1:ok"}},
        {"two frames", Outcome::fail(7, "no fill").after_frames(2), {}, {"2:no fill"}},
        {"inline but delayed", Outcome::succeed().via(Delivery::Inline).after_frames(3), {}, {"3:ok"}},
        {"seconds on the real clock", Outcome::time_out().after_seconds(2.0 / 60.0), {}, {"2:timeout"}},
        {"twice", Outcome::succeed().twice(), {}, {"1:ok", "1:ok"}},
        {"never", Outcome::never(), {}, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart sets the frame count back to 0, which lets the table name absolute frames. A
        // delay of 2/60 second is expected on frame 2.
        restart();
        answers.clear();
        echo.reset();
        echo.then("ask", c.outcome);
        echo.ask("k", "t", collect());
        EXPECT_EQ(answers, c.by_frame_0);
        // Three frames cover the longest delay in the table, so an answer missing by then is
        // really missing.
        run_frames(3);
        EXPECT_EQ(answers, c.after_3_frames);
    }
}

TEST_F(FakeServiceTest, ScriptRunsItsQueueThenTheDefault) {
    echo.set_default_outcome(Outcome::fail(1, "default").via(Delivery::Inline));
    echo.then("ask", Outcome::succeed().via(Delivery::Inline));
    echo.then("ask", Outcome::fail(2, "second").via(Delivery::Inline));
    // Four calls meet a queue of two: the first gets ok, the second gets second, and the remaining
    // two fall back to the default.
    for (int i = 0; i < 4; ++i) echo.ask("k", "t", collect());
    EXPECT_EQ(answers, (std::vector<std::string>{"0:ok", "0:second", "0:default", "0:default"}));
}

TEST_F(FakeServiceTest, CallLogKeepsOrderFrameThreadAndNoSecrets) {
    const std::string sdk_key(86, 'K');
    // Registering the value lets the log mask it inside other text too, as with the address passed
    // as key in the second call.
    echo.call_log().add_secret(sdk_key);
    echo.ask("first", sdk_key, collect());
    step();
    echo.ask("url?key=" + sdk_key, sdk_key, collect());
    // The callback is empty because answers belongs to the main thread. Joining before the log is
    // read fixes the worker's call as the third entry.
    std::thread worker([&] { echo.ask("from worker", "t", [](const Outcome&) {}); });
    worker.join();

    const auto calls = echo.call_log().calls("ask");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args.dump(), R"({"key":"first","token":"<redacted>"})") << "args keep their order";
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[1].frame, 1);
    EXPECT_EQ(calls[1].args["key"], "url?key=<redacted>");
    EXPECT_TRUE(calls[0].main_thread);
    EXPECT_FALSE(calls[2].main_thread);
    EXPECT_TRUE(echo.call_log().never_saw(sdk_key));
    echo.call_log().reset();
    EXPECT_FALSE(echo.call_log().called("ask"));
}

// An SDK that answers on its own thread: the game's continuation, wrapped by
// main_thread(), runs on the main thread in a dispatch phase, so plain game
// state needs no lock. Run under ThreadSanitizer as well.
TEST_F(FakeServiceTest, WorkerAnswerReachesGameCodeOnlyThroughTheDispatcher) {
    services::DependencyCheck check;
    check.then("check_and_fix_dependencies",
               Outcome::succeed({{"status", 0}}).via(Delivery::Worker).after_frames(2));
    // Written on the service's thread and read on the main thread, hence atomic, unlike the flags
    // that the continuation sets.
    std::atomic<bool> raw_on_worker{false};
    int game_flag = 0;  // game state: plain, main thread only
    int seen_frame = -1;
    bool seen_on_main = false;
    auto continuation = services::main_thread<services::DependencyStatus>([&](services::DependencyStatus s) {
        seen_on_main = is_main_thread();
        seen_frame = time::frame_count();
        // Both results differ from 0, so the wait loop ends on a wrong status as well, and the
        // last check reports it instead of the time limit.
        game_flag = s == services::DependencyStatus::Available ? 1 : 2;
    });
    // This outer callback runs on the worker. It notes the thread and passes the status on, and
    // the wrapped continuation then moves the work to the main thread.
    check.check_and_fix_dependencies([&, continuation](services::DependencyStatus s) {
        raw_on_worker = !is_main_thread();
        continuation(s);
    });
    EXPECT_EQ(game_flag, 0);
    // The worker is a real thread: give it wall time between frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The limit of ten seconds keeps a lost answer from hanging the suite; the assertion after the
    // loop then fails.
    while (game_flag == 0 && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(game_flag, 0);
    EXPECT_TRUE(raw_on_worker.load()) << "the raw answer came on the service's thread";
    EXPECT_TRUE(seen_on_main);
    // The worker may post just before the dispatch of the frame it waited
    // for, so that frame is the earliest it can be seen on.
    EXPECT_GE(seen_frame, 2) << "two frames of delay, then a dispatch";
    EXPECT_EQ(game_flag, 1);
}

TEST_F(FakeServiceTest, WorkerAnswerIsDroppedWhenTheRuntimeEnds) {
    std::atomic<int> answered{0};
    // Five seconds are far more than the two frames run below, so the answer is still pending when
    // the runtime ends.
    echo.then("ask", Outcome::succeed().via(Delivery::Worker).after_seconds(5.0));
    echo.ask("k", "t", [&](const Outcome&) { ++answered; });
    run_frames(2);
    // The callback refers to a local counter, so the worker has to be finished before this test
    // returns.
    restart();  // joins the runtime's workers
    EXPECT_EQ(answered.load(), 0);
}

}  // namespace
