#pragma once

namespace engine {
class Resources;
}

/// The settings assets and templates of the outside services: the game
/// server's settings, the attribution event tokens and the in-game
/// advertising service's template.
void register_service_settings_assets(engine::Resources& resources);
