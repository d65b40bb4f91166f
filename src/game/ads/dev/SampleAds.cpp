/*
 * Draws a full-screen panel from two rhythms: update refreshes the two ad captions at an interval,
 * while on_gui redraws the log and buttons on each call from the fields update left behind. The
 * log text and unit lists come from the optimizer adapter, and shows go through AdManager. The
 * screen is cut into equal rows: six for the log, then two rows of two buttons. on_start must have
 * made the background texture before drawing.
 */
#include "game/ads/dev/SampleAds.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiStyle.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"
#include "game/ads/AdManager.h"

using Kavendro::Ads::AdManager;
using Kavendro::Ads::Adapter::ApplovinOptimizerAdapter;

namespace {

/// With the single-unit adapter there is no optimizer: its unit lists read empty.
std::string InterstitialUnits()
{
    const ApplovinOptimizerAdapter* optimizer = ApplovinOptimizerAdapter::Instance();
    return optimizer != nullptr ? optimizer->GetInterstitialString() : std::string();
}

std::string RewardedUnits()
{
    const ApplovinOptimizerAdapter* optimizer = ApplovinOptimizerAdapter::Instance();
    return optimizer != nullptr ? optimizer->GetRewardString() : std::string();
}

}  // namespace

const char* SampleAds::LogTypeName(LogType type)
{
    switch (type) {
    case LogType::R: return "R";
    case LogType::I: return "I";
    // All shares the final return with any value outside the enum.
    case LogType::All: break;
    }
    return "All";
}

std::string SampleAds::GetLog() const { return ApplovinOptimizerAdapter::GetFilteredLogs(logType); }

void SampleAds::on_start()
{
    // One dark grey pixel is enough, since on_gui stretches it over the whole screen.
    backgroundTexture = std::make_shared<engine::Texture2D>(1, 1);
    backgroundTexture->set_pixel(0, 0, engine::Color{0.2f, 0.2f, 0.2f, 1.0f});
    backgroundTexture->apply();
}

void SampleAds::update()
{
    const float now = static_cast<float>(engine::time::time());
    // Readiness and unit lists are asked for only every updateInterval seconds: after a refresh at
    // 10.0, a call at 10.3 returns early and one at 10.5 refreshes.
    if (now - lastUpdateTime < updateInterval) return;
    lastUpdateTime = now;
    interstitialText =
        AdManager::IsInterstitialReady() ? "Interstitial Ads Ready\n" + InterstitialUnits() : "Interstitial No Ads";
    rewardedText = AdManager::IsRewardedAdReady() ? "Rewarded Ads Ready\n" + RewardedUnits() : "Rewarded No Ads";
}

void SampleAds::HandleScroll(float contentHeight, float viewHeight)
{
    engine::GuiEvent& event = engine::Gui::current_event();
    if (event.type == engine::GuiEventType::ScrollWheel) {
        scrollPosition.y += event.delta.y * scrollSpeed;
        // Marks the wheel event as consumed so that the scroll view begun afterwards does not
        // apply it again.
        event.use();
    }
    if (engine::Input::touch_count() > 0) {
        const engine::Touch touch = engine::Input::get_touch(0);
        // At scrollSpeed 20 a finger movement of 10 changes the offset by 20 * 10 * -0.1 = -20;
        // the wheel adds its delta times 20.
        if (touch.phase == engine::TouchPhase::Moved) scrollPosition.y += scrollSpeed * touch.delta_position.y * -0.1f;
    }
    // Content 1000 in a view of 810 allows offsets 0 to 190; content shorter than the view pins
    // the offset to 0.
    scrollPosition.y = std::clamp(scrollPosition.y, 0.0f, std::max(0.0f, contentHeight - viewHeight));
}

void SampleAds::on_gui()
{
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // At least one row, so a zero or negative setting cannot cause a division by zero below.
    const int n = std::max(1, numberOfButtons);
    const float row = static_cast<float>(h / n);
    const float half = static_cast<float>(w / 2);
    engine::Gui::draw_texture({0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, backgroundTexture);

    engine::GuiStyle buttonStyle;
    buttonStyle.font_size = 20;
    engine::GuiStyle logStyle;
    logStyle.font_size = 30;
    logStyle.alignment = engine::TextAnchor::UpperLeft;
    logStyle.word_wrap = true;

    const std::string log = GetLog();
    const float width = static_cast<float>(w - 20);
    const float contentHeight = logStyle.calc_height(log, width);
    const float viewHeight = static_cast<float>((h / n) * 6);
    // Runs after the content was measured and before the view begins, so the view is drawn with an
    // offset already within range.
    HandleScroll(contentHeight, viewHeight);
    scrollPosition = engine::Gui::begin_scroll_view({0.0f, 0.0f, static_cast<float>(w), viewHeight}, scrollPosition,
                                                    {0.0f, 0.0f, width, contentHeight});
    engine::Gui::label({0.0f, 0.0f, width, contentHeight}, log, logStyle);
    engine::Gui::end_scroll_view();

    // Multiplied before dividing, unlike the view height: height 1085 with 8 rows gives a view of
    // 135 * 6 = 810 and a button row at 6510 / 8 = 813.
    const float y6 = static_cast<float>(6 * h / n);
    const float y7 = static_cast<float>(7 * h / n);
    if (engine::Gui::button({0.0f, y6, half, row}, interstitialText, buttonStyle)) {
        AdManager::ShowInterstitial(nullptr, "", true, 5.0f);
    }
    if (engine::Gui::button({half, y6, half, row}, rewardedText, buttonStyle)) {
        AdManager::ShowRewardedVideo(nullptr, "", true, 5.0f);
    }
    if (engine::Gui::button({0.0f, y7, half, row}, LogTypeName(logType), buttonStyle)) {
        // Each click moves the filter on: All, R, I, then All again.
        logType = logType == LogType::All ? LogType::R : logType == LogType::R ? LogType::I : LogType::All;
    }
    if (engine::Gui::button({half, y7, half, row}, "CLEAR LOG", buttonStyle)) {
        ApplovinOptimizerAdapter::LogClear();
    }
}
