#pragma once
// The outcomes every endpoint shares, for the endpoint helpers to inherit so
// that a test can chain them with the endpoint's own answers:
//
//   endpoints::UserStatus(fake, where).after_frames(3).answers_flag(true).connection_error();
//
// Each call queues one outcome, in order; the last one repeats.

#include "engine/web/FakeOutcome.h"
#include "services/EndpointQuery.h"
#include "services/EndpointRoute.h"
#include "services/Outcome.h"

#include <cstddef>
#include <string>
#include <vector>

namespace services::endpoints {

template <class Self>
class Scripted {
public:
    /// Delays the next queued outcome by whole frames after the send frame.
    Self& after_frames(int frames) {
        route_.after_frames(frames);
        return self();
    }
    /// Delays the next queued outcome on the runtime's real-time clock.
    Self& after_seconds(double seconds) {
        route_.after_seconds(seconds);
        return self();
    }
    /// Any status and body; 400 and above reads as a protocol error.
    Self& responds(long status, std::string body, engine::HttpHeaders headers = {}) {
        route_.queue(engine::FakeOutcome::respond(status, std::move(body), std::move(headers)));
        return self();
    }
    Self& connection_error() {
        route_.queue(engine::FakeOutcome::connection_error());
        return self();
    }
    Self& connection_error(std::string text) {
        route_.queue(engine::FakeOutcome::connection_error(std::move(text)));
        return self();
    }
    Self& protocol_error(long status = 500, std::string body = {}) {
        route_.queue(engine::FakeOutcome::protocol_error(status, std::move(body)));
        return self();
    }
    Self& data_processing_error() {
        route_.queue(engine::FakeOutcome::data_processing_error());
        return self();
    }
    /// The server stalls until the request's own time-out.
    Self& times_out() {
        route_.queue(engine::FakeOutcome::time_out());
        return self();
    }
    /// No answer and no time-out: the request stays in progress.
    Self& never_answers() {
        route_.queue(engine::FakeOutcome::never());
        return self();
    }
    /// A 200 answer whose body is not JSON (or any raw text).
    Self& answers_text(std::string body) { return responds(200, std::move(body)); }
    /// A 200 answer with this JSON, which need not be an object.
    Self& answers_json(const Json& body) { return responds(200, body.dump()); }

    [[nodiscard]] std::vector<engine::HttpRequest> requests() const { return route_.requests(); }
    [[nodiscard]] std::size_t request_count() const { return route_.count(); }
    [[nodiscard]] engine::HttpRequest last_request() const { return route_.last(); }
    [[nodiscard]] Query last_query() const { return Query(route_.last().url); }
    [[nodiscard]] const Route& route() const { return route_; }

protected:
    Scripted(engine::FakeTransport& fake, std::string method, std::string pattern)
        : route_(fake, std::move(method), std::move(pattern)) {}

    Route& route() { return route_; }

    /// Each request body parsed as JSON; null for a body that is not JSON.
    [[nodiscard]] std::vector<Json> json_bodies() const {
        std::vector<Json> out;
        for (const engine::HttpRequest& r : route_.requests()) {
            Json j = Json::parse(r.body, nullptr, false);
            out.push_back(j.is_discarded() ? Json(nullptr) : std::move(j));
        }
        return out;
    }
    /// The decoded value of `key` in each request's query, empty when absent.
    [[nodiscard]] std::vector<std::string> query_values(std::string_view key) const {
        std::vector<std::string> out;
        for (const engine::HttpRequest& r : route_.requests()) out.push_back(Query(r.url).value(key).value_or(""));
        return out;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    Route route_;
};

}  // namespace services::endpoints
