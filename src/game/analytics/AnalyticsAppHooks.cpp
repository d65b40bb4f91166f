/*
 * Connects the app layer to the analytics classes by filling the current runtime's hook slots with
 * small forwarding functions. Register only stores them; trackers, device lookup and sender start
 * when the app calls the matching slot. The device lookup is the one path with a callback of its
 * own: it collects a report from several classes and delivers it on the main thread.
 */
#include "game/analytics/AnalyticsAppHooks.h"

#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/ByteBrewABTestHelper.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "game/analytics/Logger.h"
#include "game/analytics/PerformanceManager.h"
#include "game/analytics/SessionTimeTracker.h"
#include "app/AppHooks.h"
#include "data/save/UserStageData.h"
#include "engine/Runtime.h"
#include "engine/system/Dispatcher.h"

namespace Kavendro::Analytics {

void AnalyticsAppHooks::Register()
{
    using DeviceInfo::DeviceInstallationInfo;
    using KvPerformance::PerformanceManager;
    Core::AppHooks& hooks = Core::AppHooks::Current();
    // The forwarding functions capture nothing from Register. Whatever they need, such as the
    // PerformanceManager instance, is looked up when the slot is called, so registering does not
    // create it.
    hooks.SessionPause = [] { SessionTimeTracker::Pause(); };
    hooks.SessionResume = [] { SessionTimeTracker::Resume(); };
    // One slot shuts down three parts in a fixed order: session tracker, device information, then
    // the logger as the last.
    hooks.SessionQuit = [] {
        SessionTimeTracker::Quit();
        DeviceInfo::DeviceInfoManager::Quit();
        Server::Logger::Quit();
    };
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
    hooks.SetAdjustId = [](const std::string& id) { DeviceInfo::DeviceInfoManager::SetAdjustId(id); };
    hooks.SetGoogleAdId = [](const std::string& id) { DeviceInfo::DeviceInfoManager::SetGoogleAdId(id); };
    hooks.SetAbStatus = [](const std::string& key, const std::string& value) {
        Core::AnalyticsV2::Handlers::KvAnalyticHelper::SetAbStatus(key, value);
    };
    hooks.ByteBrewABTestInit = [] { ABTestHelper::ByteBrewABTestHelper::Init(); };
    hooks.ByteBrewABTestIsInited = [] { return ABTestHelper::ByteBrewABTestHelper::IsInited(); };
    // The callback is moved on, so the helper holds the caller's function and this slot keeps
    // nothing of it.
    hooks.ByteBrewABTestUpdateRemoveConfig = [](std::function<void(bool)> done) {
        ABTestHelper::ByteBrewABTestHelper::UpdateRemoveConfig(std::move(done));
    };
    hooks.DeviceInfoInitialize = [](std::function<void(const Core::DeviceInfoReport&)> done) {
        // The lookup may finish on its own thread: the report reads main-thread
        // state, so it is made on the main thread.
        engine::Dispatcher& dispatcher = engine::dispatcher();
        // Nothing is read yet at this point. The body runs after the lookup has called back, so
        // the country code and the day counts are those of that later moment.
        auto report = [done = std::move(done)] {
            Core::DeviceInfoReport info;
            info.installDate = DeviceInstallationInfo::InstallationDate().format();
            info.countryCode = DeviceInfo::DeviceInfoManager::CountryCode();
            info.acquisitionChannel = DeviceInstallationInfo::UserAcquisitionChannel();
            info.daysSinceInstall = DeviceInstallationInfo::GetDaysSinceInstallation();
            info.accessDays = DeviceInstallationInfo::GetActiveDaysCount();
            // The session figures can be asked for only once the tracker runs. Before that the
            // four fields keep the defaults of DeviceInfoReport, while the installation fields
            // above are filled either way.
            if (SessionTimeTracker::IsInitialized()) {
                info.sessionCount = SessionTimeTracker::GetSessionCount();
                info.totalPlaySeconds = SessionTimeTracker::GetTotalPlayTimeSeconds();
                info.todayPlaySeconds = SessionTimeTracker::GetTodayPlayTimeSeconds();
                info.totalUserPlaySeconds = SessionTimeTracker::GetUserTotalPlayTimeSeconds();
            }
            // A caller may pass an empty function; calling one would throw std::bad_function_call.
            if (done) {
                done(info);
            }
        };
        // The dispatcher was fetched on the thread that called the slot and is captured by
        // reference, so it must live until the lookup has called back.
        DeviceInfo::DeviceInfoManager::Initialize([&dispatcher, report = std::move(report)] {
            if (dispatcher.is_main_thread()) {
                report();
            } else {
                // Posts a copy of the report function, which carries the done callback with it, so
                // it no longer depends on the lookup's callback object being alive.
                dispatcher.post(report);
            }
        });
    };
    hooks.AnalyticsInit = [] { AnalyticsSender::Init(); };
    // The save records report each level-up as the tutorial funnel's step,
    // unless something else already took their slot.
    if (!Zuzeze::Data::UserStageData::HasLevelUpReporter()) {
        Zuzeze::Data::UserStageData::SetLevelUpReporter(
            [](int level) { Zuzeze::Analytics::AnalyticsHelper::SendLevelUpEvent(level); });
    }
    // Sends the bare name, with no parameter lists.
    hooks.CustomEvent = [](const std::string& name) { AnalyticsSender::CustomEvent().Send(name); };
}

}  // namespace Kavendro::Analytics
