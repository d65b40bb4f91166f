/*
 * Connects the app's lifecycle hooks to session tracking, performance measurement and interstitial
 * analytics, so the app code can call them without depending on these classes. The lambdas capture
 * nothing and look up their target on each call, so they reach the current runtime's instance.
 */
#include "analytics/AnalyticsAppHooks.h"

#include "analytics/AnalyticsSender.h"
#include "analytics/PerformanceManager.h"
#include "analytics/SessionTimeTracker.h"
#include "app/AppHooks.h"

namespace Kavendro::Analytics {

void AnalyticsAppHooks::Register()
{
    using KvPerformance::PerformanceManager;
    Core::AppHooks& hooks = Core::AppHooks::Current();
    hooks.SessionPause = [] { SessionTimeTracker::Pause(); };
    hooks.SessionResume = [] { SessionTimeTracker::Resume(); };
    hooks.SessionQuit = [] { SessionTimeTracker::Quit(); };
    // Instance() creates a manager when none exists, so this hook, like resume and start, also
    // works after a cleanup.
    hooks.PerformancePause = [] { PerformanceManager::Instance().Pause(); };
    hooks.PerformanceResume = [] { PerformanceManager::Instance().Resume(); };
    hooks.PerformanceCleanup = [] { PerformanceManager::Cleanup(); };
    hooks.PerformanceStart = [] { PerformanceManager::Instance().StartMeasurement(); };
    hooks.InterstitialPrompt = [](const std::string& placement) {
        AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    };
}

}  // namespace Kavendro::Analytics
