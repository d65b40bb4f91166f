#pragma once

namespace Zuzeze::Data::Building {

/// Chooses the record class when a building save is read.
enum class EBuildingType : int { Default = 0, PrisonRoom = 1, Facility = 2 };

}  // namespace Zuzeze::Data::Building
