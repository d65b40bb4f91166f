#pragma once
// Every level of every purchase place, and every step within a level, with
// its price, its unlock group and what it yields.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class UpgradeData : public Data {
public:
    std::int32_t object_id = 0;
    std::int32_t level_of_group = 0;
    std::int32_t index_of_level = 0;
    std::int32_t group_id = 0;
    std::int32_t purchase_amount = 0;
    std::int32_t purchase_type = 0;
    std::int32_t resource_index = 0;
    std::int32_t prisoner_drop_money = 0;
    std::int32_t tpaper_start_amount = 0;
    std::int32_t tpaper_charge_amount = 0;
    std::int32_t open_reward_star = 0;

    class DataInfo {
    public:
        std::int32_t ID = 0;
        std::int32_t GroupID = 0;
        std::int32_t Level = 0;
        std::int32_t Level_Index = 0;
    };

    /// Rebuilds the per-place index from every row so far.
    void ParseJson() override;

    [[nodiscard]] static UpgradeData* GetData(std::int32_t objectId, std::int32_t level, std::int32_t levelIndex);
    [[nodiscard]] static UpgradeData* GetData(std::int32_t objectId, std::int32_t level);
    [[nodiscard]] static UpgradeData* GetData(std::int32_t objectId);
    /// -1 when none.
    [[nodiscard]] static std::int32_t GetGroupID(std::int32_t objectId);
    [[nodiscard]] static std::int32_t GetGroupID(std::int32_t objectId, std::int32_t level);
    [[nodiscard]] static std::int32_t GetObjectLevelByGroupId(std::int32_t groupId);
    /// The number of the place's rows; 0 with a warning when it has none.
    [[nodiscard]] static std::int32_t GetGroupIDCount(std::int32_t objectId);
    /// The ids of the place's rows at that level; nothing with a warning when none.
    [[nodiscard]] static std::optional<std::vector<std::int32_t>> GetIds(std::int32_t objectId, std::int32_t level);
    [[nodiscard]] static std::int32_t GetObjectID(std::int32_t groupId);
    [[nodiscard]] static std::int32_t GetLevelOfRoomObject(std::int32_t groupId);
};

PRISON_RECORD(UpgradeData, id, key, object_id, level_of_group, index_of_level, group_id, purchase_amount, purchase_type,
              resource_index, prisoner_drop_money, tpaper_start_amount, tpaper_charge_amount, open_reward_star)

}  // namespace Kavendro::Statics
