/*
 * Lets a test line up the outcomes a call will give; then() and set_default() return the same
 * Script so they chain, and next() takes them out.
 */
#pragma once
// The answers of one call: a FIFO used up in order, then the default.

#include "services/Outcome.h"

#include <cstddef>
#include <deque>

namespace services {

class Script {
public:
    Script() = default;
    explicit Script(Outcome fallback) : fallback_(std::move(fallback)) {}

    Script& then(Outcome o) {
        queue_.push_back(std::move(o));
        return *this;
    }
    Script& set_default(Outcome o) {
        fallback_ = std::move(o);
        return *this;
    }
    [[nodiscard]] Outcome next() {
        // The fallback is copied, not moved out, so it never runs dry: with A queued and fallback
        // B, three calls give A, B, B.
        if (queue_.empty()) return fallback_;
        Outcome o = std::move(queue_.front());
        queue_.pop_front();
        return o;
    }
    [[nodiscard]] std::size_t queued() const { return queue_.size(); }
    [[nodiscard]] const Outcome& fallback() const { return fallback_; }

private:
    std::deque<Outcome> queue_;
    Outcome fallback_ = Outcome::succeed();
};

}  // namespace services
