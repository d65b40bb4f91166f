#pragma once
// The popup templates the game creates from "Popup/" + the popup type.

namespace engine {
class Resources;
}

void register_popup_templates(engine::Resources& resources);
