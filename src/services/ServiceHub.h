#pragma once
// The outside services the game reaches, one stand-in of each per runtime.
// A new runtime gets fresh stand-ins that answer success by default; tests
// script them before the code under test calls them. The stand-ins of a
// runtime live until the next runtime asks for its own, so answers still on
// their way when a runtime ends find their service alive.

#include <memory>

namespace services {

class AbConfigService;
class AdMediation;
class AnalyticsService;
class AppOpenAds;
class AttributionService;
class ConsentService;
class CrashLogService;
class DependencyCheck;
class GameAnalyticsService;
class Haptics;
class HeaderBidding;
class InGameAdsService;
class LocalNotifications;
class RemoteConfigService;
class SocialSdk;
class StoreReview;
class TraceService;
class WebIndexingClient;

class ServiceHub {
public:
    ServiceHub();
    ~ServiceHub();
    ServiceHub(const ServiceHub&) = delete;
    ServiceHub& operator=(const ServiceHub&) = delete;

    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<DependencyCheck> dependencies;
    std::shared_ptr<RemoteConfigService> remote_config;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<CrashLogService> crash_log;
    std::shared_ptr<TraceService> traces;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<SocialSdk> social;
    std::shared_ptr<AbConfigService> ab_config;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<StoreReview> store_review;
    std::shared_ptr<InGameAdsService> in_game_ads;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<AdMediation> ad_mediation;
    std::shared_ptr<HeaderBidding> header_bidding;
    std::shared_ptr<GameAnalyticsService> game_analytics;
    std::shared_ptr<WebIndexingClient> web_indexing;
    std::shared_ptr<AppOpenAds> app_open_ads;

    /// The stand-ins of the current runtime. Main thread.
    [[nodiscard]] static ServiceHub& Current();
};

}  // namespace services
