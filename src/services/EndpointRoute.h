#pragma once
// One (method, URL pattern) route of a fake transport, seen from a test: it
// queues outcomes, with a delay that applies to the next outcome only, and
// reads back the requests that reached it. Secrets registered with redact()
// never come out of requests(): each occurrence reads "<redacted>".
//
// The fake keeps the route's queue; its last outcome repeats. The route does
// not own the fake, which must outlive it.

#include "engine/web/FakeOutcome.h"
#include "engine/web/FakeTransport.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace services::endpoints {

class Route {
public:
    Route(engine::FakeTransport& fake, std::string method, std::string pattern);

    /// `base`, or "*" (any server) when the setting is empty.
    [[nodiscard]] static std::string any_when_empty(std::string_view base);

    [[nodiscard]] const std::string& method() const { return method_; }
    [[nodiscard]] const std::string& pattern() const { return pattern_; }

    /// Delays the next queued outcome only.
    void after_frames(int frames) { frames_ = frames; }
    void after_seconds(double seconds) { seconds_ = seconds; }
    void queue(engine::FakeOutcome outcome);

    /// Requests with this route's method whose URL matches its pattern, secrets redacted.
    [[nodiscard]] std::vector<engine::HttpRequest> requests() const;
    [[nodiscard]] std::size_t count() const { return raw_requests().size(); }
    /// The last request, or a default one (empty URL) when none came.
    [[nodiscard]] engine::HttpRequest last() const;

    /// Every later read of requests() shows `secret` as "<redacted>". An empty secret is ignored.
    void redact(std::string secret);
    /// True when at least one request came and each carried the header with exactly that value.
    [[nodiscard]] bool every_request_has(std::string_view header, std::string_view value) const;
    /// True when some request holds `text` in its URL, a header or its body.
    [[nodiscard]] bool saw(std::string_view text) const;

private:
    [[nodiscard]] std::vector<engine::HttpRequest> raw_requests() const;
    [[nodiscard]] std::string scrub(std::string text) const;

    engine::FakeTransport* fake_;
    std::string method_;
    std::string pattern_;
    int frames_ = 0;
    double seconds_ = 0.0;
    std::vector<std::string> secrets_;
};

}  // namespace services::endpoints
