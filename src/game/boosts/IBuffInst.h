#pragma once
// What the HUD's boost items may read of a boost timer.

#include "game/boosts/EBuffType.h"

namespace Zuzeze::Buff {

class IBuffInst {
public:
    virtual ~IBuffInst() = default;
    [[nodiscard]] virtual EBuffType BuffType() const = 0;
    /// The countdown runs.
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// The full length of the current run, seconds.
    [[nodiscard]] virtual float Duration() const = 0;
    /// Seconds left; the charges left for the guard.
    [[nodiscard]] virtual float CurDuration() const = 0;
    [[nodiscard]] virtual float Amount() const = 0;
};

}  // namespace Zuzeze::Buff
