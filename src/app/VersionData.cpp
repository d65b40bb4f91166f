/*
 * Turns the version text into a number and moves the content of the legacy file into a record. The
 * load overloads all end in the last one, which reads, parses, hands over, saves and only then
 * empties the file. A stop before that last write therefore leaves the old text to be read again.
 */
#include "app/VersionData.h"

#include "app/FileSaveUtil.h"
#include "engine/Runtime.h"

#include <charconv>

namespace Kavendro::Core {

int VersionData::TryGetCurrentVersion()
{
    int version = 0;
    const auto* first = KEY_CURRENT_VERSION.data();
    const auto* last = first + KEY_CURRENT_VERSION.size();
    // The whole text must be digits: "5" gives 5 with `end` at `last`, while "5a" would stop at
    // the letter and count as an error.
    const auto [end, error] = std::from_chars(first, last, version);
    if (error != std::errc{} || end != last) {
        engine::log(engine::LogType::Error, "현재 버전의 키 값이 없습니다");
        return 0;
    }
    return version;
}

void VersionData::TryBackwardCompatibleLoad(const Deserialize& deserialize)
{
    TryBackwardCompatibleLoad(deserialize, [](std::string_view text) { return engine::compat::parse_json(text); });
}

void VersionData::TryBackwardCompatibleLoad(const Deserialize& deserialize, const Parse& parse)
{
    TryBackwardCompatibleLoad(deserialize, parse, nullptr);
}

void VersionData::TryBackwardCompatibleLoad(const Deserialize& deserialize, const Parse& parse,
                                            const SaveMigrated& save)
{
    const std::string legacy = FileSaveUtil::Load(LEGACY_FILE_NAME, false, false);
    if (legacy.empty()) {
        return;
    }
    std::optional<engine::compat::Json> json = parse ? parse(legacy) : std::nullopt;
    if (json.has_value() && json->is_object() && deserialize) {
        deserialize(*json);
        // Without a `save` callback the hand-over counts as done as soon as `deserialize` returns.
        if (save && !save()) {
            engine::log(engine::LogType::Error,
                        "[Kavendro.Core.VersionData.TryBackwardCompatibleLoad] the migrated record could not be "
                        "saved; " + std::string(LEGACY_FILE_NAME) + " is kept and read again at the next start");
            return;
        }
    }
    // Text that did not parse to an object comes here too, without any save, so it is not parsed
    // again at each start.
    FileSaveUtil::Save(LEGACY_FILE_NAME, "", false, false);
}

void VersionData::ClearData(std::string_view path, const std::function<void()>& callback)
{
    FileSaveUtil::Save(path, "", false, false);
    if (callback) {
        callback();
    }
}

}  // namespace Kavendro::Core
