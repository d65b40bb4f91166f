/*
 * Shows earned guard charges and hands them over in stages. A press starts the receive animation,
 * its end lifts the event block and starts hiding the popup, and the reward callback runs last,
 * with _reward_id. The texts combine the reward with the charges BuffManager still holds.
 */
#include "game/boosts/PrisonEventGuardRewardPopup.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/OfferPopup.h"
#include "game/boosts/StatPopupText.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::RV {

Kavendro::Util::LogClassPrinter& PrisonEventGuardRewardPopup::Printer() const
{
    static Kavendro::Util::LogClassPrinter printer("PrisonEventGuardRewardPopup", "#B46821");
    return printer;
}

void PrisonEventGuardRewardPopup::Init(std::function<int()> /*onGetValue*/, std::function<void(int)> onReceiveReward)
{
    StoreReward(std::move(onReceiveReward));
    Bind();
}

void PrisonEventGuardRewardPopup::OnPressReward()
{
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button);
    if (engine::Animator* item = BuffItemAnimator.get()) {
        item->set_trigger(BUFF_ITEM_TRIGGER);
    }
    // Both nested callbacks run later and hold a handle instead of this, so each looks the popup
    // up again and stops if it is gone.
    const engine::Handle<PrisonEventGuardRewardPopup> self = this->self<PrisonEventGuardRewardPopup>();
    Animate(ANI_RECEIVE, [self] {
        PrisonEventGuardRewardPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::RvPopupRewardwd);
        Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
        popup->HideThen([self] {
            PrisonEventGuardRewardPopup* done = self.get();
            if (done != nullptr && done->_onReceiveReward) {
                // The local copy keeps the callable alive while it runs, even if it replaces or
                // clears the popup's own _onReceiveReward.
                const std::function<void(int)> reward = done->_onReceiveReward;
                reward(done->_reward_id);
            }
        });
    });
    CloseButtonIsActive(false);
}

void PrisonEventGuardRewardPopup::WriteTexts(int rewardAmount)
{
    // Charges are kept as the buff's duration, so 2 left and a reward of 3 give a total of 5 in
    // TMP_BuffItem.
    const float charges = Zuzeze::Buff::BuffManager::GetBuffCurrentDuration(Zuzeze::Buff::EBuffType::PrisonEventGuard);
    SetLabel(TMP_Number, TimesText(charges > 0.0f, rewardAmount));
    SetLabel(TMP_BuffItem, engine::compat::to_text(charges + static_cast<float>(rewardAmount)));
}

}  // namespace Zuzeze::RV
