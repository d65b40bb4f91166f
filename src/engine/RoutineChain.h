#pragma once
// Scheduler-side state of one started routine. Internal to the engine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/Routine.h"

namespace engine::detail {

struct RoutineChain {
    // Hot fields first: the routine phase reads these for every chain.
    WaitRecord wait;
    bool running = false;
    int frame = 0;              ///< frame of the suspension
    double t0 = 0.0;            ///< clock reading at suspension, for timed waits
    std::coroutine_handle<> leaf;  ///< the frame suspended on `wait`

    std::uint64_t id = 0;
    std::int32_t host = 0;  ///< behaviour id
    /// Owned frames, the started coroutine first and the innermost nested last.
    std::vector<Routine::Handle> stack;
    int due_frame = 0;          ///< end-of-frame waits
    std::uint64_t fixed_mark = 0;
    std::size_t order_index = 0;
    bool stop_requested = false;
    bool finished = false;
    std::exception_ptr error;
    std::vector<std::uint64_t> waiters;  ///< chains awaiting this one's end
};

}  // namespace engine::detail
