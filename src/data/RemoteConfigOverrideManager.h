#pragma once
// The developer overrides of remote-configuration values. Testers keep them
// in the preference "RemoteConfig_LocalStorage" (compact JSON
// {"keys":[...],"values":[...]}); Init, at the game scene's start, writes
// them over the rows of the remote-configuration table. A change is saved at
// once and reaches the table at the next start. Only developer builds create
// the manager; without it every operation answers with a warning.
// Main thread only; state belongs to the current runtime.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavendro::Statics {

class RemoteConfigOverrideManager {
public:
    static constexpr const char* KEY_LOCAL_STORAGE = "RemoteConfig_LocalStorage";
    static constexpr const char* ONLY_DEV = "This feature is only available in dev environment.";

    /// The overrides of one run, in the order they were first set. A value
    /// stored as null is kept as nothing: it leaves its row as it is.
    class LocalStorage {
    public:
        using Pair = std::pair<std::string, std::optional<std::string>>;

        LocalStorage() = default;
        explicit LocalStorage(std::vector<Pair> pairs) : _pairs(std::move(pairs)) {}
        void SetValue(const std::string& key, std::optional<std::string> value);
        void RemoveValue(const std::string& key);
        [[nodiscard]] std::optional<std::string> GetValue(std::string_view key) const;
        [[nodiscard]] const std::vector<Pair>& Pairs() const { return _pairs; }
        void Clear() { _pairs.clear(); }

    private:
        std::vector<Pair> _pairs;
    };

    /// Needs the sheet database. A stored text that cannot be read is an
    /// error line: the run starts with no overrides and the preference stays
    /// as it is until the next change saves over it.
    static void Init();
    [[nodiscard]] static bool HasInstance();

    /// Each saves at once; false when there is no manager or the
    /// preferences could not be written (the change then stays pending).
    static bool ApplyOverride(const std::string& key, const std::string& value);
    static bool RevertOverride(const std::string& key);
    static bool ClearAll();
    /// The stored override of the key, or nothing.
    [[nodiscard]] static std::optional<std::string> GetOverride(std::string_view key);
    /// The row's value in the remote-configuration table now, or nothing.
    [[nodiscard]] static std::optional<std::string> GetValue(const std::string& key);

    /// The stored form of the pairs: compact {"keys":[...],"values":[...]},
    /// a value of nothing as null; bytes that are not UTF-8 become U+FFFD.
    [[nodiscard]] static std::string ToStoredText(const LocalStorage& storage);

    RemoteConfigOverrideManager() = delete;
};

}  // namespace Kavendro::Statics
