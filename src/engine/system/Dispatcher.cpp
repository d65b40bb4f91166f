/*
 * Collects callbacks from any thread under one mutex and runs them on the main thread. The two
 * post methods fill two lists; drain moves the ready items out under the lock and runs them after
 * releasing it, so an item can post again without deadlock. The ambient pointer is one
 * process-wide atomic and does not own its dispatcher.
 */
#include "engine/system/Dispatcher.h"

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-6;
std::atomic<Dispatcher*> g_ambient{nullptr};

}  // namespace

Dispatcher::Dispatcher(const Clock& clock, Log& log, std::thread::id main_thread)
    : clock_(clock), log_(log), main_thread_(main_thread) {}

Dispatcher* Dispatcher::ambient() { return g_ambient.load(std::memory_order_acquire); }

void Dispatcher::set_ambient(Dispatcher* d) { g_ambient.store(d, std::memory_order_release); }

void Dispatcher::post(Item fn) {
    // An empty function would throw std::bad_function_call once drain called it.
    if (!fn) {
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

void Dispatcher::post_at_real(double due_real_time, Item fn) {
    if (!fn) {
        return;
    }
    std::lock_guard lock(mutex_);
    delayed_.push_back(Delayed{due_real_time, next_seq_++, std::move(fn)});
}

void Dispatcher::run(Item& fn) {
    try {
        fn();
    } catch (...) {
        log_.log_exception(std::current_exception(), "Dispatcher.drain");
    }
}

std::size_t Dispatcher::drain() {
    assert(is_main_thread() && "Dispatcher::drain runs on the main thread");
    std::vector<Item> now;
    std::vector<Delayed> due;
    const double real = clock_.realtime_since_startup();
    {
        std::lock_guard lock(mutex_);
        now.swap(queue_);
        // Items not yet due are moved to the front and kept; the rest leave the list. With real at
        // 2.0, an item due at 2.0000005 runs now, since 2.0000005 - 0.000001 is not above 2.0.
        auto split = std::stable_partition(delayed_.begin(), delayed_.end(),
                                           [real](const Delayed& d) { return d.due - kTimeEpsilon > real; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(delayed_.end()));
        delayed_.erase(split, delayed_.end());
    }
    // Due times 3, 1, 3 with seq 0, 1, 2 run in the order seq 1, 0, 2.
    std::sort(due.begin(), due.end(),
              [](const Delayed& a, const Delayed& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& fn : now) {
        run(fn);
    }
    for (auto& d : due) {
        run(d.fn);
    }
    return now.size() + due.size();
}

std::size_t Dispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + delayed_.size();
}

void Dispatcher::clear() {
    std::vector<Item> queue;
    std::vector<Delayed> delayed;
    {
        std::lock_guard lock(mutex_);
        queue.swap(queue_);
        delayed.swap(delayed_);
    }
    // Destroyed outside the lock: an item's captures may post from their destructors.
}

}  // namespace engine
