#pragma once
// The building-upgrade choice: its popup, the preview set with its camera,
// the preview rooms of every building variant and their thumbnails.

namespace engine {
class Resources;
}

void register_building_upgrade_templates(engine::Resources& resources);
