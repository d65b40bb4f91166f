#pragma once
// What a VIP prisoner pays, per stage group and expansion stage. Rows are
// reached only through the group index, which keeps its own copies: the
// sheet need not have an id column.

#include <cstdint>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class VipRewardData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t reward_type = 0;
    std::int32_t reward_amount = 0;
    float reward_expand = 0.0f;

    void ParseJson() override;

    /// The amount of the first row of the current stage's group for that
    /// expansion stage; 0 when none (with a warning when the stage has no
    /// `MapData` row).
    [[nodiscard]] static std::int32_t GetCurrentReward(std::int32_t rewardExpand);
};

PRISON_RECORD(VipRewardData, id, key, map_id, reward_type, reward_amount, reward_expand)

}  // namespace Kavendro::Statics
