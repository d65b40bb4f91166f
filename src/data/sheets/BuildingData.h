#pragma once
// The building models: which template shows a place at a level and step,
// by the model index of the place's upgrade row within the resource group
// in use.

#include <cstdint>
#include <string>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class BuildingData : public Data {
public:
    static constexpr std::int32_t Default_Resource_Group = 1000;

    std::int32_t resource_group = 0;
    std::int32_t resource_index = 0;
    std::string prefab_path;
    std::string preview_path;
    std::string thumnail_path;

    /// Rebuilds the id -> (group, index) table from every row so far.
    void ParseJson() override;

    /// The model row of the place at that level and step, or nothing (an
    /// error line when the upgrade row exists but no model matches). The
    /// resource group is read from the remote configuration at the first
    /// lookup of the run and kept.
    [[nodiscard]] static BuildingData* GetData(std::int32_t objectId, std::int32_t level, std::int32_t levelIndex);
    /// The group in use; 0 until the first lookup.
    [[nodiscard]] static std::int32_t CurrentResourceGroup();
};

PRISON_RECORD(BuildingData, id, key, resource_group, resource_index, prefab_path, preview_path, thumnail_path)

}  // namespace Kavendro::Statics
