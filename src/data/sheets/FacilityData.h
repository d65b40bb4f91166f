#pragma once
// Each facility's seats, service time, draw weights and rewards. A stage's
// rows carry its `facility_data_group`, which equals its theme, so the
// facility order filed under `map_id` is read back under the theme.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/sheets/OrderData.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class FacilityData : public Data {
public:
    std::int32_t object_id = 0;
    std::int32_t map_id = 0;
    std::int32_t character_type = 0;
    std::int32_t order = 0;
    std::int32_t occupancy = 0;
    /// Seconds as decimal text; the playground holds one value per station, comma-separated.
    std::string action_time;
    std::int32_t action_weight = 0;
    std::int32_t vip_action_weight = 0;
    std::int32_t action_count_min = 0;
    std::int32_t action_count_max = 0;
    std::int32_t reward_type = 0;
    std::int32_t reward_value = 0;
    std::int32_t vip_reward_value = 0;

    /// Rebuilds the place -> row id table and inserts the row into its
    /// group's order once; order -1 stays out, a repeated order value too.
    void ParseJson() override;

    /// The facility row id of a place; 0 and an error line when none.
    [[nodiscard]] static std::int32_t GetID(std::int32_t objectId);
    /// The order of the current stage's theme.
    [[nodiscard]] static std::vector<OrderData> GetOrders();
    /// The order of a theme; empty with a warning when the theme has none.
    [[nodiscard]] static std::vector<OrderData> GetOrders(std::int32_t stageType);
};

PRISON_RECORD(FacilityData, id, key, object_id, map_id, character_type, order, occupancy, action_time, action_weight,
              vip_action_weight, action_count_min, action_count_max, reward_type, reward_value, vip_reward_value)

}  // namespace Kavendro::Statics
