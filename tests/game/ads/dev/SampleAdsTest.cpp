// The optimizer's developer panel drawn with the immediate-mode interface:
// the log view under its filter, captions refreshed twice a second, the
// scroll clamp and its four buttons, on the shipped game with a scripted
// single-unit adapter (no optimizer: the unit lists read empty).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTestSupport.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "game/ads/dev/SampleAds.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdManager;
using Optimizer = Kavendro::Ads::Adapter::ApplovinOptimizerAdapter;

class SampleAdsTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        auto adapter = std::make_unique<adtest::ScriptedAdapter>();
        scripted = adapter.get();
        scripted->interstitialReady = false;
        scripted->rewardedReady = false;
        AdManager::UseAdapterForTests(std::move(adapter));
        AdManager::Enable(true);
        Optimizer::LogClear();
        engine::Handle<engine::GameObject> obj = engine::create_object("SampleAds");
        panel = obj->add<SampleAds>();
        step();
    }

    /// The log view's text in the latest pass: the label inside its scroll view.
    [[nodiscard]] static std::string Shown()
    {
        bool inView = false;
        for (const engine::GuiCall& call : engine::Gui::calls()) {
            if (call.kind == engine::GuiCallKind::BeginScrollView) inView = true;
            if (inView && call.kind == engine::GuiCallKind::Label) return call.text;
        }
        return "<no label>";
    }

    [[nodiscard]] static std::vector<std::string> Buttons()
    {
        std::vector<std::string> out;
        for (const engine::GuiCall& call : engine::Gui::calls()) {
            if (call.kind == engine::GuiCallKind::Button) out.push_back(call.text);
        }
        return out;
    }

    adtest::ScriptedAdapter* scripted = nullptr;
    engine::Handle<SampleAds> panel;
};

TEST_F(SampleAdsTest, TheFilterButtonCyclesAllRewardedInterstitialAndEachShowsItsLines)
{
    Optimizer::AddLog(Optimizer::LogType::I, "inter line");
    Optimizer::AddLog(Optimizer::LogType::R, "reward line");
    Optimizer::AddLog(Optimizer::LogType::All, "both line");
    struct Step {
        const char* caption;
        bool reward;
        bool inter;
    };
    for (const Step s : {Step{"All", true, true}, Step{"R", true, false}, Step{"I", false, true}, Step{"All", true, true}}) {
        SCOPED_TRACE(s.caption);
        // The pass that takes a click still draws the state before it.
        step();
        step();
        const std::vector<std::string> buttons = Buttons();
        ASSERT_EQ(buttons.size(), 4u);
        EXPECT_EQ(buttons[2], s.caption);
        const std::string shown = Shown();
        EXPECT_NE(shown.find("both line"), std::string::npos);
        EXPECT_EQ(shown.find("reward line") != std::string::npos, s.reward);
        EXPECT_EQ(shown.find("inter line") != std::string::npos, s.inter);
        engine::Gui::queue_click(std::string(s.caption));
    }
}

TEST_F(SampleAdsTest, CaptionsChangeAtMostTwiceASecond)
{
    run_for(0.6);
    EXPECT_EQ(panel->interstitialText, "Interstitial No Ads");
    EXPECT_EQ(panel->rewardedText, "Rewarded No Ads");
    const float refreshed = panel->lastUpdateTime;
    scripted->interstitialReady = true;
    scripted->rewardedReady = true;
    // Until half a second after the last refresh the captions keep their state.
    while (engine::time::time() - refreshed < 0.45f) {
        step();
        EXPECT_EQ(panel->interstitialText, "Interstitial No Ads");
    }
    run_for(0.1);
    // Without the optimizer the unit lists are empty and the buttons still work.
    EXPECT_EQ(panel->interstitialText, "Interstitial Ads Ready\n");
    EXPECT_EQ(panel->rewardedText, "Rewarded Ads Ready\n");
}

TEST_F(SampleAdsTest, TheScrollStaysWithinItsContent)
{
    // Short content: nothing moves it off 0.
    engine::Gui::queue_scroll_wheel({0.0f, 5.0f});
    step();
    EXPECT_EQ(panel->scrollPosition.y, 0.0f);

    for (int i = 0; i < 200; ++i) Optimizer::AddLog(Optimizer::LogType::All, "line " + std::to_string(i));
    engine::Gui::queue_scroll_wheel({0.0f, 5.0f});
    step();
    EXPECT_FLOAT_EQ(panel->scrollPosition.y, 100.0f) << "delta x speed";

    // A finger dragging up scrolls down the log: speed x movement x -0.1.
    testsupport::Finger thumb(4);
    thumb.press_at({540.0f, 400.0f});
    step();
    thumb.drag_by({0.0f, -50.0f});
    step();
    EXPECT_FLOAT_EQ(panel->scrollPosition.y, 200.0f);
    thumb.release();

    engine::Gui::queue_scroll_wheel({0.0f, 100000.0f});
    step();
    const int h = engine::Screen::height();
    const float view = static_cast<float>((h / 8) * 6);
    engine::GuiStyle logStyle;
    logStyle.font_size = 30;
    const float content = logStyle.calc_height(panel->GetLog(), 0.0f);
    EXPECT_FLOAT_EQ(panel->scrollPosition.y, content - view) << "clamped at the end";
    engine::Gui::queue_scroll_wheel({0.0f, -100000.0f});
    step();
    EXPECT_EQ(panel->scrollPosition.y, 0.0f);
}

TEST_F(SampleAdsTest, TheButtonsAskTheAdManagerAndClearTheLog)
{
    scripted->interstitialReady = true;
    scripted->rewardedReady = true;
    run_for(0.6);
    engine::Gui::queue_click(panel->interstitialText);
    step();
    EXPECT_TRUE(scripted->interstitial) << "an interstitial was asked for";
    engine::Gui::queue_click(panel->rewardedText);
    step();
    EXPECT_TRUE(scripted->rewarded) << "a rewarded video was asked for";

    Optimizer::AddLog(Optimizer::LogType::All, "something");
    step();
    EXPECT_NE(Shown(), "");
    engine::Gui::queue_click(std::string("CLEAR LOG"));
    step();
    step();
    EXPECT_EQ(Shown(), "");
}

}  // namespace
