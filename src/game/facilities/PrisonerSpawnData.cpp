/*
 * Turns the VIP sheet row into two drawing weights and draws the prisoner kinds for one car from
 * them. Until Init has run, the VIP weight is 0. A draw first narrows the kinds by the user's
 * level and then picks each prisoner by weight.
 */
#include "game/facilities/PrisonerSpawnData.h"

#include <algorithm>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/UserStageData.h"
#include "data/sheets/VipSpawnData.h"
#include "game/world/util/RandomResult.h"

namespace Zuzeze::Common {

namespace {

using Zuzeze::Pool::EPool;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerSpawnData", "#A0B468");
    return printer;
}

}  // namespace

void PrisonerSpawnData::Init() { Init(Kavendro::Statics::DataBase::Get<Kavendro::Statics::VipSpawnData>(KEY_VIP_TYPE)); }

void PrisonerSpawnData::Init(const Kavendro::Statics::VipSpawnData* row)
{
    if (row == nullptr) {
        Printer().Error("Init", "VipSpawnData 1 is missing: no VIP comes by car");
        _vipSpawnPercent = 0;
        _minVipSpawnLevel = 0;
        _commonWeight = _comoonSpawnPerecnts;
        return;
    }
    _minVipSpawnLevel = row->min_user_level;
    _vipSpawnPercent = row->weight;
    // With a base of 100 and a row weight of 20 the odds are 80 to 20.
    _commonWeight = _comoonSpawnPerecnts - row->weight;
}

std::vector<EPool> PrisonerSpawnData::GetRandomPrisoner(int count) const
{
    std::vector<EPool> allowed{EPool::Common_Prisoner};
    if (Zuzeze::Data::UserStageData::Level() >= _minVipSpawnLevel) allowed.push_back(EPool::Vip_Prisoner);
    return GetRandomPrisonerType(count, allowed);
}

std::vector<EPool> PrisonerSpawnData::GetRandomPrisonerType(int count, const std::vector<EPool>& allowed) const
{
    // A row weight above the base makes the common weight negative, as 100 - 120 = -20; it then
    // counts as 0.
    const std::vector<int> all{std::max(_commonWeight, 0), std::max(_vipSpawnPercent, 0)};
    // Only the length of the list is used: index 0 stands for common and 1 for VIP, whatever the
    // entries hold.
    const std::vector<int> weights(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(allowed.size(), 2)));
    std::vector<EPool> kinds;
    bool vipDrawn = false;
    for (int i = 0; i < count; ++i) {
        const int pick = weights.size() > 1 ? Zuzeze::Util::RandomResult::GetRandomValue_List(weights) : 0;
        // A further VIP pick becomes a common prisoner and is not drawn again: picks 1, 0, 1 give
        // VIP, common, common.
        if (pick == 1 && !vipDrawn) {
            vipDrawn = true;
            kinds.push_back(EPool::Vip_Prisoner);
        } else {
            kinds.push_back(EPool::Common_Prisoner);
        }
    }
    return kinds;
}

}  // namespace Zuzeze::Common
