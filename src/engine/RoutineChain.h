#pragma once
// Scheduler-side state of one started routine. Internal to the engine.
//
// What a resume and a clock wait touch (the innermost frame, the wait's clock
// and due time, the running and ending flags) lives in the runtime's dense
// routine slot (RoutineSlot.h), so the routine phase over thousands of
// routines reads the slots and the frames it resumes, never this record.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/Routine.h"

namespace engine::detail {

struct RoutineChain {
    std::size_t order_index = 0;   ///< its slot in the start order
    std::exception_ptr error;
    bool finished = false;

    std::uint64_t id = 0;
    std::int32_t host = 0;  ///< behaviour id
    std::uint64_t awaited = 0;      ///< Handle waits: the chain awaited
    std::function<bool()> until;    ///< Predicate waits
    int due_frame = 0;              ///< end-of-frame waits
    std::uint64_t fixed_mark = 0;   ///< fixed-step waits
    /// Owned frames, the started coroutine first and the innermost nested last.
    std::vector<Routine::Handle> stack;
    std::vector<std::uint64_t> waiters;  ///< chains awaiting this one's end
};

}  // namespace engine::detail
