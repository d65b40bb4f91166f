#pragma once
// The unlock sequence of a stage's purchase places. The row id is the
// place's unlock group (the `group_id` of its upgrade rows).

#include <cstdint>
#include <vector>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class UnlockSeqData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t seq_idx = 0;
    std::int32_t unlock_cost = 0;
    std::int32_t unlock_level = 0;
    std::int32_t unlock_type = 0;
    std::int32_t view_condition = 0;
    std::int32_t expand_level = 0;

    /// Files the row under its `map_id`, except a row whose id ends in
    /// 000001 when it would open its stage's list.
    void ParseJson() override;

    /// The rows under the stage's `object_data_group`, in sheet order; nothing
    /// for an unknown group, and nothing with a warning when the stage has
    /// no `MapData` row.
    [[nodiscard]] static const std::vector<UnlockSeqData*>* GetListUnlockSeqData(std::int32_t stage);
};

PRISON_RECORD(UnlockSeqData, id, key, map_id, seq_idx, unlock_cost, unlock_level, unlock_type, view_condition,
              expand_level)

}  // namespace Kavendro::Statics
