/*
 * Runs the offer popup: it shows the pictures of the current stage and turns three buttons into
 * calls of the functions handed over by Init. Show activates the object, fills it, plays the show
 * clip and blocks prison events; leaving lifts that block, plays the hide clip and then switches
 * the object off. A rewarded video goes through the receive clip first, while close and sorry meet
 * in Leave. Steps that follow a clip or a video run as callbacks that hold the popup by handle, so
 * they do nothing once it is gone.
 */
#include "game/boosts/VipPrisonerPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/ui/UiRect.h"
#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TransformExtensions.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/AnimationExtensions.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::Sound::ESFX;
using Zuzeze::Sound::SoundManager;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("MoneyPopup", "#123001");
    return printer;
}

void BlockEvents(bool block) { Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(block); }

// Stages count from 1 and the lists from 0, so stage 3 reads entry 2. Stage 0, or stage 4 with
// three entries, gives nullptr, and Refresh then leaves the picture as it is. The result points
// into the list and must not outlive a change to it.
template <class T>
const T* OfStage(const std::vector<T>& list)
{
    const int index = Zuzeze::Data::UserData::Stage() - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (engine::Image* i = image.get()) {
        i->sprite = sprite;
    }
}

}  // namespace

void VipPrisonerPopup::Init(std::function<int()> onGetMoneyAmount, PlayAdCall onPlayAd,
                            std::function<void()> onReceiveReward, std::function<void()> onReturnVip,
                            std::function<void()> onHide)
{
    _onGetMoneyAmount = std::move(onGetMoneyAmount);
    _onPlayAd = std::move(onPlayAd);
    _onReceiveReward = std::move(onReceiveReward);
    _onReturnVip = std::move(onReturnVip);
    _onHide = std::move(onHide);
    Bind();
}

// Init and on_start both call this, in whichever order they come; _bound lets the first call
// through, so the buttons are not bound twice.
void VipPrisonerPopup::Bind()
{
    if (_bound) {
        return;
    }
    _bound = true;
    BindButton(BTN_Close);
    BindButton(BTN_Reward);
    BindButton(BTN_Sorry);
}

void VipPrisonerPopup::OnButtonEvent(engine::Button& button)
{
    if (BTN_Close.get() == &button) {
        OnPressClose();
    } else if (BTN_Reward.get() == &button) {
        OnPressReward();
    } else if (BTN_Sorry.get() == &button) {
        OnPressSorry();
    }
}

void VipPrisonerPopup::on_destroy()
{
    for (engine::Button* button : {BTN_Close.get(), BTN_Reward.get(), BTN_Sorry.get()}) {
        if (button != nullptr) {
            button->on_click.remove_all();
        }
    }
}

// The sprite lists are left out because they hold shared pointers, not handles.
void VipPrisonerPopup::visit_refs(engine::RefVisitor& v)
{
    MoneyPopup_Base::visit_refs(v);
    v(_animation);
    v(BTN_Sorry);
    v(_icon);
    v(_iconMoneyBox);
    for (auto& image : _iconMoneys) {
        v(image);
    }
    v(_textMoneyIcon);
}

// All clips go through the one _coAnimate handle. The name is copied into a string, so the routine
// does not depend on the view passed in. Show gives an empty onComplete, as nothing follows its
// clip.
void VipPrisonerPopup::Animate(std::string_view clip, std::function<void()> onComplete)
{
    Kavendro::Util::BehaviourExtensions::SwapCoroutine(
        *this, _coAnimate, AnimationExtensions::Co_Play(_animation, std::string(clip), std::move(onComplete)));
}

void VipPrisonerPopup::Show()
{
    game_object().set_active(true);
    if (engine::UiRect* rect = game_object().get<engine::UiRect>()) {
        Kavendro::Util::TransformExtensions::SetFullStretch(*rect);
    }
    Refresh();
    CloseButtonIsActive(true);
    Animate(ANI_SHOW, {});
    SoundManager::Play_SFX(ESFX::RvPopupShow, 1.0f, 1.0f);
    Zuzeze::Analytics::AnalyticsHelper::SendRewardVideoFunnel(
        "vip_prisoner", static_cast<int>(Zuzeze::RVPlatform::EFunnelAction::ClickToRV),
        Zuzeze::Data::UserData::Stage(), Zuzeze::RVPlatform::Helper::GetStageLevel());
    BlockEvents(true);
}

// Closes from outside without calling the reward, the VIP's return or onHide. _isVisible drops at
// once, while the object goes off only after the clip. An inactive popup plays no clip, yet the
// event block is lifted all the same.
void VipPrisonerPopup::Hide()
{
    _isVisible = false;
    Printer().Log("Hide", "Hide");
    if (game_object().active_in_hierarchy()) {
        const engine::Handle<VipPrisonerPopup> self = this->self<VipPrisonerPopup>();
        Animate(ANI_HIDE, [self] {
            if (VipPrisonerPopup* popup = self.get()) {
                popup->game_object().set_active(false);
            }
        });
    }
    BlockEvents(false);
}

