/*
 * Builds the full set of service objects and hands out the set that belongs to the current
 * runtime. The header only forward-declares the service classes; their headers are included here
 * because make_shared needs complete types. Callers go through Current() and then reach a service
 * by its member.
 */
#include "services/ServiceHub.h"

#include <cstdint>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "services/AbConfigService.h"
#include "services/AdMediation.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAds.h"
#include "services/AttributionService.h"
#include "services/ConsentService.h"
#include "services/CrashLogService.h"
#include "services/DependencyCheck.h"
#include "services/GameAnalyticsService.h"
#include "services/Haptics.h"
#include "services/HeaderBidding.h"
#include "services/InGameAdsService.h"
#include "services/LocalNotifications.h"
#include "services/RemoteConfigService.h"
#include "services/SocialSdk.h"
#include "services/StoreReview.h"
#include "services/TraceService.h"
#include "services/WebIndexingClient.h"

namespace services {

// Every member gets a new object, so a hub has no null service after construction. A service added
// to the header needs its line here too, or its pointer starts out null.
ServiceHub::ServiceHub()
    : consent(std::make_shared<ConsentService>()),
      dependencies(std::make_shared<DependencyCheck>()),
      remote_config(std::make_shared<RemoteConfigService>()),
      analytics(std::make_shared<AnalyticsService>()),
      crash_log(std::make_shared<CrashLogService>()),
      traces(std::make_shared<TraceService>()),
      attribution(std::make_shared<AttributionService>()),
      social(std::make_shared<SocialSdk>()),
      ab_config(std::make_shared<AbConfigService>()),
      notifications(std::make_shared<LocalNotifications>()),
      store_review(std::make_shared<StoreReview>()),
      in_game_ads(std::make_shared<InGameAdsService>()),
      haptics(std::make_shared<Haptics>()),
      ad_mediation(std::make_shared<AdMediation>()),
      header_bidding(std::make_shared<HeaderBidding>()),
      game_analytics(std::make_shared<GameAnalyticsService>()),
      web_indexing(std::make_shared<WebIndexingClient>()),
      app_open_ads(std::make_shared<AppOpenAds>()) {}

// Drops only the hub's share of each service; one whose shared_ptr was copied elsewhere lives on
// until that copy goes.
ServiceHub::~ServiceHub() = default;

// The function-local static is created on the first call.
ServiceHub& ServiceHub::Current() {
    static engine::PerRuntime<ServiceHub> hub;
    return hub.get();
}

}  // namespace services
