#include "app/Loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "engine/ui/UiInputDispatcher.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::App;
using Kavendro::Core::AppHooks;
using Kavendro::Core::Loader;

class LoaderTest : public testsupport::RuntimeTest {
protected:
    /// `appSeconds`: how long App's start-up takes after the consent wait;
    /// the ad flags answer whether each kind is ready.
    void Arrange(double appSeconds, bool appOpenReady, bool interstitialReady)
    {
        config.scenes = {{"Loader", [] {}}, {"Game", [] { engine::create_object("GameRoot"); }}};
        restart();
        auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        setting->_isOnDebugLogAtReleaseMode = true;
        engine::resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);
        AppHooks& h = AppHooks::Current();
        h.StartUpSequence = [appSeconds] { return Wait(appSeconds); };
        h.AppOpenIsAdAvailable = [appOpenReady] { return appOpenReady; };
        h.IsInterstitialReady = [interstitialReady] { return interstitialReady; };
        h.AppOpenShowAdIfAvailable = [this] { ++appOpenOffers; };
        engine::create_object("App")->add<App>();
        engine::create_object("EventSystem")->add<engine::UiInputDispatcher>();
        engine::Handle<engine::GameObject> root = engine::create_object("Loader");
        engine::Handle<engine::GameObject> gaugeObj = root->create_child("Gauge");
        gauge = gaugeObj->add<engine::UiRect>();
        gauge->set_size_delta({600.0f, 40.0f});
        loader = root->add<Loader>();
        loader->_loadingGauge = gauge;
    }

    static engine::Routine Wait(double seconds) { co_await engine::wait_seconds(seconds); }

    int FrameOf(const std::string& text) const
    {
        for (const engine::LogLine& l : engine::log_sink().lines()) {
            if (l.text == text) {
                return l.frame;
            }
        }
        return -1;
    }

    /// Holds `fingers` on the screen for `frames` frames; the times the ad
    /// test panel was asked for meanwhile.
    int PanelRequestsWhileHolding(int fingers, int frames)
    {
        int requests = 0;
        AppHooks::Current().AdTestUICreate = [&requests] { ++requests; };
        std::vector<engine::Touch> touches;
        for (int f = 0; f < fingers; ++f) {
            touches.push_back({f, {100.0f * f, 100.0f}});
        }
        engine::Input::set_touches(touches);
        run_frames(frames);
        engine::Input::clear_touches();
        step();
        AppHooks::Current().AdTestUICreate = nullptr;
        return requests;
    }

    engine::Handle<engine::UiRect> gauge;
    engine::Handle<Loader> loader;
    int appOpenOffers = 0;
};

constexpr const char* kBarShow = "[Kavendro.Loader.CO_Loading] Proc. Bar Show";
constexpr const char* kAppOpen = "[Kavendro.Loader.CO_Loading] Proc. APP_OPEN_ADS";
constexpr const char* kFinish = "[Kavendro.Loader.CO_Loading] Proc. finish timer";
constexpr const char* kEnd = "[Kavendro.Loader.CO_Loading] End.";

TEST_F(LoaderTest, TimersDrainAndAdWaits)
{
    struct Case {
        const char* name;
        double appSeconds;
        bool appOpen;
        bool interstitial;
        int barToSceneLoad;  ///< frames from the bar showing to the scene load
        int adWaitFrames;    ///< frames from the scene load to the drain
        int drainFrames;     ///< frames from the drain to the end, its last frame included
    };
    // The logo takes 2 s (the bar shows in frame 123); App is initialised
    // appSeconds after its consent wait ends in frame 2.
    const Case cases[] = {
        // App ready 2 s after the bar: the gauge is at 40 %, the ads answer at
        // once and the remaining 3 s drain in 0.6 s.
        {"app 2 s after the bar, ads ready", 4.0, true, true, 120, 0, 37},
        // App ready 8 s after the bar: the gauge is full and nothing waits.
        {"app 8 s after the bar", 10.0, true, true, 480, 0, 1},
        // No ad ever ready: the ad waits last until the 5 s timer runs out.
        {"app 1 s after the bar, ads never ready", 3.0, false, false, 60, 240, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.appSeconds, c.appOpen, c.interstitial);
        float widthAtLoad = -1.0f;
        float lastWidth = -1.0f;
        for (int i = 0; i < 2000 && !Loader::IsDone(); ++i) {
            step();
            if (gauge) {
                lastWidth = gauge->size_delta().x;
            }
            if (widthAtLoad < 0.0f && logged(kAppOpen)) {
                widthAtLoad = lastWidth;
            }
        }
        ASSERT_TRUE(Loader::IsDone());
        const int bar = FrameOf(kBarShow);
        const int load = FrameOf(kAppOpen);
        const int finish = FrameOf(kFinish);
        EXPECT_EQ(bar, 123);
        EXPECT_NEAR(load - bar, c.barToSceneLoad, 2);
        EXPECT_NEAR(finish - load, c.adWaitFrames, 2);
        EXPECT_NEAR(FrameOf(kEnd) - finish, c.drainFrames, 2);
        // The scene-load frame already counts once more: one frame of the ad
        // wait, or one fivefold step of the drain when the ads are ready.
        const int counted = load - bar + (c.appOpen ? 5 : 1);
        const float fraction = std::min(1.0f, static_cast<float>(counted) / 300.0f);
        EXPECT_NEAR(widthAtLoad, 15.0f + 585.0f * fraction, 585.0f / 300.0f * 1.5f);
        EXPECT_EQ(lastWidth, 600.0f);
        EXPECT_EQ(FrameOf(kEnd), FrameOf("[Kavendro.Loader.on_start] isDone TRUE"));
        run_frames(2);
        EXPECT_EQ(rt().active_scene_index(), 1);
        EXPECT_FALSE(loader);
        EXPECT_EQ(engine::UiInputDispatcher::current(), nullptr);
    }
}

