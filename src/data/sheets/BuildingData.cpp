/*
 * Finds the building row for an upgrade step by matching a pair of resource group and resource
 * index. ParseJson builds a table of these pairs from the loaded rows. GetData takes the index
 * from the upgrade row and the group from the remote configuration, then searches the table and
 * fetches the full row by its id. Rows must therefore be parsed before the first lookup.
 */
#include "data/sheets/BuildingData.h"

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/sheets/UpgradeData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"
#include "framework/CollectionExtensions.h"

#include <limits>
#include <utility>

namespace Kavendro::Statics {

namespace {

struct State {
    engine::compat::OrderedMap<std::int32_t, std::pair<std::int32_t, std::int32_t>> dic;
    std::int32_t currentResourceGroup = 0;
};

engine::PerRuntime<State> g_state;

// A missing configuration row and a value that is no 32-bit integer end the same way, with a
// warning and the default group. The limits passed to TryInteger make the narrowing cast at the
// end lossless.
std::int32_t ReadResourceGroup()
{
    const RemoteConfig* row = DataBase::Get<RemoteConfig>(RemoteConfig::S1_ROOM_UG_RES_GROUP);
    const std::optional<std::int64_t> parsed =
        row == nullptr ? std::nullopt
                       : Util::CollectionExtensions::TryInteger(row->value, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max());
    if (!parsed.has_value()) {
        engine::log(engine::LogType::Warning, "Parse Failed at Resource Group, Check your StaticSheet and Code");
        return BuildingData::Default_Resource_Group;
    }
    return static_cast<std::int32_t>(*parsed);
}

}  // namespace

void BuildingData::ParseJson()
{
    State& s = g_state.get();
    // Starts from an empty table, so calling this again leaves no entries of rows that are gone.
    s.dic = {};
    for (const BuildingData* row : DataBase::GetValues<BuildingData>(DataBase::TYPE_BY::ID)) {
        s.dic.insert_or_assign(row->id, std::make_pair(row->resource_group, row->resource_index));
    }
}

std::int32_t BuildingData::CurrentResourceGroup() { return g_state.get().currentResourceGroup; }

BuildingData* BuildingData::GetData(std::int32_t objectId, std::int32_t level, std::int32_t levelIndex)
{
    const UpgradeData* upgrade = UpgradeData::GetData(objectId, level, levelIndex);
    // Returns before the group is read, so a lookup without an upgrade row leaves
    // CurrentResourceGroup unchanged.
    if (upgrade == nullptr) {
        return nullptr;
    }
    State& s = g_state.get();
    // 0 stands for "not read yet". Any other group is kept, and later configuration changes have
    // no effect on it.
    if (s.currentResourceGroup == 0) {
        s.currentResourceGroup = ReadResourceGroup();
    }
    // The first matching row wins. With group 1000 and index 7, that is the first entry whose pair
    // is (1000, 7).
    for (const auto& [rowId, groupAndIndex] : s.dic) {
        if (groupAndIndex.first == s.currentResourceGroup && groupAndIndex.second == upgrade->resource_index) {
            return DataBase::Get<BuildingData>(rowId);
        }
    }
    engine::log(engine::LogType::Error,
                engine::compat::format("{0} 시트에 매칭되는 값이 없어 Null 반환 , objectID:{1}, building_level:{2}, "
                                       "levelIndex:{3}, data.building_data_index:{4}",
                                       "Kavendro.Statics.BuildingData", objectId, level, levelIndex,
                                       upgrade->resource_index));
    return nullptr;
}

}  // namespace Kavendro::Statics
