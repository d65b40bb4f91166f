#pragma once
// The prison's prisoner count against its capacity (which the cells raise),
// the world's no-free-bed icon that follows them, the living VIPs and their
// save file, and the restore of saved prisoners when a stage is built:
// platforms' buildings by condition and amount, cells by status key 0 to 14,
// this stage's VIPs into their buildings or the warden's train. A VIP is also
// counted in its cell's or the train's inner record; the prisoners restored
// there after it are one fewer per VIP already placed, so a save, a restart
// and a save give the same files and the same count. Each call is recorded.
// State belongs to the current runtime.

#include <vector>

#include "data/save/VipPrisonerSave.h"
#include "engine/Handle.h"

#include "data/save/SaveData_WorldInners.h"

namespace Zuzeze::Building {
class BuildingPlatform;
}

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerManager {
public:
    static constexpr const char* KEY_PATH = "Vip_Prisoner_Data";

    /// A new stage: count and capacity 0, the restore's VIP tally empty.
    static void ClearPrisoenrCount();
    /// Rewrites the VIP file: this stage's listed VIPs, then the entries of
    /// other stages as they were read.
    static void SaveVipPrisoner();
    /// The prisoners saved in one platform's building, handed to it by
    /// condition and amount; cells load theirs with the cells' pass.
    static void LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners, Zuzeze::Building::BuildingPlatform& platform);
    /// The prisoners saved in every opened cell.
    static void LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners);
    /// Reads the VIP file and places this stage's VIPs: into the warden's
    /// train (id 999999) or their platform's building, each with its piles
    /// as single coins; an id of no platform of this world is dropped.
    /// Entries of other stages are kept for the next save.
    static void LoadVipPrisoner();
    /// Adds `delta` to the prison's prisoner count and stores it in the
    /// stage's prisoner record; while a prisoner waits at the counter the
    /// full-prison check runs too.
    static void ChangedCurrentPrisonerCount(int delta);
    /// The prison holds as many prisoners as it may; shows the world's
    /// no-free-bed icon when it does and hides it otherwise.
    static bool IsMaximumPrisoner();
    [[nodiscard]] static int CurrentPrisonerCount();
    /// The prison-wide cap: 0 until the cells raise it.
    [[nodiscard]] static int MaximumPrisonerCount();
    /// The cap from now on (a value below 0 counts as 0); the full-prison
    /// check runs.
    static void MaxPrisonerCount(int value);
    /// A saved inner record less the VIPs this restore already placed on
    /// that platform (or in the warden's train for 999999): the saved
    /// condition's key first, then the lowest keys.
    [[nodiscard]] static Zuzeze::Data::SaveData_WorldInners::WorldInnerData WithoutPlacedVips(
        int platformId, const Zuzeze::Data::SaveData_WorldInners::WorldInnerData& inner);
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

    PrisonerManager() = delete;
};

}  // namespace Zuzeze::Prisoner
