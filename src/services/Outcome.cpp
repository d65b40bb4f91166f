/*
 * Builds scripted outcomes by changing only the fields that differ from a default success, and
 * clamps their delays.
 */
#include "services/Outcome.h"

namespace services {

Outcome Outcome::succeed(Json payload) {
    Outcome o;
    o.payload_ = std::move(payload);
    return o;
}

Outcome Outcome::fail(int code, std::string message) {
    Outcome o;
    o.kind_ = OutcomeKind::Fail;
    o.code_ = code;
    o.message_ = std::move(message);
    return o;
}

Outcome Outcome::time_out() {
    Outcome o;
    o.kind_ = OutcomeKind::TimeOut;
    // Carries a code and message as a failure does, so receivers that test ok() handle both alike.
    o.code_ = kTimeoutCode;
    o.message_ = "timeout";
    return o;
}

Outcome Outcome::never() {
    Outcome o;
    o.kind_ = OutcomeKind::Never;
    return o;
}

Outcome& Outcome::after_frames(int frames) {
    // Negative delays become zero: -2 frames counts as 0.
    frames_ = frames < 0 ? 0 : frames;
    return *this;
}

Outcome& Outcome::after_seconds(double seconds) {
    seconds_ = seconds < 0.0 ? 0.0 : seconds;
    return *this;
}

}  // namespace services
