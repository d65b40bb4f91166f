#pragma once
// The boost spots' content: one detection area per pad kind in every stage
// template, over the first of that kind's spots only (a pad is re-offered a
// random qualifying spot four times a second, so an area over several spots
// would make it jump between them), and the plain test pad at
// kTestPadPath: a 2 by 2 trigger for the warden's layer, the show and hide
// clips and the gauge.

#include "world/StageLayout.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace Zuzeze::RV {
class PlatformBase;
}  // namespace Zuzeze::RV

namespace content {

inline constexpr const char* kTestPadPath = "RVPlatform/Platform/Platform_Test";
inline constexpr float kTestPadShowSeconds = 0.5f;
inline constexpr float kTestPadHideSeconds = 0.5f;
/// A detection area's reach around its spot.
inline constexpr float kDetectAreaRadius = 1.5f;

/// The parts every pad carries beside its own component: a 2 by 2 trigger
/// for the warden's layer, the show and hide clips and the gauge.
void add_pad_parts(engine::GameObject& root, Zuzeze::RV::PlatformBase& pad, float showSeconds, float hideSeconds);

void add_boost_detect_areas(engine::GameObject& root, const StageLayout& layout);
void register_boost_templates(engine::Resources& resources);

}  // namespace content