void VipPrisonerPopup::Refresh()
{
    if (const auto* sprite = OfStage(_iconSprites)) {
        SetIcon(*sprite);
    }
    if (const auto* sprite = OfStage(_iconMoneyBoxSprites)) {
        SetIconMoneyBox(*sprite);
    }
    if (const MoneysGroup* group = OfStage(_iconMoneysSprites)) {
        SetMoneysSprite(*group);
    }
    if (const auto* sprite = OfStage(_textMoneyIconSprites)) {
        SetTextMoneyIcon(*sprite);
    }
}

void VipPrisonerPopup::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) { SetSprite(_icon, sprite); }
void VipPrisonerPopup::SetIconMoneyBox(const std::shared_ptr<engine::Sprite>& sprite)
{
    SetSprite(_iconMoneyBox, sprite);
}

void VipPrisonerPopup::SetMoneysSprite(const MoneysGroup& group)
{
    for (const auto& image : _iconMoneys) {
        SetSprite(image, group.money_1);
    }
}

void VipPrisonerPopup::SetTextMoneyIcon(const std::shared_ptr<engine::Sprite>& sprite)
{
    SetSprite(_textMoneyIcon, sprite);
}

// Sets the button, _isVisible and _isBlockInput together. Show passes true; Leave and a rewarded
// video pass false, which is what ends the visible state on those paths.
void VipPrisonerPopup::CloseButtonIsActive(bool isActive)
{
    engine::Button* close = BTN_Close.get();
    if (close == nullptr) {
        return;
    }
    _isVisible = isActive;
    close->game_object().set_active(isActive);
    _isBlockInput = isActive;
}

// The chain is video, receive clip, hide clip, reward, onHide, object off. A video without a
// result ends it before anything on the popup has changed. The event block is lifted between the
// two clips.
void VipPrisonerPopup::OnPressReward()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    if (!_onPlayAd) {
        Printer().Warning("OnPressReward", "no ad call was given");
        return;
    }
    const engine::Handle<VipPrisonerPopup> self = this->self<VipPrisonerPopup>();
    _onPlayAd(EPlatformType::VipPrisoner, [self](bool result) {
        VipPrisonerPopup* popup = self.get();
        if (popup == nullptr || !result) {
            // No video: the offer stays open with its buttons.
            return;
        }
        SoundManager::Play_SFX(ESFX::RvPopupRewardwd);
        popup->Animate(ANI_RECEIVE, [self] {
            VipPrisonerPopup* received = self.get();
            if (received == nullptr) {
                return;
            }
            BlockEvents(false);
            received->Animate(ANI_HIDE, [self] {
                VipPrisonerPopup* done = self.get();
                if (done == nullptr) {
                    return;
                }
                // Copies: the reward may reach back into what the popup holds.
                const std::function<void()> reward = done->_onReceiveReward;
                const std::function<void()> close = done->_onHide;
                if (reward) {
                    reward();
                }
                if (close) {
                    close();
                }
                // The handle is read again because either callback may have destroyed the popup,
                // which would leave done dangling.
                if (VipPrisonerPopup* after = self.get()) {
                    after->game_object().set_active(false);
                }
            });
        });
        popup->CloseButtonIsActive(false);
    });
}

// The callbacks are copied to locals and the popup is reached again by handle, because either call
// may change or destroy it. sendVipAway is true only for sorry; onHide runs in both cases.
void VipPrisonerPopup::Leave(bool sendVipAway)
{
    const engine::Handle<VipPrisonerPopup> self = this->self<VipPrisonerPopup>();
    CloseButtonIsActive(false);
    const std::function<void()> back = _onReturnVip;
    const std::function<void()> close = _onHide;
    if (sendVipAway && back) {
        back();
    }
    if (close) {
        close();
    }
    if (VipPrisonerPopup* popup = self.get()) {
        popup->game_object().set_active(false);
    }
}

void VipPrisonerPopup::OnPressClose()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    const engine::Handle<VipPrisonerPopup> self = this->self<VipPrisonerPopup>();
    Animate(ANI_HIDE, [self] {
        if (VipPrisonerPopup* popup = self.get()) {
            popup->Leave(false);
        }
    });
    BlockEvents(false);
}

void VipPrisonerPopup::OnPressSorry()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    const engine::Handle<VipPrisonerPopup> self = this->self<VipPrisonerPopup>();
    Animate(ANI_HIDE, [self] {
        if (VipPrisonerPopup* popup = self.get()) {
            popup->Leave(true);
        }
    });
    BlockEvents(false);
}

}  // namespace Zuzeze::RV
