/*
 * Checks the log's filter, hooks, exception text, sink output, frame stamps and thread behaviour
 * through one fixture. The fixture hands the log its own clock and the id of the constructing
 * thread, so lines from the test body count as main-thread lines and those from a spawned thread
 * as worker lines. A written line can show up in the capture, which count, contains and lines
 * query, in an optional stream sink, and in the message hooks. Tests join their workers before
 * reading results.
 */
#include "engine/system/Log.h"

#include "engine/system/Clock.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine::test {

namespace {

// Sits in the unnamed namespace on purpose: its demangled name then contains "(anonymous
// namespace)", which the exception text test expects in full.
struct BadSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HookCall {
    std::string text;
    std::string stack;
    LogType type;
};

class LogTest : public ::testing::Test {
protected:
    // Declared before log, which takes it in its initializer; members are destroyed in reverse, so
    // the clock outlives the log.
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    std::vector<HookCall> calls;

    // Registered only by the tests that need it. The lambda appends to calls without a lock, which
    // relies on hooks running on the main thread alone.
    void record_hook() {
        log.add_message_hook([this](const std::string& t, const std::string& s, LogType type) {
            calls.push_back({t, s, type});
        });
    }
};

// The order matters to the filter test: Error is the first entry that passes a minimum of Error,
// so it must also be the first hook call.
constexpr std::array kAllTypes{LogType::Log, LogType::Warning, LogType::Error, LogType::Exception, LogType::Assert};

}  // namespace

TEST_F(LogTest, FilterAtErrorDropsLogAndWarningFromCaptureSinkAndHook) {
    std::ostringstream sink;
    log.set_sink(&sink);
    record_hook();
    log.set_minimum_type(LogType::Error);
    for (LogType t : kAllTypes) {
        log.write(t, std::string(log_type_name(t)) + " line");
    }
    // Five lines go in and two are dropped, leaving Error, Exception and Assert.
    EXPECT_EQ(log.count(), 3u);
    EXPECT_FALSE(log.contains("Log line"));
    EXPECT_FALSE(log.contains("Warning line"));
    EXPECT_TRUE(log.contains("Error line"));
    EXPECT_TRUE(log.contains("Exception line"));
    EXPECT_TRUE(log.contains("Assert line"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].type, LogType::Error);
    EXPECT_EQ(sink.str().find("Warning line"), std::string::npos) << sink.str();
    EXPECT_NE(sink.str().find("Assert line"), std::string::npos) << sink.str();
}

TEST_F(LogTest, DisabledFilterPassesEverything) {
    // A minimum is set first, so passing all five types shows that the disabled filter overrides
    // it, not that none was set.
    log.set_minimum_type(LogType::Assert);
    log.set_filter_enabled(false);
    for (LogType t : kAllTypes) {
        SCOPED_TRACE(log_type_name(t));
        EXPECT_TRUE(log.passes(t));
        log.write(t, "x");
    }
    EXPECT_EQ(log.count(), kAllTypes.size());
}

TEST_F(LogTest, HookSeesMainThreadLinesOnly) {
    record_hook();
    std::thread worker([this] { log.write(LogType::Error, "from worker"); });
    worker.join();
    log.write(LogType::Warning, "from main", "at Loader.Update");

    EXPECT_TRUE(log.contains("from worker")) << "worker lines still reach the capture";
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "from main");
    EXPECT_EQ(calls[0].stack, "at Loader.Update");
    EXPECT_EQ(calls[0].type, LogType::Warning);
}

TEST_F(LogTest, HookListIsASnapshotAndRemovalTakesEffectAtOnce) {
    int late_calls = 0;
    int removed_calls = 0;
    // Captured by reference because the first hook is registered before this token exists; it
    // holds the real value by the time a line is delivered.
    Log::HookToken removed = 0;
    log.add_message_hook([&](const std::string&, const std::string&, LogType) {
        // Runs once per line: "first" adds a hook that is called from "second" on, and "second"
        // adds another that has not run yet, so late_calls ends at 1.
        log.add_message_hook([&](const std::string&, const std::string&, LogType) { ++late_calls; });
        log.remove_message_hook(removed);
    });
    removed = log.add_message_hook([&](const std::string&, const std::string&, LogType) { ++removed_calls; });

    log.info("first");
    EXPECT_EQ(late_calls, 0) << "a hook added during delivery waits for the next line";
    EXPECT_EQ(removed_calls, 0) << "a hook removed during delivery is not called for that line";
    log.info("second");
    EXPECT_EQ(late_calls, 1);
    EXPECT_EQ(removed_calls, 0);
}

