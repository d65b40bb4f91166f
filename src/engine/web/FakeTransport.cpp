#include "engine/web/FakeTransport.h"

#include "engine/Runtime.h"
#include "engine/compat/Text.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/SimTimeGate.h"

#include <cmath>
#include <memory>

namespace engine {

FakeTransport::FakeTransport() {
    if (Runtime* rt = Runtime::current()) clock_ = &rt->clock();
}

bool FakeTransport::matches(std::string_view pattern, std::string_view text) {
    // Greedy glob with backtracking to the last '*'.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

FakeTransport& FakeTransport::route(std::string method, std::string pattern, FakeOutcome outcome) {
    std::lock_guard lock(mutex_);
    for (Route& r : routes_) {
        if (compat::equals_ignore_case(r.method, method) && r.pattern == pattern) {
            r.queue.push_back(std::move(outcome));
            return *this;
        }
    }
    routes_.push_back({std::move(method), std::move(pattern), {std::move(outcome)}});
    return *this;
}

void FakeTransport::clear_routes() {
    std::lock_guard lock(mutex_);
    routes_.clear();
}

FakeOutcome FakeTransport::take(const HttpRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    for (Route& r : routes_) {
        if (r.method != "*" && !compat::equals_ignore_case(r.method, request.method)) continue;
        if (!matches(r.pattern, request.url) || r.queue.empty()) continue;
        FakeOutcome o = r.queue.front();
        if (r.queue.size() > 1) r.queue.pop_front();
        return o;
    }
    return FakeOutcome::connection_error("No route to " + request.method + " " + request.url);
}

void FakeTransport::send(HttpRequest request, Completion done) {
    Runtime& rt = runtime();
    {
        std::lock_guard lock(mutex_);
        clock_ = &rt.clock();
    }
    const FakeOutcome outcome = take(request);
    if (outcome.kind() == FakeOutcome::Kind::Never) return;

    // Whichever comes first, the answer or the time-out, completes the request.
    struct Pending {
        Completion done;
        bool finished = false;
    };
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    auto complete = [pending](HttpResponse r) {
        if (pending->finished) return;
        pending->finished = true;
        pending->done(std::move(r));
    };

    Dispatcher& d = rt.dispatcher();
    const double now = rt.clock().realtime_since_startup();
    const double timeout = request.effective_timeout(default_timeout());
    d.post_at_real(now + timeout, [complete] { complete(HttpResponse::timed_out()); });
    if (outcome.kind() == FakeOutcome::Kind::TimeOut) return;

    HttpResponse response = outcome.response();
    auto deliver = [complete, response = std::move(response), frames = outcome.delay_frames(), &d]() mutable {
        // One post reaches the next drain; each further frame is one more hop.
        struct Hop {
            static void go(Dispatcher& d, int left, std::function<void()> fn) {
                d.post([&d, left, fn = std::move(fn)]() mutable {
                    if (left <= 1) fn();
                    else go(d, left - 1, std::move(fn));
                });
            }
        };
        Hop::go(d, frames, [complete, response = std::move(response)]() mutable { complete(std::move(response)); });
    };
    if (outcome.delay_seconds() > 0.0) {
        d.post_at_real(now + outcome.delay_seconds(), std::move(deliver));
    } else {
        deliver();
    }
}

HttpResponse FakeTransport::perform(const HttpRequest& request) {
    const FakeOutcome outcome = take(request);
    const double timeout = request.effective_timeout(default_timeout());
    const auto ms = [](double s) { return static_cast<std::int64_t>(std::llround(s * 1000.0)); };
    if (outcome.kind() == FakeOutcome::Kind::Never) {
        while (worker_sleep(1000)) {
        }
        return HttpResponse::connection_error("Request aborted");
    }
    if (outcome.kind() == FakeOutcome::Kind::TimeOut) {
        if (!worker_sleep(ms(timeout))) return HttpResponse::connection_error("Request aborted");
        return HttpResponse::timed_out();
    }
    double delay = outcome.delay_seconds();
    if (outcome.delay_frames() > 0) {
        const Clock* clock = nullptr;
        {
            std::lock_guard lock(mutex_);
            clock = clock_;
        }
        if (clock != nullptr) {
            const int target = clock->published_frame() + outcome.delay_frames();
            while (clock->published_frame() < target) {
                if (!worker_sleep(1)) return HttpResponse::connection_error("Request aborted");
            }
        }
    }
    if (delay >= timeout) {
        if (!worker_sleep(ms(timeout))) return HttpResponse::connection_error("Request aborted");
        return HttpResponse::timed_out();
    }
    if (delay > 0.0 && !worker_sleep(ms(delay))) return HttpResponse::connection_error("Request aborted");
    return outcome.response();
}

std::vector<HttpRequest> FakeTransport::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<HttpRequest> FakeTransport::requests_to(std::string_view pattern) const {
    std::lock_guard lock(mutex_);
    std::vector<HttpRequest> out;
    for (const HttpRequest& r : requests_)
        if (matches(pattern, r.url)) out.push_back(r);
    return out;
}

std::size_t FakeTransport::request_count() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void FakeTransport::clear_requests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

}  // namespace engine
