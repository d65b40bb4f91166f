/*
 * Builds a request, hands it to the bound transport's perform() and flattens the response into
 * status, body and error text. The transport is held by shared pointer, so it lives at least as
 * long as this object.
 */
#include "engine/web/BackgroundHttp.h"

#include "engine/web/WebTransport.h"

namespace engine {

namespace {

HttpTextResult to_text(HttpResponse r) {
    HttpTextResult out;
    out.status = r.status;
    out.body = std::move(r.body);
    out.error = std::move(r.error);
    // ok() judges by the error text as well as the status, so a failure that came without text is
    // given the name of its result. Status and body are passed on even then.
    if (r.result != WebResult::Success && out.error.empty()) out.error = std::string(to_string(r.result));
    return out;
}

}  // namespace

BackgroundHttp::BackgroundHttp() : transport_(WebTransport::current()) {}

BackgroundHttp::BackgroundHttp(std::shared_ptr<WebTransport> transport) : transport_(std::move(transport)) {}

HttpTextResult BackgroundHttp::post_json(const std::string& url, const std::string& body, double timeout_seconds) const {
    return post(url, body, "application/json", timeout_seconds);
}

HttpTextResult BackgroundHttp::post(const std::string& url, const std::string& body, const std::string& content_type,
                                    double timeout_seconds) const {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.body = body;
    r.headers.push_back({"Content-Type", content_type});
    r.timeout_seconds = timeout_seconds;
    return to_text(transport_->perform(r));
}

HttpTextResult BackgroundHttp::get_text(const std::string& url, double timeout_seconds) const {
    HttpRequest r;
    // No method is set here; the default of HttpRequest applies.
    r.url = url;
    r.timeout_seconds = timeout_seconds;
    return to_text(transport_->perform(r));
}

}  // namespace engine
