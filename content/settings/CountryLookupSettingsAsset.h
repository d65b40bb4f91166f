#pragma once

namespace engine {
class Resources;
}

/// The country lookup's settings: no geolocation host in this build, so a
/// lookup fails at once and nothing leaves the machine.
void register_country_lookup_settings_asset(engine::Resources& resources);
