#include "game/analytics/AnalyticsAppHooks.h"

#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/PerformanceManager.h"
#include "game/analytics/SessionTimeTracker.h"
#include "app/AppHooks.h"
#include "services/AnalyticsService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

void AnalyticsAppHooks::Register()
{
    using KvPerformance::PerformanceManager;
    Core::AppHooks& hooks = Core::AppHooks::Current();
    hooks.SessionPause = [] { SessionTimeTracker::Pause(); };
    hooks.SessionResume = [] { SessionTimeTracker::Resume(); };
    hooks.SessionQuit = [] { SessionTimeTracker::Quit(); };
    hooks.PerformancePause = [] { PerformanceManager::Instance().Pause(); };
    hooks.PerformanceResume = [] { PerformanceManager::Instance().Resume(); };
    hooks.PerformanceCleanup = [] { PerformanceManager::Cleanup(); };
    hooks.PerformanceStart = [] { PerformanceManager::Instance().StartMeasurement(); };
    hooks.InterstitialPrompt = [](const std::string& placement) {
        AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    };
    hooks.SessionTrackingStart = [] { SessionTimeTracker::Initialize(); };
    // The device information and its install records come with the rest of
    // the telemetry; until then it reports a fresh installation at once.
    hooks.DeviceInfoInitialize = [](std::function<void(const Core::DeviceInfoReport&)> done) {
        Core::DeviceInfoReport report;
        report.countryCode = "US";
        report.acquisitionChannel = "Unattributed";
        report.accessDays = 1;
        report.sessionCount = 1;
        if (done) {
            done(report);
        }
    };
    hooks.AnalyticsInit = [] { AnalyticsSender::Init(); };
    hooks.CustomEvent = [](const std::string& name) { services::ServiceHub::Current().analytics->log_event(name); };
}

}  // namespace Kavendro::Analytics
