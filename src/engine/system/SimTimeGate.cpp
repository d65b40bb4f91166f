/*
 * Lets worker threads sleep against an engine clock or against wall time, with either sleep cut
 * short by a stop token. A WorkerSleepScope stores a gate and token in thread-local variables,
 * where worker_sleep and worker_sleep_until pick them up. Simulated sleepers block on cv_ and
 * re-check the clock on each notify_advanced().
 */
#include "engine/system/SimTimeGate.h"

#include "engine/system/Clock.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-6;

thread_local SimTimeGate* t_gate = nullptr;
thread_local std::stop_token t_stop;

}  // namespace

SimTimeGate::SimTimeGate(const Clock& clock, SleepMode mode) : clock_(clock), mode_(mode) {}

void SimTimeGate::set_mode(SleepMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

SleepMode SimTimeGate::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void SimTimeGate::notify_advanced() {
    // Taking the lock orders this wake after a sleeper's check of the clock,
    // so a sleeper cannot miss it between checking and blocking.
    { std::lock_guard lock(mutex_); }
    cv_.notify_all();
}

bool SimTimeGate::wait_until(double deadline, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // The result is the condition's final value, so a stop that arrives once the deadline has
    // passed still gives true.
    return cv_.wait(lock, stop, [&] { return clock_.realtime_since_startup() + kTimeEpsilon >= deadline; });
}

bool SimTimeGate::sleep_ms(std::int64_t ms, std::stop_token stop) {
    if (mode() == SleepMode::Simulated) {
        return wait_until(clock_.realtime_since_startup() + static_cast<double>(ms) / 1000.0, stop);
    }
    std::unique_lock lock(mutex_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0);
    // The condition is never true, so notify_advanced() cannot end a real sleep early; only the
    // time limit or a stop does.
    cv_.wait_until(lock, stop, until, [] { return false; });
    return !stop.stop_requested();
}

WorkerSleepScope::WorkerSleepScope(SimTimeGate* gate, std::stop_token stop)
    : previous_gate_(t_gate), previous_stop_(t_stop) {
    t_gate = gate;
    t_stop = std::move(stop);
}

WorkerSleepScope::~WorkerSleepScope() {
    // The outer binding comes back, so scopes can nest on one thread.
    t_gate = previous_gate_;
    t_stop = std::move(previous_stop_);
}

bool worker_sleep(std::int64_t ms) {
    if (t_gate != nullptr) {
        return t_gate->sleep_ms(ms, t_stop);
    }
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return !t_stop.stop_requested();
}

bool worker_sleep_until(const Clock& clock, double deadline) {
    if (t_gate != nullptr && &t_gate->clock() == &clock && t_gate->mode() == SleepMode::Simulated) {
        return t_gate->wait_until(deadline, t_stop);
    }
    // Adding 0.5 rounds to the nearest millisecond: 0.0123 s left gives 12, and 0.0004 s gives 0,
    // so no sleep.
    const auto ms = static_cast<std::int64_t>((deadline - clock.realtime_since_startup()) * 1000.0 + 0.5);
    if (ms > 0) {
        return worker_sleep(ms);
    }
    return !t_stop.stop_requested();
}

}  // namespace engine
