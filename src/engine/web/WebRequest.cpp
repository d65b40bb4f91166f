#include "engine/web/WebRequest.h"

#include "engine/Runtime.h"
#include "engine/web/MultipartForm.h"
#include "engine/web/WebTransport.h"

#include <cassert>

namespace engine {

struct WebRequest::State {
    HttpRequest request;
    HttpResponse response;
    std::shared_ptr<WebTransport> transport;
    bool sent = false;
    bool done = false;
    bool disposed = false;
};

WebRequest::WebRequest(std::string method, std::string url) : state_(std::make_shared<State>()) {
    state_->request.method = std::move(method);
    state_->request.url = std::move(url);
}

WebRequest WebRequest::get(std::string url) { return WebRequest("GET", std::move(url)); }

WebRequest WebRequest::post(std::string url, std::string body, std::string content_type) {
    WebRequest r("POST", std::move(url));
    r.set_body(std::move(body));
    if (!content_type.empty()) r.set_header("Content-Type", std::move(content_type));
    return r;
}

WebRequest WebRequest::put(std::string url, std::string body) {
    WebRequest r("PUT", std::move(url));
    r.set_body(std::move(body));
    return r;
}

WebRequest WebRequest::post_form(std::string url, const MultipartForm& form) {
    return post(std::move(url), form.body(), form.content_type());
}

void WebRequest::set_header(std::string name, std::string value) {
    engine::set_header(state_->request.headers, std::move(name), std::move(value));
}

void WebRequest::set_body(std::string body) { state_->request.body = std::move(body); }

void WebRequest::set_timeout(double seconds) { state_->request.timeout_seconds = seconds > 0.0 ? seconds : 0.0; }

void WebRequest::set_transport(std::shared_ptr<WebTransport> transport) { state_->transport = std::move(transport); }

PredicateWait WebRequest::send() {
    assert(is_main_thread() && "web requests are sent from the main thread");
    auto state = state_;
    if (!state->sent && !state->disposed) {
        state->sent = true;
        if (!state->transport) state->transport = WebTransport::current();
        state->transport->send(state->request, [state](HttpResponse response) {
            if (state->disposed || state->done) return;
            state->response = std::move(response);
            state->done = true;
        });
    }
    return wait_until([state] { return state->done || state->disposed; });
}

bool WebRequest::done() const { return state_->done; }
WebResult WebRequest::result() const { return state_->response.result; }
long WebRequest::response_code() const { return state_->response.status; }
const std::string& WebRequest::text() const { return state_->response.body; }

std::vector<std::uint8_t> WebRequest::bytes() const {
    const std::string& b = state_->response.body;
    return {b.begin(), b.end()};
}

const std::string& WebRequest::error() const { return state_->response.error; }
std::string WebRequest::response_header(std::string_view name) const { return state_->response.header(name); }
const HttpRequest& WebRequest::request() const { return state_->request; }

void WebRequest::dispose() {
    state_->disposed = true;
    state_->response = HttpResponse{};
}

bool WebRequest::disposed() const { return state_->disposed; }

}  // namespace engine
