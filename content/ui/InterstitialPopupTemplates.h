#pragma once
// The popup that announces a paced interstitial, with its stage pictures.

namespace engine {
class Resources;
}

void register_interstitial_popup_templates(engine::Resources& resources);
