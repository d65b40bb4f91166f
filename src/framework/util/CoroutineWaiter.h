#pragma once
// A reusable one-shot signal a routine awaits while a callback runs. The wait
// that sees the signal re-arms the waiter; so does a time-out. Copies share
// one signal, so a routine's wait stays valid whatever happens to the copy it
// was made from.

#include <memory>

#include "engine/Routine.h"

namespace Kavendro::Util {

class CoroutineWaiter {
public:
    CoroutineWaiter() = default;

    void Signal() { *_isWait = false; }
    /// Ends at the first check after a Signal (one given earlier counts).
    [[nodiscard]] engine::Routine Wait() const;
    /// Also ends once timeoutSec of real time has passed since its first check.
    [[nodiscard]] engine::Routine Wait(float timeoutSec) const;

    [[nodiscard]] bool IsWaiting() const { return *_isWait; }

private:
    std::shared_ptr<bool> _isWait = std::make_shared<bool>(true);
};

}  // namespace Kavendro::Util
