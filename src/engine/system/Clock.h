#pragma once
// The simulated clocks of one runtime. Frame clocks (scaled and unscaled game
// time, frame count) are written by the frame loop on the main thread; the
// real-time and wall clocks are atomics so worker threads may read them.

#include <atomic>
#include <cstdint>

namespace engine {

/// 100-ns ticks since 0001-01-01T00:00:00 (the DateTime epoch).
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;

class Clock {
public:
    // --- frame clocks (main thread) ---------------------------------------
    int frame_count = 0;
    double time = 0.0;                ///< scaled seconds since boot
    double unscaled_time = 0.0;
    double fixed_time = 0.0;          ///< scaled time at the latest fixed step
    double fixed_unscaled_time = 0.0;
    double delta_time = 0.0;          ///< scaled delta of the current frame
    double unscaled_delta_time = 0.0;
    double fixed_delta_time = 1.0 / 60.0;
    double time_scale = 1.0;          ///< takes effect at the next frame's advance

    // --- real and wall clocks (any thread) --------------------------------
    /// Unscaled frame time plus every real advance and background period.
    [[nodiscard]] double realtime_since_startup() const { return real_.load(std::memory_order_acquire); }
    [[nodiscard]] Ticks utc_now() const { return utc_.load(std::memory_order_acquire); }
    [[nodiscard]] Ticks local_now() const { return utc_now() + offset_minutes() * 60 * kTicksPerSecond; }
    [[nodiscard]] std::int64_t offset_minutes() const { return offset_.load(std::memory_order_acquire); }

    /// Moves real time and the wall clock together (frames, advance_real, background).
    void advance_real(double seconds) {
        real_.store(real_.load() + seconds, std::memory_order_release);
        utc_.fetch_add(static_cast<Ticks>(seconds * static_cast<double>(kTicksPerSecond)), std::memory_order_acq_rel);
    }
    void set_utc(Ticks t) { utc_.store(t, std::memory_order_release); }
    /// Moves only the wall clock (a user changing the device clock).
    void jump(double seconds) { utc_.fetch_add(static_cast<Ticks>(seconds * static_cast<double>(kTicksPerSecond))); }
    void set_offset(std::int64_t minutes) { offset_.store(minutes, std::memory_order_release); }

    /// Worker threads must not read the plain frame_count, so the frame loop
    /// mirrors it here after each advance; log lines from workers carry it.
    void publish_frame() { published_frame_.store(frame_count, std::memory_order_release); }
    [[nodiscard]] int published_frame() const { return published_frame_.load(std::memory_order_acquire); }

private:
    std::atomic<double> real_{0.0};
    std::atomic<Ticks> utc_{0};
    std::atomic<std::int64_t> offset_{0};
    std::atomic<int> published_frame_{0};
};

}  // namespace engine
