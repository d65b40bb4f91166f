/*
 * Collects, for each map id, the staff kinds that have upgrade rows, sorted by a fixed listing
 * order. Each row's ParseJson adds its kind to the shared table, and GetOrder reads the list for
 * the current stage. The rows must be parsed before GetOrder is called.
 */
#include "data/sheets/CharUpgradeData.h"

#include "data/save/UserData.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/OrderedMap.h"

#include <algorithm>

namespace Kavendro::Statics {

namespace {

struct State {
    engine::compat::OrderedMap<std::int32_t, std::vector<CharUpgradeData::OrderData>> orderDictwithMapId;
};

engine::PerRuntime<State> g_state;

// The listing order is separate from the enum's numbers: Doctor is 5 there but comes first here. 0
// marks a kind that is not listed.
int OrderOf(ECharacterType type)
{
    switch (type) {
    case ECharacterType::Doctor: return 1;
    case ECharacterType::RestaurantStaff: return 2;
    case ECharacterType::Jailer: return 3;
    case ECharacterType::Visit: return 4;
    case ECharacterType::Miner: return 5;
    case ECharacterType::Trainer: return 6;
    default: return 0;
    }
}

}  // namespace

void CharUpgradeData::ParseJson()
{
    _characterType = IsDefinedCharacterType(character_type) ? static_cast<ECharacterType>(character_type)
                                                            : ECharacterType::Player;
    _order = OrderOf(_characterType);
    if (_order == 0) {
        return;
    }
    auto& list = g_state.get().orderDictwithMapId.try_emplace(map_id).first->second;
    // A kind has many rows, one per upgrade step, but may appear only once per map.
    if (std::any_of(list.begin(), list.end(), [&](const OrderData& entry) { return entry.Order == _order; })) {
        return;
    }
    list.push_back(OrderData{_order, _characterType});
    // Sorted after each insertion, so the order of the rows does not matter: Jailer (3) followed
    // by Doctor (1) gives Doctor, Jailer.
    std::stable_sort(list.begin(), list.end(), [](const OrderData& a, const OrderData& b) { return a.Order < b.Order; });
}

std::optional<std::vector<ECharacterType>> CharUpgradeData::GetOrder()
{
    EStageType stageType{};
    MapData::TryGetStageType(Zuzeze::Data::UserData::Stage(), stageType);
    // The numeric value of the stage type is the key, so map_id in the rows must use the same
    // numbers.
    const auto* list = g_state.get().orderDictwithMapId.get(static_cast<std::int32_t>(stageType));
    if (list == nullptr) {
        return std::nullopt;
    }
    std::vector<ECharacterType> kinds;
    for (const OrderData& entry : *list) {
        kinds.push_back(entry.ECharacterType);
    }
    return kinds;
}

}  // namespace Kavendro::Statics
