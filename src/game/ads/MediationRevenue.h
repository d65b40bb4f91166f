#pragma once
// A paid impression reported by the mediation service, as every mediation
// adapter passes it on: to the ad events of its kind, to the telemetry rows
// (full-screen ads only) and to the ad manager's revenue handler.

#include "game/ads/AdTypes.h"
#include "game/ads/IAdapter.h"
#include "services/AdMediation.h"

namespace Kavendro::Ads::Adapter {

void ReportPaidImpression(EAdType adType, const services::AdInfo& adInfo, double revenue,
                          const IAdapter::RevenueHandler& revenuePaid);

}  // namespace Kavendro::Ads::Adapter
