/*
 * Answers questions about purchase places from the upgrade rows, in two ways. ParseJson keeps an
 * index from object_id to short entries, and the GetData overloads, GetObjectID and
 * GetLevelOfRoomObject search that index, with GetData then fetching the full row from DataBase by
 * id. The GetGroupID overloads, GetObjectLevelByGroupId, GetGroupIDCount and GetIds walk the
 * DataBase rows directly. Where several rows fit, a single-result lookup takes the first it meets,
 * so row order matters.
 */
#include "data/sheets/UpgradeData.h"

#include "data/DataBase.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

namespace Kavendro::Statics {

namespace {

constexpr std::string_view kFullName = "Kavendro.Statics.UpgradeData";

// Entries hold row ids instead of row pointers, so GetData fetches the row afresh from DataBase on
// each call.
struct State {
    engine::compat::OrderedMap<std::int32_t, std::vector<UpgradeData::DataInfo>> pairDic;
};

engine::PerRuntime<State> g_state;

const std::vector<UpgradeData::DataInfo>* InfosOf(std::int32_t objectId)
{
    return g_state.get().pairDic.get(objectId);
}

}  // namespace

void UpgradeData::ParseJson()
{
    State& s = g_state.get();
    // Emptied first because the loop below adds every row again; without this, each parsed row
    // would append the earlier rows' entries once more.
    s.pairDic = {};
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        // try_emplace leaves an existing list alone and creates an empty one for a new object_id,
        // so entries gather in the order the rows are walked.
        s.pairDic.try_emplace(row->object_id)
            .first->second.push_back(DataInfo{row->id, row->group_id, row->level_of_group, row->index_of_level});
    }
}

UpgradeData* UpgradeData::GetData(std::int32_t objectId, std::int32_t level, std::int32_t levelIndex)
{
    if (const auto* infos = InfosOf(objectId)) {
        for (const DataInfo& info : *infos) {
            if (info.Level == level && info.Level_Index == levelIndex) {
                return DataBase::Get<UpgradeData>(info.ID);
            }
        }
    }
    return nullptr;
}

// Ignores the step within the level: if level 2 has steps 0, 1 and 2, the step listed first is
// returned, which is the lowest only if the rows are ordered so.
UpgradeData* UpgradeData::GetData(std::int32_t objectId, std::int32_t level)
{
    if (const auto* infos = InfosOf(objectId)) {
        for (const DataInfo& info : *infos) {
            if (info.Level == level) {
                return DataBase::Get<UpgradeData>(info.ID);
            }
        }
    }
    return nullptr;
}

UpgradeData* UpgradeData::GetData(std::int32_t objectId)
{
    const auto* infos = InfosOf(objectId);
    // The empty test has to come before front(), which is undefined on an empty vector.
    return infos == nullptr || infos->empty() ? nullptr : DataBase::Get<UpgradeData>(infos->front().ID);
}

std::int32_t UpgradeData::GetGroupID(std::int32_t objectId)
{
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->object_id == objectId) {
            return row->group_id;
        }
    }
    return -1;
}

// WorldData calls this with level 1 to find a platform's unlock row, so the group id returned here
// must equal an UnlockSeqData id.
std::int32_t UpgradeData::GetGroupID(std::int32_t objectId, std::int32_t level)
{
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->object_id == objectId && row->level_of_group == level) {
            return row->group_id;
        }
    }
    return -1;
}

// Takes the first match in row order, while GetLevelOfRoomObject goes place by place. They can
// differ when places share a group: with rows (object 1, group 1), (object 2, group 7, level 2),
// (object 1, group 7, level 3), group 7 gives 2 here and 3 there.
std::int32_t UpgradeData::GetObjectLevelByGroupId(std::int32_t groupId)
{
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->group_id == groupId) {
            return row->level_of_group;
        }
    }
    return -1;
}

// Counts rows, not distinct groups: three steps sharing one group_id count as 3.
std::int32_t UpgradeData::GetGroupIDCount(std::int32_t objectId)
{
    std::int32_t count = 0;
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->object_id == objectId) {
            ++count;
        }
    }
    if (count == 0) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("{0} 시트 / object_id:{1}가 정의되어있지 않습니다", kFullName, objectId));
    }
    return count;
}

std::optional<std::vector<std::int32_t>> UpgradeData::GetIds(std::int32_t objectId, std::int32_t level)
{
    std::vector<std::int32_t> ids;
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        if (row->object_id == objectId && row->level_of_group == level) {
            ids.push_back(row->id);
        }
    }
    // An empty result becomes nullopt, so a caller that gets a vector can rely on at least one id
    // in it.
    if (ids.empty()) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("{0} 시트 / object_id 컬럼에 {1}의 오브젝트 ID가 정의되어있지 않습니다",
                                           kFullName, objectId));
        return std::nullopt;
    }
    return ids;
}

std::int32_t UpgradeData::GetObjectID(std::int32_t groupId)
{
    for (const auto& [objectId, infos] : g_state.get().pairDic) {
        for (const DataInfo& info : infos) {
            if (info.GroupID == groupId) {
                return objectId;
            }
        }
    }
    return -1;
}

std::int32_t UpgradeData::GetLevelOfRoomObject(std::int32_t groupId)
{
    for (const auto& entry : g_state.get().pairDic) {
        for (const DataInfo& info : entry.second) {
            if (info.GroupID == groupId) {
                return info.Level;
            }
        }
    }
    return -1;
}

}  // namespace Kavendro::Statics
