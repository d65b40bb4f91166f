/*
 * Opens a single panel and turns its button clicks into AdManager calls, writing each step to the
 * panel's log label. The handle kept by Open() is the shared state: Create fills it, It reads it
 * and OnClose empties it. The show operations check that ads are enabled and then that an ad is
 * ready, and the outcome arrives later through a callback that appends one more line.
 */
#include "game/ads/dev/AdTestUI.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/ObjectUtil.h"
#include "game/ads/AdManager.h"

namespace Kavendro::Ads {

namespace {

engine::Handle<AdTestUI>& Open()
{
    // One handle is kept per engine runtime; the reference lets Create and OnClose assign through
    // it.
    static engine::PerRuntime<engine::Handle<AdTestUI>> it;
    return it.get();
}

}  // namespace

engine::Handle<AdTestUI> AdTestUI::It() { return Open(); }

void AdTestUI::Create()
{
    if (Open()) return;
    engine::Handle<AdTestUI> made = Kavendro::Util::ObjectUtil::LoadAndInstantiate<AdTestUI>(RESOURCE_PATH, {});
    // On a failed load the kept handle stays empty, so a later Create tries again.
    if (!made) {
        engine::log(engine::LogType::Error, "[AdTestUI] no template at \"AdTestUI\"");
        return;
    }
    engine::keep_across_loads(made->game_object_handle());
    Open() = made;
}

void AdTestUI::AppendLog(const std::string& text)
{
    // Without a log label the line is dropped and the operation goes on.
    if (engine::RichLabel* log = _log.get()) log->set_text(log->text() + "\n" + text);
}

void AdTestUI::OnShowBanner()
{
    AppendLog("AdManager.ShowBanner");
    if (!AdManager::Enable()) {
        AppendLog("AdManager is disabled");
        return;
    }
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner()
{
    AppendLog("AdManager.HideBanner");
    // Hiding is not tied to Enable(), so a banner can be taken down while ads are disabled.
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial()
{
    AppendLog("AdManager.ShowInterstitial");
    if (!AdManager::Enable()) {
        AppendLog("AdManager is disabled");
        return;
    }
    if (!AdManager::IsInterstitialReady()) {
        AppendLog("Interstitial is not ready");
        return;
    }
    // The result may come after the panel was closed, so the callback holds a handle and tests it
    // instead of keeping a raw this.
    const engine::Handle<AdTestUI> me = self<AdTestUI>();
    AdManager::ShowInterstitial(
        [me](bool shown) {
            if (me) me->AppendLog(engine::compat::format("AdManager.ShowInterstitial.onComplete : {0}", shown));
        },
        "", true, AdManager::INTERSTITIAL_TIME_OUT);
}

void AdTestUI::OnShowRewardVideo()
{
    AppendLog("AdManager.ShowRewardedVideo");
    if (!AdManager::Enable()) {
        AppendLog("AdManager is disabled");
        return;
    }
    if (!AdManager::IsRewardedAdReady()) {
        AppendLog("RewardedVideo is not ready");
        return;
    }
    const engine::Handle<AdTestUI> me = self<AdTestUI>();
    AdManager::ShowRewardedVideo(
        [me](Code code) {
            if (me) me->AppendLog("AdManager.ShowRewardedVideo.onComplete : " + std::string(ToString(code)));
        },
        "", true, 5.0f);
}

void AdTestUI::OnClearLog()
{
    if (engine::RichLabel* log = _log.get()) log->set_text("");
}

void AdTestUI::OnClose()
{
    // Emptied before the destroy call, so Create can open a new panel without depending on when
    // the object goes.
    Open() = {};
    engine::destroy(game_object_handle());
}

void AdTestUI::on_create()
{
    const engine::Handle<AdTestUI> me = self<AdTestUI>();
    const auto bind = [&me](const engine::Handle<engine::Button>& button, void (AdTestUI::*action)()) {
        // A button not set in the template is skipped; the others still get bound.
        if (engine::Button* b = button.get()) {
            b->on_click.add([me, action] {
                if (AdTestUI* ui = me.get()) (ui->*action)();
            });
        }
    };
    bind(BTN_ShowBanner, &AdTestUI::OnShowBanner);
    bind(BTN_HideBanner, &AdTestUI::OnHideBanner);
    bind(BTN_ShowInterstitial, &AdTestUI::OnShowInterstitial);
    bind(BTN_ShowRewardVideo, &AdTestUI::OnShowRewardVideo);
    bind(BTN_ClearLog, &AdTestUI::OnClearLog);
    bind(BTN_Close, &AdTestUI::OnClose);
}

void AdTestUI::visit_refs(engine::RefVisitor& v)
{
    engine::Behaviour::visit_refs(v);
    v(_log);
    v(BTN_ShowBanner);
    v(BTN_HideBanner);
    v(BTN_ShowInterstitial);
    v(BTN_ShowRewardVideo);
    v(BTN_ClearLog);
    v(BTN_Close);
}

}  // namespace Kavendro::Ads
