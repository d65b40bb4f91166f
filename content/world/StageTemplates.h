#pragma once
// The stage templates (one per stage at its MapData stage path, and stage 1's
// "_Dark" variant with the same layout), the building variants at
// "Objects/Room/" + each BuildingData prefab path, and the default jailer
// meshes at "Skin/Jailer/Default/Jailer_" + the kind's name. Every cell
// building carries the camera's cell zone (a RoomTracker for the warden).

namespace engine {
class Resources;
}

namespace content {

inline constexpr const char* kDarkSuffix = "_Dark";
/// The child of a cell building that holds its camera zone.
inline constexpr const char* kCameraZone = "CameraZone";

void register_stage_templates(engine::Resources& resources);

}  // namespace content
