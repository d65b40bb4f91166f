/*
 * Adds up the time between start() and stop() as clock differences: finished runs sit in
 * accumulated_, and the current run is computed from started_at_ on each read.
 */
#include "engine/system/Stopwatch.h"

#include "engine/system/Clock.h"

#include <cmath>

namespace engine {

Stopwatch Stopwatch::start_new(const Clock& clock) {
    Stopwatch s(clock);
    s.start();
    return s;
}

void Stopwatch::start() {
    // A second start() must not move started_at_, or the time already run would be lost.
    if (!running_) {
        started_at_ = clock_->realtime_since_startup();
        running_ = true;
    }
}

void Stopwatch::stop() {
    if (running_) {
        accumulated_ += clock_->realtime_since_startup() - started_at_;
        running_ = false;
    }
}

void Stopwatch::reset() {
    running_ = false;
    accumulated_ = 0.0;
}

void Stopwatch::restart() {
    reset();
    start();
}

double Stopwatch::elapsed_seconds() const {
    return accumulated_ + (running_ ? clock_->realtime_since_startup() - started_at_ : 0.0);
}

std::int64_t Stopwatch::elapsed_ms() const {
    // A sum of 0.2999999 becomes 0.3000009, which gives 300.
    return static_cast<std::int64_t>(std::floor((elapsed_seconds() + 1e-6) * 1000.0));
}

}  // namespace engine
