/*
 * Runs an offer popup from opening to closing, as template code shared by the popup kinds
 * instantiated at the end. Store keeps the callbacks, Show opens the popup, and clicks arrive
 * through OnButtonEvent. The reward path goes from the ad call to OnRewarded, which chains the
 * receive clip, the hide clip, the reward and Close; the close button goes straight to the hide
 * clip and Close. Clips share one routine slot, and their completions reach the popup through a
 * handle, since it may be gone by then.
 */
#include "game/boosts/OfferPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/compat/Format.h"
#include "engine/ui/UiRect.h"
#include "framework/util/BehaviourExtensions.h"
#include "framework/util/TransformExtensions.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/AnimationExtensions.h"
#include "game/boosts/MoneyPopup_Base.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/VehiclePopup_Base.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::Sound::ESFX;
using Zuzeze::Sound::SoundManager;

void BlockEvents(bool block) { Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(block); }

}  // namespace

// Whole minutes by integer division: 150 seconds while running gives "+2", and 59 seconds gives 0.
std::string MinutesText(bool running, int seconds)
{
    return engine::compat::format("{0}{1}<size=30> MIN</size>", running ? "+" : "", seconds / 60);
}

std::string TimesText(bool hasCharges, int count)
{
    return engine::compat::format("<size=30>{0}{1} </size>TIMES", hasCharges ? "+" : "", count);
}

// Can be called again with new callbacks; they replace the old ones while the buttons stay bound
// once.
template <class Base>
void OfferPopup<Base>::Store(PlayAdCall onPlayAd, std::function<void()> onReceiveReward, std::function<void()> onHide)
{
    _onPlayAd = std::move(onPlayAd);
    _onReceiveReward = std::move(onReceiveReward);
    _onHide = std::move(onHide);
    Bind();
}

// Reached from both Store and on_start, in either order; the flag lets only the first call bind.
template <class Base>
void OfferPopup<Base>::Bind()
{
    if (_bound) {
        return;
    }
    _bound = true;
    // The buttons belong to the dependent base, so the compiler finds them only through this->.
    this->BindButton(this->BTN_Close);
    this->BindButton(this->BTN_Reward);
}

template <class Base>
void OfferPopup<Base>::OnButtonEvent(engine::Button& button)
{
    // Buttons are told apart by address; an unset handle gives null and so matches no click.
    if (this->BTN_Close.get() == &button) {
        OnPressClose();
    } else if (this->BTN_Reward.get() == &button) {
        OnPressReward();
    }
}

// Clears every click listener on the two buttons, not just those bound here. Either button may
// already be gone, hence the null checks.
template <class Base>
void OfferPopup<Base>::on_destroy()
{
    if (engine::Button* close = this->BTN_Close.get()) {
        close->on_click.remove_all();
    }
    if (engine::Button* reward = this->BTN_Reward.get()) {
        reward->on_click.remove_all();
    }
}

template <class Base>
void OfferPopup<Base>::visit_refs(engine::RefVisitor& v)
{
    Base::visit_refs(v);
    v(_animation);
}

template <class Base>
void OfferPopup<Base>::Animate(std::string_view clip, std::function<void()> onComplete)
{
    Kavendro::Util::BehaviourExtensions::SwapCoroutine(
        *this, _coAnimate, AnimationExtensions::Co_Play(_animation, std::string(clip), std::move(onComplete)));
}

template <class Base>
void OfferPopup<Base>::Show()
{
    this->game_object().set_active(true);
    if (engine::UiRect* rect = this->game_object().template get<engine::UiRect>()) {
        Kavendro::Util::TransformExtensions::SetFullStretch(*rect);
    }
    WriteTexts();
    // Brings back the close button that OnRewarded took away during an earlier showing.
    CloseButtonIsActive(true);
    Animate(ANI_SHOW, {});
    SoundManager::Play_SFX(ESFX::RvPopupShow, 1.0f, 1.0f);
    Zuzeze::Analytics::AnalyticsHelper::SendRewardVideoFunnel(
        FunnelPlacement(), static_cast<int>(Zuzeze::RVPlatform::EFunnelAction::ClickToRV), Zuzeze::Data::UserData::Stage(),
        Zuzeze::RVPlatform::Helper::GetStageLevel());
    BlockEvents(true);
}

// Closes without calling _onHide, unlike the close button. An inactive popup skips the clip, but
// prison events are released either way.
template <class Base>
void OfferPopup<Base>::Hide()
{
    Printer().Log("Hide", "Hide");
    if (this->game_object().active_in_hierarchy()) {
        const engine::Handle<OfferPopup> self = this->template self<OfferPopup>();
        Animate(ANI_HIDE, [self] {
            if (OfferPopup* popup = self.get()) {
                popup->game_object().set_active(false);
            }
        });
    }
    BlockEvents(false);
}

template <class Base>
void OfferPopup<Base>::CloseButtonIsActive(bool isActive)
{
    engine::Button* close = this->BTN_Close.get();
    if (close == nullptr) {
        return;
    }
    close->game_object().set_active(isActive);
    _isBlockInput = isActive;
}

template <class Base>
void OfferPopup<Base>::OnPressReward()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    if (!_onPlayAd) {
        Printer().Warning("OnPressReward", "no ad call was given");
        return;
    }
    // The video can end after the popup is destroyed, so the completion holds a handle instead of
    // this.
    const engine::Handle<OfferPopup> self = this->template self<OfferPopup>();
    _onPlayAd(AdType(), [self](bool result) {
        OfferPopup* popup = self.get();
        if (popup == nullptr || !result) {
            // No video: the popup stays open with its buttons.
            return;
        }
        popup->OnRewarded();
    });
}

template <class Base>
void OfferPopup<Base>::OnRewarded()
{
    SoundManager::Play_SFX(ESFX::RvPopupRewardwd);
    const engine::Handle<OfferPopup> self = this->template self<OfferPopup>();
    Animate(ANI_RECEIVE, [self] {
        OfferPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        // Prison events resume once the receive clip ends, before the hide clip and the reward.
        BlockEvents(false);
        popup->Animate(ANI_HIDE, [self] {
            OfferPopup* done = self.get();
            if (done == nullptr) {
                return;
            }
            // Copies: the reward may reopen or rebuild what the popup holds.
            const std::function<void()> reward = done->_onReceiveReward;
            if (reward) {
                reward();
            }
            done->Close();
        });
    });
    // With the close button gone, OnPressClose can't start its own hide clip in the shared slot
    // and replace the receive clip, whose completion leads to the reward.
    CloseButtonIsActive(false);
}

// Leaves without a reward. Prison events resume at once, while _onHide waits for the end of the
// clip.
template <class Base>
void OfferPopup<Base>::OnPressClose()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    const engine::Handle<OfferPopup> self = this->template self<OfferPopup>();
    Animate(ANI_HIDE, [self] {
        if (OfferPopup* popup = self.get()) {
            popup->Close();
        }
    });
    BlockEvents(false);
}

template <class Base>
void OfferPopup<Base>::Close()
{
    const engine::Handle<OfferPopup> self = this->template self<OfferPopup>();
    // Runs a copy, because the callback may store new callbacks or destroy the popup; the handle
    // is then resolved again before the object is touched.
    const std::function<void()> close = _onHide;
    if (close) {
        close();
    }
    if (OfferPopup* popup = self.get()) {
        popup->game_object().set_active(false);
    }
}

// The member definitions live in this source file, so a popup with another base needs its own
// instantiation line here, or it won't link.
template class OfferPopup<MoneyPopup_Base>;
template class OfferPopup<VehiclePopup_Base>;

}  // namespace Zuzeze::RV
