// Device information without a lookup thread: with no lookup endpoint set
// the lookup fails at once on the calling thread, and a stored code needs
// none. (The lookup itself is in DeviceInfoManagerThreadsTest.)

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/compat/Record.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/TelemetryTestSupport.h"

namespace {

using Kavendro::Analytics::DeviceInfo::DeviceInfoData;
using Kavendro::Analytics::DeviceInfo::DeviceInfoManager;

// Both helpers go through the runtime's own file system, at the path the manager itself reports,
// so a test sees exactly what the manager reads and writes.
class DeviceInfoManagerTest : public telemetrytest::TelemetryTest {
protected:
    std::optional<std::string> FileText() { return rt().files().read_all_text(DeviceInfoManager::FilePath()); }
    // Has to run before Initialize, which is where the stored record is read. A failed ASSERT in
    // here leaves only this helper, and the calling test goes on.
    void Plant(const std::string& text) { ASSERT_TRUE(rt().files().write_atomic(DeviceInfoManager::FilePath(), text)); }
};

TEST_F(DeviceInfoManagerTest, WithoutALookupEndpointTheCodeIsUnknownAtOnceAndNeverSaved)
{
    rt();
    // A plain int is enough because the action runs on the calling thread. The tests with a real
    // lookup thread need an atomic.
    int ran = 0;
    DeviceInfoManager::Initialize([&ran] { ++ran; });
    EXPECT_EQ(ran, 1) << "released inside the call";
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_TRUE(logged("Error fetching country code: Cannot resolve destination host"));
    // Memory says "Unknown" while the file holds an empty code. Saving "Unknown" would make it
    // look like a stored code, and a later start would then not ask again. The full text also pins
    // member order and indentation.
    EXPECT_EQ(FileText(), std::optional<std::string>("{\n"
                                                      "    \"countryCode\": \"\",\n"
                                                      "    \"deviceId\": \"00000000000000000000000000000000\",\n"
                                                      "    \"operatingSystem\": \"Linux\",\n"
                                                      "    \"googleAdId\": \"\",\n"
                                                      "    \"adjustId\": \"\"\n"
                                                      "}"));
    // A later save (a new attribution id) still keeps "Unknown" off the disk.
    DeviceInfoManager::SetAdjustId("adj-9");
    DeviceInfoData saved;
    ASSERT_TRUE(engine::compat::from_text(FileText().value_or(""), saved).ok());
    EXPECT_EQ(saved.countryCode, "");
    EXPECT_EQ(saved.adjustId, "adj-9");
}

TEST_F(DeviceInfoManagerTest, AStoredCodeCompletesInsideInitializeBeforeTheFileIsSaved)
{
    rt();
    // Written on one line, unlike the manager's indented output, so comparing raw text tells
    // whether a save has happened yet. The empty deviceId should be filled in, while "Android 14"
    // differs from the platform's "Linux" and so shows that a stored value wins.
    const std::string planted = R"({"countryCode": "KR", "deviceId": "", "operatingSystem": "Android 14", "googleAdId": "g-1", "adjustId": ""})";
    Plant(planted);
    std::optional<std::string> seenFile;
    std::string seenCode;
    DeviceInfoManager::Initialize([&] {
        // Reads the disk from inside the action, the only moment at which the order of action and
        // save can be seen.
        seenFile = FileText();
        seenCode = DeviceInfoManager::CountryCode();
    });
    EXPECT_EQ(seenCode, "KR");
    EXPECT_EQ(seenFile, std::optional<std::string>(planted)) << "the action runs before the save";
    DeviceInfoData saved;
    ASSERT_TRUE(engine::compat::from_text(FileText().value_or(""), saved).ok());
    EXPECT_EQ(saved.countryCode, "KR");
    EXPECT_EQ(saved.deviceId, "00000000000000000000000000000000") << "a missing id is filled in";
    EXPECT_EQ(saved.operatingSystem, "Android 14") << "a stored one is kept";
    EXPECT_EQ(DeviceInfoManager::GoogleAdId(), "g-1");
    EXPECT_FALSE(logged_fragment("Error fetching country code"));
}

TEST_F(DeviceInfoManagerTest, TheAttributionIdIgnoresEmptyAndNullAndEachIdSaves)
{
    rt();
    DeviceInfoManager::Initialize(nullptr);
    struct Case {
        const char* id;
        const char* kept;
    };
    // The cases build on each other. "adj-1" is stored, the empty text and the literal word "null"
    // must leave it alone, and "adj-2" must still replace it, so the id is not fixed at its first
    // value.
    for (const Case& c : {Case{"adj-1", "adj-1"}, Case{"", "adj-1"}, Case{"null", "adj-1"}, Case{"adj-2", "adj-2"}}) {
        SCOPED_TRACE(c.id);
        DeviceInfoManager::SetAdjustId(c.id);
        EXPECT_EQ(DeviceInfoManager::AdjustId(), c.kept);
        DeviceInfoData saved;
        ASSERT_TRUE(engine::compat::from_text(FileText().value_or(""), saved).ok());
        EXPECT_EQ(saved.adjustId, c.kept);
    }
    DeviceInfoManager::SetGoogleAdId("gaid-5");
    // After the restart the ids can only come from the file, which shows that both setters saved
    // without any further call.
    restart();
    DeviceInfoManager::Initialize(nullptr);
    EXPECT_EQ(DeviceInfoManager::AdjustId(), "adj-2");
    EXPECT_EQ(DeviceInfoManager::GoogleAdId(), "gaid-5");
}

TEST_F(DeviceInfoManagerTest, AnUnreadableFileIsLoggedAndRewrittenWhole)
{
    rt();
    // Valid JSON with a number where text belongs, so it is the record's shape that is refused and
    // not the syntax.
    Plant(R"({"countryCode": 12})");
    DeviceInfoManager::Initialize(nullptr);
    EXPECT_TRUE(logged("Failed to load device info: not a device info record"));
    DeviceInfoData saved;
    ASSERT_TRUE(engine::compat::from_text(FileText().value_or(""), saved).ok());
    // The device id was not in the planted text, so finding it shows that a complete new record
    // was written over the bad file.
    EXPECT_EQ(saved.deviceId, "00000000000000000000000000000000");
}

}  // namespace
