#pragma once
// The level bar with its level-up popup, and the onboarding guide's arrows.

namespace engine {
class Resources;
}

void register_progression_templates(engine::Resources& resources);
