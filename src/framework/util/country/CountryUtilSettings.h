#pragma once
// The country lookup's settings asset, at "Kavendro/CountryUtilSettings":
// the host of the IP-geolocation service (scheme and authority, e.g.
// "https://geo.example"), asked at "<host>/json". Empty means no service:
// every lookup then fails at once and answers Unknown.

#include <string>

namespace Kavendro::Util {

class CountryUtilSettings {
public:
    std::string _host;

    /// The asset, loaded once per runtime; defaults (and a warning) when missing.
    [[nodiscard]] static const CountryUtilSettings& Instance();
    [[nodiscard]] static std::string ResourcePath();
};

}  // namespace Kavendro::Util
