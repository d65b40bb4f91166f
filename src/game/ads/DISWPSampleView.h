#pragma once
// The popup that announces an interstitial of the dynamic-interval feature:
// a title, a message, an icon and either a reward button or an OK button. The
// feature makes one for the run, calls Init once (hidden and inactive) and
// Show for every announced interstitial. Its one rule: a showing ends once,
// whatever is pressed how often, so the hide callback runs once per showing.
// A game's popup derives from it and fills the hooks.

#include <cstdint>
#include <functional>

#include "engine/Handle.h"
#include "game/ads/IPopupView.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class Image;
class RichLabel;
}  // namespace engine

namespace Kavendro::UI::Popup {
class ShowHideDirector;
}

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI {

class DISWPSampleView_Base : public UIv2::UIBase {
public:
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Button> BTN_GetReward;
    engine::Handle<engine::Button> BTN_OK;
    engine::Handle<engine::Image> IMG_Icon;
    engine::Handle<engine::RichLabel> TMP_PopupTitle;
    engine::Handle<engine::RichLabel> TMP_PopupMessage;
    engine::Handle<engine::RichLabel> TMP_GetRewardCaption;
    engine::Handle<engine::RichLabel> TMP_OKCaption;
};

class DISWPSampleView : public DISWPSampleView_Base, public IPopupView {
public:
    static constexpr const char* GET_REWARD_CAPTION = "GET {0}";

    /// The reward and OK buttons start the hide; at its end PostHide, the
    /// showing's callback, then the object goes inactive.
    void OnButtonEvent(engine::Button& button) override;
    /// Hidden at once, PostInit, inactive; binds the two buttons the first time.
    void Init() override;
    void Show(int32_t rewardAmount, std::function<void()> onHideCallback) override;

    void visit_refs(engine::RefVisitor& v) override;

    // From the template.
    engine::Handle<::Kavendro::UI::Popup::ShowHideDirector> _showHideDirector;

    [[nodiscard]] int RewardAmount() const noexcept { return _rewardAmount; }

protected:
    /// OK alone for no reward, else the reward button with its amount.
    virtual void RefreshButtons();
    virtual void PostInit() {}
    virtual void PostShow() {}
    virtual void PostHide() {}

    [[nodiscard]] static Util::LogClassPrinter& _logPrinter();

    int _rewardAmount = 0;
    std::function<void()> _onHideCallback;

private:
    void Hidden();

    bool _bound = false;
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI
