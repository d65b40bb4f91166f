/*
 * Polls the shared flag once a frame until a signal clears it or time runs out, then sets it again
 * for the next wait.
 */
#include "framework/util/CoroutineWaiter.h"

#include "engine/Runtime.h"

namespace Kavendro::Util {

namespace {

engine::Routine WaitSignal(std::shared_ptr<bool> isWait)
{
    while (*isWait) {
        co_await engine::next_frame();
    }
    *isWait = true;
}

engine::Routine WaitSignalOrTimeout(std::shared_ptr<bool> isWait, float timeoutSec)
{
    const float start = static_cast<float>(engine::clock().realtime_since_startup());
    // A zero timeout ends at the first check, signalled or not, and still re-arms the flag.
    while (*isWait && timeoutSec > static_cast<float>(engine::clock().realtime_since_startup()) - start) {
        co_await engine::next_frame();
    }
    *isWait = true;
}

}  // namespace

engine::Routine CoroutineWaiter::Wait() const { return WaitSignal(_isWait); }

engine::Routine CoroutineWaiter::Wait(float timeoutSec) const { return WaitSignalOrTimeout(_isWait, timeoutSec); }

}  // namespace Kavendro::Util