TEST_F(LogTest, HookThatLogsOrThrowsDoesNotRecurse) {
    int hook_calls = 0;
    // The nested line must reach the capture without calling this hook again, and the throw must
    // become a captured line instead of leaving log.error.
    log.add_message_hook([&](const std::string& text, const std::string&, LogType) {
        ++hook_calls;
        log.info("forwarded: " + text);
        throw std::runtime_error("hook failed");
    });
    log.error("original");
    EXPECT_EQ(hook_calls, 1);
    EXPECT_TRUE(log.contains("forwarded: original"));
    EXPECT_TRUE(log.contains("std::runtime_error: hook failed"));
    log.error("again");
    EXPECT_EQ(hook_calls, 2) << "the guard is released after delivery";
}

TEST_F(LogTest, ExceptionTextNamesTheDemangledType) {
    // stack is what the log builds from where: "at " goes in front of a non-empty name, and an
    // empty one gives an empty stack.
    struct Case {
        std::exception_ptr error;
        std::string where;
        std::string text;
        std::string stack;
    };
    // The int in the last row is no std::exception, so there is no message to take and the fixed
    // text is expected.
    const std::vector<Case> cases{
        {std::make_exception_ptr(std::runtime_error("boom")), "Loader.OnStart", "std::runtime_error: boom",
         "at Loader.OnStart"},
        {std::make_exception_ptr(BadSave("bad json")), "CO_Loading", "engine::test::(anonymous namespace)::BadSave: bad json",
         "at CO_Loading"},
        {std::make_exception_ptr(std::out_of_range("map::at")), "", "std::out_of_range: map::at", ""},
        {std::make_exception_ptr(42), "Dispatcher.drain", "unknown exception", "at Dispatcher.drain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The size check below expects exactly one line, so the previous case must be gone.
        log.clear_capture();
        log.log_exception(c.error, c.where);
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].type, LogType::Exception);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].stack, c.stack);
    }
}

TEST_F(LogTest, SinkFormatAndQuietMode) {
    std::ostringstream sink;
    log.set_sink(&sink);
    clock.frame_count = 7;
    log.warning("careful");
    log.write(LogType::Exception, "std::logic_error: x", "at App.Update");
    // A stack goes on an indented line of its own; the warning has none and takes a single line.
    EXPECT_EQ(sink.str(), "[frame 7] Warning: careful\n[frame 7] Exception: std::logic_error: x\n    at App.Update\n");

    // Empties the stream's text, so the next comparison covers only what is written in quiet mode.
    sink.str("");
    log.set_quiet(true);
    log.info("chatty");
    log.warning("also chatty");
    log.error("kept");
    EXPECT_EQ(sink.str(), "[frame 7] Error: kept\n");
    EXPECT_TRUE(log.contains("chatty")) << "quiet affects the console only";
}

TEST_F(LogTest, TextIsKeptByteForByte) {
    const std::string text = "<color=#ff0000>[Kavendro] 파싱 실패</color>\t\"q\"";
    log.info(text);
    EXPECT_EQ(log.lines_of(LogType::Log), std::vector<std::string>{text});
    EXPECT_TRUE(log.contains_fragment("파싱"));
}

TEST_F(LogTest, LinesCarryTheFrameTheirThreadMaySee) {
    // Frame 3 is published, then the field moves to 4 without publishing, so the two threads must
    // report different numbers.
    clock.frame_count = 3;
    clock.publish_frame();
    clock.frame_count = 4;
    log.info("main");
    std::thread worker([this] { log.info("worker"); });
    worker.join();
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].frame, 4);
    EXPECT_EQ(lines[1].frame, 3) << "a worker reads the published frame, not the main thread's field";
}

TEST_F(LogTest, ConcurrentWritersLoseNoLine) {
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this] {
            for (int i = 0; i < kLines; ++i) {
                log.write(LogType::Warning, "w");
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    // The lines are identical, so only the total can reveal a loss: 4 * 500 = 2000.
    EXPECT_EQ(log.count(LogType::Warning), static_cast<std::size_t>(kThreads * kLines));
}

}  // namespace engine::test
