#include "game/analytics/AnalyticsAppHooks.h"

#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/PerformanceManager.h"
#include "game/analytics/SessionTimeTracker.h"
#include "app/AppHooks.h"

namespace Kavendro::Analytics {

void AnalyticsAppHooks::Register()
{
    using DeviceInfo::DeviceInstallationInfo;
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
    hooks.RecordAccessDate = [] { DeviceInstallationInfo::RecordAccessDate(); };
    hooks.SetUserAcquisitionChannel = [](const std::string& channel, const std::string& campaign) {
        DeviceInstallationInfo::SetUserAcquisitionChannel(channel, campaign);
    };
    hooks.CampaignName = [] { return DeviceInstallationInfo::UserAcquisitionCampaign(); };
    // The device information manager comes with the rest of the telemetry;
    // until then the report has the installation's own figures and a fixed
    // country and session count.
    hooks.DeviceInfoInitialize = [](std::function<void(const Core::DeviceInfoReport&)> done) {
        Core::DeviceInfoReport report;
        report.installDate = DeviceInstallationInfo::InstallationDate().format();
        report.countryCode = "US";
        report.acquisitionChannel = DeviceInstallationInfo::UserAcquisitionChannel();
        report.daysSinceInstall = DeviceInstallationInfo::GetDaysSinceInstallation();
        report.accessDays = DeviceInstallationInfo::GetActiveDaysCount();
        report.sessionCount = 1;
        if (done) {
            done(report);
        }
    };
    hooks.AnalyticsInit = [] { AnalyticsSender::Init(); };
    hooks.CustomEvent = [](const std::string& name) { AnalyticsSender::CustomEvent().Send(name); };
}

}  // namespace Kavendro::Analytics
