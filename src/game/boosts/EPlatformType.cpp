/*
 * Turns a boost spot's kind into its member name, spelled exactly as in the enum, and falls back
 * to the bare number for a value that no member has.
 */
#include "game/boosts/EPlatformType.h"

namespace Zuzeze::RV {

std::string ToString(EPlatformType type)
{
    // The switch has no `default`, so a compiler that warns about unhandled enum values can point
    // out a member added without a case here.
    switch (type) {
    case EPlatformType::Unknown: return "Unknown";
    case EPlatformType::Money: return "Money";
    case EPlatformType::Vehicle: return "Vehicle";
    case EPlatformType::roller_skate: return "roller_skate";
    case EPlatformType::motor_cycle: return "motor_cycle";
    case EPlatformType::FreeVehicle: return "FreeVehicle";
    case EPlatformType::WorkerSpeed: return "WorkerSpeed";
    case EPlatformType::WorkerCapacity: return "WorkerCapacity";
    case EPlatformType::PlayerCapacity: return "PlayerCapacity";
    case EPlatformType::PlayerSpeed: return "PlayerSpeed";
    case EPlatformType::upgrade_room: return "upgrade_room";
    case EPlatformType::FreeCapacity: return "FreeCapacity";
    case EPlatformType::FreeWorkerSpeed: return "FreeWorkerSpeed";
    case EPlatformType::FreeUpgradeRoom: return "FreeUpgradeRoom";
    case EPlatformType::PrisonEventGuard: return "PrisonEventGuard";
    case EPlatformType::character_upgrade: return "character_upgrade";
    case EPlatformType::FreePrisonerEventGuard: return "FreePrisonerEventGuard";
    case EPlatformType::PlayerLevelup: return "PlayerLevelup";
    case EPlatformType::VipPrisoner: return "VipPrisoner";
    case EPlatformType::PrisonCleaner: return "PrisonCleaner";
    case EPlatformType::FreePrisonCleaner: return "FreePrisonCleaner";
    case EPlatformType::Bright: return "Bright";
    }
    // Reached by a value cast from an integer that has no member: 150 gives "150", while 200 has
    // already returned "Vehicle".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Zuzeze::RV
