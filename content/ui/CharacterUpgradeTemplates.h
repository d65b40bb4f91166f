#pragma once
// The character-upgrade panel of the upgrade room and its sprites.

namespace engine {
class Resources;
}

void register_character_upgrade_templates(engine::Resources& resources);
