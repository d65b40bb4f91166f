#pragma once
// The telemetry's two endpoints, a settings asset
// ("Kavendro/TelemetryEndpoints"): the ingestion address the server rows are
// posted to (its path ends in "write_to_bigqueryV2") and the host of the
// plain-text country lookup ("/country" is appended). An empty setting turns
// that road off: nothing is sent and no thread is started for it.

#include <string>

namespace Kavendro::Analytics {

class TelemetryEndpoints {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/TelemetryEndpoints";

    std::string _ingestionUrl;
    std::string _countryHost;

    /// The asset of the current runtime; empty settings when the content has none.
    [[nodiscard]] static const TelemetryEndpoints& Instance();

    [[nodiscard]] const std::string& IngestionUrl() const { return _ingestionUrl; }
    /// The lookup's whole address, empty when no host is set.
    [[nodiscard]] std::string CountryUrl() const;
};

}  // namespace Kavendro::Analytics
