/*
 * Registers the popups that are looked up by "Popup/" and their type name, and passes the registry
 * on to the setting, bright and interstitial templates.
 */
#include "ui/PopupTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/EPopupType.h"
#include "ui/BrightTemplates.h"
#include "ui/InterstitialPopupTemplates.h"
#include "ui/SettingTemplates.h"
#include "world/StageSwitchContent.h"

namespace {

using Zuzeze::UI::Popup::EPopupType;
using Zuzeze::UI::Popup::EPopupTypeName;

// EPopupType::Setting becomes "Popup/" plus whatever EPopupTypeName returns, so renaming a type
// there also changes the template's path.
std::string PathOf(EPopupType type) { return std::string("Popup/") + EPopupTypeName(type); }

/// A full-screen popup root with a dimmer that takes the taps behind it.
void PopupRoot(engine::GameObject& root)
{
    root.add<engine::UiRect>()->stretch_to_parent();
    root.add<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
}

}  // namespace

void register_popup_templates(engine::Resources& resources)
{
    // PopupRoot comes first, because the panel is built onto the root it has stretched and dimmed.
    resources.register_template(PathOf(EPopupType::Setting), [](engine::GameObject& root) {
        PopupRoot(root);
        build_setting_panel(root);
    });
    resources.register_template(PathOf(EPopupType::WorldMap), content::BuildWorldMapPopup);
    register_setting_templates(resources);
    register_bright_templates(resources);
    register_interstitial_popup_templates(resources);
}
