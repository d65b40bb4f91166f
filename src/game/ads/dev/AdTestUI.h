#pragma once
// A developer panel for trying the ad manager by hand (developer builds
// only): show and hide the banner, show an interstitial or a rewarded video,
// each step and result appended to the panel's log. The loading screen opens
// it when three or more fingers touch the screen.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Button;
class RichLabel;
}

namespace Kavendro::Ads {

class AdTestUI : public engine::Behaviour {
public:
    static constexpr const char* RESOURCE_PATH = "AdTestUI";

    /// Opens the panel from its template unless one is open; it stays across scene loads.
    static void Create();
    /// The open panel, or none.
    [[nodiscard]] static engine::Handle<AdTestUI> It();

    /// The log becomes the old text, a line break and `text`.
    void AppendLog(const std::string& text);
    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    /// Forgets the panel and destroys it.
    void OnClose();

    /// Binds each button to its operation.
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::RichLabel> _log;
    engine::Handle<engine::Button> BTN_ShowBanner;
    engine::Handle<engine::Button> BTN_HideBanner;
    engine::Handle<engine::Button> BTN_ShowInterstitial;
    engine::Handle<engine::Button> BTN_ShowRewardVideo;
    engine::Handle<engine::Button> BTN_ClearLog;
    engine::Handle<engine::Button> BTN_Close;
};

}  // namespace Kavendro::Ads
