#pragma once
// What a prisoner needs or is doing. The same numbers key the prisoner
// registry, the facility occupancy and the saved prisoner counts per room.
// The main event conditions are the even values 10, 12 and 14, their
// followers the odd 9, 11 and 13; the Release_ values from 100 up are only
// ever held as a status's release condition.

#include <cstdint>
#include <string_view>

namespace Zuzeze::Prisoner {

enum class EPrisonerCondition : std::int32_t {
    None = 0,
    Arrest = 1,
    Release = 2,
    Room = 3,
    Hungry = 4,
    Mining = 5,
    Sick = 6,
    Health = 7,
    Visit = 8,
    Event_1_Sub = 9,
    Event_1 = 10,
    Event_2_Sub = 11,
    Event_2 = 12,
    Event_3_Sub = 13,
    Event_3 = 14,
    Release_Hungry = 100,
    Release_Mining = 101,
    Release_Sick = 102,
    Release_Health = 103,
    Release_Visit = 104,
    Release_Event_1 = 105,
    Release_Event_1_sub = 106,
    Release_Event_2 = 107,
    Release_Event_2_sub = 108,
    Release_Event_3 = 109,
    Release_Event_3_sub = 110,
};

}  // namespace Zuzeze::Prisoner
