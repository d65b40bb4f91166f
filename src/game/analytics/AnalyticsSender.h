#pragma once
// The single entry of the framework's analytics. Every event enters through
// one of twelve event delegators, one per family; the first use of any of
// them (or the start-up's analytics step) sets the router up once: the
// settings asset, the delegators with their handlers, the game-analytics
// service, the first-open attribution event and the "NEW"/"OLD" version
// dimension. The router never changes threads and takes no locks: callers are
// on the main thread (service callbacks are posted there before they report).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsRecords.h"
#include "game/analytics/AnalyticsV2Settings.h"
#include "game/analytics/EventDelegators.h"

namespace services {
struct AnalyticsParam;
}

namespace Kavendro::Analytics {

class AnalyticsSender {
public:
    static constexpr const char* ASSET_FILE_NAME = "AnalyticsV2Settings";
    static constexpr const char* ADS_SDK_NAME = "applovin";
    static constexpr const char* KEY_CURRENT_VERSION = "C_V";

    /// Sets the router up once; later calls do nothing. A step that throws
    /// leaves the router uninitialised, so the next use runs every step again.
    static void Init();
    [[nodiscard]] static bool IsInited();
    static void IsInited(bool value);
    /// The loaded settings asset; null before Init or when the content has none.
    [[nodiscard]] static const AnalyticsV2Settings* Settings();
    /// The settings' switch, or a new asset's (on) without settings.
    [[nodiscard]] static bool UseStageAutoFunnel();

    // Each getter runs Init first.
    [[nodiscard]] static StageEventDelegator& StageEvent();
    [[nodiscard]] static OpenAdEventDelegator& AdsAppOpen();
    [[nodiscard]] static InterstitialEventDelegator& AdsInterstitialEvent();
    [[nodiscard]] static RewardedEventDelegator& AdsRewardedVideoEvent();
    [[nodiscard]] static BannerEventDelegator& AdsBannerEvent();
    [[nodiscard]] static NativeAdEventDelegator& NativeAdEvent();
    [[nodiscard]] static ResourceEventDelegator& ResourceEvent();
    [[nodiscard]] static FunnelEventDelegator& FunnelEvent();
    [[nodiscard]] static CustomEventDelegator& CustomEvent();
    [[nodiscard]] static DesignEventDelegator& DesignEvent();
    [[nodiscard]] static MobileNotificationEventDelegate& MobileNotificationEvent();
    [[nodiscard]] static UserLevelEventDelegator& UserLevelEvent();

    /// Pauses (true) or resumes the game-analytics timer named `placement`.
    static void OnApplicationPause(bool pauseStatus, const std::string& placement);

    [[nodiscard]] static bool IsSendedEvent(const std::string& eventName);
    static void SetSendedEvent(const std::string& eventName);

    static void AddUserProperty(const std::string& key, const std::string& value);
    static void AddUserProperty(const std::string& key, std::int64_t value);
    static void AddUserProperty(const std::string& key, double value);
    static void RemoveUserProperty(const std::string& key, const std::string& value);
    static void RemoveUserProperty(const std::string& key, std::int64_t value);
    static void RemoveUserProperty(const std::string& key, double value);
    /// Texts, then 64-bit values, then doubles; a null list stands for a new one.
    static void TryAppendUserPropertiesToFBParam(std::vector<services::AnalyticsParam>* fbParams);
    /// Doubles, then 64-bit values, then texts, as text, each replacing an
    /// entry of its key; a null map stands for a new one.
    static void TryAppendUserPropertiesTo(std::map<std::string, std::string>* dest);

    AnalyticsSender() = delete;
};

}  // namespace Kavendro::Analytics
