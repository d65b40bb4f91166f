#pragma once
// One unlock group of a stage as its readers see it.

#include <cstdint>

#include "game/world/ECurrnecyType.h"

namespace Zuzeze {

class IUnlockInfo {
public:
    virtual ~IUnlockInfo() = default;

    [[nodiscard]] virtual ECurrnecyType Purchase_Type() const = 0;
    [[nodiscard]] virtual std::int32_t Platform_ID() const = 0;
    [[nodiscard]] virtual std::int32_t Expand_Level() const = 0;
    [[nodiscard]] virtual std::int32_t Unlock_Level() const = 0;
    [[nodiscard]] virtual std::int32_t UnlockCost() const = 0;
};

}  // namespace Zuzeze
