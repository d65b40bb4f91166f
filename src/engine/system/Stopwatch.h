#pragma once
// A stopwatch over the runtime's real-time clock, so it measures simulated
// real time (frames, real advances and background periods) rather than how
// long the host machine took.

#include <cstdint>

namespace engine {

class Clock;

class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}
    [[nodiscard]] static Stopwatch start_new(const Clock& clock);

    void start();
    void stop();
    void reset();
    /// reset() then start().
    void restart();

    [[nodiscard]] bool is_running() const { return running_; }
    [[nodiscard]] double elapsed_seconds() const;
    /// Whole milliseconds, rounded down (within the engine's 1e-6 s tolerance,
    /// so 0.3 s reads 300 even when the sum of frame steps falls just short).
    [[nodiscard]] std::int64_t elapsed_ms() const;

private:
    const Clock* clock_;
    bool running_ = false;
    double started_at_ = 0.0;
    double accumulated_ = 0.0;
};

}  // namespace engine
