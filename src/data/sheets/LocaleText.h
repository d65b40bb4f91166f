#pragma once
// The localised text of a key in the app's language, from the `Locale` rows.

#include <string>
#include <string_view>
#include <vector>

#include "engine/compat/Format.h"

namespace Kavendro::Statics::ExtensionMethod {

/// "" for an empty key; the key itself (and an info line) when no row has
/// it or the language has no column; backslash-n becomes a line break.
[[nodiscard]] std::string Locale(std::string_view key);

/// The text of the key with its placeholders filled.
template <typename... Ts>
[[nodiscard]] std::string Locale(std::string_view key, const Ts&... args)
{
    return engine::compat::format(Locale(key), args...);
}

}  // namespace Kavendro::Statics::ExtensionMethod
