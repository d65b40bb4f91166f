#pragma once
// What every boost offer popup does the same way: opening (stretched over
// the pager, texts, close button, "Popup_Show" with its sound, the funnel
// step, prison events held back), the reward button (the video, then
// "Popup_Receive", "Popup_Hide", the reward and the close action) and the
// close button. A kind supplies its texts, the kind it plays the video for
// and the placement its funnel step names.
//
// The popup object is active from Show until its hide clip has ended, so
// a closed popup never takes a tap meant for the HUD. Every way out lets
// prison events start again.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/IPopup.h"

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Zuzeze::RV {

/// The ad call a popup is given: the kind and a completion taking whether
/// the video was watched.
using PlayAdCall = std::function<void(EPlatformType, std::function<void(bool)>)>;

template <class Base>
class OfferPopup : public Base, public IPopup {
public:
    static constexpr std::string_view ANI_SHOW = "Popup_Show";
    static constexpr std::string_view ANI_HIDE = "Popup_Hide";
    static constexpr std::string_view ANI_RECEIVE = "Popup_Receive";
    static constexpr std::string_view ANI_DEFAULT = "Popup_Default";

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::ClipPlayer> _animation;

    /// Stays false: an offer popup closes itself, so nothing waits on it.
    [[nodiscard]] bool IsVisible() const override { return false; }
    [[nodiscard]] bool IsBlockInput() const override { return _isBlockInput; }
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const override { return this->game_object_handle(); }
    void Show() override;
    void Hide() override;
    void Refresh() override {}

    /// Shows or hides the close button; input is blocked while it shows.
    void CloseButtonIsActive(bool isActive);
    void OnPressReward();
    void OnPressClose();

    void OnButtonEvent(engine::Button& button) override;
    void on_start() override { Bind(); }
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

protected:
    void Store(PlayAdCall onPlayAd, std::function<void()> onReceiveReward, std::function<void()> onHide);
    /// The kind's texts (Show's second step).
    virtual void WriteTexts() = 0;
    /// The kind the ad call is made for.
    [[nodiscard]] virtual EPlatformType AdType() const = 0;
    [[nodiscard]] virtual std::string FunnelPlacement() const = 0;
    [[nodiscard]] virtual Kavendro::Util::LogClassPrinter& Printer() const = 0;

    PlayAdCall _onPlayAd;
    std::function<void()> _onReceiveReward;
    std::function<void()> _onHide;

private:
    void Bind();
    /// Plays the clip as the popup's animation routine (replacing a running
    /// one); `onComplete` once it has ended.
    void Animate(std::string_view clip, std::function<void()> onComplete);
    void OnRewarded();
    void Close();

    engine::RoutineHandle _coAnimate;
    bool _isBlockInput = false;
    bool _bound = false;
};

/// "{0}{1}<size=30> MIN</size>": "+" while the buff runs, then whole minutes.
[[nodiscard]] std::string MinutesText(bool running, int seconds);
/// "<size=30>{0}{1} </size>TIMES": "+" while charges are left, then the count.
[[nodiscard]] std::string TimesText(bool hasCharges, int count);

}  // namespace Zuzeze::RV
