/*
 * Passes one paid impression on to its receivers in a fixed order: the ad event of its kind, the
 * telemetry row for full-screen ads, then the revenue handler. An impression of a banner therefore
 * reaches the first and the last only.
 */
#include "game/ads/MediationRevenue.h"

#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::Adapter {

void ReportPaidImpression(EAdType adType, const services::AdInfo& adInfo, double revenue,
                          const IAdapter::RevenueHandler& revenuePaid)
{
    using Analytics::AnalyticsSender;
    Analytics::RevenuePaidInfo info;
    info.NetworkName = adInfo.network;
    info.AdUnitId = adInfo.unit;
    info.Placement = adInfo.placement;
    info.NetworkPlacement = adInfo.network_placement;
    info.Revenue = revenue;
    info.AdFormat = adInfo.ad_format;
    // The country comes from the current mediation service, not from adInfo, so the hub must hold
    // one when this runs.
    info.CountryCode = services::ServiceHub::Current().ad_mediation->country_code();
    switch (adType) {
        case EAdType::Interstitial: AnalyticsSender::AdsInterstitialEvent().RevenuePaid(adInfo.unit, info); break;
        case EAdType::RewardedVideo: AnalyticsSender::AdsRewardedVideoEvent().RevenuePaid(adInfo.unit, info); break;
        // Every kind other than the two full-screen ones is reported as a banner event.
        default: AnalyticsSender::AdsBannerEvent().RevenuePaid(adInfo.unit, info); break;
    }
    // Banners write no server row.
    if (adType == EAdType::Interstitial || adType == EAdType::RewardedVideo) {
        using Core::AnalyticsV2::Handlers::KvAnalyticHelper;
        // The row also carries the waterfall, which the event record above is not given.
        KvAnalyticHelper::Log(adType == EAdType::RewardedVideo ? KvAnalyticHelper::AdFormat::reward
                                                                : KvAnalyticHelper::AdFormat::interstitial,
                              adInfo.placement, adInfo.unit, adInfo.network, adInfo.network_placement,
                              adInfo.waterfall, revenue);
    }
    // The handler is optional. Its record is built separately and is given neither network name
    // nor country.
    if (revenuePaid) {
        revenuePaid(RevenuePaidInfo(adType, adInfo.unit, adInfo.placement, adInfo.network_placement,
                                    adInfo.ad_format, revenue));
    }
}

}  // namespace Kavendro::Ads::Adapter
