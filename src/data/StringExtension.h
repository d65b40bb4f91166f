#pragma once
// The launch tools' names for the remote-configuration readers; each gives
// what the matching ExtensionMethod reader gives.

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavendro::LaunchOps::Util {

class StringExtension {
public:
    [[nodiscard]] static std::string RemoteConfigToString(std::string_view key);
    [[nodiscard]] static std::int32_t RemoteConfigToInt(std::string_view key);
    [[nodiscard]] static std::int64_t RemoteConfigToLong(std::string_view key);
    [[nodiscard]] static float RemoteConfigToFloat(std::string_view key);
    [[nodiscard]] static double RemoteConfigToDouble(std::string_view key);

    StringExtension() = delete;
};

}  // namespace Kavendro::LaunchOps::Util
