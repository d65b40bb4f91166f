#pragma once
// The prisoner count and the VIP save, as far as the game scene, the world's
// save and the warden's train reload use them yet. Counting against the
// cells' beds and restoring come with the prisoners; until then the count
// moves with the calls and the prison is full only at a limit a test
// scripts. Each call is recorded. State belongs to the current runtime.

namespace Zuzeze::Prisoner {

class PrisonerManager {
public:
    static constexpr const char* KEY_PATH = "Vip_Prisoner_Data";

    static void ClearPrisoenrCount();
    /// Nothing is written yet: there are no VIPs before the prisoners exist.
    static void SaveVipPrisoner();
    /// Adds `delta` to the prison's prisoner count.
    static void ChangedCurrentPrisonerCount(int delta);
    /// The prison holds as many prisoners as it may.
    [[nodiscard]] static bool IsMaximumPrisoner();
    [[nodiscard]] static int CurrentPrisonerCount();

    /// The limit from now on; below 0, no limit (the default).
    static void SetMaximumPrisonerForTests(int maximum);

    PrisonerManager() = delete;
};

}  // namespace Zuzeze::Prisoner
