/*
 * Checks coroutine tasks whose delays are resumed by a dispatcher. A task runs on the caller's
 * thread up to its first real delay; the rest runs inside a later drain, once the clock has
 * reached the due time. The tests move the clock by hand, so no test sleeps.
 */
#include "engine/system/AsyncTask.h"

#include "engine/system/Clock.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

namespace {

class AsyncTaskTest : public ::testing::Test {
protected:
    Clock clock;
    Log log{clock, std::this_thread::get_id()};
    Dispatcher dispatcher{clock, log};
    // Makes this dispatcher the one delay_ms finds. Declared after it, so the scope ends before
    // the dispatcher is destroyed.
    Dispatcher::AmbientScope ambient{dispatcher};
    std::vector<std::string> steps;

    // Time moves before the drain, so a delay that falls due in this frame resumes in this frame.
    void frame(double dt) {
        clock.advance_real(dt);
        dispatcher.drain();
    }
};

Task two_delays(std::vector<std::string>& steps) {
    steps.push_back("begin");
    co_await delay_ms(100);
    steps.push_back("after 100");
    co_await delay_ms(0);
    steps.push_back("after 0");
    co_await delay_ms(50);
    steps.push_back("end");
}

Task fails_after_delay() {
    co_await delay_ms(10);
    throw std::runtime_error("measure failed");
}

Task records_thread(std::thread::id& resumed_on) {
    co_await delay_ms(20);
    resumed_on = std::this_thread::get_id();
}

struct Flag {
    bool* destroyed;
    // Runs when the coroutine's frame is destroyed, which makes that moment visible to the test.
    ~Flag() { *destroyed = true; }
};

Task holds_a_local(bool& destroyed) {
    Flag flag{&destroyed};
    co_await delay_ms(1000);
}

}  // namespace

TEST_F(AsyncTaskTest, RunsInlineThenResumesInTheFirstDueDrain) {
    Task task = two_delays(steps);
    EXPECT_EQ(steps, std::vector<std::string>{"begin"}) << "the first step runs at the call";
    EXPECT_FALSE(task.finished());

    frame(0.05);
    EXPECT_EQ(steps.size(), 1u);
    frame(0.05);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "after 100", "after 0"})) << "a 0 ms delay does not suspend";
    // The 50 ms delay began at 0.10 s and is due at 0.15 s; this frame ends at 0.14 s.
    frame(0.04);
    EXPECT_FALSE(task.done());
    frame(0.01);
    EXPECT_TRUE(task.done());
    EXPECT_FALSE(task.faulted());
    EXPECT_EQ(steps.back(), "end");
}

TEST_F(AsyncTaskTest, FaultKeepsTheException) {
    Task task = fails_after_delay();
    frame(0.01);
    ASSERT_TRUE(task.faulted());
    EXPECT_FALSE(task.done());
    try {
        std::rethrow_exception(task.exception());
        FAIL() << "no exception kept";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "measure failed");
    }
    EXPECT_EQ(log.count(), 0u) << "the fault is the caller's to report";
}

TEST_F(AsyncTaskTest, TaskStartedOnAWorkerResumesOnTheMainThread) {
    std::thread::id resumed_on;
    Task task;
    std::thread worker([&] { task = records_thread(resumed_on); });
    // The join orders the worker's write to task before the reads below.
    worker.join();
    EXPECT_FALSE(task.finished());
    frame(0.02);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(resumed_on, std::this_thread::get_id());
}

TEST_F(AsyncTaskTest, DroppedResumptionDestroysTheTaskInsteadOfLeaking) {
    bool destroyed = false;
    Task task = holds_a_local(destroyed);
    EXPECT_FALSE(destroyed);
    // Drops the pending resumption. With nothing left to resume it, the coroutine frame has to go
    // too, and its locals with it; the Task handle can still be queried.
    dispatcher.clear();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(task.finished());
}

// Uses no fixture, so no ambient dispatcher is set. The error lands in the task during the call
// and is not thrown at the caller.
TEST(AsyncTaskNoDispatcher, DelayWithoutADispatcherFaultsTheTask) {
    Task task = fails_after_delay();
    ASSERT_TRUE(task.faulted());
    try {
        std::rethrow_exception(task.exception());
    } catch (const std::logic_error&) {
        SUCCEED();
    } catch (...) {
        FAIL() << "expected a logic_error";
    }
}

}  // namespace engine::test
