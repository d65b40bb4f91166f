/*
 * Forwards events and ad revenue to the attribution service of the current service hub, fetched
 * anew for each call. Both event calls attach the same callback parameters.
 */
#include "game/analytics/AdjustHelper.h"

#include <optional>

#include "app/User.h"
#include "services/AttributionService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics {

namespace {

services::Json CallbackParams()
{
    // Starts as an object, so without a user id the service gets an empty object and not a null
    // value.
    services::Json params = services::Json::object();
    const std::optional<std::string> uid = Core::User::FIREBASE_UID();
    if (uid && !uid->empty()) {
        params["fbid"] = *uid;
    }
    return params;
}

}  // namespace

void AdjustHelper::trackEvent(const std::string& eventName)
{
    services::ServiceHub::Current().attribution->track_event(eventName, CallbackParams());
}

void AdjustHelper::trackEvent(const std::string& eventName, float revenue, const std::string& currency)
{
    // Widening keeps the float's rounding: 0.99f arrives as about 0.99000001.
    services::ServiceHub::Current().attribution->track_event(eventName, CallbackParams(),
                                                             static_cast<double>(revenue), currency);
}

void AdjustHelper::SendAdjustAdRevenue(const RevenuePaidInfo& info)
{
    // The currency is fixed and nothing is converted here, so info.Revenue has to be in US dollars
    // already.
    services::ServiceHub::Current().attribution->track_ad_revenue(AD_REVENUE_SOURCE, info.Revenue, "USD",
                                                                  info.NetworkName, info.AdUnitId, info.Placement);
}

}  // namespace Kavendro::Analytics
