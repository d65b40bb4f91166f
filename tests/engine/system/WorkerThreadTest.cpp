/*
 * Checks that workers contain their exceptions, wake from a simulated sleep when stopped, and can
 * be stopped as a group. They sleep through the fixture's gate, whose clock no test advances, so a
 * sleep here ends only by a stop. Tests join a worker, or poll an atomic it sets, before checking
 * results.
 */
#include "engine/system/WorkerThread.h"

#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "engine/system/SimTimeGate.h"
#include "engine/system/WorkerGroup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine::test {

namespace {

class WorkerThreadTest : public ::testing::Test {
protected:
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    SimTimeGate gate{clock};

    template <class Pred>
    static bool eventually(Pred pred) {
        // Polls for about two seconds at least, so a stuck thread fails the test instead of
        // hanging it. pred is called again after the loop and must stay true once it has been.
        for (int i = 0; i < 2000 && !pred(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
};

}  // namespace

TEST_F(WorkerThreadTest, ExceptionInTheBodyIsLoggedAndContained) {
    int hook_calls = 0;
    log.add_message_hook([&](const std::string&, const std::string&, LogType) { ++hook_calls; });
    WorkerThread worker("record-reader", log, &gate, [](std::stop_token) {
        throw std::runtime_error("unreadable record");
    });
    worker.join();
    EXPECT_TRUE(worker.finished());
    EXPECT_TRUE(worker.faulted());
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, LogType::Exception);
    EXPECT_EQ(lines[0].text, "std::runtime_error: unreadable record");
    EXPECT_EQ(lines[0].stack, "at WorkerThread.record-reader");
    EXPECT_EQ(hook_calls, 0) << "worker lines never reach the main-thread hook";

    WorkerThread odd("odd", log, &gate, [](std::stop_token) { throw 7; });
    odd.join();
    EXPECT_TRUE(log.contains("unknown exception"));
}

TEST_F(WorkerThreadTest, StopWakesASimulatedSleepAndJoins) {
    std::atomic<int> ticks{0};
    // Starts as true, so the false checked at the end must come from worker_sleep.
    std::atomic<bool> sleep_result{true};
    {
        // Leaving this block destroys the worker, which must stop and join it. ticks stays at 1
        // because the woken loop sees the stop before counting again.
        WorkerThread sender("sender", log, &gate, [&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                ++ticks;
                sleep_result = worker_sleep(1000);
            }
        });
        ASSERT_TRUE(eventually([&] { return ticks.load() == 1; }));
        // No real time passes in the simulation, so only the stop can end the sleep.
    }
    EXPECT_EQ(ticks.load(), 1);
    EXPECT_FALSE(sleep_result.load()) << "a sleep cut short by a stop says so";
}

TEST_F(WorkerThreadTest, GroupStopsEveryThread) {
    std::atomic<int> running{0};
    WorkerGroup group(log, &gate);
    for (int i = 0; i < 3; ++i) {
        group.start("loop", [&](std::stop_token stop) {
            ++running;
            // The body never checks its token; worker_sleep returning false is what ends the loop.
            while (worker_sleep(50)) {
            }
            --running;
            (void)stop;
        });
    }
    // Without this wait, running could be 0 below merely because no body had started.
    ASSERT_TRUE(eventually([&] { return running.load() == 3; }));
    group.stop_all();
    EXPECT_EQ(running.load(), 0);
    EXPECT_EQ(group.size(), 0u);
}

}  // namespace engine::test
