#pragma once
// The file store's text encoding: base64 of the text's UTF-16 little-endian
// code units, the form the framework's records keep their names and content in.

#include <optional>
#include <string>
#include <string_view>

namespace Kavendro::Core::ExtensionMethod {

/// "abc" -> "YQBiAGMA".
[[nodiscard]] std::string EncodeToBase64(std::string_view text);
/// Nothing when the text is not base64.
[[nodiscard]] std::optional<std::string> DecodeFromBase64(std::string_view base64);

}  // namespace Kavendro::Core::ExtensionMethod
