#pragma once
// The main HUD's templates: "UI/UIManager" with its layers, elements and
// counters, "UI/JoyStick", "UI/GuideLine" and the boost-spot views.

namespace engine {
class Resources;
}

void register_hud_templates(engine::Resources& resources);
