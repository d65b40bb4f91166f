#pragma once
// How many actions a prisoner takes, by user level, with draw weights.

#include <cstdint>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class ActionCountData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t user_level = 0;
    std::int32_t action_count = 0;
    std::int32_t weight = 0;
};

PRISON_RECORD(ActionCountData, id, key, map_id, user_level, action_count, weight)

}  // namespace Kavendro::Statics
