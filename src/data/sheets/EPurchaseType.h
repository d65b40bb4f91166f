#pragma once

namespace Kavendro::Statics {

/// How a shop offer is taken: at once, after a rewarded video, or for currency.
enum class EPurchaseType : int { UnKnown = 0, Direct = 1, RV = 2, Currency = 3 };

[[nodiscard]] constexpr bool IsDefinedPurchaseType(int value) { return value >= 0 && value <= 3; }

}  // namespace Kavendro::Statics
