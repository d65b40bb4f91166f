/*
 * Sends every trace call through bridge(), which decides whether it is ignored, throws or is
 * recorded. Trace handles keep a plain pointer to the service, so the service must outlive them.
 */
#include "services/TraceService.h"

namespace services {

void TraceService::set_bridge_failure(std::string text) {
    std::lock_guard lock(state_mutex_);
    failure_ = std::move(text);
}

bool TraceService::bridge(const std::string& call, CallArgs args) {
    // Checked first, so an injected failure has no effect off Android.
    if (!android_) return false;
    {
        std::lock_guard lock(state_mutex_);
        // Thrown before record(), so a failed call leaves no record.
        if (!failure_.empty()) throw BridgeError(failure_);
    }
    record(call, std::move(args));
    return true;
}

Trace TraceService::new_trace(const std::string& name) {
    bridge("new_trace", CallArgs().add("trace", name));
    // The handle is returned off Android as well; callers need no platform check.
    return Trace(*this, name);
}

void Trace::start() { service_->bridge("trace.start", CallArgs().add("trace", name_)); }

void Trace::stop() { service_->bridge("trace.stop", CallArgs().add("trace", name_)); }

void Trace::put_attribute(const std::string& key, const std::string& value) {
    service_->bridge("trace.put_attribute", CallArgs().add("trace", name_).add("key", key).add("value", value));
}

void Trace::increment_metric(const std::string& metric, std::int64_t by) {
    service_->bridge("trace.increment_metric", CallArgs().add("trace", name_).add("metric", metric).add("by", by));
}

}  // namespace services
