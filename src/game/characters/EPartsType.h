#pragma once
// The body anchors of a prisoner.

#include <cstdint>

namespace Zuzeze::Prisoner {

enum class EPartsType : std::int32_t {
    Uniform = 0,
    Hand = 1,
    Head = 2,
    Body = 3,
    Shoulder = 4,
    Onboard = 5,
    Foot = 6,
};

}  // namespace Zuzeze::Prisoner
