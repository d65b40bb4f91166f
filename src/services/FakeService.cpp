#include "services/FakeService.h"

#include "engine/Runtime.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/SimTimeGate.h"
#include "engine/system/WorkerGroup.h"

#include <cmath>
#include <memory>

namespace services {

namespace {

void repeat(const Outcome& o, const FakeService::Answer& fn) {
    for (int i = 0; i < o.times(); ++i) fn(o);
}

/// One post reaches the next drain; every further frame is one more hop.
void hop(engine::Dispatcher& d, int left, std::function<void()> fn) {
    d.post([&d, left, fn = std::move(fn)]() mutable {
        if (left <= 1) fn();
        else hop(d, left - 1, std::move(fn));
    });
}

}  // namespace

FakeService::FakeService(std::string name) : name_(std::move(name)) {}

Script& FakeService::script(const std::string& call) {
    std::lock_guard lock(scripts_mutex_);
    auto it = scripts_.find(call);
    if (it == scripts_.end()) it = scripts_.emplace(call, Script(default_)).first;
    return it->second;
}

FakeService& FakeService::then(const std::string& call, Outcome o) {
    Script& s = script(call);
    std::lock_guard lock(scripts_mutex_);
    s.then(std::move(o));
    return *this;
}

void FakeService::set_default_outcome(Outcome o) {
    std::lock_guard lock(scripts_mutex_);
    default_ = std::move(o);
}

void FakeService::reset() {
    log_.reset();
    std::lock_guard lock(scripts_mutex_);
    scripts_.clear();
}

void FakeService::answer(const std::string& call, Answer fn) {
    Outcome o = [&] {
        Script& s = script(call);
        std::lock_guard lock(scripts_mutex_);
        return s.next();
    }();
    deliver(o, name_ + "." + call, std::move(fn));
}

void FakeService::deliver(const Outcome& o, std::string thread_name, Answer fn) {
    if (o.kind() == OutcomeKind::Never) return;
    engine::Runtime& rt = engine::runtime();
    const bool delayed = o.delay_frames() > 0 || o.delay_seconds() > 0.0;

    if (o.delivery() == Delivery::Worker) {
        const engine::Clock* clock = &rt.clock();
        rt.workers().start(std::move(thread_name), [o, fn = std::move(fn), clock](std::stop_token stop) {
            if (o.delay_frames() > 0) {
                const int target = clock->published_frame() + o.delay_frames();
                while (clock->published_frame() < target)
                    if (!engine::worker_sleep(1)) return;
            }
            if (o.delay_seconds() > 0.0 &&
                !engine::worker_sleep(static_cast<std::int64_t>(std::llround(o.delay_seconds() * 1000.0))))
                return;
            if (stop.stop_requested()) return;
            repeat(o, fn);
        });
        return;
    }
    if (o.delivery() == Delivery::Inline && !delayed) {
        repeat(o, fn);
        return;
    }
    engine::Dispatcher& d = rt.dispatcher();
    auto run = [o, fn = std::move(fn), &d]() mutable {
        if (o.delay_frames() > 0) hop(d, o.delay_frames(), [o, fn] { repeat(o, fn); });
        else repeat(o, fn);
    };
    if (o.delay_seconds() > 0.0) {
        d.post_at_real(rt.clock().realtime_since_startup() + o.delay_seconds(), std::move(run));
    } else if (o.delay_frames() > 0) {
        run();
    } else {
        d.post(std::move(run));
    }
}

}  // namespace services
