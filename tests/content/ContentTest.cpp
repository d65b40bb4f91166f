// The shipped build as the executable runs it: every service answers
// success, nothing leaves the machine, and start-up reaches the game scene
// with its step lines in the frames of the golden list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/Loader.h"
#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "services/AbConfigSdk.h"
#include "services/AbConfigService.h"
#include "services/InGameAdsSdk.h"
#include "services/InGameAdsService.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

namespace {

struct Step {
    int frame;
    std::string text;
    friend bool operator==(const Step&, const Step&) = default;
};

std::ostream& operator<<(std::ostream& os, const Step& s) { return os << "[frame " << s.frame << "] " << s.text; }

class ContentTest : public testsupport::GameTest {
protected:
    // The loading screen as shipped, watched from the first frame.
    ContentTest() { start_up = testsupport::StartUp::Booted; }
};

// The consent flow answers through its stand-in (update, form, dismissal)
// before the first step, so every step after the start comes one frame later.
const std::vector<Step> kGolden = {
    {1, "[Kavendro.App.on_start] Begin"},
    {4, "[Kavendro.App.on_start] Proc Appsflyer. Not USE"},
    {6, "[Kavendro.App.on_start] Proc Facebook. Begin"},
    {6, "[Kavendro.App.on_start] Proc Facebook. End"},
    {7, "[Kavendro.App.on_start] Proc Statics. Begin"},
    {7, "[Kavendro.App.on_start] Proc Statics. End"},
    {7, "[Kavendro.App.on_start] Proc AnalyticsV3 Config. Not USE"},
    {7, "[Kavendro.App.on_start] Proc AudioManager. Use CustomSoundManager"},
    {8, "[Kavendro.App.on_start] Proc Update RemoteConfig. with GA. Not USE"},
    {9, "[Kavendro.App.on_start] Proc Analytics v2. Begin"},
    {9, "[Kavendro.App.on_start] Proc Analytics v2. End"},
    {10, "[Kavendro.App.on_start] Proc Init Firebase 1. Begin"},
    {21, "[Kavendro.App.on_start] Proc Init Firebase 1. End"},
    {21, "[Kavendro.App.on_start] Proc AdManager. Begin"},
    {21, "[Kavendro.App.on_start] Proc AdManager. End"},
    {24, "[Kavendro.App.on_start] Proc Anzu. Begin"},
    {24, "[Kavendro.App.on_start] Proc Anzu. End"},
    {26, "[Kavendro.App.on_start] Proc Advertiser Tracking. Facebook. enabled: True. Begin"},
    {26, "[Kavendro.App.on_start] Proc Advertiser Tracking. Facebook. enabled: True. End"},
    {26, "[Kavendro.App.on_start] Proc Advertiser Tracking. AudienceNetwork. enabled: True. Not USE"},
    {27, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Begin"},
    {28, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Call ByteBrewABTestHelper.UpdateRemoveConfig"},
    {29, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: False"},
    {29, "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. End"},
    {29, "[Kavendro.App.on_start] Proc MobileNotification. Begin"},
    {29, "[Kavendro.App.on_start] Proc MobileNotification. End"},
    {29, "[Kavendro.App.on_start] Proc AppOpenAd. Begin"},
    {29, "[Kavendro.App.on_start] Proc AppOpenAd. End"},
    {34, "[Kavendro.App.on_start] End"},
};

// The A/B step runs through the A/B configuration helper: the service's
// object from its template, then the overlay, in the frames of App's step.
const std::vector<Step> kAbHelperGolden = {
    {27, "[Kavendro.ByteBrewABTestHelper.Init] BEGIN"},
    {27, "[Kavendro.ByteBrewABTestHelper.Init] END | result: False"},
    {28, "[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] BEGIN"},
    {28, "[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] CALL | ByteBrew.RemoteConfigsUpdated"},
    {29, "[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] CALLBACK | ByteBrew.RemoteConfigsUpdated"},
    {29, "[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] END | isChanged: False"},
};

TEST_F(ContentTest, TheDefaultRunGoesThroughStartUpToTheGameScene)
{
    ASSERTS_RELEASE_ANSWER();
    ASSERT_EQ(rt().active_scene_name(), "Loader");
    run_to_game();
    ASSERT_TRUE(game_started());

    std::vector<Step> steps;
    for (const engine::LogLine& l : engine::log_sink().lines()) {
        if (l.text.rfind("[Kavendro.App.on_start]", 0) == 0) {
            steps.push_back({l.frame, l.text});
        }
    }
    EXPECT_EQ(steps, kGolden);
    std::vector<Step> abSteps;
    for (const engine::LogLine& l : engine::log_sink().lines()) {
        if (l.text.rfind("[Kavendro.ByteBrewABTestHelper.", 0) == 0 && l.text.find("] key: ") == std::string::npos) {
            abSteps.push_back({l.frame, l.text});
        }
    }
    EXPECT_EQ(abSteps, kAbHelperGolden);
    // One A/B service object, named as its template and kept into the game scene.
    EXPECT_EQ(services::ServiceHub::Current().ab_config->sdk_objects(), 1);
    const auto* abSdk = rt().find_first_of_type<services::AbConfigSdk>();
    ASSERT_NE(abSdk, nullptr);
    EXPECT_EQ(abSdk->game_object().name(), "ByteBrew");
    // Every shipped row was laid over, each with its line.
    EXPECT_TRUE(logged("[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] key: AB_TEST,  cur: BGM_AB,  new: "));
    EXPECT_EQ(rt().active_scene_name(), "Game");
    EXPECT_TRUE(Kavendro::Core::App::IsInitialized());
    EXPECT_TRUE(Kavendro::Core::Loader::IsDone());
    // The sheets loaded and the remote values merged over them.
    EXPECT_TRUE(logged("Update Remote AOA_ENABLE : 1"));
    // The in-game advertising object was made from its template and kept.
    EXPECT_EQ(services::ServiceHub::Current().in_game_ads->sdk_objects(), 1);
    EXPECT_NE(rt().find_first_of_type<services::InGameAdsSdk>(), nullptr);
    // No game-server address is set: the lookup failed at once.
    EXPECT_TRUE(logged("[Kavendro.GSManager.Init] STOP | Failed to call API"));
    // The loading screen is gone; App lives on.
    EXPECT_EQ(rt().find_first_of_type<Kavendro::Core::Loader>(), nullptr);
    EXPECT_NE(Kavendro::Core::App::singleton(), nullptr);
    EXPECT_TRUE(rt().log().lines_of(engine::LogType::Error).empty());

    run_for(5.0);
    EXPECT_EQ(rt().active_scene_name(), "Game");
}

// A developer build registers the tester before the sequence and reports
// the device on the way; the sequence keeps its frames.
TEST_F(ContentTest, ADeveloperRunRegistersTheTesterAndReportsTheDevice)
{
    ASSERTS_DEVELOPER_ANSWER();
    run_to_game();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(rt().active_scene_name(), "Game");
    auto frame_of = [](const std::string& text) {
        for (const engine::LogLine& l : engine::log_sink().lines()) {
            if (l.text.rfind(text, 0) == 0) {
                return l.frame;
            }
        }
        return -1;
    };
    EXPECT_EQ(frame_of("[Kavendro.App.on_start] Proc DevTesterManager. Init. Begin"), 0);
    const int registered = frame_of("[Kavendro.App.on_start] Proc DevTesterManager. Init. End");
    EXPECT_GE(registered, 0);
    EXPECT_LE(registered, frame_of(kGolden.front().text));
    EXPECT_GT(frame_of("[Kavendro.App.on_start] 세션 카운트 출력 : "), 0);
    EXPECT_EQ(frame_of(kGolden.back().text), kGolden.back().frame);
    EXPECT_TRUE(rt().log().lines_of(engine::LogType::Error).empty());
}

}  // namespace
