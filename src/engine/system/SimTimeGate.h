#pragma once
// Sleeping for worker loops. In simulated mode a sleep ends when the runtime's
// real-time clock reaches the deadline, not after wall time passes, so a
// worker paced at "1000 ms" keeps pace with a loop that runs faster than real
// time. The runtime calls notify_advanced() whenever real time moves.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>

namespace engine {

class Clock;

enum class SleepMode { Real, Simulated };

class SimTimeGate {
public:
    explicit SimTimeGate(const Clock& clock, SleepMode mode = SleepMode::Simulated);
    SimTimeGate(const SimTimeGate&) = delete;
    SimTimeGate& operator=(const SimTimeGate&) = delete;

    void set_mode(SleepMode mode);
    [[nodiscard]] SleepMode mode() const;

    /// Wakes every simulated sleeper so it can re-check the clock. Any thread.
    void notify_advanced();

    /// Blocks until realtime_since_startup >= deadline (1e-6 s tolerance) or a
    /// stop is requested. True when the deadline was reached.
    bool wait_until(double deadline, std::stop_token stop);

    /// Sleeps `ms` milliseconds of real or simulated time, by the mode.
    /// False when a stop cut it short.
    bool sleep_ms(std::int64_t ms, std::stop_token stop);

    [[nodiscard]] const Clock& clock() const { return clock_; }

private:
    const Clock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable_any cv_;
    SleepMode mode_;
};

/// Binds the calling thread's worker_sleep to a gate and a stop token for the
/// scope's lifetime. WorkerThread binds its body; tests may bind by hand.
class WorkerSleepScope {
public:
    WorkerSleepScope(SimTimeGate* gate, std::stop_token stop);
    ~WorkerSleepScope();
    WorkerSleepScope(const WorkerSleepScope&) = delete;
    WorkerSleepScope& operator=(const WorkerSleepScope&) = delete;

private:
    SimTimeGate* previous_gate_;
    std::stop_token previous_stop_;
};

/// The sleep that background loops use: through the thread's bound gate, or a
/// plain real sleep on a thread with none. False when a stop cut it short.
bool worker_sleep(std::int64_t ms);

/// Sleeps until `clock`'s real time reaches `deadline`, a point in time rather
/// than a span: a clock that moves while the caller works out how long to
/// wait cannot push the wake further out. Through the thread's bound gate when
/// it is simulated and reads the same clock, else as worker_sleep of what is
/// left. False when a stop cut it short.
bool worker_sleep_until(const Clock& clock, double deadline);

}  // namespace engine
