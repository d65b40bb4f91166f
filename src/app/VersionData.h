#pragma once
// The save-format version that every versioned record stores, and the one-time
// hand-over of the legacy file "SaveData" to the first record that finds its
// own file written by another version.

#include "engine/compat/Record.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Kavendro::Core {

class VersionData {
public:
    static constexpr std::string_view KEY_VERSION = "version";
    static constexpr std::string_view KEY_CURRENT_VERSION = "5";
    static constexpr std::string_view LEGACY_FILE_NAME = "SaveData";

    using Deserialize = std::function<void(const engine::compat::Json& object)>;
    /// Writes the record that took the legacy content; false when it could not.
    using SaveMigrated = std::function<bool()>;
    /// The legacy text as a tree; nothing when it is not one.
    using Parse = std::function<std::optional<engine::compat::Json>(std::string_view text)>;

    /// KEY_CURRENT_VERSION as a number; 0 after an error line when it does not parse.
    [[nodiscard]] static int TryGetCurrentVersion();

    /// Hands a JSON object in "SaveData" to `deserialize`, then empties
    /// "SaveData", so its content reaches one record; text that is no object
    /// is emptied and dropped.
    static void TryBackwardCompatibleLoad(const Deserialize& deserialize);
    /// The same, reading "SaveData" with `parse`: the save records pass the
    /// reader of their own text form, which takes everything their writer
    /// wrote (plain JSON readers refuse its raw control characters).
    static void TryBackwardCompatibleLoad(const Deserialize& deserialize, const Parse& parse);
    /// The form every record uses: after `deserialize`, `save` writes the
    /// record, and "SaveData" is emptied only once that worked. A process
    /// killed in between finds both files full and migrates again; a failed
    /// save keeps "SaveData" for the next start, after an error line.
    static void TryBackwardCompatibleLoad(const Deserialize& deserialize, const Parse& parse,
                                          const SaveMigrated& save);

    /// Empties the file at the plain name `path`, then calls `callback` when given.
    static void ClearData(std::string_view path, const std::function<void()>& callback);

    VersionData() = delete;
};

}  // namespace Kavendro::Core
