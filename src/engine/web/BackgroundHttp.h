#pragma once
// Blocking HTTP for background loops, callable from any thread. Make it on
// the main thread (it binds the runtime's transport then), use it anywhere.

#include <memory>
#include <string>

namespace engine {

class WebTransport;

struct HttpTextResult {
    long status = 0;    ///< 0 when no response arrived
    std::string body;
    std::string error;  ///< empty on success

    [[nodiscard]] bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class BackgroundHttp {
public:
    /// Main thread: binds the current runtime's transport.
    BackgroundHttp();
    explicit BackgroundHttp(std::shared_ptr<WebTransport> transport);

    [[nodiscard]] HttpTextResult post_json(const std::string& url, const std::string& body, double timeout_seconds) const;
    [[nodiscard]] HttpTextResult get_text(const std::string& url, double timeout_seconds) const;
    /// A POST of `body` with the given content type; a time-out of 0 takes the transport's default.
    [[nodiscard]] HttpTextResult post(const std::string& url, const std::string& body, const std::string& content_type,
                                      double timeout_seconds) const;

private:
    std::shared_ptr<WebTransport> transport_;
};

}  // namespace engine
