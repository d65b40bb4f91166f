/*
 * Registers a factory that creates the consent settings and fills in their four page addresses.
 */
#include "BrightSettingsAsset.h"

#include <memory>

#include "engine/Resources.h"
#include "game/boosts/BrightSettings.h"

void register_bright_settings_asset(engine::Resources& resources)
{
    using Zuzeze::Bright::BrightSettings;
    // The lambda captures nothing and makes a new object on each run, so no two runs share one.
    resources.register_asset<BrightSettings>(BrightSettings::RESOURCE_PATH, [] {
        auto s = std::make_shared<BrightSettings>();
        s->HomePage = "https://bright-sdk.example.com/";
        s->PrivacyPolicy = "https://bright-sdk.example.com/privacy";
        s->Eula = "https://bright-sdk.example.com/eula";
        s->UsersPage = "https://bright-sdk.example.com/users";
        return s;
    });
}
