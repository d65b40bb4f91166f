#pragma once
// The real network, on libcurl. Transfers run together on one background
// thread of the runtime, each bounded by its own time-out, and complete
// through the dispatcher. Only http and https are spoken, redirects included;
// a redirect never leads from https to http. Loopback addresses never go
// through a proxy.

#include "engine/web/WebTransport.h"

#include <memory>
#include <string>

namespace engine {

class Dispatcher;
class WorkerGroup;

class CurlTransport : public WebTransport {
public:
    /// Both must outlive every transfer: the runtime stops its workers before
    /// it drops its dispatcher, which holds for the runtime's own pair.
    CurlTransport(Dispatcher& dispatcher, WorkerGroup& workers);
    ~CurlTransport() override;

    void send(HttpRequest request, Completion done) override;
    [[nodiscard]] HttpResponse perform(const HttpRequest& request) override;

    /// Certificates (PEM) trusted instead of the system's; empty: the system's.
    void set_ca_file(std::string path) { ca_file_ = std::move(path); }

    struct Shared;

private:
    Dispatcher& dispatcher_;
    WorkerGroup& workers_;
    std::shared_ptr<Shared> shared_;
    bool started_ = false;
    std::string ca_file_;
};

}  // namespace engine
