#pragma once
// The runtime's set of background threads, so that quitting stops and joins
// every one of them ("runs until the process ends" becomes "until quit").

#include "engine/system/WorkerThread.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class WorkerGroup {
public:
    WorkerGroup(Log& log, SimTimeGate* gate) : log_(log), gate_(gate) {}
    ~WorkerGroup() { stop_all(); }
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;

    /// Thread-safe. The thread lives until stop_all (or the group's end).
    WorkerThread& start(std::string name, WorkerThread::Body body);
    /// Requests every stop first, then joins them all, so slow stoppers overlap.
    void stop_all();
    [[nodiscard]] std::size_t size() const;

private:
    Log& log_;
    SimTimeGate* gate_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<WorkerThread>> threads_;
};

}  // namespace engine
