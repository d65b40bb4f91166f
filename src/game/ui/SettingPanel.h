#pragma once
// The settings panel (template "Popup/Setting"), as far as the game scene
// and the HUD use it yet: the one settings record that sound and vibration
// share, given at start, and the popup that starts hidden and only shows
// and hides. Its switches, links and rewards come with the panel's own
// work. The record belongs to the current runtime.

#include <memory>

#include "data/save/ISetting.h"
#include "game/ui/PopupBase.h"

namespace Zuzeze::UI {

class SettingPanel : public Popup::PopupBase {
public:
    static void SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting);
    [[nodiscard]] static std::shared_ptr<Zuzeze::Data::Setting::ISetting> Setting();

    /// Hides the panel.
    void Initialize() override;
    void Pop() override;
    void Push() override;

    [[nodiscard]] int PopCount() const { return _popCount; }

private:
    int _popCount = 0;
};

}  // namespace Zuzeze::UI
