#pragma once
// The prisoner count and the VIP save, as far as the game scene and the
// world's save use them yet. Counting and restoring come with the prisoners.

namespace Zuzeze::Prisoner {

class PrisonerManager {
public:
    static constexpr const char* KEY_PATH = "Vip_Prisoner_Data";

    static void ClearPrisoenrCount();
    /// Nothing is written yet: there are no VIPs before the prisoners exist.
    static void SaveVipPrisoner();

    PrisonerManager() = delete;
};

}  // namespace Zuzeze::Prisoner
