/*
 * Fits the shared reward popup to the worker speed buff by overriding its hooks for buff type,
 * texts, sounds and log printer.
 */
#pragma once
// The worker speed earned elsewhere: its minutes and the fixed speed figure.

#include <functional>

#include "game/boosts/RewardPopupCore.h"

namespace Zuzeze::RV {

class WorkerSpeedRewardPopup final : public RewardPopupCore {
public:
    // The id is a base member, so it is set in the body, not in an initializer list.
    WorkerSpeedRewardPopup() { _reward_id = 0; }
    using RewardPopup_Base::Init;
    // Overriding one Init hides the base's others by name; the using declaration keeps them
    // callable.
    void Init(std::function<int()> onGetValue, std::function<void(int)> onReceiveReward) override;

protected:
    [[nodiscard]] Zuzeze::Buff::EBuffType BuffType() const override { return Zuzeze::Buff::EBuffType::WorkerSpeedUp; }
    void WriteTexts(int rewardAmount) override;
    [[nodiscard]] bool SoundOnShow() const override { return true; }
    [[nodiscard]] bool SoundOnData() const override { return false; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetVehicleSpeed;
};

}  // namespace Zuzeze::RV
