#pragma once
// The purchase place paid in coins. While the warden stands still on it, a
// step of the price leaves the stage money every 0.025 s with a coin flying
// to the place: one twenty-fifth of a price over 25, else the place's last
// step (1 at first). Below one step of money it pays single coins, at none it
// pays nothing. At the price the overpayment goes back, the unlock sound
// plays and Purchase is raised once. Leaving stops the payment; the amount
// paid stays. When the money runs out with a money boost spot showing, the
// boost's popup opens 0.4 s after the warden starts walking.

#include "engine/Routine.h"
#include "game/world/purchase/PurchasePlaceBase.h"

namespace Zuzeze::Purchase {

class CoinPurchasePlace : public PurchasePlaceBase {
public:
    static constexpr int TOTAL_DIVISION = 25;
    static constexpr float JUMP_POWER = 3.0f;
    static constexpr float JUMP_HEIGHT = 3.0f;
    static constexpr float EFFECT_TIME = 0.25f;
    static constexpr double _resourceDelay = 0.025;
    static constexpr double _rewardPopupDealy = 0.4;

    void EnterEvent() override;
    void ExitEvent() override;
    /// Restarts the payment with a new step.
    void MaxGaugeCallback() override;

    using PurchasePlaceBase::PurchaseCost;

    [[nodiscard]] const engine::RoutineHandle& CoGauge() const { return _coGauge; }
    [[nodiscard]] const engine::RoutineHandle& CoPopup() const { return _coPopup; }

private:
    engine::Routine Co_Gauge();
    engine::Routine Co_Popup();
    /// One tick's payment.
    void PurchaseCost();
    void CoinFlight();

    engine::RoutineHandle _coGauge;
    engine::RoutineHandle _coPopup;
};

}  // namespace Zuzeze::Purchase
