#pragma once
// Performance traces, which exist only on Android, through a bridge. Off
// Android every call does nothing and is not recorded. With a bridge failure
// injected, every trace call throws BridgeError with that text.

#include "services/FakeService.h"

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace services {

class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TraceService;

/// A value handle; calls are recorded as "trace.<call>" with the trace name.
class Trace {
public:
    Trace(TraceService& service, std::string name) : service_(&service), name_(std::move(name)) {}
    void start();
    void stop();
    void put_attribute(const std::string& key, const std::string& value);
    void increment_metric(const std::string& metric, std::int64_t by);
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    TraceService* service_;
    std::string name_;
};

class TraceService : public FakeService {
public:
    TraceService() : FakeService("Traces") {}

    [[nodiscard]] Trace new_trace(const std::string& name);

    // Controls.
    void set_android(bool on) { android_ = on; }
    /// Empty: the bridge works.
    void set_bridge_failure(std::string text);

private:
    friend class Trace;
    /// False off Android; throws when the bridge fails.
    bool bridge(const std::string& call, CallArgs args);

    std::atomic<bool> android_{true};
    std::string failure_;
};

}  // namespace services
