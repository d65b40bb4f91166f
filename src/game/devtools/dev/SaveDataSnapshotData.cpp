/*
 * Builds and serialises the description of one save-data snapshot. The two-argument constructor
 * stamps the current local time, copies the running app's identity from the platform layer and
 * draws a random id. The creation date is kept as text: the setter formats it, the getter parses
 * it, and ToJson writes the text as it stands.
 */
#include "game/devtools/dev/SaveDataSnapshotData.h"

#include "engine/Runtime.h"
#include "engine/compat/Guid.h"
#include "engine/compat/TimeSpan.h"
#include "engine/math/Random.h"
#include "engine/system/Platform.h"

namespace Kavendro::Util::SaveDataSnapshot::Models {

namespace {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using engine::compat::TimeSpan;

// The clock gives minutes while TimeSpan counts ticks, hence the factor: 540 minutes become nine
// hours.
[[nodiscard]] TimeSpan LocalOffset() { return TimeSpan(engine::clock().offset_minutes() * TimeSpan::ticks_per_minute); }

/// A version-4 id drawn from the runtime's random source.
[[nodiscard]] std::string NewGuid()
{
    engine::compat::Guid::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = engine::random().next_uint();
        // Splits each word lowest byte first: 0x11223344 is stored as 44, 33, 22, 11.
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Guid bytes 6 and 7 hold the third group low byte first, so the version digit sits in the top
    // half of byte 7: 0xAB becomes 0x4B.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
    // The top two bits become binary 10, the standard variant: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return engine::compat::Guid(bytes).to_string();
}

}  // namespace

SaveDataSnapshotData::SaveDataSnapshotData(std::string name, std::string folderName)
    : _name(std::move(name)), _folderName(std::move(folderName))
{
    CreatedDate(DateTime(engine::clock().local_now(), DateTimeKind::Local));
    const engine::AppInfo app = engine::platform().app();
    _companyName = app.company_name;
    _projectName = app.product_name;
    _projectVersion = app.version;
    _platform = std::string(engine::runtime_platform_name(app.platform));
    _uniqueId = NewGuid();
}

DateTime SaveDataSnapshotData::CreatedDate() const
{
    return DateTime::parse_round_trip(_createdDate).value_or(DateTime::min_value());
}

void SaveDataSnapshotData::CreatedDate(DateTime value) { _createdDate = value.format("o", LocalOffset()); }

nlohmann::ordered_json SaveDataSnapshotData::ToJson() const
{
    // ordered_json keeps the keys in this order, where plain nlohmann::json would sort them by
    // name.
    return nlohmann::ordered_json{{"_name", _name},
                                  {"_folderName", _folderName},
                                  {"_createdDate", _createdDate},
                                  {"_fileCount", _fileCount},
                                  {"_companyName", _companyName},
                                  {"_projectName", _projectName},
                                  {"_projectVersion", _projectVersion},
                                  {"_platform", _platform},
                                  {"_hasPlayerPrefs", _hasPlayerPrefs},
                                  {"_uniqueId", _uniqueId}};
}

}  // namespace Kavendro::Util::SaveDataSnapshot::Models
