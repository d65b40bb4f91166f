#pragma once
// The prisoner count and the VIP save, as far as the game scene and the
// world's build and save use them yet. Counting and restoring come with the
// prisoners; until then the restores are recorded and restore nobody.

namespace Zuzeze::Data {
class SaveData_WorldInners;
}

namespace Zuzeze::Building {
class BuildingPlatform;
}

namespace Zuzeze::Prisoner {

class PrisonerManager {
public:
    static constexpr const char* KEY_PATH = "Vip_Prisoner_Data";

    static void ClearPrisoenrCount();
    /// Nothing is written yet: there are no VIPs before the prisoners exist.
    static void SaveVipPrisoner();
    /// The prisoners saved in one platform's building.
    static void LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners, Zuzeze::Building::BuildingPlatform& platform);
    /// The prisoners saved in every opened cell.
    static void LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners);
    static void LoadVipPrisoner();

    PrisonerManager() = delete;
};

}  // namespace Zuzeze::Prisoner
