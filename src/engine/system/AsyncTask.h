#pragma once
// Async tasks: coroutines paced by real time, apart from the frame-timed
// routines. A task runs inline until its first delay; every resumption after
// a delay happens on the main thread, in the dispatcher's drain, whichever
// thread started the task.
//
//     engine::Task ping() { co_await engine::delay_ms(250); log_line(); }
//
// A task takes its dispatcher from Dispatcher::ambient() when it is created.

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace engine {

class Dispatcher;

class Task {
public:
    struct State {
        std::atomic<int> status{0};  // 0 running, 1 done, 2 faulted
        std::exception_ptr error;    // written before status turns 2
    };

    struct promise_type {
        std::shared_ptr<State> state = std::make_shared<State>();
        Dispatcher* dispatcher;

        promise_type();
        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() { state->status.store(1, std::memory_order_release); }
        void unhandled_exception() {
            state->error = std::current_exception();
            state->status.store(2, std::memory_order_release);
        }
    };

    Task() = default;

    [[nodiscard]] bool valid() const { return state_ != nullptr; }
    /// Ended normally.
    [[nodiscard]] bool done() const { return status() == 1; }
    /// Ended by an exception, which exception() keeps.
    [[nodiscard]] bool faulted() const { return status() == 2; }
    [[nodiscard]] bool finished() const { return status() != 0; }
    [[nodiscard]] std::exception_ptr exception() const;

private:
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    [[nodiscard]] int status() const { return state_ ? state_->status.load(std::memory_order_acquire) : 0; }

    std::shared_ptr<State> state_;
};

/// Awaitable returned by delay_ms. A delay of 0 ms or less does not suspend.
struct DelayAwaiter {
    std::int64_t ms;

    [[nodiscard]] bool await_ready() const noexcept { return ms <= 0; }
    /// Throws (faulting the task) when the task has no dispatcher.
    void await_suspend(std::coroutine_handle<Task::promise_type> handle);
    void await_resume() const noexcept {}
};

/// Resumes in the first drain where real time has reached now + ms.
[[nodiscard]] DelayAwaiter delay_ms(std::int64_t ms);

}  // namespace engine
