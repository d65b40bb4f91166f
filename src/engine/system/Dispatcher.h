#pragma once
// The main-thread queue. Any thread posts; the frame loop drains it once per
// frame on the main thread. A drain runs what was queued when it began, so an
// item that posts another never runs it in the same drain.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Clock;
class Log;

class Dispatcher {
public:
    using Item = std::function<void()>;

    Dispatcher(const Clock& clock, Log& log, std::thread::id main_thread = std::this_thread::get_id());
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    /// Thread-safe.
    void post(Item fn);
    /// Runs `fn` in the first drain that begins with realtime_since_startup
    /// at or past `due_real_time` (within the engine's 1e-6 s tolerance).
    void post_at_real(double due_real_time, Item fn);

    /// Main thread only. Runs the queued items in post order, then the due
    /// delayed ones by due time and post order. A throwing item is logged as
    /// an Exception and the drain goes on. Returns how many items ran.
    std::size_t drain();

    [[nodiscard]] bool is_main_thread() const { return std::this_thread::get_id() == main_thread_; }
    [[nodiscard]] std::thread::id main_thread_id() const { return main_thread_; }
    [[nodiscard]] std::size_t pending() const;
    [[nodiscard]] const Clock& clock() const { return clock_; }
    /// Drops every queued item without running it (runtime reset).
    void clear();

    /// The dispatcher that async tasks resume through when they are created.
    /// The runtime installs its own; tests use AmbientScope.
    [[nodiscard]] static Dispatcher* ambient();
    static void set_ambient(Dispatcher* d);

    class AmbientScope {
    public:
        explicit AmbientScope(Dispatcher& d) : previous_(ambient()) { set_ambient(&d); }
        ~AmbientScope() { set_ambient(previous_); }
        AmbientScope(const AmbientScope&) = delete;
        AmbientScope& operator=(const AmbientScope&) = delete;

    private:
        Dispatcher* previous_;
    };

private:
    struct Delayed {
        double due;
        std::uint64_t seq;
        Item fn;
    };

    void run(Item& fn);

    const Clock& clock_;
    Log& log_;
    const std::thread::id main_thread_;

    mutable std::mutex mutex_;
    std::vector<Item> queue_;
    std::vector<Delayed> delayed_;
    std::uint64_t next_seq_ = 0;
};

}  // namespace engine
