/*
 * Sends a finished report out by two separate routes, each turning the metrics into JSON itself.
 * The upload is a routine that waits for the request or a deadline, whichever comes first, and
 * then logs the outcome. The test lab output is written in one synchronous call. Neither route
 * hands a result back to the caller, so the log is the only place where a failure shows.
 */
#include "game/devtools/MetricsReporter.h"

#include <exception>

#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Platform.h"
#include "engine/web/WebRequest.h"
#include "game/devtools/TestLabEndpoints.h"

namespace Kavendro::DevTools {

namespace {

void Warn(const std::string& text) { engine::log(engine::LogType::Warning, text); }
void Info(const std::string& text) { engine::log(engine::LogType::Log, text); }

// Disposes the request when the routine's frame goes, whether it ran to its end or was dropped
// while waiting.
struct Release {
    engine::WebRequest request;
    ~Release() { request.dispose(); }
};

}  // namespace

// The metrics are taken by value because the routine's frame can outlive the caller's object.
engine::Routine MetricsReporter::SendMetricsToServer(TestMetrics metrics)
{
    const std::string json = engine::compat::to_compact_text(metrics);
    const std::string url = TestLabEndpoints::Instance()._metricsUrl;
    Info("[MetricsReporter] Sending metrics to server: " + json);
    Info("[MetricsReporter] URL: " + url);
    Release guard{engine::WebRequest::post(url, json, "application/json")};
    // The guard lives in the routine's frame, so this reference stays valid for the wait condition
    // across the suspension.
    engine::WebRequest& request = guard.request;
    request.set_header("Content-Type", "application/json");
    request.set_timeout(UPLOAD_TIMEOUT_SECONDS);
    // An upload begun at 100 seconds is given up at 130, even if the transport still reports
    // nothing.
    const double deadline = engine::time::realtime_since_startup() + UPLOAD_TIMEOUT_SECONDS;
    {
        auto sent = request.send();
        (void)sent;
    }
    // The transport's own time-out should end it; one that never answers must
    // not hold the measuring loop any longer either.
    const engine::PredicateWait finished = engine::wait_until(
        [&request, deadline] { return request.done() || engine::time::realtime_since_startup() >= deadline; });
    co_await finished;
    if (request.done() && request.result() == engine::WebResult::Success) {
        Info("[MetricsReporter] Successfully sent performance data to server.");
        Info("[MetricsReporter] Server Response: " + request.text());
        co_return;
    }
    // After the deadline the request may still be open, so its error, code and text are read only
    // when it is done; otherwise the time-out text, 0 and an empty string are logged.
    const bool answered = request.done();
    Warn("[MetricsReporter] Failed to send metrics to server: " +
         (answered ? request.error() : std::string(engine::kRequestTimeoutError)));
    Warn(engine::compat::format("[MetricsReporter] Response Code: {0}", answered ? request.response_code() : 0L));
    Warn("[MetricsReporter] Response Text: " + (answered ? request.text() : std::string()));
}

void MetricsReporter::SaveTestLabOutput(const std::string& outputPath, const TestMetrics& metrics)
{
    try {
        const std::string json = engine::compat::to_pretty_text(metrics);
        if (outputPath.empty()) {
            Info("[MetricsReporter] No output path provided; skipping write");
            return;
        }
        engine::Platform& platform = engine::platform();
        const engine::AndroidBridgeInfo bridge = platform.android_bridge();
        // The output needs both the Android platform and a current activity; elsewhere the report
        // is dropped with a warning.
        if (platform.app().platform != engine::RuntimePlatform::Android || !bridge.has_activity) {
            Warn("[MetricsReporter] Failed writing metrics: no current Android activity");
            return;
        }
        const bool written = platform.write_test_lab_output(json);
        // An unsuccessful write is only logged here, as "False".
        Info(std::string("[MetricsReporter] TestLab output write success: ") + (written ? "True" : "False"));
    } catch (const std::exception& e) {
        Warn(std::string("[MetricsReporter] Failed writing metrics: ") + e.what());
    }
}

}  // namespace Kavendro::DevTools
