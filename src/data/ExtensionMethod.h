#pragma once
// Typed readers of the remote-configuration rows by key name. They read only
// the rows, never the side table of fetched keys the sheet lacks; a key
// without a row reads as "", 0 or the earliest date-time.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/compat/DateTime.h"

namespace Kavendro::Statics::ExtensionMethod {

[[nodiscard]] std::string RemoteConfigAsString(std::string_view key);
[[nodiscard]] std::int32_t RemoteConfigAsInt(std::string_view key);
[[nodiscard]] std::int64_t RemoteConfigAsLong(std::string_view key);
[[nodiscard]] float RemoteConfigAsFloat(std::string_view key);
[[nodiscard]] double RemoteConfigAsDouble(std::string_view key);
/// The value in the form "yyyy/MM/dd/HH/mm"; anything else gives the earliest
/// date-time and the date parser's error line.
[[nodiscard]] engine::compat::DateTime RemoteConfigAsDateTime(std::string_view key);

}  // namespace Kavendro::Statics::ExtensionMethod
