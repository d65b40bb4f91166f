#include "data/sheets/PrisonEventData.h"

#include "data/DataBase.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

#include <unordered_set>

namespace Kavendro::Statics {

namespace {

struct State {
    engine::compat::OrderedMap<std::int32_t, std::vector<PrisonEventData*>> dicPrisonEventDatas;
    std::unordered_set<const PrisonEventData*> listed;
};

engine::PerRuntime<State> g_state;

}  // namespace

void PrisonEventData::ParseJson()
{
    // Every row of the id table joins its theme's list once, in the order the
    // rows arrive: a later row with the same id replaces the earlier one in
    // the table, but both stay listed (the database keeps replaced rows alive).
    State& s = g_state.get();
    for (PrisonEventData* row : DataBase::GetValues<PrisonEventData>(DataBase::TYPE_BY::ID)) {
        if (s.listed.insert(row).second) {
            s.dicPrisonEventDatas.try_emplace(row->map_id).first->second.push_back(row);
        }
    }
}

void PrisonEventData::IntervalUpdate(float elapsed)
{
    if (Zuzeze::Data::UserStageData::Level() >= user_level) {
        _interval += elapsed;
    }
}

bool PrisonEventData::IntervalUpdate(float amount, bool /*flag*/)
{
    _interval += amount;
    if (_interval >= static_cast<float>(interval) * 0.1f) {
        _interval = 0.0f;
        return true;
    }
    return false;
}

std::vector<PrisonEventData*> PrisonEventData::GetPrisonEventData(std::int32_t mapId)
{
    if (const auto* list = g_state.get().dicPrisonEventDatas.get(mapId)) {
        return *list;
    }
    engine::log(engine::LogType::Warning,
                engine::compat::format("PrisonEventData.GetPrisonEventData: {0} 에 해당하는 이벤트가 없습니다.", mapId));
    return {};
}

}  // namespace Kavendro::Statics
