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
    /// The legacy text as a tree; nothing when it is not one.
    using Parse = std::function<std::optional<engine::compat::Json>(std::string_view text)>;

    /// KEY_CURRENT_VERSION as a number; 0 after an error line when it does not parse.
    [[nodiscard]] static int TryGetCurrentVersion();

    /// Empties "SaveData" before parsing it, so its content reaches at most one
    /// record even when it is broken; only a JSON object is handed on.
    static void TryBackwardCompatibleLoad(const Deserialize& deserialize);
    /// The same, reading "SaveData" with `parse`: the save records pass the
    /// reader of their own text form, which takes everything their writer
    /// wrote (plain JSON readers refuse its raw control characters).
    static void TryBackwardCompatibleLoad(const Deserialize& deserialize, const Parse& parse);

    /// Empties the file at the plain name `path`, then calls `callback` when given.
    static void ClearData(std::string_view path, const std::function<void()>& callback);

    VersionData() = delete;
};

}  // namespace Kavendro::Core
