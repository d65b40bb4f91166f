#pragma once
// A reward popup as the stage-progress rewards reach it: it presents a
// boost already earned, and its button grants it through the caller.

namespace Zuzeze::RV {

class IPopup_Reward {
public:
    virtual ~IPopup_Reward() = default;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    /// With the reward button; the close button hidden.
    virtual void Show(int rewardAmount, int rewardId) = 0;
    /// Information only: the close button, no reward button.
    virtual void ShowInfo(int rewardAmount, int rewardId) = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0;
};

}  // namespace Zuzeze::RV
