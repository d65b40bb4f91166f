#pragma once
// The prisoner count and the VIP save, as far as the game scene, the world's
// build and save and the warden's train reload use them yet. Counting against
// the cells' beds and restoring come with the prisoners; until then the count
// moves with the calls, the prison is full only at a limit a test scripts,
// a platform's saved prisoners go back to its building (cells and VIPs are
// recorded and restore nobody yet). Each call is recorded.
// State belongs to the current runtime.

#include <vector>

#include "data/save/VipPrisonerSave.h"
#include "engine/Handle.h"

namespace Zuzeze::Data {
class SaveData_WorldInners;
}

namespace Zuzeze::Building {
class BuildingPlatform;
}

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerManager {
public:
    static constexpr const char* KEY_PATH = "Vip_Prisoner_Data";

    static void ClearPrisoenrCount();
    /// Rewrites the VIP file: this stage's listed VIPs, then the entries of
    /// other stages as they were read.
    static void SaveVipPrisoner();
    /// The prisoners saved in one platform's building, handed to it by
    /// condition and amount; cells load theirs with the cells' pass.
    static void LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners, Zuzeze::Building::BuildingPlatform& platform);
    /// The prisoners saved in every opened cell.
    static void LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners);
    /// Reads the VIP file. Entries of other stages are kept for the next save;
    /// this stage's are kept until their VIPs are placed again.
    static void LoadVipPrisoner();
    /// Adds `delta` to the prison's prisoner count.
    static void ChangedCurrentPrisonerCount(int delta);
    /// The prison holds as many prisoners as it may.
    [[nodiscard]] static bool IsMaximumPrisoner();
    [[nodiscard]] static int CurrentPrisonerCount();
    /// The prison-wide cap; below 0 while no cell has set one.
    [[nodiscard]] static int MaximumPrisonerCount();
    /// The cap from now on; a value below 0 counts as 0.
    static void MaxPrisonerCount(int value);
    /// A VIP to be saved, once; anything but a VIP is ignored.
    static void RegistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner);
    /// Taken out of the list; every release of a VIP does this.
    static void UnregistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner);
    [[nodiscard]] static std::vector<engine::Handle<PrisonerBase>> VipPrisoners();
    /// The stage's release: its VIPs go into the kept entries and the list
    /// empties, so the next stage neither shows nor loses them.
    static void ReleaseStageVips(int stage);
    /// The file's entries not placed in the world, in file order.
    [[nodiscard]] static std::vector<Zuzeze::Data::VipPrisonerSave::Entry> KeptVipEntries();

    /// The limit from now on; below 0, no limit (the default).
    static void SetMaximumPrisonerForTests(int maximum);

    PrisonerManager() = delete;
};

}  // namespace Zuzeze::Prisoner
