#pragma once
// The keys of the prisoner state table.

#include <cstdint>

namespace Zuzeze::Prisoner {

enum class EPrisonerState : std::int32_t {
    Idle = 0,
    Wating = 1,
    Follow = 2,
    Mining = 3,
    Eat = 4,
    Sick = 5,
    Health = 6,
    Visit = 7,
    Release = 8,
    Event_1 = 9,
    Event_1_sub = 10,
    Event_2 = 11,
    Event_2_sub = 12,
    Event_3 = 13,
    Event_3_sub = 14,
};

}  // namespace Zuzeze::Prisoner
