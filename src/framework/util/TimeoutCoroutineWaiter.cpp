#include "framework/util/TimeoutCoroutineWaiter.h"

#include "engine/Runtime.h"

namespace Kavendro::Util {

engine::Routine TimeoutCoroutineWaiter::CountDown(std::shared_ptr<State> state)
{
    // The test comes before the subtraction: a count-down of T ends at the
    // first check after the summed deltas reach T.
    while (state->IsWaiting && state->RemaningTime > 0.0f) {
        state->RemaningTime -= engine::time::delta_time();
        co_await engine::next_frame();
    }
    state->IsTimeOut = state->RemaningTime > 0.0f;
}

engine::Routine TimeoutCoroutineWaiter::Wait() const { return CountDown(state_); }

}  // namespace Kavendro::Util
