/*
 * Loads the customer-service settings asset, and logs an error and substitutes a default object
 * when the load yields null.
 */
#include "framework/cs/CustomerServiceSettings.h"

#include "engine/Engine.h"

namespace Kavendro::Core::Common::CS {

std::shared_ptr<const CustomerServiceSettings> CustomerServiceSettings::Load()
{
    std::shared_ptr<const CustomerServiceSettings> settings =
        engine::resources().load<CustomerServiceSettings>(SettingsPath);
    if (settings == nullptr) {
        engine::log(engine::LogType::Error,
                    std::string("[CustomerServiceSettings] \"") + SettingsPath + "\" is missing; no addresses are set");
        // Both strings are empty in this object, and callers get a non-null pointer either way.
        settings = std::make_shared<const CustomerServiceSettings>();
    }
    return settings;
}

}  // namespace Kavendro::Core::Common::CS
