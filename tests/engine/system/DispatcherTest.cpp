/*
 * Checks the queue that carries work to the main thread. Any thread may post, but items run only
 * inside drain, which takes the items due at its start and leaves later posts for the next call.
 * Delayed items wait on the real time of a clock that the tests advance by hand. An exception from
 * an item goes to the log and does not stop the drain.
 */
#include "engine/system/Dispatcher.h"

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

namespace {

class DispatcherTest : public ::testing::Test {
protected:
    // The members are built in this order because the log needs the clock and the dispatcher needs
    // both.
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    Dispatcher dispatcher{clock, log};
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(DispatcherTest, ItemsPostedDuringADrainRunInTheNextOne) {
    dispatcher.post([&] {
        ran.push_back("a");
        // Running this in the same drain would let an item that reposts itself keep the drain from
        // ending.
        dispatcher.post([&] { ran.push_back("posted by a"); });
    });
    dispatcher.post([&] { ran.push_back("b"); });

    EXPECT_EQ(dispatcher.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    // The item posted by a still waits and counts as pending.
    EXPECT_EQ(dispatcher.pending(), 1u);
    EXPECT_EQ(dispatcher.drain(), 1u);
    EXPECT_EQ(ran.back(), "posted by a");
}

TEST_F(DispatcherTest, ThrowingItemIsLoggedAndTheDrainGoesOn) {
    dispatcher.post([] { throw std::invalid_argument("bad callback"); });
    dispatcher.post([&] { ran.push_back("after"); });
    dispatcher.drain();
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, LogType::Exception);
    // The log line joins the readable type name and the what() text.
    EXPECT_EQ(lines[0].text, "std::invalid_argument: bad callback");
}

TEST_F(DispatcherTest, CrossThreadPostsRunOnTheMainThreadInOrderPerThread) {
    constexpr int kPerThread = 200;
    std::vector<int> from_a;
    std::vector<int> from_b;
    bool all_on_main = true;
    auto producer = [&](std::vector<int>& sink) {
        EXPECT_FALSE(dispatcher.is_main_thread());
        for (int i = 0; i < kPerThread; ++i) {
            // Copies i, since the loop has moved on by the time the item runs; sink refers to a
            // vector that outlives the threads.
            dispatcher.post([&, i] {
                all_on_main = all_on_main && dispatcher.is_main_thread();
                sink.push_back(i);
            });
        }
    };
    std::thread a(producer, std::ref(from_a));
    std::thread b(producer, std::ref(from_b));
    // The vectors need no lock: items append to them only inside drain, on this same thread.
    while (from_a.size() + from_b.size() < 2 * kPerThread) {
        dispatcher.drain();
        std::this_thread::yield();
    }
    a.join();
    b.join();
    EXPECT_TRUE(all_on_main);
    // The loop ended at 400 items in total, so 200 here leaves 200 for from_b.
    ASSERT_EQ(from_a.size(), static_cast<std::size_t>(kPerThread));
    // Order is promised within one producer; how the two interleave is left open.
    for (int i = 0; i < kPerThread; ++i) {
        ASSERT_EQ(from_a[static_cast<std::size_t>(i)], i);
        ASSERT_EQ(from_b[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(DispatcherTest, DelayedItemsWaitForRealTime) {
    dispatcher.post_at_real(0.5, [&] { ran.push_back("at 0.5"); });
    dispatcher.post_at_real(0.25, [&] { ran.push_back("at 0.25"); });
    // Same due time as the item before, so the order of posting decides.
    dispatcher.post_at_real(0.25, [&] { ran.push_back("at 0.25 second"); });
    dispatcher.post([&] { ran.push_back("now"); });

    dispatcher.drain();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    clock.advance_real(0.1);
    clock.advance_real(0.15);  // 0.25 after float sums, within tolerance
    dispatcher.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "at 0.25", "at 0.25 second"}));
    // Real time is now 0.45, still short of 0.5.
    clock.advance_real(0.2);
    dispatcher.drain();
    EXPECT_EQ(ran.size(), 3u);
    clock.advance_real(0.05);
    dispatcher.drain();
    EXPECT_EQ(ran.back(), "at 0.5");
    EXPECT_EQ(dispatcher.pending(), 0u);
}

TEST_F(DispatcherTest, MainThreadIsTheOneGivenAtConstruction) {
    std::thread::id worker_id;
    std::thread worker([&] { worker_id = std::this_thread::get_id(); });
    worker.join();
    // The id passed in decides, not the thread that runs the constructor.
    Dispatcher other(clock, log, worker_id);
    EXPECT_TRUE(dispatcher.is_main_thread());
    EXPECT_FALSE(other.is_main_thread());
}

}  // namespace engine::test
