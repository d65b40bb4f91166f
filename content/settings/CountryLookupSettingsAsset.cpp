/*
 * Registers the lookup's settings under the path that CountryUtilSettings returns, with a factory
 * that assigns only the host.
 */
#include "CountryLookupSettingsAsset.h"

#include <memory>

#include "engine/Resources.h"
#include "framework/util/country/CountryUtilSettings.h"

void register_country_lookup_settings_asset(engine::Resources& resources)
{
    using Kavendro::Util::CountryUtilSettings;
    resources.register_asset<CountryUtilSettings>(CountryUtilSettings::ResourcePath(), [] {
        auto s = std::make_shared<CountryUtilSettings>();
        s->_host = "";
        return s;
    });
}
