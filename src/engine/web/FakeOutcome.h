#pragma once
// One scripted answer of the fake transport.

#include "engine/web/HttpMessage.h"

#include <string>

namespace engine {

class FakeOutcome {
public:
    enum class Kind { Respond, ConnectionError, ProtocolError, DataProcessingError, TimeOut, Never };

    /// A response with this status; 400 and above reads as a protocol error.
    [[nodiscard]] static FakeOutcome respond(long status, std::string body, HttpHeaders headers = {});
    [[nodiscard]] static FakeOutcome ok(std::string body) { return respond(200, std::move(body)); }
    [[nodiscard]] static FakeOutcome connection_error(std::string text = "Cannot connect to destination host");
    /// A status of 400 or more with its body, as a server error page.
    [[nodiscard]] static FakeOutcome protocol_error(long status, std::string body = {});
    [[nodiscard]] static FakeOutcome data_processing_error(std::string text = "Data Processing Error");
    /// The server stalls: the request ends at its own time-out as a connection error.
    [[nodiscard]] static FakeOutcome time_out();
    /// No answer and no time-out either: the request stays in progress forever.
    [[nodiscard]] static FakeOutcome never();

    // Delays. Seconds run on the runtime's real-time clock (realtime_since_startup),
    // which frames, advance_real and background periods move. A delay past the
    // request's time-out ends it as a time-out instead.
    FakeOutcome& after_frames(int frames);
    FakeOutcome& after_seconds(double seconds);
    FakeOutcome& after_real_ms(long ms) { return after_seconds(static_cast<double>(ms) / 1000.0); }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] int delay_frames() const { return frames_; }
    [[nodiscard]] double delay_seconds() const { return seconds_; }
    /// The response this outcome gives when it is delivered.
    [[nodiscard]] HttpResponse response() const;

private:
    Kind kind_ = Kind::Respond;
    long status_ = 200;
    std::string body_;
    HttpHeaders headers_;
    std::string error_;
    int frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace engine
