/*
 * Guards a deque with one mutex and pairs it with a condition variable, so a consumer can either
 * poll or block until an item comes. push() adds under the lock and then wakes one waiter;
 * try_pop() and wait_pop() share pop_locked() for the removal. Items are moved in and out, so
 * move-only types work.
 */
#pragma once
// A FIFO shared between threads: producers push, a consumer pops or waits.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ThreadSafeQueue {
public:
    void push(T value) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(value));
        }
        // Notifying after the lock is released spares the woken thread from blocking on a mutex
        // still held here.
        cv_.notify_one();
    }

    [[nodiscard]] std::optional<T> try_pop() {
        std::lock_guard lock(mutex_);
        return pop_locked();
    }

    /// Blocks until an item arrives or a stop is requested (then empty).
    [[nodiscard]] std::optional<T> wait_pop(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // The wait gives false only if the queue is empty when a stop ends it, so items already
        // queued are still handed out after a stop request.
        if (!cv_.wait(lock, stop, [this] { return !items_.empty(); })) {
            return std::nullopt;
        }
        return pop_locked();
    }

    /// Takes everything queued, oldest first.
    [[nodiscard]] std::vector<T> take_all() {
        std::lock_guard lock(mutex_);
        std::vector<T> out(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
        items_.clear();
        return out;
    }

    [[nodiscard]] std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    [[nodiscard]] bool empty() const { return size() == 0; }

    void clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    // The caller must hold mutex_.
    std::optional<T> pop_locked() {
        if (items_.empty()) {
            return std::nullopt;
        }
        std::optional<T> out(std::move(items_.front()));
        items_.pop_front();
        return out;
    }

    mutable std::mutex mutex_;
    std::condition_variable_any cv_;
    std::deque<T> items_;
};

}  // namespace engine
