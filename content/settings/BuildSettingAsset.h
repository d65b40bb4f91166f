#pragma once
// The build configuration this app ships with, registered under "Kavendro/BuildSetting".

namespace engine {
class Resources;
}

void register_build_setting_asset(engine::Resources& resources);
