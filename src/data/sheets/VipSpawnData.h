#pragma once
// VIP spawn settings; the spawner reads the row with id 1.

#include <cstdint>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class VipSpawnData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t min_user_level = 0;
    std::int32_t weight = 0;
};

PRISON_RECORD(VipSpawnData, id, key, map_id, min_user_level, weight)

}  // namespace Kavendro::Statics
