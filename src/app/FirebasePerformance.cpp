/*
 * Keeps a registry of traces by name and forwards start, stop, attribute and metric calls to the
 * service's trace objects. StartTrace creates the entry, the other operations need it to exist,
 * and StopTrace or CancelTrace removes it. An entry is registered even when its service trace
 * could not be made; isInitialized then stays false and later calls warn instead of touching the
 * empty myTrace. Standard exceptions from the service are caught here and do not reach the timed
 * code.
 */
#include "app/FirebasePerformance.h"

#include <cstdint>
#include <map>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Platform.h"
#include "services/ServiceHub.h"

namespace {

using Registry = std::map<std::string, std::unique_ptr<FirebasePerformance>, std::less<>>;

Registry& traceInstances()
{
    static engine::PerRuntime<Registry> traces;
    return traces.get();
}

void Warn(const std::string& text) { engine::log(engine::LogType::Warning, text); }

void WarnMissing(const std::string& name) { Warn("Trace '" + name + "' does not exist."); }

}  // namespace

FirebasePerformance::FirebasePerformance(const std::string& name)
{
    if (engine::platform().app().platform != engine::RuntimePlatform::Android) {
        Warn("Firebase Performance Monitoring is only supported on Android.");
        return;
    }
    try {
        myTrace = services::ServiceHub::Current().traces->new_trace(name);
        // Set only after new_trace has returned, so a true flag means myTrace holds a value. The
        // other methods dereference it on that basis.
        isInitialized = true;
    } catch (const std::exception& e) {
        Warn(std::string("Firebase Performance Monitoring is not available: ") + e.what());
    }
}

bool FirebasePerformance::IsRegistered(const std::string& name) { return traceInstances().count(name) != 0; }

void FirebasePerformance::StartTrace(const std::string& name)
{
    Registry& traces = traceInstances();
    auto it = traces.find(name);
    // A name already registered reuses its entry, so starting it twice calls start() again on the
    // same trace. An entry that failed to initialise is not retried until it is stopped or
    // cancelled.
    if (it == traces.end()) {
        it = traces.emplace(name, std::make_unique<FirebasePerformance>(name)).first;
    }
    FirebasePerformance& trace = *it->second;
    if (trace.isInitialized) {
        try {
            trace.myTrace->start();
            // Leaves before the warning below, which serves both the uninitialised and the
            // throwing case.
            return;
        } catch (const std::exception&) {
            // A bridge that broke after the trace was made counts as not initialised.
        }
    }
    Warn("Trace '" + name + "' could not be started. Firebase Performance Monitoring may not be initialized.");
}

void FirebasePerformance::StopTrace(const std::string& name)
{
    Registry& traces = traceInstances();
    auto it = traces.find(name);
    if (it == traces.end()) {
        WarnMissing(name);
        return;
    }
    bool stopped = false;
    if (it->second->isInitialized) {
        try {
            it->second->myTrace->stop();
            stopped = true;
        } catch (const std::exception&) {
        }
    }
    if (!stopped) {
        Warn("Trace '" + name + "' could not be stopped. Firebase Performance Monitoring may not be initialized.");
    }
    // Comes after stop(), since erasing destroys the trace object. It also runs when stopping
    // failed, so the next StartTrace with this name builds a fresh entry.
    traces.erase(it);
}

void FirebasePerformance::CancelTrace(const std::string& name)
{
    Registry& traces = traceInstances();
    auto it = traces.find(name);
    if (it == traces.end()) {
        WarnMissing(name);
        return;
    }
    traces.erase(it);
}

// The three results let the caller warn just once: nullopt has already been reported here, false
// still needs the caller's own message, and true needs none. The template can live in this source
// file because its callers are the two methods below.
template <class Call>
std::optional<bool> FirebasePerformance::CallRegistered(const std::string& name, Call&& call)
{
    Registry& traces = traceInstances();
    auto it = traces.find(name);
    if (it == traces.end()) {
        WarnMissing(name);
        return std::nullopt;
    }
    if (!it->second->isInitialized) {
        return false;
    }
    try {
        call(*it->second->myTrace);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FirebasePerformance::PutAttribute(const std::string& name, const std::string& key, const std::string& value)
{
    const std::optional<bool> done = CallRegistered(name, [&](services::Trace& t) { t.put_attribute(key, value); });
    // Tests has_value() first, because dereferencing an empty optional is undefined.
    if (!done.has_value() || *done) {
        return;
    }
    Warn("Attribute could not be added to trace '" + name + " - " + key + " : " + value +
         "'. Firebase Performance Monitoring may not be initialized.");
}

void FirebasePerformance::IncrementMetric(const std::string& name, const std::string& metric, int amount)
{
    // The lambda borrows metric and amount by reference, which is fine because CallRegistered runs
    // it before returning and does not store it.
    const std::optional<bool> done = CallRegistered(name, [&](services::Trace& t) { t.increment_metric(metric, amount); });
    if (!done.has_value() || *done) {
        return;
    }
    Warn(engine::compat::format("Attribute could not be increced to trace '{0} - {1} : {2}'. Firebase Performance "
                                "Monitoring may not be initialized.",
                                name, metric, amount));
}
