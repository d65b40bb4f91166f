#pragma once
// The seam between web requests and the network. The game executable runs on
// the libcurl transport; unit tests install the scripted fake. Each runtime
// has its own transport: one installed for an earlier runtime is never used.

#include "engine/web/HttpMessage.h"

#include <functional>
#include <memory>

namespace engine {

class WebTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~WebTransport() = default;

    /// Main thread. Starts a transfer. `done` runs exactly once, on the main
    /// thread in a dispatcher drain, never inside this call; it may never run
    /// when the runtime ends first.
    virtual void send(HttpRequest request, Completion done) = 0;
    /// Any thread. Blocks until the response, an error or the time-out.
    [[nodiscard]] virtual HttpResponse perform(const HttpRequest& request) = 0;

    [[nodiscard]] double default_timeout() const { return default_timeout_; }
    void set_default_timeout(double seconds) { default_timeout_ = seconds > 0.0 ? seconds : kDefaultWebTimeoutSeconds; }
    /// The largest response body taken; a longer one ends the transfer as a
    /// data-processing error, after an error line. 0 restores the default.
    [[nodiscard]] std::size_t max_body_bytes() const { return max_body_bytes_; }
    void set_max_body_bytes(std::size_t bytes) { max_body_bytes_ = bytes > 0 ? bytes : kDefaultMaxWebBodyBytes; }

    /// The transport of the current runtime: the installed one, or a libcurl
    /// transport made for that runtime on first use. Main thread.
    [[nodiscard]] static std::shared_ptr<WebTransport> current();
    /// Installs `t` for the current runtime (null: back to the default).
    static void install(std::shared_ptr<WebTransport> t);

private:
    double default_timeout_ = kDefaultWebTimeoutSeconds;
    std::size_t max_body_bytes_ = kDefaultMaxWebBodyBytes;
};

}  // namespace engine
