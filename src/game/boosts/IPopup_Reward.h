#pragma once
// A boost reward popup: it shows a boost the player has already earned
// elsewhere (a stage-progress reward) and hands it over through the
// receive action its owner gave at Init.

namespace Zuzeze::RV {

class IPopup_Reward {
public:
    virtual ~IPopup_Reward() = default;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    /// Opens the popup with its reward button; `amount` is in the reward's own unit.
    virtual void Show(int amount, int rewardId) = 0;
    /// Opens the popup without a way to take the reward.
    virtual void ShowInfo(int amount, int rewardId) = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0;
};

}  // namespace Zuzeze::RV
