#pragma once
// The drawing weights of the prisoner car, one shared data asset. Init reads
// the VIP sheet's row: the VIP weight, the lowest user level for VIPs, and
// the common weight as the asset's base weight minus the VIP weight, always
// taken from the base so that a second start does not shift the odds.

#include <vector>

#include "framework/pool/EPool.h"

namespace Kavendro::Statics {
class VipSpawnData;
}

namespace Zuzeze::Common {

class PrisonerSpawnData {
public:
    static constexpr const char* PATH = "Data/PrisonerSpawnData";
    static constexpr int KEY_VIP_TYPE = 1;

    void Init();
    /// Init from that row; none leaves VIPs out (with an error line).
    void Init(const Kavendro::Statics::VipSpawnData* row);
    /// `count` pool kinds for one car: common prisoners, at most one VIP.
    [[nodiscard]] std::vector<Zuzeze::Pool::EPool> GetRandomPrisoner(int count) const;
    /// The draw over `allowed` (common first, then VIP).
    [[nodiscard]] std::vector<Zuzeze::Pool::EPool> GetRandomPrisonerType(
        int count, const std::vector<Zuzeze::Pool::EPool>& allowed) const;

    [[nodiscard]] int CommonWeight() const { return _commonWeight; }
    [[nodiscard]] int VipWeight() const { return _vipSpawnPercent; }
    [[nodiscard]] int MinVipSpawnLevel() const { return _minVipSpawnLevel; }

    /// The asset's base common weight.
    int _comoonSpawnPerecnts = 100;

private:
    int _commonWeight = 100;
    int _vipSpawnPercent = 0;
    int _minVipSpawnLevel = 0;
};

}  // namespace Zuzeze::Common
