#include "services/EndpointRoute.h"

#include "engine/compat/Text.h"
#include "services/CallLog.h"

#include <algorithm>

namespace services::endpoints {

Route::Route(engine::FakeTransport& fake, std::string method, std::string pattern)
    : fake_(&fake), method_(std::move(method)), pattern_(std::move(pattern)) {}

std::string Route::any_when_empty(std::string_view base) { return base.empty() ? "*" : std::string(base); }

void Route::queue(engine::FakeOutcome outcome) {
    if (frames_ > 0) outcome.after_frames(frames_);
    if (seconds_ > 0.0) outcome.after_seconds(seconds_);
    frames_ = 0;
    seconds_ = 0.0;
    fake_->route(method_, pattern_, std::move(outcome));
}

std::vector<engine::HttpRequest> Route::raw_requests() const {
    std::vector<engine::HttpRequest> out;
    for (engine::HttpRequest& r : fake_->requests_to(pattern_))
        if (engine::compat::equals_ignore_case(r.method, method_)) out.push_back(std::move(r));
    return out;
}

std::string Route::scrub(std::string text) const {
    for (const std::string& secret : secrets_) {
        std::size_t at = 0;
        while ((at = text.find(secret, at)) != std::string::npos) {
            text.replace(at, secret.size(), kRedacted);
            at += kRedacted.size();
        }
    }
    return text;
}

std::vector<engine::HttpRequest> Route::requests() const {
    std::vector<engine::HttpRequest> out = raw_requests();
    for (engine::HttpRequest& r : out) {
        r.url = scrub(std::move(r.url));
        r.body = scrub(std::move(r.body));
        for (engine::HttpHeader& h : r.headers) h.value = scrub(std::move(h.value));
    }
    return out;
}

engine::HttpRequest Route::last() const {
    std::vector<engine::HttpRequest> all = requests();
    return all.empty() ? engine::HttpRequest{} : std::move(all.back());
}

void Route::redact(std::string secret) {
    if (!secret.empty()) secrets_.push_back(std::move(secret));
}

bool Route::every_request_has(std::string_view header, std::string_view value) const {
    const std::vector<engine::HttpRequest> all = raw_requests();
    return !all.empty() &&
           std::all_of(all.begin(), all.end(), [&](const engine::HttpRequest& r) { return r.header(header) == value; });
}

bool Route::saw(std::string_view text) const {
    if (text.empty()) return false;
    for (const engine::HttpRequest& r : raw_requests()) {
        if (r.url.find(text) != std::string::npos || r.body.find(text) != std::string::npos) return true;
        for (const engine::HttpHeader& h : r.headers)
            if (h.value.find(text) != std::string::npos || h.name.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace services::endpoints
