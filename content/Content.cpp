/*
 * Fills one resource store with the game's assets and templates, then supplies the scene list and
 * the content folder. register_all passes that store by reference through a fixed sequence of
 * registration calls, so the order of the calls decides what is already registered when a later
 * one runs. Hooks and stage routines follow the content and take no store, since they connect code
 * rather than add resources. The prisoner builders keep a reference to the store, so it has to
 * outlive the templates registered in it.
 */
#include "Content.h"

#include "scenes/Scenes.h"
#include "app/BuildSetting.h"
#include "dev/DeveloperPanelTemplates.h"
#include "camera/CameraTemplate.h"
#include "characters/PlayableTemplate.h"
#include "characters/PrisonerTemplates.h"
#include "characters/PrisonerKindTemplates.h"
#include "characters/SkinContent.h"
#include "characters/VisitorTemplate.h"
#include "fx/EffectTemplates.h"
#include "settings/LayerNames.h"
#include "sound/SoundTemplates.h"
#include "curves/CurveDataAssets.h"
#include "icons/PrisonerIconAssets.h"
#include "pool/PoolDataAsset.h"
#include "pool/PoolPlaceholders.h"
#include "pool/PoopPoolTemplate.h"
#include "settings/BuildSettingAsset.h"
#include "settings/BrightSettingsAsset.h"
#include "settings/CountryLookupSettingsAsset.h"
#include "settings/ServiceSettingsAssets.h"
#include "settings/AdsAnalyticsSettingsAssets.h"
#include "ui/HudTemplates.h"
#include "ui/BuffViewTemplate.h"
#include "ui/FrameworkTemplates.h"
#include "ui/PopupTemplates.h"
#include "ui/ShopTemplates.h"
#include "ui/PrisonEventTemplates.h"
#include "ui/ProgressionTemplates.h"
#include "ui/CharacterUpgradeTemplates.h"
#include "ui/BuildingUpgradeTemplates.h"
#include "pool/CurrencyPoolTemplates.h"
#include "ui/UiKitContent.h"
#include "ui/WorldMapTemplates.h"
#include "world/BoostContent.h"
#include "world/BoostKindTemplates.h"
#include "world/VipAndFreeOfferTemplates.h"
#include "world/StageTemplates.h"
#include "world/StageSwitchContent.h"
#include "ui/dev/CheatTemplates.h"
#include "ui/dev/SettingCheatTemplate.h"
#include "app/BuildSetting.h"
#include "game/ads/AdsAppHooks.h"
#include "game/analytics/AnalyticsAppHooks.h"
#include "data/DataAppHooks.h"
#include "game/devtools/DevToolsAppHooks.h"
#include "game/world/util/CoroutineUtil.h"

namespace content {

void register_all(engine::Resources& resources) {
    // Layer names are not resources, so no store is passed. They are set up ahead of the
    // templates, whose builders place objects on layers such as kPlayableLayer and kPrisonerLayer.
    register_layer_names();
    register_build_setting_asset(resources);
    register_pool_data_asset(resources);
    register_service_settings_assets(resources);
    register_ads_analytics_settings_assets(resources);
    register_country_lookup_settings_asset(resources);
    register_bright_settings_asset(resources);
    register_curve_data_assets(resources);
    register_prisoner_icon_assets(resources);
    content::register_stage_templates(resources);
    content::register_boost_templates(resources);
    content::register_boost_kind_templates(resources);
    content::register_vip_and_free_offer_templates(resources);
    register_effect_templates(resources);
    register_sound_templates(resources);
    register_playable_template(resources);
    content::register_skin_content(resources);
    // Has to stay ahead of register_prisoner_kind_templates. Both calls register the path
    // "ObjectPool/Common_Prisoner", here with a plain PrisonerBase and there with PrisonerCommon,
    // and the kinds also use the skins registered here.
    register_prisoner_templates(resources);
    content::register_prisoner_kind_templates(resources);
    register_camera_template(resources);
    register_hud_templates(resources);
    register_buff_view_template(resources);
    register_popup_templates(resources);
    content::register_shop_templates(resources);
    register_prison_event_templates(resources);
    register_progression_templates(resources);
    register_character_upgrade_templates(resources);
    register_building_upgrade_templates(resources);
    register_currency_pool_templates(resources);
    register_poop_pool_template(resources);
    register_visitor_template(resources);
    register_framework_templates(resources);
    register_uikit_content(resources);
    register_stage_switch_content(resources);
    // Last: only kinds that no template above serves get a stand-in.
    register_pool_placeholders(resources);
    register_world_map_templates(resources);
    // IS_DEV() must be a constant expression. register_all is not a template, so the branch is
    // still type-checked when IS_DEV() is false, and its headers have to be included in both
    // cases; just the calls drop out.
    if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        content::register_developer_panel_templates(resources);
        register_cheat_templates(resources);
        register_setting_cheat_template(resources);
    }
    // App sits below the subsystems it calls; they answer through its slots.
    Kavendro::Statics::DataAppHooks::Register();
    Kavendro::Ads::AdsAppHooks::Register();
    Kavendro::Analytics::AnalyticsAppHooks::Register();
    Kavendro::DevTools::DevToolsAppHooks::Register();
    // The save records start their stage-wide routines on the stage host.
    Zuzeze::Util::CoroutineUtil::RegistStageRoutines();
}

// The position in the list is the build index: loader_scene() gets 0 and game_scene() gets 1.
// Swapping them would change which scene each index names.
std::vector<engine::SceneDef> scenes() { return {loader_scene(), game_scene()}; }

// The folder comes from a macro, so it is fixed at compile time and the build must define it as a
// string.
const char* resource_root() { return PRISON_CONTENT_ROOT; }

}  // namespace content
