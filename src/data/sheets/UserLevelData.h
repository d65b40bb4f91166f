#pragma once
// The experience each user level needs and the money it grants, per stage group.

#include <cstdint>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class UserLevelData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t user_level = 0;
    std::int32_t require_exp = 0;
    std::int32_t reward_type = 0;
    std::int32_t reward_value = 0;
};

PRISON_RECORD(UserLevelData, id, key, map_id, user_level, require_exp, reward_type, reward_value)

}  // namespace Kavendro::Statics
