/*
 * Supplies the tester addresses from the asset or, without one, from the build's default, and
 * decodes them on request.
 */
#include "app/DevTesterSettings.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Text.h"

#ifndef KAVENDRO_TESTER_REALTIME_DB_URL
#define KAVENDRO_TESTER_REALTIME_DB_URL ""
#endif

namespace Kavendro::Core {

// Encoded here because the field holds base64, which TesterDatabase() decodes again.
DevTesterSettings::DevTesterSettings() : _testerDatabase(engine::compat::base64_utf8(KAVENDRO_TESTER_REALTIME_DB_URL)) {}

const DevTesterSettings& DevTesterSettings::Instance()
{
    static engine::PerRuntime<std::shared_ptr<DevTesterSettings>> asset;
    return *asset.get([](std::shared_ptr<DevTesterSettings>& loaded) {
        loaded = engine::resources().load<DevTesterSettings>(RESOURCE_PATH);
        if (loaded == nullptr) loaded = std::make_shared<DevTesterSettings>();
    });
}

std::string DevTesterSettings::GetUrl(const std::string& base64)
{
    // Undecodable text reads the same as an unset address.
    return engine::compat::from_base64_utf8(base64).value_or("");
}

}  // namespace Kavendro::Core
