#pragma once
// The guard charges earned elsewhere: the count given and the count there
// will be. Its button grants only after the popup has closed.

#include <functional>

#include "game/boosts/RewardPopupCore.h"

namespace Zuzeze::RV {

class PrisonEventGuardRewardPopup final : public RewardPopupCore {
public:
    PrisonEventGuardRewardPopup() { _reward_id = 0; }
    using RewardPopup_Base::Init;
    /// The value function is not used.
    void Init(std::function<int()> onGetValue, std::function<void(int)> onReceiveReward) override;
    void OnPressReward() override;

protected:
    [[nodiscard]] Zuzeze::Buff::EBuffType BuffType() const override { return Zuzeze::Buff::EBuffType::PrisonEventGuard; }
    void WriteTexts(int rewardAmount) override;
    [[nodiscard]] bool SoundOnShow() const override { return true; }
    [[nodiscard]] bool SoundOnData() const override { return false; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

}  // namespace Zuzeze::RV
