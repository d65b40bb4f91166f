/*
 * Registers five settings assets, each under the path its own type names and with a factory lambda
 * that builds the object. Three factories return a default-constructed object, while the mediation
 * and attribution-event factories fill in fields first. The lambdas capture nothing, so they do
 * not depend on anything local to the registering function.
 */
#include "AdsAnalyticsSettingsAssets.h"

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "game/ads/AmazonSetting.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AnalyticsV2Settings.h"
#include "game/analytics/TelemetryEndpoints.h"

namespace {

using namespace Kavendro::Analytics::Common;

// Appends one row and moves the token into it, so the temporary strings built by the callers are
// not copied. Nothing looks for an existing row: the same value, action and number passed twice
// give two rows.
void add_value(AdjustEventSettings& s, ESpecificValueStyle value, ESpecificActionStyle action, int n,
               std::string token)
{
    s._specificValueEventInfos.push_back({value, action, n, std::move(token)});
}

}  // namespace

// The outside services of this build are stand-ins: the key and the tokens
// below are stand-in values that reach no account.
void register_ads_analytics_settings_assets(engine::Resources& resources)
{
    using Kavendro::Ads::AdMediationSetting;
    using Kavendro::Ads::AmazonSetting;
    using Kavendro::Analytics::AnalyticsV2Settings;

    resources.register_asset<AmazonSetting>(AmazonSetting::RESOURCE_PATH, [] { return std::make_shared<AmazonSetting>(); });

    resources.register_asset<AdMediationSetting>(AdMediationSetting::RESOURCE_PATH, [] {
        auto s = std::make_shared<AdMediationSetting>();
        s->_sdkKey = "StandInMediationKey-00000000000000000000000000000000000000000000000000000000000000000_";
        s->_doNotSell = false;
        return s;
    });

    resources.register_asset<AnalyticsV2Settings>(AnalyticsV2Settings::RESOURCE_PATH,
                                                  [] { return std::make_shared<AnalyticsV2Settings>(); });

    resources.register_asset<AdjustEventSettings>(AdjustEventSettings::RESOURCE_PATH, [] {
        auto s = std::make_shared<AdjustEventSettings>();
        s->_firstOpenEventInfos.push_back({EFirstOpenStyle::App, "sfo001"});
        // Three counts for three kinds of impression make nine rows. With n = 5 the tokens are
        // sia5, sii5 and sir5.
        for (int n : {1, 5, 10}) {
            const std::string count = std::to_string(n);
            add_value(*s, ESpecificValueStyle::AdImpression_All, ESpecificActionStyle::Allways, n, "sia" + count);
            add_value(*s, ESpecificValueStyle::AdImpression_Interstitial, ESpecificActionStyle::Allways, n,
                      "sii" + count);
            add_value(*s, ESpecificValueStyle::AdImpression_RewardedVideo, ESpecificActionStyle::Allways, n,
                      "sir" + count);
        }
        // Two rows per stage, ten in all. The "00" is fixed text and not padding: stage 3 gives
        // sls003 and sle003, but a stage 10 would give sls0010.
        for (int stage = 1; stage <= 5; ++stage) {
            const std::string n = std::to_string(stage);
            add_value(*s, ESpecificValueStyle::Level, ESpecificActionStyle::Start, stage, "sls00" + n);
            add_value(*s, ESpecificValueStyle::Level, ESpecificActionStyle::End, stage, "sle00" + n);
        }
        // This row brings the specific-value rows added here to 9 + 10 + 1 = 20.
        add_value(*s, ESpecificValueStyle::User_Level, ESpecificActionStyle::Allways, 5, "sul005");
        return s;
    });

    // No telemetry endpoints in this build: rows stack on disk and envelopes
    // are dropped, and the country lookup fails at once.
    resources.register_asset<Kavendro::Analytics::TelemetryEndpoints>(
        Kavendro::Analytics::TelemetryEndpoints::RESOURCE_PATH,
        [] { return std::make_shared<Kavendro::Analytics::TelemetryEndpoints>(); });
}
