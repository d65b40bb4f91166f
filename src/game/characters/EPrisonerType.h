#pragma once
// The two kinds of prisoner a service pays for.

#include <cstdint>

namespace Zuzeze::Prisoner {

enum class EPrisonerType : std::int32_t {
    Common = 0,
    Vip = 1,
};

}  // namespace Zuzeze::Prisoner
