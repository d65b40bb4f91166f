#include "engine/system/AsyncTask.h"

#include "engine/system/Clock.h"
#include "engine/system/Dispatcher.h"

#include <stdexcept>

namespace engine {

namespace {

/// Owns a suspended task until the dispatcher resumes it. When the queued
/// item is dropped unrun (runtime reset or shutdown), the frame is destroyed
/// instead of leaking.
struct Resumption {
    std::coroutine_handle<> handle;
    bool resumed = false;

    explicit Resumption(std::coroutine_handle<> h) : handle(h) {}
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;
    ~Resumption() {
        if (!resumed && handle) {
            handle.destroy();
        }
    }
};

}  // namespace

Task::promise_type::promise_type() : dispatcher(Dispatcher::ambient()) {}

std::exception_ptr Task::exception() const {
    return faulted() ? state_->error : nullptr;
}

void DelayAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> handle) {
    Dispatcher* d = handle.promise().dispatcher;
    if (d == nullptr) {
        throw std::logic_error("delay_ms: the task has no dispatcher to resume through");
    }
    const double due = d->clock().realtime_since_startup() + static_cast<double>(ms) / 1000.0;
    auto resumption = std::make_shared<Resumption>(handle);
    d->post_at_real(due, [resumption = std::move(resumption)] {
        resumption->resumed = true;
        resumption->handle.resume();
    });
}

DelayAwaiter delay_ms(std::int64_t ms) { return DelayAwaiter{ms}; }

}  // namespace engine
