/*
 * Runs a gift popup from opening to grant as a chain of clips, where the end of one clip starts
 * the next step. A press on the reward button plays the receive clip, whose end calls
 * OnReceiveReward; that plays the hide clip, and only its end runs the stored grant and switches
 * the object off. `_isReceiving` holds from the press until the next Show. Store supplies both
 * callbacks, so it has to run before a press can pay out.
 */
#include "game/boosts/FreeGiftPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/ui/UiRect.h"
#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TransformExtensions.h"
#include "game/boosts/AnimationExtensions.h"
#include "game/boosts/FreeGiftPopup_Bases.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::Sound::ESFX;
using Zuzeze::Sound::SoundManager;

// Show passes true, while Hide, OnReceiveReward and OnPressClose pass false; a new way of closing
// the popup has to pass false too.
void BlockEvents(bool block) { Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(block); }

}  // namespace

template <class Base>
void FreeGiftPopup<Base>::Store(PlayAdCall onPlayAd, std::function<void()> onReceiveReward)
{
    _onPlayAd = std::move(onPlayAd);
    _onReceiveReward = std::move(onReceiveReward);
    Bind();
}

template <class Base>
void FreeGiftPopup<Base>::Bind()
{
    // Both Store and on_start come here, in either order; the flag keeps the reward button from
    // being bound twice.
    if (_bound) {
        return;
    }
    _bound = true;
    // A gift is only taken: its close button is neither shown nor bound.
    CloseButtonIsActive(false);
    this->BindButton(this->BTN_Reward);
}

template <class Base>
void FreeGiftPopup<Base>::OnButtonEvent(engine::Button& button)
{
    if (this->BTN_Reward.get() == &button) {
        OnPressFreeReward();
    }
}

template <class Base>
void FreeGiftPopup<Base>::on_destroy()
{
    if (engine::Button* close = this->BTN_Close.get()) {
        close->on_click.remove_all();
    }
    if (engine::Button* reward = this->BTN_Reward.get()) {
        reward->on_click.remove_all();
    }
}

template <class Base>
void FreeGiftPopup<Base>::visit_refs(engine::RefVisitor& v)
{
    Base::visit_refs(v);
    v(_animation);
}

template <class Base>
void FreeGiftPopup<Base>::Animate(std::string_view clip, std::function<void()> onComplete)
{
    Kavendro::Util::BehaviourExtensions::SwapCoroutine(
        *this, _coAnimate, AnimationExtensions::Co_Play(_animation, std::string(clip), std::move(onComplete)));
}

template <class Base>
void FreeGiftPopup<Base>::Show()
{
    this->game_object().set_active(true);
    if (engine::UiRect* rect = this->game_object().template get<engine::UiRect>()) {
        Kavendro::Util::TransformExtensions::SetFullStretch(*rect);
    }
    // Cleared at each opening; otherwise a popup shown again after a taken gift would ignore its
    // reward button.
    _isReceiving = false;
    WriteTexts();
    Animate(ANI_SHOW, {});
    SoundManager::Play_SFX(ESFX::RvPopupShow, 1.0f, 1.0f);
    BlockEvents(true);
}

template <class Base>
void FreeGiftPopup<Base>::Hide()
{
    Printer().Log("Hide", "Hide");
    if (this->game_object().active_in_hierarchy()) {
        // The lambda holds a handle instead of `this`, because the popup may be destroyed before
        // the clip ends.
        const engine::Handle<FreeGiftPopup> self = this->template self<FreeGiftPopup>();
        Animate(ANI_HIDE, [self] {
            if (FreeGiftPopup* popup = self.get()) {
                popup->game_object().set_active(false);
            }
        });
    }
    // Outside the `if`, so the hold on events is lifted even when the popup is already inactive
    // and no clip is played.
    BlockEvents(false);
}

template <class Base>
void FreeGiftPopup<Base>::CloseButtonIsActive(bool isActive)
{
    if (engine::Button* close = this->BTN_Close.get()) {
        close->game_object().set_active(isActive);
    }
}

template <class Base>
void FreeGiftPopup<Base>::OnPressFreeReward()
{
    if (_isReceiving) {
        return;
    }
    _isReceiving = true;
    SoundManager::Play_SFX(ESFX::RvPopupRewardwd);
    if (ClicksButtons()) {
        SoundManager::Play_SFX(ESFX::Click_Button);
    }
    const engine::Handle<FreeGiftPopup> self = this->template self<FreeGiftPopup>();
    Animate(ANI_RECEIVE, [self] {
        if (FreeGiftPopup* popup = self.get()) {
            popup->OnReceiveReward();
        }
    });
    // Reports the free reward only; the grant does not wait on it.
    if (_onPlayAd) {
        _onPlayAd(FreeType(), {});
    }
}

template <class Base>
void FreeGiftPopup<Base>::OnReceiveReward()
{
    if (ClicksButtons()) {
        SoundManager::Play_SFX(ESFX::Click_Button);
    }
    Printer().Log("OnReceiveReward", "Popup Hide");
    const engine::Handle<FreeGiftPopup> self = this->template self<FreeGiftPopup>();
    Animate(ANI_HIDE, [self] {
        FreeGiftPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        // A copy: the grant may reach back into the popup's owner.
        const std::function<void()> reward = popup->_onReceiveReward;
        if (reward) {
            reward();
        }
        // Looked up again, as the grant may have destroyed the popup.
        if (FreeGiftPopup* done = self.get()) {
            done->game_object().set_active(false);
        }
    });
    // Does not wait for the hide clip, whereas the grant runs only at that clip's end.
    BlockEvents(false);
}

template <class Base>
void FreeGiftPopup<Base>::OnPressClose()
{
    if (ClicksButtons()) {
        SoundManager::Play_SFX(ESFX::Click_Button);
    }
    Printer().Log("OnPressClose", "Popup Hide");
    const engine::Handle<FreeGiftPopup> self = this->template self<FreeGiftPopup>();
    Animate(ANI_HIDE, [self] {
        if (FreeGiftPopup* popup = self.get()) {
            popup->game_object().set_active(false);
        }
    });
    BlockEvents(false);
}

// The member bodies are in this source file, so each widget base needs its own instantiation or
// the popups built on it fail to link. Three lines serve four popups, as the vehicle and the
// cleaner share VehiclePopup_Base.
template class FreeGiftPopup<VehiclePopup_Base>;
template class FreeGiftPopup<FreePlayerCapacityPopup_Base>;
template class FreeGiftPopup<FreeWorkerSpeedPopup_Base>;

}  // namespace Zuzeze::RV
