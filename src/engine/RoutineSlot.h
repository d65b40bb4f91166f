#pragma once
// The scheduler's dense record of one started routine: what the routine
// phase reads for every routine each frame, and what a resume and a timed
// suspension write. Internal to the engine; Routine.h needs it whole so a
// timed wait writes its slot without a call.

#include <coroutine>
#include <cstdint>
#include <limits>

#include "engine/system/Clock.h"

namespace engine {

enum class WaitKind : std::uint8_t {
    None, NextFrame, Scaled, Unscaled, Realtime, EndOfFrame, FixedStep, Predicate, Handle
};

namespace detail {

struct RoutineChain;

/// The clock of the current runtime, which is the one resuming any routine;
/// set and cleared with the runtime.
inline const Clock* routine_clock = nullptr;

/// Waits this short or shorter resume in the next frame.
inline constexpr double kWaitEpsilon = 1e-6;

/// The clock a slot is due on, as an index into the readings the routine
/// phase takes once, so that a due routine costs the phase one comparison.
/// Game time moves only between frames, so a wait on it that is due later
/// than now cannot come due in the frame it began; the frame clock reads the
/// frame count, for next-frame waits. Real time also moves inside a frame and
/// predicates are polled: those read "never" in the one comparison and take
/// their own tests, after the frame of the suspension. Waits resumed
/// elsewhere, a running chain and a hole read "never" too.
enum SlotClock : std::uint8_t { kNeverClock, kScaledClock, kUnscaledClock, kFrameClock, kRealClock, kPredicateClock };
inline constexpr int kSlotClocks = 6;

struct RoutineSlot {
    double due = 0.0;               ///< resume once the slot's clock reaches this
    std::coroutine_handle<> leaf;   ///< the innermost frame of the chain
    RoutineChain* chain = nullptr;  ///< null after the chain ended
    int frame = 0;                  ///< frame of the suspension (real time and predicates)
    WaitKind kind = WaitKind::None; ///< None while the chain runs
    std::uint8_t clock = kNeverClock;
    bool running = false;
    /// The chain ends once the running step returns: it finished, failed, or
    /// a stop came while it ran.
    bool ending = false;
};

/// Sets a clock wait (next frame, scaled, unscaled or real seconds) on the
/// slot of a running chain; false for the kinds the runtime queues itself.
inline bool set_clock_wait(RoutineSlot& slot, const Clock& clock, WaitKind kind, double seconds) {
    const double wait = seconds - kWaitEpsilon;
    switch (kind) {
        case WaitKind::NextFrame: break;
        case WaitKind::Scaled:
            if (!(wait > 0.0)) break;
            slot.clock = kScaledClock;
            slot.due = clock.time + wait;
            slot.kind = kind;
            return true;
        case WaitKind::Unscaled:
            if (!(wait > 0.0)) break;
            slot.clock = kUnscaledClock;
            slot.due = clock.unscaled_time + wait;
            slot.kind = kind;
            return true;
        case WaitKind::Realtime:
            slot.clock = kRealClock;
            slot.due = clock.realtime_since_startup() + wait;
            slot.frame = clock.frame_count;
            slot.kind = kind;
            return true;
        default: return false;
    }
    // Due at the routine phase of the next frame: the phase that resumed the
    // slot does not come back to it, and a resume from elsewhere sets the
    // next frame's number as the due time afterwards.
    slot.clock = kFrameClock;
    slot.due = -std::numeric_limits<double>::infinity();
    slot.kind = kind;
    return true;
}

}  // namespace detail
}  // namespace engine
