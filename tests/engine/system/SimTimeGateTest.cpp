#include "engine/system/SimTimeGate.h"

#include "engine/system/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine::test {

namespace {

template <class Pred>
bool eventually(Pred pred) {
    for (int i = 0; i < 2000 && !pred(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

}  // namespace

TEST(SimTimeGateTest, SimulatedSleepWakesOnlyWhenRealTimeReachesTheDeadline) {
    Clock clock;
    SimTimeGate gate(clock);
    std::atomic<int> woke{0};
    std::jthread worker([&](std::stop_token stop) {
        WorkerSleepScope scope(&gate, stop);
        if (worker_sleep(1000)) {
            woke = 1;
        }
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(woke.load(), 0) << "wall time alone never ends a simulated sleep";

    clock.advance_real(0.6);
    gate.notify_advanced();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(woke.load(), 0) << "0.6 s of 1 s";

    // Many small frame steps that add up to the deadline only within tolerance.
    for (int i = 0; i < 24; ++i) {
        clock.advance_real(1.0 / 60.0);
        gate.notify_advanced();
    }
    EXPECT_TRUE(eventually([&] { return woke.load() == 1; }));
}

// A loop that works out its next wake from one clock reading and sleeps a
// moment later must not lose the time that passed in between: sleeping to a
// point in time wakes at that point, where a span would wake a second late.
TEST(SimTimeGateTest, SleepingUntilAPointInTimeIsNotPushedOutByTimeThatPassedBeforeIt) {
    Clock clock;
    SimTimeGate gate(clock);
    std::atomic<int> woke{0};
    std::atomic<bool> planned{false}, go{false};
    std::jthread worker([&](std::stop_token stop) {
        WorkerSleepScope scope(&gate, stop);
        const double due = clock.realtime_since_startup() + 1.0;
        planned = true;
        while (!go.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (worker_sleep_until(clock, due)) woke = 1;
    });
    ASSERT_TRUE(eventually([&] { return planned.load(); }));
    clock.advance_real(1.0);  // the whole second passes before the sleep begins
    gate.notify_advanced();
    go = true;
    EXPECT_TRUE(eventually([&] { return woke.load() == 1; }));

    // Another clock than the gate's, and no gate: what is left is slept in wall time.
    Clock other;
    other.advance_real(5.0);
    EXPECT_TRUE(worker_sleep_until(other, 5.0)) << "a deadline already reached returns at once";
}

TEST(SimTimeGateTest, WaitUntilReturnsFalseOnStop) {
    Clock clock;
    SimTimeGate gate(clock);
    std::stop_source source;
    std::atomic<int> result{-1};
    std::thread worker([&] { result = gate.wait_until(5.0, source.get_token()) ? 1 : 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    source.request_stop();
    worker.join();
    EXPECT_EQ(result.load(), 0);
}

TEST(SimTimeGateTest, RealModeSleepsWallTime) {
    Clock clock;
    SimTimeGate gate(clock, SleepMode::Real);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(gate.sleep_ms(30, {}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_EQ(clock.realtime_since_startup(), 0.0);
}

TEST(SimTimeGateTest, UnboundThreadSleepsForReal) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(worker_sleep(5));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5));
}

}  // namespace engine::test
