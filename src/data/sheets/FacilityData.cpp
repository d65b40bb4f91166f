/*
 * Builds two lookups while the facility rows are parsed, one from a place to its row id and one
 * from a theme to its facilities sorted by order. The hook fills both in the per-runtime state,
 * and the static getters read them. The getter without arguments finds the theme through the stage
 * index of the map rows, so those must be parsed before it is called.
 */
#include "data/sheets/FacilityData.h"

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
    engine::compat::OrderedMap<std::int32_t, std::int32_t> pairIds;
    engine::compat::OrderedMap<std::int32_t, std::vector<OrderData>> orderByCharType;
};

engine::PerRuntime<State> g_state;

}  // namespace

void FacilityData::ParseJson()
{
    State& s = g_state.get();
    s.pairIds = {};
    // A later row for the same place overwrites the earlier id.
    for (const FacilityData* row : DataBase::GetValues<FacilityData>(DataBase::TYPE_BY::ID)) {
        s.pairIds.insert_or_assign(row->object_id, row->id);
    }
    // The orders are never cleared, so each row goes in once: when its own hook runs.
    if (order == -1) {
        return;
    }
    auto& list = s.orderByCharType.try_emplace(map_id).first->second;
    // Orders 3, 1, 3 under one theme leave 1, 3: the second 3 is dropped even if it names another
    // place.
    if (std::any_of(list.begin(), list.end(), [&](const OrderData& entry) { return entry.Order == order; })) {
        return;
    }
    list.push_back(OrderData{order, object_id, character_type});
    std::stable_sort(list.begin(), list.end(), [](const OrderData& a, const OrderData& b) { return a.Order < b.Order; });
}

std::int32_t FacilityData::GetID(std::int32_t objectId)
{
    if (const std::int32_t* id = g_state.get().pairIds.get(objectId)) {
        return *id;
    }
    engine::log(engine::LogType::Error, "FacilityData ID값을 찾지 못했습니다.");
    return 0;
}

std::vector<OrderData> FacilityData::GetOrders()
{
    // A stage without a map row yields theme 0, so the lookup below normally ends in the warning
    // and an empty list.
    EStageType stageType{};
    MapData::TryGetStageType(Zuzeze::Data::UserData::Stage(), stageType);
    return GetOrders(static_cast<std::int32_t>(stageType));
}

std::vector<OrderData> FacilityData::GetOrders(std::int32_t stageType)
{
    if (const std::vector<OrderData>* list = g_state.get().orderByCharType.get(stageType)) {
        return *list;
    }
    engine::log(engine::LogType::Warning,
                engine::compat::format("FacilityData.GetOrders: {0} 에 해당하는 순서가 없습니다.", stageType));
    return {};
}

}  // namespace Kavendro::Statics
