#pragma once

#include <string>

namespace Zuzeze::RV {

/// The kinds of rewarded-video boost spots. Thirteen of them are served by a
/// handler; the others are only ad keys or unused.
enum class EPlatformType : int {
    Unknown = -1,
    Money = 100,
    Vehicle = 200,
    roller_skate = 201,
    motor_cycle = 202,
    FreeVehicle = 300,
    WorkerSpeed = 400,
    WorkerCapacity = 500,
    PlayerCapacity = 600,
    PlayerSpeed = 700,
    upgrade_room = 800,
    FreeCapacity = 900,
    FreeWorkerSpeed = 1000,
    FreeUpgradeRoom = 1100,
    PrisonEventGuard = 1200,
    character_upgrade = 1300,
    FreePrisonerEventGuard = 1400,
    PlayerLevelup = 1500,
    VipPrisoner = 1600,
    PrisonCleaner = 1700,
    FreePrisonCleaner = 1701,
    Bright = 2000,
};

/// The member's name; the number as text for a value with no member.
[[nodiscard]] std::string ToString(EPlatformType type);

}  // namespace Zuzeze::RV
