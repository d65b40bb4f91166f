/*
 * Runs the body on a jthread started by the constructor. run opens a sleep scope, catches whatever
 * the body throws and marks the end, while the destructor requests a stop and then joins.
 */
#include "engine/system/WorkerThread.h"

#include "engine/system/Log.h"
#include "engine/system/SimTimeGate.h"

namespace engine {

WorkerThread::WorkerThread(std::string name, Log& log, SimTimeGate* gate, Body body)
    : name_(std::move(name)),
      log_(log),
      gate_(gate),
      thread_([this](std::stop_token stop, Body b) { run(std::move(stop), std::move(b)); }, std::move(body)) {}

WorkerThread::~WorkerThread() { stop(); }

void WorkerThread::run(std::stop_token stop, Body body) {
    WorkerSleepScope scope(gate_, stop);
    try {
        if (body) {
            body(stop);
        }
    } catch (...) {
        faulted_.store(true, std::memory_order_release);
        log_.log_exception(std::current_exception(), "WorkerThread." + name_);
    }
    // Stored on both paths and after faulted_, so a reader that sees finished() true also sees
    // whether the body threw.
    finished_.store(true, std::memory_order_release);
}

void WorkerThread::request_stop() { thread_.request_stop(); }

void WorkerThread::join() {
    // A thread that joined itself would wait forever, so that call does nothing, as does a second
    // join.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    }
}

}  // namespace engine
