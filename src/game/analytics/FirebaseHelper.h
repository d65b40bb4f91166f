#pragma once
// The bridge through which every analytics-service handler sends. Events are
// dropped, silently, until the service's dependency check has succeeded
// (App::IsInitedFirebase); then the parameters go out in the caller's order,
// each by its kind, followed by the user properties.

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsRecords.h"

namespace Kavendro::Analytics {

/// The analytics service's ad events, sent under these names.
enum class EFirebaseEvent : int {
    ad_banner, ad_interstitial, ad_rewarded, ad_native, ad_openad,
    level_start, level_end, earn_virtual_currency, spend_virtual_currency
};
/// Parameter names of the stage and resource events, sent under these names.
enum class EFirebaseParamKey : int {
    placement, world_id, stage_id, stage_state, fail, success, timespent, virtual_currency_name, item_name, value
};
/// The "action" values of the ad events, sent under these names.
enum class EFirebaseAction : int {
    load, loaded, prompt, start, show, complete, click, fail_load, fail_start, fail_show, fail_complete
};
[[nodiscard]] std::string_view ToString(EFirebaseEvent value);
[[nodiscard]] std::string_view ToString(EFirebaseAction value);
[[nodiscard]] std::string_view ToString(EFirebaseParamKey value);
[[nodiscard]] std::string_view ToString(EErrorFromType value);

/// Parameter name → value of any kind, in the caller's order. Texts become
/// text parameters, 32- and 64-bit integers integer parameters, doubles and
/// floats floating-point ones; an empty value or any other kind is skipped.
using EventParameters = std::vector<std::pair<std::string, std::any>>;

class FirebaseHelper {
public:
    static void LogEvent(const std::string& eventName, const EventParameters& parameters);
    /// "action", "placement", "is_first" (1 or 0), in this order.
    static void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                          bool isFirst);
    /// "action", "placement", "fail_platform", "fail_code" (decimal text).
    static void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                              const ErrorInfo& errorInfo);
    /// The standard "ad_impression" event with its seven parameters.
    static void RevenuePaid(const RevenuePaidInfo& info);
    FirebaseHelper() = delete;
};

}  // namespace Kavendro::Analytics
