#include "BuildSettingAsset.h"

#include "app/BuildSetting.h"
#include "engine/Resources.h"

#include <memory>

// The outside services of this build are stand-ins, so every id and key here
// is a stand-in value: nothing reaches a real account with them.
void register_build_setting_asset(engine::Resources& resources)
{
    using Kavendro::BuildTools::BuildSetting;
    resources.register_asset<BuildSetting>(BuildSetting::RESOURCE_PATH, [] {
        auto s = std::make_shared<BuildSetting>();
        s->_dev = false;
        s->_code = "prison_idle";
        s->_adjust = "stand-in-attribution-token";
        s->_adjust_secret = "(1, 11, 111, 1111, 11111)";
        s->_apple_store_id = "0000000000";
        s->_appsflyerDevKey = "";
        s->_appsflyerAppId_aos = "";
        s->_appsflyerAppId_ios = "";
        s->_slack = "";
        s->_developerId = "";
        s->_exDeveloperIds = {};
        s->_rewardedVideo_aos = "stand-in-rv-aos";
        s->_interstitial_aos = "stand-in-is-aos";
        s->_banner_aos = "stand-in-banner-aos";
        s->_rewardedVideo_ios = "stand-in-rv-ios";
        s->_interstitial_ios = "stand-in-is-ios";
        s->_banner_ios = "stand-in-banner-ios";
        s->_optimizer_aos = {};
        s->_optimizer_ios = {};
        s->_bidfloor_interstitial_ios = {};
        s->_bidfloor_reward_ios = {};
        s->_bidfloor_interstitial_aos = {};
        s->_bidfloor_reward_aos = {};
        s->_mrec_aos = "stand-in-mrec-aos";
        s->_mrec_ios = "stand-in-mrec-ios";
        s->_odeeo_appkey_aos = "";
        s->_odeeo_appkey_ios = "";
        s->_odeeo_placement_aos = "";
        s->_odeeo_placement_ios = "";
        s->_appopen_ads_aos = "stand-in-appopen-aos";
        s->_appopen_ads_ios = "stand-in-appopen-ios";
        s->_max_appopen_ads_aos = "stand-in-max-appopen-aos";
        s->_max_appopen_ads_ios = "stand-in-max-appopen-ios";
        s->_partnerLogo = nullptr;
        // The headless build is watched through its log, so release keeps it;
        // --quiet is the switch for a silent run.
        s->_isOnDebugLogAtReleaseMode = true;
        s->_isDeployAll = false;
        s->_bundleId = "com.example.prisonidle";
        s->_optimizedFramePacing = true;
        return s;
    });
}
