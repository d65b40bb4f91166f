#include "data/sheets/MapData.h"

#include "engine/PerRuntime.h"
#include "engine/compat/OrderedMap.h"

#include <memory>

namespace Kavendro::Statics {

namespace {

// The group index holds its own copy of each first row: a later row with the
// same id replaces the table's row, and the index must not point at it.
struct State {
    engine::compat::OrderedMap<std::int32_t, std::shared_ptr<MapData>> mapDataDictByGroupId;
    engine::compat::OrderedMap<std::int32_t, EStageType> eStageTypeDictById;
};

engine::PerRuntime<State> g_state;

}  // namespace

void MapData::ParseJson()
{
    State& s = g_state.get();
    if (!s.mapDataDictByGroupId.contains(stage_group)) {
        s.mapDataDictByGroupId.insert_or_assign(stage_group, std::make_shared<MapData>(*this));
    }
    if (!s.eStageTypeDictById.contains(id)) {
        s.eStageTypeDictById.insert_or_assign(id, static_cast<EStageType>(prison_event_group));
    }
}

bool MapData::TryGetStageType(std::int32_t id, EStageType& stageType)
{
    const EStageType* found = g_state.get().eStageTypeDictById.get(id);
    stageType = found == nullptr ? EStageType{} : *found;
    return found != nullptr;
}

bool MapData::TryGetMapData(std::int32_t stageGroup, MapData*& row)
{
    const std::shared_ptr<MapData>* found = g_state.get().mapDataDictByGroupId.get(stageGroup);
    row = found == nullptr ? nullptr : found->get();
    return found != nullptr;
}

std::vector<std::int32_t> MapData::GetIdList()
{
    std::vector<std::int32_t> ids;
    for (const auto& entry : g_state.get().mapDataDictByGroupId) {
        ids.push_back(entry.second->id);
    }
    return ids;
}

}  // namespace Kavendro::Statics
