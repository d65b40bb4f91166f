/*
 * Keeps the last value of each cheat in memory and mirrors it to a JSON file. CreateMetaData turns
 * the file's text into a record or falls back to defaults, and both setters change that record
 * first and then rewrite the file through SaveMetaData. Values are found by a hash of group and
 * cheat name; the names themselves are not stored, so renaming either one starts that item with an
 * empty status.
 */
#include "game/devtools/dev/cheat/CheatMetaData.h"

#include <optional>

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/compat/JsonRead.h"
#include "engine/compat/Text.h"
#include "engine/system/FileSystem.h"

namespace Kavendro::Util::Cheat::MetaData {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("CheatMetaData", "2266bb");
    return printer;
}

// "AppInfo" and "Alpha" give "AppInfo_Alpha". The saved hashes are made from this form, so another
// separator would leave the statuses already on disk unmatched.
std::string StatusKey(std::string_view groupName, std::string_view cheatName)
{
    std::string key;
    key.reserve(groupName.size() + 1 + cheatName.size());
    key.append(groupName).append("_").append(cheatName);
    return key;
}

}  // namespace

std::int32_t GroupCheatHash(std::string_view text)
{
    const std::u16string units = engine::compat::utf8_to_utf16(text);
    // Units at even positions go into h1, those at odd positions into h2: "ab" gives h1 = 177604
    // and h2 = 177607 before the last step. The unsigned arithmetic wraps on overflow, which would
    // be undefined for a signed type.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    std::size_t i = 0;
    for (;;) {
        if (i >= units.size() || units[i] == 0) break;
        h1 = (h1 * 33u) ^ units[i++];
        if (i >= units.size() || units[i] == 0) break;
        h2 = (h2 * 33u) ^ units[i++];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string CheatMetaData::FILE_PATH()
{
    return engine::FileSystem::join(engine::files().persistent_data_path(), FILE_NAME);
}

CheatMetaData CheatMetaData::CreateMetaData()
{
    CheatMetaData metaData;
    engine::FileSystem& files = engine::files();
    const std::string path = FILE_PATH();
    if (!files.exists(path)) {
        return metaData;
    }
    const std::optional<std::string> text = files.read_all_text(path);
    if (!text) {
        Printer().Error("CreateMetaData", "Failed to load CheatMetaData: the file could not be read");
        return metaData;
    }
    // A blank file counts as no file and is not logged.
    if (engine::compat::trim(*text).empty()) {
        return metaData;
    }
    engine::compat::JsonRead<engine::compat::Json> read = engine::compat::read_json_as<engine::compat::Json>(*text);
    if (!read.tree) {
        Printer().Error("CreateMetaData", "Failed to load CheatMetaData: " + read.error);
        return metaData;
    }
    if (!read.tree->is_object()) {
        return metaData;
    }
    CheatMetaDataFields fields;
    static_cast<void>(engine::compat::from_json(*read.tree, fields));
    metaData._fields = std::move(fields);
    return metaData;
}

void CheatMetaData::SaveMetaData() const
{
    const std::string path = FILE_PATH();
    if (!engine::files().write_atomic(path, engine::compat::to_pretty_text(_fields))) {
        Printer().Error("SaveMetaData", "Failed to save CheatMetaData: " + path + " could not be written");
    }
}

std::string CheatMetaData::GetStatus(std::string_view groupName, std::string_view cheatName)
{
    return GetorCreateCheatItemData(groupName, cheatName).Status;
}

void CheatMetaData::SetStatus(std::string_view groupName, std::string_view cheatName, std::string status)
{
    GetorCreateCheatItemData(groupName, cheatName).Status = std::move(status);
    SaveMetaData();
}

CheatStatusData& CheatMetaData::GetorCreateCheatItemData(std::string_view groupName, std::string_view cheatName)
{
    const std::int32_t hash = GroupCheatHash(StatusKey(groupName, cheatName));
    // A linear search where the first match wins. The returned reference points into the vector,
    // so it holds only until the next append.
    for (CheatStatusData& data : _fields._cheatStatusDatas) {
        if (data.GroupCheatHash == hash) return data;
    }
    _fields._cheatStatusDatas.push_back(CheatStatusData{hash, {}});
    return _fields._cheatStatusDatas.back();
}

void CheatMetaData::LastSelectGroupIndex(std::int32_t value)
{
    _fields._lastSelectGroupIndex = value;
    SaveMetaData();
}

}  // namespace Kavendro::Util::Cheat::MetaData
