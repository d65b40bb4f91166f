#include "engine/web/FakeOutcome.h"

namespace engine {

FakeOutcome FakeOutcome::respond(long status, std::string body, HttpHeaders headers) {
    FakeOutcome o;
    o.kind_ = status >= 400 ? Kind::ProtocolError : Kind::Respond;
    o.status_ = status;
    o.body_ = std::move(body);
    o.headers_ = std::move(headers);
    return o;
}

FakeOutcome FakeOutcome::connection_error(std::string text) {
    FakeOutcome o;
    o.kind_ = Kind::ConnectionError;
    o.status_ = 0;
    o.error_ = std::move(text);
    return o;
}

FakeOutcome FakeOutcome::protocol_error(long status, std::string body) {
    FakeOutcome o = respond(status < 400 ? 500 : status, std::move(body));
    o.kind_ = Kind::ProtocolError;
    return o;
}

FakeOutcome FakeOutcome::data_processing_error(std::string text) {
    FakeOutcome o;
    o.kind_ = Kind::DataProcessingError;
    o.status_ = 0;
    o.error_ = std::move(text);
    return o;
}

FakeOutcome FakeOutcome::time_out() {
    FakeOutcome o;
    o.kind_ = Kind::TimeOut;
    return o;
}

FakeOutcome FakeOutcome::never() {
    FakeOutcome o;
    o.kind_ = Kind::Never;
    return o;
}

FakeOutcome& FakeOutcome::after_frames(int frames) {
    frames_ = frames < 0 ? 0 : frames;
    return *this;
}

FakeOutcome& FakeOutcome::after_seconds(double seconds) {
    seconds_ = seconds < 0.0 ? 0.0 : seconds;
    return *this;
}

HttpResponse FakeOutcome::response() const {
    HttpResponse r;
    switch (kind_) {
    case Kind::Respond:
        r.result = WebResult::Success;
        break;
    case Kind::ProtocolError:
        r.result = WebResult::ProtocolError;
        r.error = "HTTP/1.1 " + std::to_string(status_);
        break;
    case Kind::ConnectionError:
        return HttpResponse::connection_error(error_);
    case Kind::DataProcessingError:
        r.result = WebResult::DataProcessingError;
        r.error = error_;
        break;
    case Kind::TimeOut:
    case Kind::Never:
        return HttpResponse::timed_out();
    }
    r.status = status_;
    r.body = body_;
    r.headers = headers_;
    return r;
}

}  // namespace engine
