/*
 * Links routine frames into a chain and passes control between them. Awaiting a Routine pushes its
 * frame on the chain's stack and runs it; its final suspension hands control back to the frame
 * below, whose await_resume pops and destroys it. The slot's leaf follows the innermost frame, so
 * a resume lands there. Starting and stopping go to the current Runtime.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/RoutineChain.h"

namespace engine {

bool RoutineHandle::running() const noexcept {
    Runtime* rt = Runtime::current();
    if (rt == nullptr || id_ == 0 || rt->serial() != serial_) return false;
    return rt->routine_running(id_);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    detail::RoutineChain* chain = h.promise().chain;
    // After an exception the parent is not resumed, so it cannot catch a nested routine's error;
    // the whole chain ends.
    if (chain == nullptr || chain->error) return std::noop_coroutine();
    // A nested routine hands over to the frame below it on the chain's stack.
    const std::size_t depth = chain->stack.size();
    if (depth > 1 && chain->stack.back() == h) {
        const Handle parent = chain->stack[depth - 2];
        h.promise().slot->leaf = parent;
        return parent;
    }
    chain->finished = true;
    h.promise().slot->ending = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (chain != nullptr && !chain->error) {
        chain->error = std::current_exception();
        slot->ending = true;
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    detail::RoutineChain* chain = parent.promise().chain;
    Handle child = release();
    // Both are set before the child runs, because its own waits and nested awaits read them.
    child.promise().chain = chain;
    child.promise().slot = parent.promise().slot;
    awaited_by_ = chain;
    chain->stack.push_back(child);
    parent.promise().slot->leaf = child;
    return child;  // the child's first step runs at once
}

// A Routine that held no frame did not suspend its parent, so awaited_by_ is null and nothing is
// popped.
void Routine::await_resume() {
    // The child ended at its final suspension; its frame is ours to free.
    if (awaited_by_ != nullptr && awaited_by_->stack.size() > 1) {
        Handle child = awaited_by_->stack.back();
        awaited_by_->stack.pop_back();
        child.destroy();
    }
    awaited_by_ = nullptr;
}

namespace detail {

void suspend_chain(RoutineChain* chain, std::coroutine_handle<> leaf, WaitRecord&& wait) {
    runtime().suspend(chain, leaf, std::move(wait));
}

RoutineChain* chain_of(std::coroutine_handle<Routine::promise_type> h) noexcept { return h.promise().chain; }

}  // namespace detail

RoutineHandle start(Behaviour& host, Routine r) { return runtime().start_routine(host, std::move(r)); }

void stop(const RoutineHandle& h) {
    Runtime* rt = Runtime::current();
    // The serial check keeps an id from an earlier runtime from stopping a routine of this one.
    if (rt == nullptr || h.empty() || rt->serial() != h.serial()) return;
    rt->stop_routine(h.id());
}

void stop_all(Behaviour& host) { runtime().stop_routines_of(host); }

}  // namespace engine
