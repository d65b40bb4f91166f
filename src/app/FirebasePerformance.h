#pragma once
// Named performance traces of the remote-configuration and performance-trace
// service, reached on Android through the platform's bridge. Elsewhere no
// trace object is made and every operation only warns, so timing code runs
// the same on every platform. The registry belongs to the current runtime.

#include <optional>
#include <string>

#include "services/TraceService.h"

class FirebasePerformance {
public:
    static void StartTrace(const std::string& name);
    /// Unregisters the name in every case.
    static void StopTrace(const std::string& name);
    /// Drops the trace without stopping it; nothing is reported.
    static void CancelTrace(const std::string& name);
    static void PutAttribute(const std::string& name, const std::string& key, const std::string& value);
    static void IncrementMetric(const std::string& name, const std::string& metric, int amount);

    /// Whether a trace of that name is registered.
    [[nodiscard]] static bool IsRegistered(const std::string& name);

    explicit FirebasePerformance(const std::string& name);

private:
    /// Runs `call` on the trace registered under `name`: none (warned here)
    /// when no trace has that name, false when it is not initialised or the
    /// service refused.
    template <class Call>
    static std::optional<bool> CallRegistered(const std::string& name, Call&& call);

    std::optional<services::Trace> myTrace;
    bool isInitialized = false;
};
