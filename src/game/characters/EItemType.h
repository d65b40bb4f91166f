#pragma once
// The item props a prisoner can show.

#include <cstdint>

namespace Zuzeze::Prisoner {

enum class EItemType : std::int32_t {
    Hat = 0,
    HandCuff = 1,
    Bedding = 2,
    MiningUnifome = 3,
    PrisonBreckUniform = 4,
    PrisonLetters = 5,
};

}  // namespace Zuzeze::Prisoner
