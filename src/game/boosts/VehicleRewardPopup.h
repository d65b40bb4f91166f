/*
 * Declares the reward popup for the vehicle buff, which answers the base's questions through small
 * overrides and takes the reward callback with an int amount.
 */
#pragma once
// The ride earned elsewhere: its minutes and the fixed speed figure.

#include <functional>

#include "game/boosts/RewardPopupCore.h"

namespace Zuzeze::RV {

class VehicleRewardPopup final : public RewardPopupCore {
public:
    VehicleRewardPopup() { _reward_id = 0; }
    using RewardPopup_Base::Init;
    // The using line above keeps the base's other Init overloads callable; this override alone
    // would hide them.
    void Init(std::function<float()> onGetValue, std::function<void(int)> onReceiveReward) override;

protected:
    [[nodiscard]] Zuzeze::Buff::EBuffType BuffType() const override { return Zuzeze::Buff::EBuffType::Vehicle; }
    void WriteTexts(int rewardAmount) override;
    [[nodiscard]] bool SoundOnShow() const override { return false; }
    [[nodiscard]] bool SoundOnData() const override { return true; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<float()> _onGetVehicleSpeed;
};

}  // namespace Zuzeze::RV
