#pragma once
// The kinds of boosts. The worker kinds (7 to 12) act on the worker list,
// the others on the warden or the world; `Vehicle_Skate` shares the vehicle
// boost's timer.

#include <cstdint>

namespace Zuzeze::Buff {

enum class EBuffType : std::int32_t {
    Unknown = -1,
    Vehicle = 0,
    PlayerSpeedUp = 1,
    PlayerCapacityUp = 2,
    PlayerWorldSpeedUp = 3,
    PlayerWorldCapacityUp = 4,
    PlayerStageSpeedUp = 5,
    PlayerStageCapacityUp = 6,
    WorkerSpeedUp = 7,
    WorkerCapacityUp = 8,
    WorkerWorldSpeedUp = 9,
    WorkerWorldCapacityUp = 10,
    WorkerStageSpeedUp = 11,
    WorkerStageCapacityUp = 12,
    PrisonEventGuard = 13,
    Vehicle_Skate = 14,
    Vehicle_bike = 15,
    PrisonCleaner = 16,
};

}  // namespace Zuzeze::Buff
