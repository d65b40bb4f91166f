#pragma once
// What each user level unlocks, as shown in the level-up popup.

#include <cstdint>
#include <string>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class UserLevelUnlockData : public Data {
public:
    std::int32_t map_id = 0;
    std::int32_t user_level = 0;
    std::string reward_name;
    std::string reward_img_path;
};

PRISON_RECORD(UserLevelUnlockData, id, key, map_id, user_level, reward_name, reward_img_path)

}  // namespace Kavendro::Statics
