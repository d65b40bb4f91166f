#pragma once
// Makes the right building record class for a stored element.

#include "data/save/BuildingDataBase.h"

#include <memory>

namespace Zuzeze::Data::Building {

class BuildingUtil {
public:
    using Json = engine::compat::Json;

    /// Null for an absent node, for one that is not an object (logged), and
    /// for a type without a record class (logged).
    [[nodiscard]] static std::unique_ptr<BuildingDataBase> LoadBuildingData(const Json* node);
    /// Default and PrisonRoom only; any other type logs and gives null.
    [[nodiscard]] static std::unique_ptr<BuildingDataBase> GenerateBuildingData(int id, EBuildingType type);

    BuildingUtil() = delete;
};

}  // namespace Zuzeze::Data::Building
