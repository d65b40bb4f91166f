/*
 * Funnels both ways of opening the popup into SetData and turns button presses into clip sequences
 * that share one animation slot. SetData stores the reward id that OnPressReward later hands to
 * the stored callback, so an opening has to come before a press. Derived kinds supply the texts,
 * sounds, funnel and boost type through virtual hooks. Work chained after a clip holds a handle
 * instead of a bare pointer, because the popup can be destroyed while the clip plays.
 */
#include "game/boosts/RewardPopupCore.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "framework/util/BehaviourExtensions.h"
#include "game/boosts/AnimationExtensions.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::Sound::ESFX;
using Zuzeze::Sound::SoundManager;

void BlockEvents(bool block) { Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(block); }

void SetActive(const engine::Handle<engine::Button>& button, bool active)
{
    if (engine::Button* b = button.get()) {
        b->game_object().set_active(active);
    }
}

}  // namespace

void RewardPopupCore::Bind()
{
    // Show, ShowInfo and on_start all call Bind, in whichever order they come; the flag keeps the
    // buttons from being bound twice.
    if (_bound) {
        return;
    }
    _bound = true;
    BindButton(BTN_Close);
    BindButton(BTN_Reward);
}

void RewardPopupCore::OnButtonEvent(engine::Button& button)
{
    if (BTN_Close.get() == &button) {
        OnPressClose();
    } else if (BTN_Reward.get() == &button) {
        OnPressReward();
    }
}

void RewardPopupCore::on_destroy()
{
    RewardPopup_Base::on_destroy();
    if (engine::Button* close = BTN_Close.get()) {
        close->on_click.remove_all();
    }
    if (engine::Button* reward = BTN_Reward.get()) {
        reward->on_click.remove_all();
    }
}

void RewardPopupCore::visit_refs(engine::RefVisitor& v)
{
    RewardPopup_Base::visit_refs(v);
    v(_animation);
}

void RewardPopupCore::CloseButtonIsActive(bool isActive) { SetActive(BTN_Close, isActive); }

void RewardPopupCore::Show(int rewardAmount, int rewardId)
{
    Bind();
    game_object().set_active(true);
    CloseButtonIsActive(false);
    SetActive(BTN_Reward, true);
    if (SoundOnShow()) {
        SoundManager::Play_SFX(ESFX::RvPopupShow);
    }
    SetData(rewardAmount, rewardId);
}

void RewardPopupCore::ShowInfo(int rewardAmount, int rewardId)
{
    Bind();
    game_object().set_active(true);
    CloseButtonIsActive(true);
    SetActive(BTN_Reward, false);
    SetData(rewardAmount, rewardId);
}

void RewardPopupCore::SetData(int rewardAmount, int rewardId)
{
    _reward_id = rewardId;
    WriteTexts(rewardAmount);
    Animate(ANI_SHOW, {});
    if (SoundOnData()) {
        SoundManager::Play_SFX(ESFX::RvPopupShow);
    }
    SendFunnel();
    BlockEvents(true);
}

void RewardPopupCore::Animate(std::string_view clip, std::function<void()> onComplete)
{
    Kavendro::Util::BehaviourExtensions::SwapCoroutine(
        *this, _coAnimate, AnimationExtensions::Co_Play(_animation, std::string(clip), std::move(onComplete)));
}

void RewardPopupCore::HideThen(std::function<void()> after)
{
    const engine::Handle<RewardPopupCore> self = this->self<RewardPopupCore>();
    // The lambda owns `after`, which runs once the object is inactive; if the popup no longer
    // exists, neither step happens.
    Animate(ANI_HIDE, [self, after = std::move(after)] {
        RewardPopupCore* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        popup->game_object().set_active(false);
        if (after) {
            after();
        }
    });
}

void RewardPopupCore::Hide()
{
    Printer().Log("Hide", "Hide");
    // A popup that is not active in the hierarchy skips the hide clip, but events are unblocked
    // either way.
    if (game_object().active_in_hierarchy()) {
        HideThen({});
    }
    BlockEvents(false);
}

void RewardPopupCore::OnPressReward()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    if (_onReceiveReward) {
        // Called through a local copy, so that a StoreReward made during the call cannot destroy
        // the function that is still running.
        const std::function<void(int)> reward = _onReceiveReward;
        reward(_reward_id);
    }
    if (engine::Animator* item = BuffItemAnimator.get()) {
        item->set_trigger(BUFF_ITEM_TRIGGER);
    }
    // Read after the reward callback, so the count starts from a duration that already includes
    // whatever the callback granted synchronously.
    Counting(Zuzeze::Buff::BuffManager::GetBuffCurrentDuration(BuffType()));
    const engine::Handle<RewardPopupCore> self = this->self<RewardPopupCore>();
    // Events stay blocked until the receive clip ends, whereas OnPressClose unblocks them as soon
    // as its hide clip has been started.
    Animate(ANI_RECEIVE, [self] {
        RewardPopupCore* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        SoundManager::Play_SFX(ESFX::RvPopupRewardwd);
        BlockEvents(false);
        popup->HideThen({});
    });
    CloseButtonIsActive(false);
}

void RewardPopupCore::OnPressClose()
{
    SoundManager::Play_SFX(ESFX::Click_Button);
    HideThen({});
    BlockEvents(false);
}

}  // namespace Zuzeze::RV
