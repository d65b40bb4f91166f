#pragma once
// The settings panel, as far as the game scene's start uses it: it is given
// the one settings record that sound and vibration share. The panel's
// widgets come with the HUD. State belongs to the current runtime.

#include <memory>

#include "data/save/ISetting.h"

namespace Zuzeze::UI {

class SettingPanel {
public:
    static void SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting);
    [[nodiscard]] static std::shared_ptr<Zuzeze::Data::Setting::ISetting> Setting();

    SettingPanel() = delete;
};

}  // namespace Zuzeze::UI
