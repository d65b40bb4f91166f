#pragma once
// The cheat console's memory: the last opened group and the last value each
// item was given, in "cheat_metafile.json" in the persistent data folder.
// The file is read once, when the console starts; afterwards the record in
// memory is the truth and every change rewrites the whole file, atomically,
// so a crash never leaves half a file. Developer builds only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compat/Record.h"

namespace Kavendro::Util::Cheat::MetaData {

/// The stored key of an item: a hash of group + "_" + name over the text's
/// UTF-16 code units, the same on every run and device ("abc" gives
/// 1099313834). Texts with equal hashes share one status.
[[nodiscard]] std::int32_t GroupCheatHash(std::string_view text);

struct CheatStatusData {
    std::int32_t GroupCheatHash = 0;
    /// Empty for an item that has none.
    std::string Status;
};
PRISON_RECORD(CheatStatusData, GroupCheatHash, Status)

/// The file's members, in the file's order.
struct CheatMetaDataFields {
    std::int32_t _lastSelectGroupIndex = 0;
    std::vector<CheatStatusData> _cheatStatusDatas;
};
PRISON_RECORD(CheatMetaDataFields, _lastSelectGroupIndex, _cheatStatusDatas)

class CheatMetaData {
public:
    static constexpr const char* FILE_NAME = "cheat_metafile.json";

    /// The persistent data folder joined with FILE_NAME.
    [[nodiscard]] static std::string FILE_PATH();

    /// The stored record, or a fresh one when there is no file or it cannot
    /// be read (then logged); nothing is written until the first change.
    [[nodiscard]] static CheatMetaData CreateMetaData();

    /// Writes the whole record; a failure is logged and the record in memory
    /// stays as it is.
    void SaveMetaData() const;

    /// The item's status, empty when it has none. Reading adds an empty
    /// entry for an item never seen, which the next write stores.
    [[nodiscard]] std::string GetStatus(std::string_view groupName, std::string_view cheatName);
    /// Sets the status and writes the file.
    void SetStatus(std::string_view groupName, std::string_view cheatName, std::string status);
    /// The first entry with the item's hash, appended (empty) when there is none.
    CheatStatusData& GetorCreateCheatItemData(std::string_view groupName, std::string_view cheatName);

    [[nodiscard]] std::int32_t LastSelectGroupIndex() const { return _fields._lastSelectGroupIndex; }
    /// Stores the index and writes the file.
    void LastSelectGroupIndex(std::int32_t value);

    [[nodiscard]] const std::vector<CheatStatusData>& CheatStatusDatas() const { return _fields._cheatStatusDatas; }

private:
    CheatMetaDataFields _fields;
};

}  // namespace Kavendro::Util::Cheat::MetaData
