#pragma once
// The engine web request, made and read on the main thread and awaited by
// routines:
//
//   WebRequest req = WebRequest::get(url);
//   req.set_timeout(15);
//   co_await req.send();
//   if (req.result() == WebResult::Success) use(req.text());
//   req.dispose();
//
// Copies share one exchange, so a routine's local stays valid whatever the
// routine's fate. send() never completes inside the call: the earliest
// completion is in a later frame's dispatch phase. A time-out is a connection
// error with the text "Request timeout".

#include "engine/Routine.h"
#include "engine/web/HttpMessage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MultipartForm;
class WebTransport;

class WebRequest {
public:
    WebRequest(std::string method, std::string url);

    [[nodiscard]] static WebRequest get(std::string url);
    [[nodiscard]] static WebRequest post(std::string url, std::string body, std::string content_type);
    [[nodiscard]] static WebRequest put(std::string url, std::string body);
    [[nodiscard]] static WebRequest post_form(std::string url, const MultipartForm& form);

    void set_header(std::string name, std::string value);
    void set_body(std::string body);
    /// Seconds; 0 keeps the transport's default.
    void set_timeout(double seconds);
    /// Sends through `transport` instead of the runtime's current one.
    void set_transport(std::shared_ptr<WebTransport> transport);

    /// Starts the exchange once; the wait resumes when it is done. Later calls only wait.
    [[nodiscard]] PredicateWait send();
    [[nodiscard]] bool done() const;
    [[nodiscard]] WebResult result() const;
    [[nodiscard]] long response_code() const;
    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] std::vector<std::uint8_t> bytes() const;
    [[nodiscard]] const std::string& error() const;
    [[nodiscard]] std::string response_header(std::string_view name) const;
    [[nodiscard]] const HttpRequest& request() const;

    /// Releases the response; a completion arriving later is dropped.
    void dispose();
    [[nodiscard]] bool disposed() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
