#pragma once
// A background thread that can always be stopped and joined, and whose body
// can never take the process down: anything it throws is logged and ends only
// that thread.

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace engine {

class Log;
class SimTimeGate;

class WorkerThread {
public:
    using Body = std::function<void(std::stop_token)>;

    /// Starts at once. Inside `body`, worker_sleep uses `gate` (null: real
    /// sleeps) and returns early once a stop is requested.
    WorkerThread(std::string name, Log& log, SimTimeGate* gate, Body body);
    /// Requests a stop and joins. Never destroy a worker from its own body.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void request_stop();
    /// Joins unless called from the thread itself.
    void join();
    void stop() {
        request_stop();
        join();
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool finished() const { return finished_.load(std::memory_order_acquire); }
    [[nodiscard]] bool faulted() const { return faulted_.load(std::memory_order_acquire); }
    [[nodiscard]] bool stop_requested() const { return thread_.get_stop_token().stop_requested(); }

private:
    void run(std::stop_token stop, Body body);

    std::string name_;
    Log& log_;
    SimTimeGate* gate_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> faulted_{false};
    std::jthread thread_;  // last, so it starts after the fields it reads
};

}  // namespace engine
