#include "ServiceSettingsAssets.h"

#include <memory>

#include "app/AdjustEvents.h"
#include "app/ChatReportSettings.h"
#include "app/DevTesterSettings.h"
#include "app/gs/GSSettings.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/devtools/TestLabEndpoints.h"
#include "services/AbConfigSdk.h"
#include "services/InGameAdsSdk.h"

void register_service_settings_assets(engine::Resources& resources)
{
    using Kavendro::Core::GS::GSSettings;
    // No game-server address in this build: the lookup fails at once as a
    // connection error and start-up goes on, so nothing leaves the machine.
    resources.register_asset<GSSettings>(GSSettings::RESOURCE_PATH, [] {
        auto s = std::make_shared<GSSettings>();
        s->_gsDU = "";
        s->_gsLU = "";
        s->_ai = "";
        s->_isBKey = "";
        s->_gsVersion = 1;
        return s;
    });
    // Developer builds' tester database (the build's tester-database setting)
    // and registration web app: none in the shipped content.
    resources.register_asset<Kavendro::Core::DevTesterSettings>(Kavendro::Core::DevTesterSettings::RESOURCE_PATH, [] {
        auto s = std::make_shared<Kavendro::Core::DevTesterSettings>();
        s->_webApp = "";
        return s;
    });
    // The chat service of developer builds' error reports: no token and no
    // endpoints in the shipped content.
    resources.register_asset<Kavendro::Core::ChatReportSettings>(Kavendro::Core::ChatReportSettings::RESOURCE_PATH,
                                                                [] { return std::make_shared<Kavendro::Core::ChatReportSettings>(); });
    resources.register_asset<Kavendro::Core::AdjustEvents>(Kavendro::Core::AdjustEvents::RESOURCE_PATH,
                                                          [] { return std::make_shared<Kavendro::Core::AdjustEvents>(); });
    // The test lab's endpoints are empty: a permission check fails at once
    // and counts as a refusal, so no install of this build becomes a probe.
    resources.register_asset<Kavendro::DevTools::TestLabEndpoints>(
        Kavendro::DevTools::TestLabEndpoints::RESOURCE_PATH,
        [] { return std::make_shared<Kavendro::DevTools::TestLabEndpoints>(); });
    resources.register_template("AnzuSDK", [](engine::GameObject& root) { root.add<services::InGameAdsSdk>(); });
    // The A/B configuration service's object; its editor settings live on the real one.
    resources.register_template("ByteBrew", [](engine::GameObject& root) { root.add<services::AbConfigSdk>(); });
}
