#pragma once
// The build configuration: one settings asset per app build with the ad-unit
// ids, the keys of the outside services, the partner logo and a few switches.
// The running game only reads it. Keys and secrets are settings: they are
// never logged and never written into code.

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

// PRISON_IS_DEV comes from the build (cmake/DevBuild.cmake) on every target
// of ours; nothing else reads it.
#if !defined(PRISON_IS_DEV)
#error "PRISON_IS_DEV is set by the build: link the target with prison_flags"
#endif

namespace Kavendro::BuildTools {

/// The developer build: fixed when compiling and never on in a release
/// configuration. Developer-only code is left out of other builds through
/// it (`if constexpr`), not skipped at run time.
inline constexpr bool kIsDevBuild = PRISON_IS_DEV != 0;

class BuildSetting {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/BuildSetting";

    // Fields of the asset, in the asset's order. Fields ending in _aos serve
    // Android, those ending in _ios every other platform.
    bool _dev = false;  // stored only; IS_DEV is fixed by the build
    std::string _code;
    std::string _adjust;
    std::string _adjust_secret;
    std::string _apple_store_id;
    std::string _appsflyerDevKey;
    std::string _appsflyerAppId_aos;
    std::string _appsflyerAppId_ios;
    std::string _slack;
    std::string _developerId;
    std::vector<std::string> _exDeveloperIds;
    std::string _rewardedVideo_aos;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::vector<std::string> _optimizer_aos;
    std::vector<std::string> _optimizer_ios;
    std::vector<std::string> _bidfloor_interstitial_ios;
    std::vector<std::string> _bidfloor_reward_ios;
    std::vector<std::string> _bidfloor_interstitial_aos;
    std::vector<std::string> _bidfloor_reward_aos;
    std::string _mrec_aos;
    std::string _mrec_ios;
    std::string _odeeo_appkey_aos;
    std::string _odeeo_appkey_ios;
    std::string _odeeo_placement_aos;
    std::string _odeeo_placement_ios;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    std::string _max_appopen_ads_aos;
    std::string _max_appopen_ads_ios;
    std::shared_ptr<const engine::Sprite> _partnerLogo;  // null: no publishing partner
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;  // stored only; IS_DeployAll is fixed by the build
    std::string _bundleId;
    bool _optimizedFramePacing = true;

    /// The asset of the current runtime, loaded at the first call. When the
    /// content lacks it, one error line is logged and an empty asset (the
    /// values of a new asset) stands in, so every property still answers.
    [[nodiscard]] static const BuildSetting& singleton();
    /// Whether the content provided the asset (loads it first).
    [[nodiscard]] static bool IsLoaded();

    [[nodiscard]] static const std::string& CODE();
    /// The framework's realtime-database address (a build setting of its
    /// own; the tester database of the play-time report has another)
    /// followed by "/statics"; empty when the build sets no address, so
    /// nothing is fetched from anywhere.
    [[nodiscard]] static const std::string& FIREBASE_URL();
    /// `_slack`, or the build's default channel when it is empty.
    [[nodiscard]] static const std::string& SLACK();
    /// The build's default chat channel (a build setting, empty unless the build sets one).
    [[nodiscard]] static const std::string& DEFAULT_SLACK();
    [[nodiscard]] static bool IS_DeployAll();
    [[nodiscard]] static const std::string& DEVELOPER_ID();
    [[nodiscard]] static const std::vector<std::string>& EX_DEVELOPER_IDS();
    [[nodiscard]] static const std::string& ADJUST_KEY();
    [[nodiscard]] static const std::string& ADJUST_SECRET();
    [[nodiscard]] static const std::string& APPLE_STORE_ID();
    [[nodiscard]] static const std::string& APPSFLYER_DEV_KEY();
    [[nodiscard]] static const std::string& APPSFLYER_APP_ID();
    [[nodiscard]] static const std::string& INTERSTITIAL_AD_ID();
    [[nodiscard]] static const std::string& BANNER_AD_ID();
    [[nodiscard]] static const std::string& REWARDED_AD_ID();
    [[nodiscard]] static const std::string& MREC_AD_ID();
    [[nodiscard]] static const std::vector<std::string>& OPTIMIZER_ADS();
    [[nodiscard]] static const std::vector<std::string>& BIDFLOOR_INTERSTITIAL_AD_IDS();
    [[nodiscard]] static const std::vector<std::string>& BIDFLOOR_REWARD_AD_IDS();
    [[nodiscard]] static const std::string& APPOPEN_AD_ID();
    [[nodiscard]] static const std::string& MAX_APPOPEN_AD_ID();
    [[nodiscard]] static const std::string& ODEEO_APP_KEY();
    [[nodiscard]] static const std::string& ODEEO_PLACEMENT_ID();
    [[nodiscard]] static const std::shared_ptr<const engine::Sprite>& PartnerLogo();
    /// Developer build: fixed when the app is built, never true in a release build.
    [[nodiscard]] static constexpr bool IS_DEV() { return kIsDevBuild; }
    /// True only when the asset was found and keeps the lower log levels.
    [[nodiscard]] static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    [[nodiscard]] static const std::string& BundleId();
    [[nodiscard]] static bool IS_OPTIMIZED_FRAME_PACING();
};

}  // namespace Kavendro::BuildTools
