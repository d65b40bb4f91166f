/*
 * Declares the capacity version of the reward popup; RewardPopupCore supplies the flow and this
 * class the kind, texts, sound choices and funnel event.
 */
#pragma once
// The warden capacity earned elsewhere: its minutes and the capacity added.

#include <functional>

#include "game/boosts/RewardPopupCore.h"

namespace Zuzeze::RV {

class PlayerCapacityRewardPopup final : public RewardPopupCore {
public:
    // Assigned in the body because the field belongs to a base class.
    PlayerCapacityRewardPopup() { _reward_id = -1; }
    using RewardPopup_Base::Init;
    // The using-declaration keeps the other inherited Init overloads visible, which this override
    // would otherwise hide.
    void Init(std::function<int()> onGetValue, std::function<void(int)> onReceiveReward) override;

protected:
    [[nodiscard]] Zuzeze::Buff::EBuffType BuffType() const override { return Zuzeze::Buff::EBuffType::PlayerCapacityUp; }
    void WriteTexts(int rewardAmount) override;
    [[nodiscard]] bool SoundOnShow() const override { return false; }
    [[nodiscard]] bool SoundOnData() const override { return true; }
    void SendFunnel() override;
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetVehicleSpeed;
};

}  // namespace Zuzeze::RV
