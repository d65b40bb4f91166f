// The developer ad panel on the shipped game: opened once by the loading
// screen's three-finger touch or by hand, its buttons tapped with the
// pointer helper, every step and result appended to its log.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTestSupport.h"
#include "game/ads/dev/AdTestUI.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::AdTestUI;
using Kavendro::Ads::Code;

// Drives the developer panel through its static Create and It, and reads results from the live
// object tree, the panel's log label and a scripted ad adapter. Two tests cover how a panel opens
// and closes; the other two compare the whole log text after taps. In those two the scripted
// adapter is put in after rt() and before the panel is created, and a frame is run after Create
// before a button is looked up.
class AdTestUITest : public testsupport::GameTest {
protected:
    // Sums over every root object instead of asking It(), so a second panel that It() does not
    // refer to would still be counted.
    [[nodiscard]] static int Panels()
    {
        int n = 0;
        for (engine::GameObject* root : engine::runtime().root_objects()) {
            if (root != nullptr) n += static_cast<int>(root->get_all_in_children<AdTestUI>(true).size());
        }
        return n;
    }

    // Needs an open panel, because the search starts at the object It() refers to.
    [[nodiscard]] static engine::GameObject& ButtonNamed(const std::string& name)
    {
        engine::GameObject* found = AdTestUI::It()->game_object().find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    [[nodiscard]] static std::string LogText() { return AdTestUI::It()->_log->text(); }
};

TEST_F(AdTestUITest, TwoCreatesOpenOnePanelUntilItIsClosed)
{
    rt();
    AdTestUI::Create();
    AdTestUI::Create();
    run_frames(1);
    EXPECT_EQ(Panels(), 1);
    tap(ButtonNamed("BTN_Close"));
    run_frames(1);
    EXPECT_EQ(Panels(), 0);
    EXPECT_FALSE(AdTestUI::It());
    AdTestUI::Create();
    run_frames(1);
    EXPECT_EQ(Panels(), 1) << "a closed panel can be opened again";
}

TEST_F(AdTestUITest, ThreeFingersOnTheLoadingScreenOpenThePanel)
{
    // Chosen ahead of rt(), so that it applies to the run this test starts.
    start_up = testsupport::StartUp::Booted;
    rt();
    run_frames(2);
    // Three pointers with different ids, held down together until the panel has been counted; the
    // number of touches goes from two to three without a release.
    testsupport::Finger a(1), b(2), c(3);
    a.press_at({100.0f, 100.0f});
    b.press_at({300.0f, 100.0f});
    run_frames(2);
    EXPECT_EQ(Panels(), 0) << "two fingers are not enough";
    c.press_at({500.0f, 100.0f});
    run_frames(2);
    EXPECT_EQ(Panels(), 1);
    a.release();
    b.release();
    c.release();
}

TEST_F(AdTestUITest, WithAdsDisabledEachShowButtonSaysSoAndRequestsNothing)
{
    rt();
    auto adapter = std::make_unique<adtest::ScriptedAdapter>();
    // Ownership of the adapter moves to the manager on the next line, so the test keeps a
    // reference to read its counters.
    adtest::ScriptedAdapter& scripted = *adapter;
    AdManager::UseAdapterForTests(std::move(adapter));
    AdManager::Enable(false);
    AdTestUI::Create();
    run_frames(1);
    tap(ButtonNamed("BTN_ShowBanner"));
    tap(ButtonNamed("BTN_ShowInterstitial"));
    tap(ButtonNamed("BTN_ShowRewardVideo"));
    // Each entry starts with a line break, so the text does too. Every tap adds two lines, the
    // call and then the refusal: three taps give six lines.
    EXPECT_EQ(LogText(),
              "\nAdManager.ShowBanner\nAdManager is disabled\nAdManager.ShowInterstitial\nAdManager is disabled"
              "\nAdManager.ShowRewardedVideo\nAdManager is disabled");
    EXPECT_EQ(scripted.showBanner, 0);
    EXPECT_TRUE(scripted.placements.empty()) << "no interstitial or video asked for";
    tap(ButtonNamed("BTN_ClearLog"));
    EXPECT_EQ(LogText(), "");
}

TEST_F(AdTestUITest, ARewardedVideoClosedAfterItsRewardIsLoggedAtTheManagersDelivery)
{
    rt();
    auto adapter = std::make_unique<adtest::ScriptedAdapter>();
    adtest::ScriptedAdapter& scripted = *adapter;
    AdManager::UseAdapterForTests(std::move(adapter));
    AdManager::Enable(true);
    AdTestUI::Create();
    run_frames(1);
    tap(ButtonNamed("BTN_ShowRewardVideo"));
    step();
    // The adapter reports the reward here, but the completion line is expected only after one more
    // step.
    scripted.rewarded(Code::REWARED);
    EXPECT_EQ(LogText().find("onComplete"), std::string::npos) << "not inside the adapter's report";
    step();
    EXPECT_EQ(LogText(), "\nAdManager.ShowRewardedVideo\nAdManager.ShowRewardedVideo.onComplete : REWARED");
}

}  // namespace
