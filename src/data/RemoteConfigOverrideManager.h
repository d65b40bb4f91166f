#pragma once
// The developer overrides of remote-configuration values, as far as the game
// scene's start uses them: Init applies the overrides stored in the
// preference "RemoteConfig_LocalStorage" over the rows of the
// remote-configuration table. Only developer builds create the manager; a
// release build answers every operation with a warning. Editing the store
// (the cheat console's side) comes with the developer tools.
// Main thread only; state belongs to the current runtime.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Kavendro::Statics {

class RemoteConfigOverrideManager {
public:
    static constexpr const char* KEY_LOCAL_STORAGE = "RemoteConfig_LocalStorage";
    static constexpr const char* ONLY_DEV = "This feature is only available in dev environment.";

    /// Needs the sheet database; a store that cannot be read is logged and
    /// nothing is applied (the start goes on).
    static void Init();
    [[nodiscard]] static bool HasInstance();
    /// The stored override of the key, or nothing.
    [[nodiscard]] static std::optional<std::string> GetOverride(std::string_view key);

    RemoteConfigOverrideManager() = delete;
};

}  // namespace Kavendro::Statics
