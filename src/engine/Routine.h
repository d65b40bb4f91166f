#pragma once
// Timed routines: C++20 coroutines resumed by the frame loop.
//
//   Routine Co_Walk() { co_await wait_seconds(1.0f); co_await Co_Turn(); }
//   RoutineHandle h = start(host, Co_Walk());
//
// A started routine is a chain: the started coroutine at the root and the
// nested routines it awaits above it. The chain owns every frame in it, so a
// stop, a stop by host deactivation or an exception ends the whole chain at
// once and runs the destructors of every local. A Routine object is inert
// until it is started or awaited.
//
// Compiler hazard (g++ 12): a temporary aggregate or lambda closure that owns
// resources and appears inside a co_await expression is destroyed twice, e.g.
//   co_await wait_until([name] { ... });      // name a std::string: double free
//   co_await Co_Load(Request{path});          // same
// Build such waits and arguments as named locals first, then co_await them.
// Closures that capture only references, pointers, handles or numbers are fine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/RoutineFrames.h"
#include "engine/RoutineSlot.h"

namespace engine {

class Behaviour;
class Runtime;

namespace detail {
struct RoutineChain;
}

/// A value handle to a started routine. Empty when nothing started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint64_t id, std::uint32_t serial) : id_(id), serial_(serial) {}

    [[nodiscard]] bool empty() const noexcept { return id_ == 0; }
    /// Still scheduled: suspended or executing.
    [[nodiscard]] bool running() const noexcept;
    /// Started once and now ended, by completion, stop or exception.
    [[nodiscard]] bool done() const noexcept { return !empty() && !running(); }
    [[nodiscard]] std::uint64_t id() const noexcept { return id_; }
    [[nodiscard]] std::uint32_t serial() const noexcept { return serial_; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

    // Awaiting a started routine resumes when it ends or is stopped; stopping
    // the awaiting routine leaves the awaited one running.
    [[nodiscard]] bool await_ready() const noexcept { return !running(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}

private:
    std::uint64_t id_ = 0;
    std::uint32_t serial_ = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineChain* chain = nullptr;
        /// The chain's slot in the runtime's start order, kept in every frame
        /// of the chain so that a clock wait writes its resume time without a
        /// call. The frame stays small on purpose: the routine phase touches
        /// the frame of every routine it resumes.
        detail::RoutineSlot* slot = nullptr;

        static void* operator new(std::size_t size) { return detail::allocate_routine_frame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::free_routine_frame(frame, size); }
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})), awaited_by_(o.awaited_by_) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine frame (the chain takes it).
    Handle release() noexcept { return std::exchange(handle_, {}); }

    // Awaiting a Routine object nests it: its first step runs at once and the
    // parent resumes in the same phase when it ends.
    [[nodiscard]] bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();

private:
    void reset() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    detail::RoutineChain* awaited_by_ = nullptr;
};

// ---------------------------------------------------------------------------
// Waits. Each is an immutable value; any number of routines may await one.

/// Base of game-defined wait objects polled once per routine phase.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    [[nodiscard]] virtual bool keep_waiting() = 0;
};

namespace detail {
struct WaitRecord {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::uint64_t awaited = 0;    ///< Handle: the chain awaited
    std::function<bool()> until;  ///< Predicate: resume when it returns true
};
void suspend_chain(RoutineChain* chain, std::coroutine_handle<> leaf, WaitRecord&& wait);
RoutineChain* chain_of(std::coroutine_handle<Routine::promise_type> h) noexcept;
}  // namespace detail

struct TimedWait {
    WaitKind kind;
    double seconds;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    // The clock waits write the slot here; end-of-frame and fixed-step waits
    // queue with the runtime. The slot already names this frame as the leaf.
    void await_suspend(Routine::Handle h) const {
        Routine::promise_type& p = h.promise();
        if (!detail::set_clock_wait(*p.slot, *detail::routine_clock, kind, seconds)) {
            detail::suspend_chain(p.chain, h, {kind, seconds, 0, {}});
        }
    }
    void await_resume() const noexcept {}
};

/// Resumes in the routine phase of the next frame.
[[nodiscard]] inline TimedWait next_frame() { return {WaitKind::NextFrame, 0.0}; }
/// Scaled seconds; s <= 0 resumes next frame.
[[nodiscard]] inline TimedWait wait_seconds(double s) { return {WaitKind::Scaled, s}; }
[[nodiscard]] inline TimedWait wait_unscaled(double s) { return {WaitKind::Unscaled, s}; }
[[nodiscard]] inline TimedWait wait_realtime(double s) { return {WaitKind::Realtime, s}; }
/// Resumes at the end of this frame when suspended before it, else the next.
[[nodiscard]] inline TimedWait end_of_frame() { return {WaitKind::EndOfFrame, 0.0}; }
/// Resumes after the fixed update of the next fixed step.
[[nodiscard]] inline TimedWait wait_fixed() { return {WaitKind::FixedStep, 0.0}; }

struct PredicateWait {
    std::function<bool()> until;
    // Checked at suspension, so no frame is lost when it already holds.
    [[nodiscard]] bool await_ready() const { return until(); }
    void await_suspend(Routine::Handle h) const {
        detail::suspend_chain(h.promise().chain, h, {WaitKind::Predicate, 0.0, 0, until});
    }
    void await_resume() const noexcept {}
};

[[nodiscard]] inline PredicateWait wait_until(std::function<bool()> pred) { return {std::move(pred)}; }
[[nodiscard]] inline PredicateWait wait_while(std::function<bool()> pred) {
    return {[p = std::move(pred)] { return !p(); }};
}
/// Polls a game wait object; it must outlive the wait (hold it in a shared_ptr).
[[nodiscard]] inline PredicateWait wait_for(std::shared_ptr<CustomWait> w) {
    return {[w = std::move(w)] { return !w->keep_waiting(); }};
}

template <class P>
void RoutineHandle::await_suspend(std::coroutine_handle<P> h) const {
    detail::suspend_chain(h.promise().chain, h, {WaitKind::Handle, 0.0, id_, {}});
}

// ---------------------------------------------------------------------------

/// Starts `r` on `host`; the first step runs inside this call. A dead host
/// gives an empty handle; an inactive host also logs an error.
RoutineHandle start(Behaviour& host, Routine r);
/// Stops a routine at once (or, from inside its own step, at its next
/// suspension). Empty, finished or stale handles are ignored.
void stop(const RoutineHandle& h);
/// Stops every routine started on `host`.
void stop_all(Behaviour& host);

}  // namespace engine
