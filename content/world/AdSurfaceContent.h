#pragma once
// The in-game ad surface of stage 1: a billboard "AnzuAdSurface" on the
// stage root with the in-game advertising service's placement and its
// statistics overlay, a frame that follows the billboard's scale, the glue
// that shows the billboard a second after the stage starts, and the tracker
// that hands the main camera to the service.

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kAdSurfaceName = "AnzuAdSurface";

void add_ad_surface(engine::GameObject& stageRoot);

}  // namespace content
