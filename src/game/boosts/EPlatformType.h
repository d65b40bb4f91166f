#pragma once

namespace Zuzeze::RV {

/// The kinds of rewarded-video boost spots.
enum class EPlatformType : int {
    None = -1,
    Money = 100,
    FreeVehicle = 300,
    FreeCapacity = 900,
    FreeWorkerSpeed = 1000,
    PrisonEventGuard = 1200,
    FreePrisonerEventGuard = 1400,
    VipPrisoner = 1600,
    FreePrisonCleaner = 1701,
    Bright = 2000,
};

}  // namespace Zuzeze::RV
