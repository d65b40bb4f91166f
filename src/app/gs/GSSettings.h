#pragma once
// The game server's settings asset: base addresses, the app's identifier and
// the name of the blocked flag, each stored as base64 of its UTF-8 text.

#include <memory>
#include <string>

namespace Kavendro::Core::GS {

class GSSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/GSSettings";

    std::string _gsDU;
    std::string _gsLU;
    std::string _ai;
    std::string _isBKey;
    int _gsVersion = 1;

    /// The asset, loaded once per runtime; defaults (and a warning) when missing.
    [[nodiscard]] static const GSSettings& Instance();

    /// The developer or release base address, ending in "/".
    [[nodiscard]] std::string GSU() const;
    [[nodiscard]] std::string AI() const;
    [[nodiscard]] std::string ISBKey() const;
    [[nodiscard]] int Version() const { return _gsVersion; }
};

}  // namespace Kavendro::Core::GS
