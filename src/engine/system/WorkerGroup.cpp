/*
 * Owns the worker threads and hands out references to them, which stay valid until stop_all()
 * destroys the threads.
 */
#include "engine/system/WorkerGroup.h"

namespace engine {

WorkerThread& WorkerGroup::start(std::string name, WorkerThread::Body body) {
    auto thread = std::make_unique<WorkerThread>(std::move(name), log_, gate_, std::move(body));
    std::lock_guard lock(mutex_);
    threads_.push_back(std::move(thread));
    return *threads_.back();
}

void WorkerGroup::stop_all() {
    std::vector<std::unique_ptr<WorkerThread>> threads;
    {
        std::lock_guard lock(mutex_);
        // Taking the list out under the lock lets the joins run without mutex_, so a worker that
        // calls size() meanwhile does not deadlock.
        threads.swap(threads_);
    }
    for (auto& t : threads) {
        t->request_stop();
    }
    for (auto& t : threads) {
        t->join();
    }
}

std::size_t WorkerGroup::size() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

}  // namespace engine
