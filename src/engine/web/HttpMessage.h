#pragma once
// What travels through a web transport: the request as the game built it and
// the response as the game reads it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpHeader {
    std::string name;
    std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

/// A transport's time-out when a request sets none.
inline constexpr double kDefaultWebTimeoutSeconds = 30.0;
/// A transport's cap on a response body when none is set: 16 MiB.
inline constexpr std::size_t kDefaultMaxWebBodyBytes = 16u * 1024u * 1024u;
/// The error text of a request that ran out of time; its result is a connection error.
inline constexpr std::string_view kRequestTimeoutError = "Request timeout";
/// The error text when the URL names no host: nothing is sent.
inline constexpr std::string_view kNoHostError = "Cannot resolve destination host";

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// 0: the transport's default.
    double timeout_seconds = 0.0;

    [[nodiscard]] double effective_timeout(double transport_default) const {
        return timeout_seconds > 0.0 ? timeout_seconds : transport_default;
    }
    /// The first header of that name, compared without case; empty when absent.
    [[nodiscard]] std::string header(std::string_view name) const;
};

struct HttpResponse {
    WebResult result = WebResult::InProgress;
    long status = 0;  ///< 0 when no response arrived
    std::string body;
    HttpHeaders headers;
    std::string error;

    [[nodiscard]] std::string header(std::string_view name) const;

    [[nodiscard]] static HttpResponse connection_error(std::string text) {
        HttpResponse r;
        r.result = WebResult::ConnectionError;
        r.error = std::move(text);
        return r;
    }
    [[nodiscard]] static HttpResponse timed_out() { return connection_error(std::string(kRequestTimeoutError)); }
};

/// Sets a header, replacing any of the same name (compared without case).
void set_header(HttpHeaders& headers, std::string name, std::string value);
[[nodiscard]] std::string find_header(const HttpHeaders& headers, std::string_view name);
[[nodiscard]] std::string_view to_string(WebResult r);

}  // namespace engine