TEST_F(LoaderTest, QuickStartForTestsFinishesAsSoonAsAppIsInitialised)
{
    // No ad ever ready: as shipped, the logo and the gauge's 5 s would pass first.
    Arrange(0.5, false, false);
    Loader::SetQuickStartForTests(true);
    int appReady = -1;
    float lastWidth = -1.0f;
    for (int i = 0; i < 2000 && !Loader::IsDone(); ++i) {
        step();
        if (appReady < 0 && App::IsInitialized()) {
            appReady = rt().clock().frame_count;
        }
        if (gauge) {
            lastWidth = gauge->size_delta().x;
        }
    }
    ASSERT_TRUE(Loader::IsDone());
    EXPECT_NEAR(FrameOf(kAppOpen), appReady, 1) << "the scene loads once App is ready";
    EXPECT_LE(FrameOf(kEnd) - appReady, 2);
    EXPECT_EQ(lastWidth, 600.0f) << "the gauge still ends full";
    EXPECT_TRUE(Loader::IsDoneLogoAnim());
    EXPECT_EQ(appOpenOffers, 0) << "the closing offer keeps its gates";
    run_frames(2);
    EXPECT_EQ(rt().active_scene_index(), 1);

    // A new runtime starts with the switch off again.
    Arrange(0.5, false, false);
    for (int i = 0; i < 2000 && !Loader::IsDone(); ++i) {
        step();
    }
    EXPECT_GT(FrameOf(kFinish) - FrameOf(kBarShow), 250) << "the ad waits ran out the 5 s gauge";
}

TEST_F(LoaderTest, LoadCompleteIsRaisedOnceAndThenDropped)
{
    Arrange(0.5, true, true);
    int raised = 0;
    Loader::OnLoadComplete()->add([&raised] { ++raised; });
    for (int i = 0; i < 2000 && !Loader::IsDone(); ++i) {
        step();
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Loader::OnLoadComplete(), nullptr);
    EXPECT_TRUE(Loader::IsDoneLogoAnim());
}

TEST_F(LoaderTest, AppOpenOfferGates)
{
    struct Case {
        const char* name;
        bool noAds;
        int stage;
        bool openAppAds;
        const char* aoa;  ///< nullptr: no such key
        bool offered;
    };
    const Case cases[] = {
        {"stage 1 without app-open ads", false, 1, false, nullptr, false},
        {"stage 1 with app-open ads", false, 1, true, nullptr, true},
        {"stage 2", false, 2, false, nullptr, true},
        {"stage 2 turned off remotely", false, 2, false, "0", false},
        {"stage 2 with a remote value other than 0", false, 2, false, "1", true},
        {"no ads", true, 2, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(0.0, true, true);
        Kavendro::Core::User::Init(true);
        Kavendro::Core::User::NoAds(c.noAds);
        Kavendro::Core::User::Stage(c.stage);
        Kavendro::Core::User::IsOnOpenAppAds(c.openAppAds);
        const char* aoa = c.aoa;
        AppHooks::Current().RemoteConfigValue = [aoa](const std::string& key) -> std::optional<std::string> {
            if (key == "AOA_ENABLE" && aoa != nullptr) {
                return std::string(aoa);
            }
            return std::nullopt;
        };
        Loader::ShowAppOpenAdIfAvailable();
        EXPECT_EQ(appOpenOffers, c.offered ? 1 : 0);
        appOpenOffers = 0;
    }
}

TEST_F(LoaderTest, ReleaseBuildsNeverOpenTheAdTestPanel)
{
    ASSERTS_RELEASE_ANSWER();
    Arrange(1.0, false, false);
    step();
    EXPECT_EQ(PanelRequestsWhileHolding(3, 2), 0);
}

TEST_F(LoaderTest, DeveloperBuildsOpenTheAdTestPanelWhileThreeFingersAreDown)
{
    ASSERTS_DEVELOPER_ANSWER();
    Arrange(1.0, false, false);
    step();
    EXPECT_EQ(PanelRequestsWhileHolding(2, 2), 0);
    EXPECT_EQ(PanelRequestsWhileHolding(3, 2), 2);
    EXPECT_EQ(PanelRequestsWhileHolding(4, 1), 1);
}

TEST_F(LoaderTest, GaugeFractionRunsFromTheTimer)
{
    EXPECT_FLOAT_EQ(Loader::GaugeFraction(5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Loader::GaugeFraction(3.0f), 0.4f);
    EXPECT_FLOAT_EQ(Loader::GaugeFraction(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Loader::GaugeFraction(6.0f), 0.0f);
}

}  // namespace
