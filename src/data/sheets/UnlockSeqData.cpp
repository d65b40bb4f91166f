#include "data/sheets/UnlockSeqData.h"

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

#include <memory>

namespace Kavendro::Statics {

namespace {

// Each list owns copies of its rows, so a row replaced in the id table by a
// later one with the same id stays readable here.
struct State {
    engine::compat::OrderedMap<std::int32_t, std::vector<std::shared_ptr<UnlockSeqData>>> owned;
    engine::compat::OrderedMap<std::int32_t, std::vector<UnlockSeqData*>> dicUnlockSeqData;
};

engine::PerRuntime<State> g_state;

}  // namespace

void UnlockSeqData::ParseJson()
{
    State& s = g_state.get();
    if (!s.dicUnlockSeqData.contains(map_id)) {
        if (id % 1000000 == 1) {
            return;
        }
        s.dicUnlockSeqData.insert_or_assign(map_id, std::vector<UnlockSeqData*>{});
        s.owned.insert_or_assign(map_id, std::vector<std::shared_ptr<UnlockSeqData>>{});
    }
    auto copy = std::make_shared<UnlockSeqData>(*this);
    s.dicUnlockSeqData.get(map_id)->push_back(copy.get());
    s.owned.get(map_id)->push_back(std::move(copy));
}

const std::vector<UnlockSeqData*>* UnlockSeqData::GetListUnlockSeqData(std::int32_t stage)
{
    const MapData* map = DataBase::Get<MapData>(stage);
    if (map == nullptr) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("UnlockSeqData.GetListUnlockSeqData: MapData {0} 가 없습니다.", stage));
        return nullptr;
    }
    return g_state.get().dicUnlockSeqData.get(map->object_data_group);
}

}  // namespace Kavendro::Statics
