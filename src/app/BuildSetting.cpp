/*
 * Answers questions about the build from one lazily loaded settings asset and a few macros fixed
 * at compile time. The accessors that need the asset go through loaded(), so the first of them in
 * a runtime triggers the load and later ones share its result. Values that differ by platform are
 * then picked by by_platform. The accessors hand out references into the shared asset or into
 * function-local statics, so a reference into the asset must not be kept beyond its runtime.
 */
#include "app/BuildSetting.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/system/Platform.h"

#ifndef KAVENDRO_BUILD_IS_DEPLOY_ALL
// Zero applies only when the build passes no value; any nonzero value turns IS_DeployAll on.
#define KAVENDRO_BUILD_IS_DEPLOY_ALL 0
#endif
#ifndef KAVENDRO_REALTIME_DB_URL
#define KAVENDRO_REALTIME_DB_URL ""
#endif
#ifndef KAVENDRO_DEFAULT_SLACK_CHANNEL
#define KAVENDRO_DEFAULT_SLACK_CHANNEL ""
#endif

namespace Kavendro::BuildTools {

namespace {

// The flag is kept apart from the pointer because the pointer is filled even when loading fails,
// so a null test could not tell the two cases apart.
struct Loaded {
    std::shared_ptr<const BuildSetting> asset;
    bool found = false;
};

// The asset belongs to the content of one runtime; a fresh runtime (a restart
// in tests) loads it again.
Loaded& loaded()
{
    static engine::PerRuntime<Loaded> state;
    return state.get([](Loaded& fresh) {
        fresh.asset = engine::resources().load<BuildSetting>(BuildSetting::RESOURCE_PATH);
        fresh.found = fresh.asset != nullptr;
        if (!fresh.found) {
            engine::log(engine::LogType::Error,
                        "[Kavendro.BuildTools.BuildSetting.singleton] 설정 파일이 없습니다: Kavendro/BuildSetting");
            // Lets singleton() dereference without a check.
            fresh.asset = std::make_shared<const BuildSetting>();
        }
    });
}

bool on_android()
{
    return engine::platform().app().platform == engine::RuntimePlatform::Android;
}

// Returns one of its arguments by reference, so both must outlive the call. Fields of the asset
// do; a temporary passed here would dangle.
template <class T>
const T& by_platform(const T& aos, const T& ios)
{
    return on_android() ? aos : ios;
}

}  // namespace

const BuildSetting& BuildSetting::singleton() { return *loaded().asset; }
bool BuildSetting::IsLoaded() { return loaded().found; }

const std::string& BuildSetting::CODE() { return singleton()._code; }

const std::string& BuildSetting::FIREBASE_URL()
{
    static const std::string base = KAVENDRO_REALTIME_DB_URL;
    // An empty base stays empty instead of becoming the bare path "/statics". The suffix is joined
    // as is, so the base is expected without a trailing slash.
    static const std::string url = base.empty() ? std::string() : base + "/statics";
    return url;
}

const std::string& BuildSetting::DEFAULT_SLACK()
{
    static const std::string channel = KAVENDRO_DEFAULT_SLACK_CHANNEL;
    return channel;
}

const std::string& BuildSetting::SLACK()
{
    const std::string& slack = singleton()._slack;
    return slack.empty() ? DEFAULT_SLACK() : slack;
}

bool BuildSetting::IS_DeployAll() { return KAVENDRO_BUILD_IS_DEPLOY_ALL != 0; }

const std::string& BuildSetting::DEVELOPER_ID() { return singleton()._developerId; }
const std::vector<std::string>& BuildSetting::EX_DEVELOPER_IDS() { return singleton()._exDeveloperIds; }
const std::string& BuildSetting::ADJUST_KEY() { return singleton()._adjust; }
const std::string& BuildSetting::ADJUST_SECRET() { return singleton()._adjust_secret; }
const std::string& BuildSetting::APPLE_STORE_ID() { return singleton()._apple_store_id; }
const std::string& BuildSetting::APPSFLYER_DEV_KEY() { return singleton()._appsflyerDevKey; }

const std::string& BuildSetting::APPSFLYER_APP_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._appsflyerAppId_aos, s._appsflyerAppId_ios);
}

const std::string& BuildSetting::INTERSTITIAL_AD_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._interstitial_aos, s._interstitial_ios);
}

const std::string& BuildSetting::BANNER_AD_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._banner_aos, s._banner_ios);
}

const std::string& BuildSetting::REWARDED_AD_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._rewardedVideo_aos, s._rewardedVideo_ios);
}

const std::string& BuildSetting::MREC_AD_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._mrec_aos, s._mrec_ios);
}

const std::vector<std::string>& BuildSetting::OPTIMIZER_ADS()
{
    const BuildSetting& s = singleton();
    return by_platform(s._optimizer_aos, s._optimizer_ios);
}

const std::vector<std::string>& BuildSetting::BIDFLOOR_INTERSTITIAL_AD_IDS()
{
    const BuildSetting& s = singleton();
    return by_platform(s._bidfloor_interstitial_aos, s._bidfloor_interstitial_ios);
}

const std::vector<std::string>& BuildSetting::BIDFLOOR_REWARD_AD_IDS()
{
    const BuildSetting& s = singleton();
    return by_platform(s._bidfloor_reward_aos, s._bidfloor_reward_ios);
}

const std::string& BuildSetting::APPOPEN_AD_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._appopen_ads_aos, s._appopen_ads_ios);
}

const std::string& BuildSetting::MAX_APPOPEN_AD_ID()
{
    const BuildSetting& s = singleton();
    return by_platform(s._max_appopen_ads_aos, s._max_appopen_ads_ios);
}

// The audio-ad service reads the Android values on every platform.
const std::string& BuildSetting::ODEEO_APP_KEY() { return singleton()._odeeo_appkey_aos; }
const std::string& BuildSetting::ODEEO_PLACEMENT_ID() { return singleton()._odeeo_placement_aos; }

const std::shared_ptr<const engine::Sprite>& BuildSetting::PartnerLogo() { return singleton()._partnerLogo; }

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()
{
    const Loaded& state = loaded();
    return state.found && state.asset->_isOnDebugLogAtReleaseMode;
}

const std::string& BuildSetting::BundleId() { return singleton()._bundleId; }
// True without an asset, because the field defaults to true.
bool BuildSetting::IS_OPTIMIZED_FRAME_PACING() { return singleton()._optimizedFramePacing; }

}  // namespace Kavendro::BuildTools
