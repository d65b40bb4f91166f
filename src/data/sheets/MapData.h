#pragma once
// One row per stage (id = stage number 1 to 5): the groups under which the
// other sheets file the stage's rows, and the stage's theme.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/sheets/EStageType.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class MapData : public Data {
public:
    std::int32_t stage_group = 0;
    std::string stage_name;
    std::string stage_path;
    std::int32_t object_data_group = 0;
    std::int32_t facility_data_group = 0;
    std::int32_t action_count_data_group = 0;
    std::int32_t character_upgrade_data_group = 0;
    std::int32_t user_level_data_group = 0;
    std::int32_t user_level_unlock_group = 0;
    std::int32_t prison_event_group = 0;

    /// First row wins in both side indexes.
    void ParseJson() override;

    /// False and 0 when no row has that id.
    static bool TryGetStageType(std::int32_t id, EStageType& stageType);
    static bool TryGetMapData(std::int32_t stageGroup, MapData*& row);
    /// One stage id per stage group, in the order the groups first appeared.
    [[nodiscard]] static std::vector<std::int32_t> GetIdList();
};

PRISON_RECORD(MapData, id, key, stage_group, stage_name, stage_path, object_data_group, facility_data_group,
              action_count_data_group, character_upgrade_data_group, user_level_data_group, user_level_unlock_group,
              prison_event_group)

}  // namespace Kavendro::Statics
