#pragma once

namespace engine {
class Resources;
}

/// The web-indexing vendor's pages that the consent popup and the settings
/// panel link to.
void register_bright_settings_asset(engine::Resources& resources);
