// The developer's overlays on the shipped game, played from a fresh install
// of stage 1: every frame's interface pass draws the frame-rate line and the
// paced interstitial's three state lines, and a video the service cannot
// show, asked for on the money pad with a tap, puts the loading overlay up
// while it is asked for and ends in the shipped toast bar, which rises,
// holds and fades out in 2.5 seconds.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/BuildSetting.h"
#include "engine/Engine.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/facilities/StageOneScenario.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageView.h"

namespace {

using Kavendro::Util::SimpleLoading;
using Kavendro::Util::STM::SimpleToastMessage;
using Kavendro::Util::STM::SimpleToastMessageItemView;

/// 1/64 s: each of the toast's phases ends on a whole frame.
constexpr double kFrame = 1.0 / 64.0;
constexpr int kFramesPerQuarter = 16;
constexpr int kFramesHeld = 128;

/// The start of each developer line in the interface pass.
constexpr std::array<const char*, 4> kLines = {"[FPS] MIN: ", "[DI-INFO] ", "[DI_WAIT] ", "[DI-IWP] "};

/// What the end of one frame shows.
struct Frame {
    bool linesDrawn = false;
    bool averaged = false;
    bool toastShowing = false;
    std::string toastText;
    float y = 0.0f;
    float alpha = 0.0f;
    bool partialOverlay = false;
};

class DeveloperOverlayScenarioTest : public scenario::StageOneScenario {
protected:
    DeveloperOverlayScenarioTest()
    {
        config.frame_dt = kFrame;
        user_level = 4;
        set_remote_default("RV_P_M_CT_MS", "10000");
    }

    void SetUp() override
    {
        if (!Kavendro::BuildTools::kIsDevBuild) {
            GTEST_SKIP() << "asserts the answer of a developer build";
        }
        StageOneScenario::SetUp();
        // Read each frame after its interface pass, as a screen would show it.
        rt().add_phase_hook(engine::Runtime::HookPhase::EndOfFrame, [this] { frames.push_back(Observe()); });
    }

    static Frame Observe()
    {
        Frame f;
        const std::vector<std::string> labels = engine::Gui::label_texts();
        f.linesDrawn = true;
        for (const char* line : kLines) {
            bool found = false;
            for (const std::string& text : labels) {
                found = found || text.starts_with(line);
            }
            f.linesDrawn = f.linesDrawn && found;
        }
        for (const std::string& text : labels) {
            f.averaged = f.averaged || (text.starts_with(kLines[0]) && text.find(",  AVG: ") != std::string::npos);
        }
        f.partialOverlay = SimpleLoading::IsVisiblePartsOfScreen();
        if (SimpleToastMessage::View() != nullptr && SimpleToastMessage::View()->ItemView() != nullptr) {
            const SimpleToastMessageItemView& bar = *SimpleToastMessage::View()->ItemView();
            f.toastShowing = bar.IsShowing();
            f.toastText = bar._tmpMessage->text;
            f.y = bar._rtfSelf->anchored_position().y;
            f.alpha = bar._canvasGroup->alpha;
        }
        return f;
    }

    std::vector<Frame> frames;
};

TEST_F(DeveloperOverlayScenarioTest, TheLinesAreInEveryFramesInterfacePassAndAFailedVideosToastComesAndGoesIn2Point5Seconds)
{
    auto* money = dynamic_cast<Zuzeze::RV::MoneyHandler*>(
        Zuzeze::RV::RVPlatformManager::GetHandler(Zuzeze::RV::EPlatformType::Money));
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(RunUntil([money] { return money->CurRv()->Controller().IsVisible(); }, 15.0)) << "the money pad";
    const engine::GameObject& popup = money->Popup(0)->game_object();
    WalkTo(money->CurRv()->Controller().CurrentPlatform()->transform().position(), 60.0);
    ASSERT_TRUE(RunUntil([&popup] { return popup.active_self(); }, 2.0)) << "the offer opens";
    run_for(0.5);

    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(false);  // the service fails to display it
    const std::size_t tapped = frames.size();
    tap(money->Popup(0)->BTN_Reward);
    run_for(3.5);

    // Every frame since the start of the observation drew the four lines.
    ASSERT_GT(frames.size(), 300u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_TRUE(frames[i].linesDrawn) << "frame " << i << ": " << testing::PrintToString(engine::Gui::label_texts());
        ASSERT_TRUE(frames[i].averaged) << "frame " << i << ": the frame rate over the last 60 frames";
    }

    std::size_t first = tapped;
    while (first < frames.size() && !frames[first].toastShowing) {
        ++first;
    }
    ASSERT_LT(first, frames.size()) << "a toast after the tap";
    EXPECT_TRUE(frames[first - 1].partialOverlay) << "the loading overlay while the video is asked for";
    EXPECT_FALSE(frames[first].partialOverlay) << "and gone with the answer";
    ASSERT_GE(frames.size(), first + 2 * kFramesPerQuarter + kFramesHeld + 2);

    const SimpleToastMessageItemView& bar = *SimpleToastMessage::View()->ItemView();
    const float eased = bar._curve.evaluate(0.5f);
    EXPECT_GT(eased, 0.5f) << "the shipped bar eases out";
    struct Mark {
        int frame;
        float y;
        float alpha;
        bool showing;
    };
    const int risen = kFramesPerQuarter;
    const int fading = risen + kFramesHeld;
    const int gone = fading + kFramesPerQuarter;
    const std::vector<Mark> marks = {
        {0, 0.0f, 0.0f, true},
        {risen / 2, 50.0f * eased, 0.5f, true},
        {risen, 50.0f, 1.0f, true},
        {risen + kFramesHeld / 2, 50.0f, 1.0f, true},
        {fading, 50.0f, 1.0f, true},
        {fading + kFramesPerQuarter / 2, 50.0f + 70.0f * eased, 0.5f, true},
        {gone - 1, 50.0f + 70.0f * bar._curve.evaluate(15.0f / 16.0f), 1.0f / 16.0f, true},
        {gone, 120.0f, 0.0f, false},
        {gone + 20, 120.0f, 0.0f, false},
    };
    for (const Mark& mark : marks) {
        const Frame& f = frames[first + static_cast<std::size_t>(mark.frame)];
        EXPECT_EQ(f.toastText, "Can't Show AD") << "frame " << mark.frame;
        EXPECT_FLOAT_EQ(f.y, mark.y) << "frame " << mark.frame;
        EXPECT_FLOAT_EQ(f.alpha, mark.alpha) << "frame " << mark.frame;
        EXPECT_EQ(f.toastShowing, mark.showing) << "frame " << mark.frame;
    }
    EXPECT_EQ(static_cast<double>(gone) * kFrame, 2.5);
}

}  // namespace
