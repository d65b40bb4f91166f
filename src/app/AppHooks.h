#pragma once
// What App calls beyond the app library: the outside services and the
// subsystems above it (ads, analytics, developer tools). Those libraries sit
// higher than app, so each one fills its slots here when the content wires
// the game together; App skips an empty slot, which lets it run headless and
// lets tests put fakes in. The slots belong to the current runtime: a new
// runtime starts with every slot empty.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/system/LogType.h"

namespace Kavendro::Core {

/// What the device information knows once it has started, for the
/// developer-build report of start-up.
struct DeviceInfoReport {
    std::string installDate;
    std::string countryCode;
    std::string acquisitionChannel;
    int daysSinceInstall = 0;
    int accessDays = 0;
    int sessionCount = 0;
    double totalPlaySeconds = 0.0;
    double todayPlaySeconds = 0.0;
    double totalUserPlaySeconds = 0.0;
};

struct AppHooks {
    using Done = std::function<void()>;
    using ConfigPairs = std::vector<std::pair<std::string, std::string>>;

    // --- developer and QA tools -------------------------------------------------
    /// The performance-test harness: unless already initialised, starts its
    /// routine, which waits for App::IsInitialized on its own.
    std::function<void()> TestLabInitialize;
    /// Developer builds only: the tester registration; calls `done` when finished.
    std::function<void(Done done)> DevTesterInit;
    /// The chat error report of developer builds.
    std::function<void(engine::LogType type, const std::string& text, const std::string& stack)> SlackSend;

    // --- ads ---------------------------------------------------------------------
    /// The user-consent flow; calls `done` once when it ends. Without this slot
    /// the flow counts as ended at once.
    std::function<void(Done done)> RunUMPProc;
    /// Whether an interstitial may be offered on coming back from the background.
    std::function<bool()> EnablePauseAd;
    std::function<void(Done callback, const std::string& placement, bool condition)> ShowInterstitialByCondition;

    // --- analytics -------------------------------------------------------------
    std::function<void()> SessionPause;
    std::function<void()> SessionResume;
    std::function<void()> SessionQuit;
    std::function<void()> PerformancePause;
    std::function<void()> PerformanceResume;
    std::function<void()> PerformanceCleanup;
    /// Starts the frame-rate measurement once start-up is over.
    std::function<void()> PerformanceStart;
    /// Reports that an interstitial is about to be offered for the placement.
    std::function<void(const std::string& placement)> InterstitialPrompt;
    /// Creates the session tracker.
    std::function<void()> SessionTrackingStart;
    /// Records today as a day the app was started on.
    std::function<void()> RecordAccessDate;
    /// Starts the device information; `done` gets what it knows.
    std::function<void(std::function<void(const DeviceInfoReport&)> done)> DeviceInfoInitialize;
    std::function<void()> AnalyticsInit;
    /// The A/B configuration helper of the start-up's A/B step: creates and
    /// starts the service; whether the service reports itself initialised;
    /// lays the service's remote values over the remote-configuration rows
    /// and calls `done` once with whether any row changed (possibly after the
    /// step's budget). All three empty: the step asks the A/B stand-in of the
    /// runtime itself.
    std::function<void()> ByteBrewABTestInit;
    std::function<bool()> ByteBrewABTestIsInited;
    std::function<void(std::function<void(bool isChanged)> done)> ByteBrewABTestUpdateRemoveConfig;
    /// Reports the running A/B test and its value.
    std::function<void(const std::string& key, const std::string& value)> SetAbStatus;
    /// A custom analytics event without parameters.
    std::function<void(const std::string& name)> CustomEvent;
    /// Hands the attribution service's ids to the device information.
    std::function<void(const std::string& id)> SetAdjustId;
    std::function<void(const std::string& id)> SetGoogleAdId;
    std::function<void(const std::string& channel, const std::string& campaign)> SetUserAcquisitionChannel;
    /// The acquisition campaign the device information keeps; "" when none.
    std::function<std::string()> CampaignName;

    // --- static data and remote configuration ---------------------------------
    /// Loads the sheets with the game's parser and marks the sheet database
    /// initialised on success; the listener gets the outcome. Empty: no parser
    /// is registered.
    std::function<void(std::function<void(bool isSuccess)> listener)> StaticsLoad;
    /// Key and default text of every remote-configuration row, in table order.
    std::function<ConfigPairs()> RemoteConfigDefaults;
    /// The remote-configuration table has a row with the key.
    std::function<bool(const std::string& key)> RemoteConfigHasKey;
    /// Merges one fetched value: a row takes it, any other key goes to the side table.
    std::function<void(const std::string& key, const std::optional<std::string>& value)> RemoteConfigMerge;
    /// The row's value; none when the table has no row with the key.
    std::function<std::optional<std::string>(const std::string& key)> RemoteConfigValue;

    // --- more ads --------------------------------------------------------------
    /// Creates the ad manager; calls `done` before returning.
    std::function<void(Done done)> AdManagerInit;
    std::function<bool()> IsInterstitialReady;
    std::function<void()> AppOpenLoadAd;
    std::function<bool()> AppOpenIsAdAvailable;
    std::function<void()> AppOpenShowAdIfAvailable;
    /// Developer builds: the ad test panel.
    std::function<void()> AdTestUICreate;

    // --- outside services ------------------------------------------------------
    // Empty slots here fall back to the service stand-ins of the runtime.
    /// Appends one entry to the crash-report service's log.
    std::function<void(const std::string& entry)> CrashLog;
    std::function<bool()> SocialIsInitialized;
    /// Reports app activation to the social-network service.
    std::function<void()> SocialActivateApp;

    // --- start-up ----------------------------------------------------------------
    /// Replaces the steps that follow the consent wait (tests of what App
    /// does around them); App raises its initialised flag when it finishes.
    /// Without this slot App runs its own fixed sequence.
    std::function<engine::Routine()> StartUpSequence;

    /// The slots of the current runtime.
    [[nodiscard]] static AppHooks& Current();
};

}  // namespace Kavendro::Core
