#pragma once
// What the one-time gift popups (vehicle, warden capacity, worker speed,
// cleaner) do the same way: opening (stretched over the pager, the gift's
// minutes with "+" while the boost runs, "Popup_Show" with its sound,
// prison events held back) and taking the gift ("Popup_Receive", the ad
// call with the gift's free kind, which only reports the free reward, then
// "Popup_Hide" and the grant). A gift has no close button: it can only be
// taken.
//
// The popup object is active from Show until its hide clip has ended, so a
// closed popup never takes a tap meant for the HUD.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/OfferPopup.h"

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Zuzeze::RV {

template <class Base>
class FreeGiftPopup : public Base, public IPopup {
public:
    static constexpr std::string_view ANI_SHOW = "Popup_Show";
    static constexpr std::string_view ANI_HIDE = "Popup_Hide";
    static constexpr std::string_view ANI_RECEIVE = "Popup_Receive";

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::ClipPlayer> _animation;

    /// Stays false: nothing waits on a gift popup.
    [[nodiscard]] bool IsVisible() const override { return false; }
    [[nodiscard]] bool IsBlockInput() const override { return false; }
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const override { return this->game_object_handle(); }
    void Show() override;
    /// Plays "Popup_Hide" and lets prison events run again.
    void Hide() override;
    void Refresh() override {}

    void CloseButtonIsActive(bool isActive);
    /// Takes the gift; later presses while it is being taken do nothing.
    void OnPressFreeReward();
    void OnPressClose();
    /// The receive clip has ended: hide, then the handler's grant.
    void OnReceiveReward();

    void OnButtonEvent(engine::Button& button) override;
    void on_start() override { Bind(); }
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

protected:
    void Store(PlayAdCall onPlayAd, std::function<void()> onReceiveReward);
    /// The gift's texts (Show's second step).
    virtual void WriteTexts() = 0;
    /// The free kind the ad call reports.
    [[nodiscard]] virtual EPlatformType FreeType() const = 0;
    /// The capacity gift also clicks on its buttons.
    [[nodiscard]] virtual bool ClicksButtons() const { return false; }
    [[nodiscard]] virtual Kavendro::Util::LogClassPrinter& Printer() const = 0;

    PlayAdCall _onPlayAd;
    std::function<void()> _onReceiveReward;

private:
    void Bind();
    void Animate(std::string_view clip, std::function<void()> onComplete);

    engine::RoutineHandle _coAnimate;
    bool _bound = false;
    bool _isReceiving = false;
};

}  // namespace Zuzeze::RV
