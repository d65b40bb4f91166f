#pragma once
// One step of the onboarding guide: a purchase place, the upgrade room and
// the other places the guide can point at. The guide calls Show when the
// step's turn comes and Release when it leaves the step.

#include <string>

#include "engine/compat/Event.h"

namespace Zuzeze::Onboard {

enum class EOnboardType : int { Comparer = 0, Tracking = 1, CanvasOnboard = 2 };

class IOnboard {
public:
    virtual ~IOnboard() = default;

    [[nodiscard]] virtual EOnboardType OnboardType() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    /// What is left to pay; not clamped.
    [[nodiscard]] virtual int PurchaseCost() const = 0;
    [[nodiscard]] virtual bool IsPriority() const = 0;
    [[nodiscard]] virtual bool IsMostPriority() const = 0;
    virtual void Show() = 0;
    virtual void Release() = 0;
    /// Raised when the guide shows this step.
    [[nodiscard]] virtual engine::compat::Event<>& TryShowEvent() = 0;
};

}  // namespace Zuzeze::Onboard
