#include "app/BuildSetting.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "support/RuntimeFixture.h"

namespace {

using Kavendro::BuildTools::BuildSetting;

// What the configure step was asked for (tests/app/CMakeLists.txt), beside
// the flag the build derived from it.
constexpr bool kDevOptionOn = PRISON_TEST_DEV_OPTION != 0;
constexpr std::string_view kBuildType = PRISON_TEST_BUILD_TYPE;

bool is_release_build_type(std::string_view type)
{
    std::string upper(type);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    constexpr std::array<std::string_view, 3> shipped = {"RELEASE", "RELWITHDEBINFO", "MINSIZEREL"};
    return std::find(shipped.begin(), shipped.end(), upper) != shipped.end();
}

// The flag is a constant expression, so developer-only code can be left out
// with `if constexpr`.
static_assert(BuildSetting::IS_DEV() == Kavendro::BuildTools::kIsDevBuild);

class BuildSettingTest : public testsupport::RuntimeTest {
protected:
    void use_asset(std::shared_ptr<BuildSetting> asset)
    {
        config.register_content = [asset](engine::Resources& resources) {
            resources.override_asset<BuildSetting>(BuildSetting::RESOURCE_PATH, asset);
        };
        rt();
    }

    void on_platform(engine::RuntimePlatform platform)
    {
        engine::AppInfo app = rt().platform().app();
        app.platform = platform;
        rt().platform().set_app(app);
    }

    static std::shared_ptr<BuildSetting> fixture()
    {
        auto s = std::make_shared<BuildSetting>();
        s->_dev = true;
        s->_code = "code7";
        s->_adjust = "adjust-token";
        s->_adjust_secret = "(1, 2, 3, 4, 5)";
        s->_interstitial_aos = "is-aos";
        s->_interstitial_ios = "is-ios";
        s->_banner_aos = "bn-aos";
        s->_banner_ios = "bn-ios";
        s->_rewardedVideo_aos = "rv-aos";
        s->_rewardedVideo_ios = "rv-ios";
        s->_mrec_aos = "mrec-aos";
        s->_mrec_ios = "mrec-ios";
        s->_bidfloor_reward_aos = {"bf-aos"};
        s->_bidfloor_reward_ios = {"bf-ios-1", "bf-ios-2"};
        s->_odeeo_appkey_aos = "odeeo-aos";
        s->_odeeo_appkey_ios = "odeeo-ios";
        s->_isOnDebugLogAtReleaseMode = true;
        s->_bundleId = "com.example.prisonidle";
        return s;
    }
};

TEST_F(BuildSettingTest, PlatformPropertiesPickTheAndroidFieldOnlyOnAndroid)
{
    use_asset(fixture());
    struct Case {
        engine::RuntimePlatform platform;
        const char* interstitial;
        const char* banner;
        const char* rewarded;
        const char* mrec;
        std::size_t bidfloors;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Android, "is-aos", "bn-aos", "rv-aos", "mrec-aos", 1},
        {engine::RuntimePlatform::IPhone, "is-ios", "bn-ios", "rv-ios", "mrec-ios", 2},
        {engine::RuntimePlatform::LinuxDesktop, "is-ios", "bn-ios", "rv-ios", "mrec-ios", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::runtime_platform_name(c.platform)));
        on_platform(c.platform);
        EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), c.interstitial);
        EXPECT_EQ(BuildSetting::BANNER_AD_ID(), c.banner);
        EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), c.rewarded);
        EXPECT_EQ(BuildSetting::MREC_AD_ID(), c.mrec);
        EXPECT_EQ(BuildSetting::BIDFLOOR_REWARD_AD_IDS().size(), c.bidfloors);
        EXPECT_EQ(BuildSetting::ODEEO_APP_KEY(), "odeeo-aos");
    }
}

TEST_F(BuildSettingTest, FieldsReadThroughAndBuildSwitchesIgnoreTheAsset)
{
    use_asset(fixture());
    EXPECT_EQ(BuildSetting::CODE(), "code7");
    EXPECT_EQ(BuildSetting::ADJUST_KEY(), "adjust-token");
    EXPECT_EQ(BuildSetting::ADJUST_SECRET(), "(1, 2, 3, 4, 5)");
    EXPECT_EQ(BuildSetting::BundleId(), "com.example.prisonidle");
    EXPECT_TRUE(BuildSetting::IS_OPTIMIZED_FRAME_PACING());
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::PartnerLogo(), nullptr);
    // _dev is set in the asset; the developer flag comes from the build alone.
    // It is the option, except in a release configuration.
    EXPECT_EQ(BuildSetting::IS_DEV(), kDevOptionOn && !is_release_build_type(kBuildType))
        << "IS_DEV option " << (kDevOptionOn ? "ON" : "OFF") << ", build type '" << kBuildType << "'";
    EXPECT_EQ(&BuildSetting::singleton(), &BuildSetting::singleton());
}

TEST_F(BuildSettingTest, SlackFallsBackToTheBuildDefaultOnlyWhenEmpty)
{
    auto asset = fixture();
    use_asset(asset);
    asset->_slack = "";
    EXPECT_EQ(BuildSetting::SLACK(), BuildSetting::DEFAULT_SLACK());
    asset->_slack = "C123";
    EXPECT_EQ(BuildSetting::SLACK(), "C123");
}

TEST_F(BuildSettingTest, MissingAssetLogsOneErrorAndReadsAsANewAsset)
{
    rt();
    rt().log().clear_capture();
    EXPECT_FALSE(BuildSetting::IsLoaded());
    EXPECT_EQ(BuildSetting::CODE(), "");
    EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), "");
    EXPECT_EQ(BuildSetting::BundleId(), "");
    EXPECT_TRUE(BuildSetting::IS_OPTIMIZED_FRAME_PACING());
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
    EXPECT_EQ(rt().log().count(), 1u);
}

TEST_F(BuildSettingTest, NoSecretReachesTheLog)
{
    auto asset = fixture();
    asset->_adjust = "secret-token-42";
    asset->_adjust_secret = "(9, 8, 7, 6, 5)";
    use_asset(asset);
    (void)BuildSetting::ADJUST_KEY();
    (void)BuildSetting::ADJUST_SECRET();
    (void)BuildSetting::SLACK();
    EXPECT_FALSE(logged_fragment("secret-token-42"));
    EXPECT_FALSE(logged_fragment("(9, 8, 7, 6, 5)"));
}

TEST_F(BuildSettingTest, AFreshRuntimeLoadsItsOwnAsset)
{
    auto first = fixture();
    use_asset(first);
    EXPECT_EQ(BuildSetting::CODE(), "code7");
    auto second = fixture();
    second->_code = "code8";
    config.register_content = [second](engine::Resources& resources) {
        resources.override_asset<BuildSetting>(BuildSetting::RESOURCE_PATH, second);
    };
    restart();
    EXPECT_EQ(BuildSetting::CODE(), "code8");
}

}  // namespace
