/*
 * Files stage completion rewards under the row's map_id, sorted by rising cost factor, and answers
 * queries by stage. A query goes from the stage's map row to its object_data_group, which must
 * equal the map_id of the rewards. Amounts are also turned into short display texts by reward
 * type.
 */
#include "data/sheets/StageCompleteRewardData.h"

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

#include <algorithm>

namespace Kavendro::Statics {

namespace {

struct State {
    engine::compat::OrderedMap<std::int32_t, std::vector<StageCompleteRewardData::CompleteData>> dic;
};

engine::PerRuntime<State> g_state;

}  // namespace

void StageCompleteRewardData::ParseJson()
{
    auto& list = g_state.get().dic.try_emplace(map_id).first->second;
    CompleteData entry;
    entry.reward_id = id;
    entry.reward_amount = reward_amount;
    entry.reward_cost_per = reward_cost_per;
    entry.reward_type = reward_type;
    // Inserting before the first larger factor keeps the list sorted, and equal factors stay in
    // arrival order: a new 10 in 10, 30 goes between them.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const CompleteData& other) { return other.reward_cost_per > entry.reward_cost_per; });
    list.insert(at, entry);
}

const std::vector<StageCompleteRewardData::CompleteData>* StageCompleteRewardData::GetCompleteData(std::int32_t stage)
{
    const MapData* map = DataBase::Get<MapData>(stage);
    if (map == nullptr) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("StageCompleteRewardData.GetCompleteData: MapData {0} 가 없습니다.", stage));
        return nullptr;
    }
    // Null without a message when the group has no rewards. The pointer leads into the live list,
    // so it should not be held while rows are still being parsed.
    return g_state.get().dic.get(map->object_data_group);
}

float StageCompleteRewardData::GetRewardAmount(std::int32_t rewardId)
{
    // Searches only the current stage's rewards; an id that belongs to another stage gives 0 and
    // the warning.
    if (const std::vector<CompleteData>* list = GetCompleteData(Zuzeze::Data::UserData::Stage())) {
        for (const CompleteData& entry : *list) {
            if (entry.reward_id == rewardId) {
                return static_cast<float>(entry.reward_amount);
            }
        }
    }
    engine::log(engine::LogType::Warning,
                engine::compat::format("StageCompleteRewardData.GetRewardAmount: reward_id {0} 가 없습니다.", rewardId));
    return 0.0f;
}

std::string StageCompleteRewardData::CompleteData::RewardAmountToString() const
{
    switch (reward_type) {
    case 2:
    case 9:
    case 10:
    case 11:
    case 12:
        // 998 stays 998, 999 is rounded to two decimals and shows as 1K, and 1250 shows as 1.25K.
        // Dividing as double keeps the fraction.
        if (reward_amount > 998) {
            return engine::compat::to_text(static_cast<double>(reward_amount) / 1000.0, "0.##") + "K";
        }
        return engine::compat::to_text(reward_amount);
    case 3:
    case 4:
    case 5:
        return engine::compat::format("{0} MIN", reward_amount);
    case 6:
        return engine::compat::format("{0} TIMES", reward_amount);
    default:
        return engine::compat::to_text(reward_amount);
    }
}

}  // namespace Kavendro::Statics
