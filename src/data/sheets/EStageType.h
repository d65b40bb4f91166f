#pragma once

namespace Kavendro::Statics {

/// The theme of a stage, named by the stage's `MapData` row. Facility orders,
/// character-upgrade orders and prison events of a stage are filed under it.
enum class EStageType : int { Vezaraze = 1000, Soviet = 2000, Wasteland = 3000, Quellor = 4000, JunkTown = 5000 };

}  // namespace Kavendro::Statics
