#include "engine/web/HttpMessage.h"

#include "engine/compat/Text.h"

namespace engine {

std::string find_header(const HttpHeaders& headers, std::string_view name) {
    for (const HttpHeader& h : headers)
        if (compat::equals_ignore_case(h.name, name)) return h.value;
    return {};
}

void set_header(HttpHeaders& headers, std::string name, std::string value) {
    for (HttpHeader& h : headers) {
        if (compat::equals_ignore_case(h.name, name)) {
            h.value = std::move(value);
            return;
        }
    }
    headers.push_back({std::move(name), std::move(value)});
}

std::string HttpRequest::header(std::string_view name) const { return find_header(headers, name); }
std::string HttpResponse::header(std::string_view name) const { return find_header(headers, name); }

std::string_view to_string(WebResult r) {
    switch (r) {
    case WebResult::InProgress: return "InProgress";
    case WebResult::Success: return "Success";
    case WebResult::ConnectionError: return "ConnectionError";
    case WebResult::ProtocolError: return "ProtocolError";
    case WebResult::DataProcessingError: return "DataProcessingError";
    }
    return "InProgress";
}

}  // namespace engine
