#pragma once
// The VIP spot's offer: take the VIP in for a video, send the VIP away
// (BTN_Sorry), or close and think it over (the spot keeps counting down).
// It reports itself visible from Show until one of its buttons has been
// acted on, so the spot does not leave under an open offer. The pictures
// follow the current stage (one of each per stage in the template).

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/MoneyPopup_Base.h"
#include "game/boosts/OfferPopup.h"

namespace Zuzeze::RV {

class VipPrisonerPopup : public MoneyPopup_Base, public IPopup {
public:
    static constexpr std::string_view ANI_DEFAULT = "Popup_Default";
    static constexpr std::string_view ANI_SHOW = "Popup_Show";
    static constexpr std::string_view ANI_HIDE = "Popup_Hide";
    static constexpr std::string_view ANI_RECEIVE = "Popup_Receive";

    struct MoneysGroup {
        std::shared_ptr<engine::Sprite> money_1;
        std::shared_ptr<engine::Sprite> money_2;
    };

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::ClipPlayer> _animation;
    engine::Handle<engine::Button> BTN_Sorry;
    engine::Handle<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;
    engine::Handle<engine::Image> _iconMoneyBox;
    std::vector<std::shared_ptr<engine::Sprite>> _iconMoneyBoxSprites;
    std::vector<engine::Handle<engine::Image>> _iconMoneys;
    std::vector<MoneysGroup> _iconMoneysSprites;
    engine::Handle<engine::Image> _textMoneyIcon;
    std::vector<std::shared_ptr<engine::Sprite>> _textMoneyIconSprites;

    void Init(std::function<int()> onGetMoneyAmount, PlayAdCall onPlayAd, std::function<void()> onReceiveReward,
              std::function<void()> onReturnVip, std::function<void()> onHide);

    [[nodiscard]] bool IsVisible() const override { return _isVisible; }
    [[nodiscard]] bool IsBlockInput() const override { return _isBlockInput; }
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const override { return game_object_handle(); }
    void Show() override;
    void Hide() override;
    /// The current stage's pictures.
    void Refresh() override;
    void CloseButtonIsActive(bool isActive);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void SetIconMoneyBox(const std::shared_ptr<engine::Sprite>& sprite);
    void SetMoneysSprite(const MoneysGroup& group);
    void SetTextMoneyIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void ReturnVip() {}

    void OnPressReward();
    void OnPressClose();
    void OnPressSorry();

    void OnButtonEvent(engine::Button& button) override;
    void on_start() override { Bind(); }
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

private:
    void Bind();
    void Animate(std::string_view clip, std::function<void()> onComplete);
    /// After the hide clip of a close or a sorry: the actions, then off.
    void Leave(bool sendVipAway);

    std::function<int()> _onGetMoneyAmount;
    PlayAdCall _onPlayAd;
    std::function<void()> _onReceiveReward;
    std::function<void()> _onReturnVip;
    std::function<void()> _onHide;
    engine::RoutineHandle _coAnimate;
    bool _isVisible = false;
    bool _isBlockInput = false;
    bool _bound = false;
};

}  // namespace Zuzeze::RV
