#pragma once
// The transport of unit tests: a route table of scripted outcomes and a record
// of every request. Nothing leaves the process. Thread-safe, so background
// HTTP on worker threads can use it too.
//
//   auto fake = std::make_shared<FakeTransport>();
//   fake->route("GET", "http://127.0.0.1/user/*", FakeOutcome::ok("{}").after_frames(3));
//   WebTransport::install(fake);
//
// Routes match in the order they were added: the method (or "*") and the
// whole URL against a pattern in which '*' stands for any run of characters.
// Each route answers from a queue; its last outcome repeats. An unmatched
// request gets a connection error, and is recorded all the same.

#include "engine/web/FakeOutcome.h"
#include "engine/web/WebTransport.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clock;

class FakeTransport : public WebTransport {
public:
    /// Reads the current runtime's clock, when there is one, for frame delays on workers.
    FakeTransport();

    /// Appends `outcome` to the queue of the route (method, pattern), adding the route when new.
    FakeTransport& route(std::string method, std::string pattern, FakeOutcome outcome);
    void clear_routes();

    void send(HttpRequest request, Completion done) override;
    /// On a worker thread, delays sleep through worker_sleep, so they follow
    /// the simulated clock; frame delays count the frames the loop publishes.
    [[nodiscard]] HttpResponse perform(const HttpRequest& request) override;

    [[nodiscard]] std::vector<HttpRequest> requests() const;
    /// Requests whose URL matches `pattern` (same syntax as routes).
    [[nodiscard]] std::vector<HttpRequest> requests_to(std::string_view pattern) const;
    [[nodiscard]] std::size_t request_count() const;
    void clear_requests();

    [[nodiscard]] static bool matches(std::string_view pattern, std::string_view text);

private:
    struct Route {
        std::string method;
        std::string pattern;
        std::deque<FakeOutcome> queue;
    };

    FakeOutcome take(const HttpRequest& request);

    mutable std::mutex mutex_;
    std::vector<Route> routes_;
    std::vector<HttpRequest> requests_;
    const Clock* clock_ = nullptr;
};

}  // namespace engine
