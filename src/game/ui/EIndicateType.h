#pragma once
// The kinds of the HUD's off-screen facility indicators.

namespace Zuzeze::UI {

enum class EIndicateType : int { None = 0, Facility = 1, Exp = 2 };

}  // namespace Zuzeze::UI
