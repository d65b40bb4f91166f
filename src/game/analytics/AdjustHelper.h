#pragma once
// The calls that send an attribution event or an ad revenue record to the
// attribution service. Events carry the profile's remote user id as "fbid"
// when it is known.

#include <string>

#include "game/analytics/AnalyticsRecords.h"

namespace Kavendro::Analytics {

class AdjustHelper {
public:
    static constexpr const char* AD_REVENUE_SOURCE = "applovin_max_sdk";

    static void trackEvent(const std::string& eventName);
    static void trackEvent(const std::string& eventName, float revenue, const std::string& currency);
    static void SendAdjustAdRevenue(const RevenuePaidInfo& info);

    AdjustHelper() = delete;
};

}  // namespace Kavendro::Analytics
