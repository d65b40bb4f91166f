/*
 * Keeps one settings object per runtime and builds the country lookup address from it; the
 * ingestion address is stored whole and needs no building.
 */
#include "game/analytics/TelemetryEndpoints.h"

#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/web/UrlEscape.h"

namespace Kavendro::Analytics {

const TelemetryEndpoints& TelemetryEndpoints::Instance()
{
    static engine::PerRuntime<std::shared_ptr<TelemetryEndpoints>> asset;
    return *asset.get([](std::shared_ptr<TelemetryEndpoints>& loaded) {
        loaded = engine::resources().load<TelemetryEndpoints>(RESOURCE_PATH);
        // Default-made settings hold two empty strings, so callers get a valid reference with both
        // endpoints off.
        if (loaded == nullptr) {
            loaded = std::make_shared<TelemetryEndpoints>();
        }
    });
}

std::string TelemetryEndpoints::CountryUrl() const
{
    return _countryHost.empty() ? std::string() : engine::url_append_path(_countryHost, "country");
}

}  // namespace Kavendro::Analytics
