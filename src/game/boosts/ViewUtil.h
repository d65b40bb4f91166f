#pragma once
// The value text of a boost icon.

#include <optional>
#include <string>

#include "game/boosts/EPlatformType.h"

namespace Zuzeze::RV {

class ViewUtil {
public:
    /// "+250" for money and capacity, "+250%" for vehicle and worker speed,
    /// "5 TIMES" for the guard, "Auto Clean" for the cleaner (the value is
    /// not shown); none and a warning for any other kind. The value is the
    /// float's shortest text.
    [[nodiscard]] static std::optional<std::string> ConvertText(EPlatformType type, float rewardValue);

    ViewUtil() = delete;
};

}  // namespace Zuzeze::RV
