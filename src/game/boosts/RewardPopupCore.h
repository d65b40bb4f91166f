#pragma once
// What the reward popups do the same way: Show (reward button, no close
// button) and ShowInfo (close button only) fill and open the popup; the
// reward button grants through the caller, shows the boost's time left and
// plays "Popup_Receive", its sound and "Popup_Hide"; the close button only
// hides. Prison events are held back while the popup is open and every way
// out lets them start again. The popup object is active from its opening
// until its hide clip has ended.

#include <functional>
#include <string>
#include <string_view>

#include "engine/world/ClipPlayer.h"
#include "game/boosts/EBuffType.h"
#include "game/boosts/IPopup_Reward.h"
#include "game/boosts/RewardPopup_Base.h"

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Zuzeze::RV {

class RewardPopupCore : public RewardPopup_Base, public IPopup_Reward {
public:
    static constexpr std::string_view ANI_SHOW = "Popup_Show";
    static constexpr std::string_view ANI_HIDE = "Popup_Hide";
    static constexpr std::string_view ANI_RECEIVE = "Popup_Receive";
    static constexpr const char* BUFF_ITEM_TRIGGER = "Show";

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::ClipPlayer> _animation;

    [[nodiscard]] bool IsVisible() const override { return false; }
    void Show(int rewardAmount, int rewardId) override;
    void ShowInfo(int rewardAmount, int rewardId) override;
    void Hide() override;
    void Refresh() override {}
    void CloseButtonIsActive(bool isActive);
    [[nodiscard]] int RewardId() const { return _reward_id; }

    virtual void OnPressReward();
    void OnPressClose();

    void OnButtonEvent(engine::Button& button) override;
    void on_start() override { Bind(); }
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

protected:
    /// The boost the popup presents.
    [[nodiscard]] virtual Zuzeze::Buff::EBuffType BuffType() const = 0;
    /// TMP_Number and the effect.
    virtual void WriteTexts(int rewardAmount) = 0;
    /// The kinds that play the popup sound in Show, before filling it.
    [[nodiscard]] virtual bool SoundOnShow() const { return false; }
    /// The kinds that play it while filling.
    [[nodiscard]] virtual bool SoundOnData() const { return false; }
    virtual void SendFunnel() {}
    [[nodiscard]] virtual Kavendro::Util::LogClassPrinter& Printer() const = 0;

    void Bind();
    void SetData(int rewardAmount, int rewardId);
    void Animate(std::string_view clip, std::function<void()> onComplete);
    /// "Popup_Hide", then the object off, then `after`.
    void HideThen(std::function<void()> after);
    void StoreReward(std::function<void(int)> onReceiveReward) { _onReceiveReward = std::move(onReceiveReward); }

    std::function<void(int)> _onReceiveReward;
    int _reward_id = 0;

private:
    engine::RoutineHandle _coAnimate;
    bool _bound = false;
};

}  // namespace Zuzeze::RV
