#pragma once
// A sheet of the unlock sequence's shape that ships and loads but that no
// part of the game reads.

#include <cstdint>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class ObjectData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t unlock_cost = 0;
    std::int32_t unlock_level = 0;
    std::int32_t unlock_type = 0;
    std::int32_t view_condition = 0;
    std::int32_t expand_level = 0;
};

PRISON_RECORD(ObjectData, id, key, map_id, unlock_cost, unlock_level, unlock_type, view_condition, expand_level)

}  // namespace Kavendro::Statics
