#pragma once
// The file store of every record that survives a restart: one whole text file
// per record in the persistent data folder. It never throws; bad arguments and
// file errors are logged and turned into the result.
//
// The flags of a write must be the flags of the later read: a record written
// with the name flag is not found under its plain name, and encoded content is
// not JSON until decoded.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kavendro::Core {

class FileSaveUtil {
public:
    static constexpr bool DEFAULT_ENCODE_OPTION = true;

    /// Replaces the file as a whole: a crash in the middle leaves the previous
    /// content, never a part of the new one.
    static bool Save(std::string_view name, std::string_view text, bool encodeName, bool encodeContent);
    /// Absent bytes (nullopt) write nothing and give false after a warning.
    static bool SaveBytes(std::string_view name, std::optional<std::span<const std::uint8_t>> bytes,
                          bool encodeName);
    static bool SaveBytes(std::string_view name, const std::vector<std::uint8_t>& bytes, bool encodeName)
    {
        return SaveBytes(name, std::optional<std::span<const std::uint8_t>>(bytes), encodeName);
    }
    /// "" for a missing file (silently) and for an unreadable one (logged).
    [[nodiscard]] static std::string Load(std::string_view name, bool encodeName, bool encodeContent);
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name, bool encodeName);
    [[nodiscard]] static bool Exists(std::string_view name, bool encodeName);
    static void Delete(std::string_view name, bool encodeName);
    [[nodiscard]] static std::string GetFullPath(std::string_view name, bool encodeName);

    FileSaveUtil() = delete;
};

}  // namespace Kavendro::Core
