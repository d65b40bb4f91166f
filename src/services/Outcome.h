#pragma once
// One scripted answer of a service stand-in: what comes back, after how long,
// and on which thread.

#include <nlohmann/json.hpp>

#include <string>

namespace services {

using Json = nlohmann::ordered_json;

enum class OutcomeKind { Succeed, Fail, TimeOut, Never };

/// Inline: inside the call (a delayed inline answer comes from the main
/// thread's dispatch instead). Dispatcher: the main thread's dispatch phase.
/// Worker: a background thread of the runtime, as SDKs that answer on their
/// own thread do; the receiver must post to the dispatcher before it touches
/// game state (main_thread() wraps a callback so).
enum class Delivery { Inline, Dispatcher, Worker };

/// The failure code a time-out answers with.
inline constexpr int kTimeoutCode = -1;

class Outcome {
public:
    [[nodiscard]] static Outcome succeed(Json payload = Json::object());
    [[nodiscard]] static Outcome fail(int code, std::string message);
    /// Answers with a failure of code kTimeoutCode, "timeout", after the delay.
    [[nodiscard]] static Outcome time_out();
    /// No answer at all.
    [[nodiscard]] static Outcome never();

    // Delays. Seconds and milliseconds run on the runtime's real-time clock
    // (realtime_since_startup), which the frame loop and advance_real move.
    Outcome& after_frames(int frames);
    Outcome& after_seconds(double seconds);
    Outcome& after_real_ms(long ms) { return after_seconds(static_cast<double>(ms) / 1000.0); }
    Outcome& via(Delivery d) {
        delivery_ = d;
        return *this;
    }
    /// Answers twice, for duplicate-callback tests.
    Outcome& twice() {
        times_ = 2;
        return *this;
    }

    [[nodiscard]] OutcomeKind kind() const { return kind_; }
    [[nodiscard]] bool ok() const { return kind_ == OutcomeKind::Succeed; }
    [[nodiscard]] const Json& payload() const { return payload_; }
    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] const std::string& message() const { return message_; }
    [[nodiscard]] int delay_frames() const { return frames_; }
    [[nodiscard]] double delay_seconds() const { return seconds_; }
    [[nodiscard]] Delivery delivery() const { return delivery_; }
    [[nodiscard]] int times() const { return times_; }

private:
    OutcomeKind kind_ = OutcomeKind::Succeed;
    Json payload_ = Json::object();
    int code_ = 0;
    std::string message_;
    int frames_ = 0;
    double seconds_ = 0.0;
    Delivery delivery_ = Delivery::Dispatcher;
    int times_ = 1;
};

}  // namespace services
