/*
 * Files a copy of each parsed row under its map_id, then finds the current stage's payment by
 * going from the saved stage to its MapData row and from that row's stage_group to the list. The
 * map_id of a row is therefore matched against a stage group, not a stage number.
 */
#include "data/sheets/VipRewardData.h"

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

#include <vector>

namespace Kavendro::Statics {

namespace {

struct State {
    engine::compat::OrderedMap<std::int32_t, std::vector<VipRewardData>> pairDic;
};

engine::PerRuntime<State> g_state;

}  // namespace

void VipRewardData::ParseJson()
{
    g_state.get().pairDic.try_emplace(map_id).first->second.push_back(*this);
}

std::int32_t VipRewardData::GetCurrentReward(std::int32_t rewardExpand)
{
    const int stage = Zuzeze::Data::UserData::Stage();
    const MapData* map = DataBase::Get<MapData>(stage);
    if (map == nullptr) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("VipRewardData.GetCurrentReward: MapData {0} 가 없습니다.", stage));
        return 0;
    }
    if (const auto* list = g_state.get().pairDic.get(map->stage_group)) {
        for (const VipRewardData& row : *list) {
            // The comparison is exact: an argument of 2 matches 2.0, never 2.5.
            if (row.reward_expand == static_cast<float>(rewardExpand)) {
                return row.reward_amount;
            }
        }
    }
    return 0;
}

}  // namespace Kavendro::Statics
