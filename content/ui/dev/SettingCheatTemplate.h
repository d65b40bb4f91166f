#pragma once
// The developer settings panel of the game scene ("UI/SettingCheat");
// registered in developer builds only.

#include "engine/Runtime.h"

namespace content {

inline constexpr const char* SETTING_CHEAT_PATH = "UI/SettingCheat";

void register_setting_cheat_template(engine::Resources& resources);

}  // namespace content
