// Tester registration of developer builds, on the shipped game with the
// tester database and the web app on the fake transport: the device names
// itself, a new tester is sent to the registration page, and the play time
// grows by 10 every 10 s of running time.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content.h"
#include "app/DevTesterSettings.h"
#include "engine/Engine.h"
#include "engine/compat/Text.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "game/devtools/dev/DevTesterManager.h"
#include "services/EndpointDbRead.h"
#include "services/EndpointDbWrite.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Core::DevTesterSettings;
using Kavendro::Core::DevTester::DevTesterManager;
using services::endpoints::DbRead;
using services::endpoints::DbWrite;

// No slash at the end: the expected addresses append "/devices/..." to the base and
// "?bundleId=..." to the web app. WebAppsOpened() also uses the second one as a prefix.
constexpr const char* kBase = "https://testers.example.test";
constexpr const char* kWebApp = "https://register.example.test/app";

// The fields at the end are switches. A test sets them before Start(), because the platform set-up
// and Script() read them there; changing one later has no effect on a runtime that is already up.
class DevTesterManagerTest : public testsupport::GameTest {
protected:
    DevTesterManagerTest()
    {
        // Stops short of the game's start-up, which leaves Start() a moment to install the fake
        // transport before the first lookup is sent.
        start_up = testsupport::StartUp::Booted;
        config.register_content = [](engine::Resources& resources) {
            content::register_all(resources);
            resources.register_asset<DevTesterSettings>(DevTesterSettings::RESOURCE_PATH, [] {
                auto s = std::make_shared<DevTesterSettings>();
                // The settings hold both addresses as base64 text, so the plain constants are
                // encoded before they are put in.
                s->_testerDatabase = engine::compat::base64_utf8(kBase);
                s->_webApp = engine::compat::base64_utf8(kWebApp);
                return s;
            });
        };
        // Captures the fixture and not the values, so the switches are read when a runtime is
        // configured, long after this constructor has run.
        config.configure_platform = [this](engine::Platform& platform) {
            engine::DeviceInfo device = platform.device();
            device.unique_identifier = deviceId;
            platform.set_device(device);
            engine::AppInfo app = platform.app();
            app.identifier = "com.example.prison";
            app.version = "1.2.3";
            platform.set_app(app);
            // The ordinary answer is set first and a switch then replaces it. The limited case
            // keeps the same id and only turns the flag on, so the id must be ignored because of
            // the flag.
            platform.set_advertising_id_result(engine::AdvertisingIdInfo{"ad-id-1", false});
            if (adIdFails) platform.set_advertising_id_failure("no service");
            if (adIdNone) platform.set_advertising_id_result(std::nullopt);
            if (adIdLimited) platform.set_advertising_id_result(engine::AdvertisingIdInfo{"ad-id-1", true});
        };
    }

    /// The fake installed, then the start-up run to the game.
    void Start()
    {
        // The order matters: the runtime has to exist before the transport is installed, and both
        // the fake and its answers have to be ready before run_to_game() starts the registration.
        rt();
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        Script();
        run_to_game();
    }

    /// The database as the test scripts it.
    void Script()
    {
        // The database paths use the identifiers with their points replaced: com.example.prison
        // becomes com_example_prison and 1.2.3 becomes 1_2_3. The device id is passed as it is.
        // The endpoints are kept in fields so that tests can count requests and read bodies
        // afterwards.
        name.emplace(DbRead::display_name(*fake, kBase, deviceId, "com_example_prison"));
        if (registered) {
            name->answers_string("Tester Kim");
        } else {
            // Answers are used in turn: null for the first lookup and, if the tester registers in
            // between, the name for the second.
            name->answers_null();
            if (registersOnTheWebApp) name->answers_string("Tester Lee");
        }
        versionRead.emplace(*fake, kBase, std::vector<std::string>{"devices", deviceId, "com_example_prison", "playTime", "1_2_3"});
        // Sent as raw text and not as a number, which lets a test store something that cannot be
        // parsed, such as "twelve".
        versionRead->answers_text(storedVersion);
        totalRead.emplace(*fake, kBase, std::vector<std::string>{"devices", deviceId, "com_example_prison", "playTime", "total"});
        totalRead->answers_text("3600");
        versionWrite.emplace(DbWrite::play_time(*fake, kBase, deviceId, "com_example_prison", "1_2_3"));
        versionWrite->accepts();
        totalWrite.emplace(DbWrite::play_time(*fake, kBase, deviceId, "com_example_prison", "total"));
        totalWrite->accepts();
    }

    void RunUntilInitialized()
    {
        // The bound keeps a registration that never ends from hanging the run. A failed ASSERT
        // leaves only this helper, so the calling test goes on with its own checks.
        ASSERT_TRUE(rt().run_until([] { return DevTesterManager::IsInitialized(); }, 60 * 10)) << "the registration ends";
    }

    [[nodiscard]] std::vector<std::string> WebAppsOpened()
    {
        std::vector<std::string> out;
        for (const std::string& url : rt().platform().opened_urls()) {
            // Matches by prefix, since the opened address carries a query after kWebApp. Other
            // pages the game may open are left out.
            if (url.rfind(kWebApp, 0) == 0) out.push_back(url);
        }
        return out;
    }

    std::string deviceId = "device-123";
    bool registered = true;
    /// The tester fills the registration page before the second lookup.
    bool registersOnTheWebApp = false;
    // The play time already in the database for this version; the total always starts at 3600.
    std::string storedVersion = "120";
    bool adIdFails = false;
    bool adIdNone = false;
    bool adIdLimited = false;
    std::shared_ptr<engine::FakeTransport> fake;
    // Optional because an endpoint needs the fake and the final device id: these are empty until
    // Script() has run and are replaced each time it runs again.
    std::optional<DbRead> name;
    std::optional<DbRead> versionRead;
    std::optional<DbRead> totalRead;
    std::optional<DbWrite> versionWrite;
    std::optional<DbWrite> totalWrite;
};

TEST_F(DevTesterManagerTest, ARegisteredDeviceOpensNoWebAppAndCountsItsPlayTimeEveryTenSeconds)
{
    Start();
    RunUntilInitialized();
    EXPECT_EQ(DevTesterManager::DisplayName(), "Tester Kim") << "the JSON string's value, without its quotes";
    EXPECT_EQ(DevTesterManager::AdId(), "ad-id-1");
    EXPECT_TRUE(WebAppsOpened().empty());
    EXPECT_EQ(name->request_count(), 1u);
    EXPECT_TRUE(logged("[Kavendro.DevTester.TryLoadDisplayNameFromFirebase] Loaded DisplayName from Firebase: Tester Kim"));

    ASSERT_TRUE(rt().run_until([&] { return versionWrite->request_count() >= 2; }, 60 * 30));
    // Each body is the new sum and not the increment: 120 stored gives 130, then 140. The total
    // goes from 3600 to 3610 and 3620 in the same way.
    EXPECT_EQ(versionWrite->bodies(), (std::vector<std::string>{"130", "140"}));
    // Waited for separately, because the second write of the total need not have been sent yet
    // when that of the version is.
    ASSERT_TRUE(rt().run_until([&] { return totalWrite->request_count() >= 2; }, 60 * 2));
    EXPECT_EQ(totalWrite->bodies(), (std::vector<std::string>{"3610", "3620"}));
    ASSERT_FALSE(versionWrite->requests().empty());
    EXPECT_EQ(versionWrite->requests().front().header("Content-Type"), "application/json");
    EXPECT_TRUE(logged("[Kavendro.DevTester.Co_UpdatePlayTime] Updated total playTime: 3610"));

    // Away from the app the routine stands still: nothing is sent, and the
    // next write comes 10 s of running time after the last one.
    const std::size_t before = versionWrite->request_count();
    // Six writes would fall into these 60 s if time away from the app counted.
    rt().background(60.0);
    EXPECT_EQ(versionWrite->request_count(), before);
    // Half an interval of running time, in which at most one write can come due.
    run_for(5.0);
    EXPECT_LE(versionWrite->request_count(), before + 1);
}

TEST_F(DevTesterManagerTest, AnUnregisteredDeviceOpensTheWebAppOnceLooksAgainAndCountsEvenAsUnknown)
{
    // Unescaped, the slash would split the path and the hash would cut off the rest of the
    // address, so both have to appear as %2F and %23 wherever the id is used.
    deviceId = "dev/ice#1";
    registered = false;
    storedVersion = "twelve";
    Start();
    RunUntilInitialized();
    EXPECT_EQ(DevTesterManager::DisplayName(), "Unknown");
    const std::vector<std::string> opened = WebAppsOpened();
    ASSERT_EQ(opened.size(), 1u);
    // Unlike the database paths, the query keeps the points of the bundle id.
    EXPECT_EQ(opened.front(),
              std::string(kWebApp) + "?bundleId=com.example.prison&adId=ad-id-1&deviceId=dev%2Fice%231");
    EXPECT_TRUE(logged("[Kavendro.DevTester.CallWebApp] Call web app: " + opened.front()));
    EXPECT_EQ(name->request_count(), 2u) << "a second lookup after the web app";
    EXPECT_EQ(name->url(), std::string(kBase) + "/devices/dev%2Fice%231/com_example_prison/displayName.json")
        << "the device id stays one path segment";

    ASSERT_TRUE(rt().run_until([&] { return versionWrite->request_count() >= 1 && totalWrite->request_count() >= 1; },
                               60 * 15));
    // Only the unreadable counter is affected: 0 + 10 gives "10" here, while the total still grows
    // from its stored 3600.
    EXPECT_EQ(versionWrite->bodies().front(), "10") << "a stored count that is no integer starts again at 0";
    EXPECT_EQ(totalWrite->bodies().front(), "3610");
    EXPECT_TRUE(logged_fragment("Failed to parse version playTime: twelve"));
}

// The start-up of a new test device: the registration page opens, the
// tester registers, the second lookup finds the name, and a minute later
// both counters have grown by 60.
TEST_F(DevTesterManagerTest, ANewDeviceIsRegisteredAtStartUpAndAMinuteLaterBothCountersHaveGrownBySixty)
{
    registered = false;
    registersOnTheWebApp = true;
    Start();
    RunUntilInitialized();
    EXPECT_EQ(WebAppsOpened().size(), 1u);
    EXPECT_EQ(name->request_count(), 2u);
    EXPECT_EQ(DevTesterManager::DisplayName(), "Tester Lee");
    // Six intervals of 10 s add 60, so 120 becomes 180 and 3600 becomes 3660. The extra half
    // second lets the sixth write go out and stays well before the seventh.
    run_for(60.5);
    ASSERT_FALSE(versionWrite->bodies().empty());
    ASSERT_FALSE(totalWrite->bodies().empty());
    EXPECT_EQ(versionWrite->bodies().back(), "180");
    EXPECT_EQ(totalWrite->bodies().back(), "3660");
}

// Without advertising information the id is made from the device: the MD5
// of the device id in the 8-4-4-4-12 layout.
TEST_F(DevTesterManagerTest, LimitedTrackingNoInformationAndAFailingCallEachGiveTheGeneratedId)
{
    // One flag is set in each row, so each reason for having no usable advertising id is tried
    // alone.
    struct Case {
        const char* name;
        bool limited;
        bool none;
        bool fails;
    };
    for (const Case c : {Case{"limited", true, false, false}, Case{"none", false, true, false},
                         Case{"fails", false, false, true}}) {
        SCOPED_TRACE(c.name);
        adIdLimited = c.limited;
        adIdNone = c.none;
        adIdFails = c.fails;
        // In the first row no runtime exists yet, so rt() boots one with the flags just set. Later
        // rows need restart(), because the platform answers are fixed when a runtime is
        // configured.
        if (c.limited) {
            rt();
        } else {
            restart();
        }
        // Start() is spelled out here with a new fake for each row, so the answers and request
        // counts of the row before do not carry over.
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        Script();
        run_to_game();
        RunUntilInitialized();
        // All three rows expect the same id, as it depends on nothing but the device id. Its 36
        // characters are 32 hex digits and 4 hyphens.
        EXPECT_EQ(DevTesterManager::AdId(), "6656bcd3-d7dd-9615-04da-4fdaad797106");
        EXPECT_EQ(DevTesterManager::AdId().size(), 36u);
    }
    EXPECT_TRUE(logged_fragment("Failed to get Android Advertising ID: no service"));
}

TEST_F(DevTesterManagerTest, PointsBecomeUnderscoresInTheDatabaseAddresses)
{
    Start();
    EXPECT_EQ(DevTesterManager::VersionPlayTimeUrl(),
              std::string(kBase) + "/devices/device-123/com_example_prison/playTime/1_2_3.json");
    EXPECT_EQ(DevTesterManager::TotalPlayTimeUrl(),
              std::string(kBase) + "/devices/device-123/com_example_prison/playTime/total.json");
    // Points are replaced one by one and not merged, so two in a row give two underscores.
    EXPECT_EQ(DevTesterManager::DotToUnderScope("a.b..c"), "a_b__c");
}

}  // namespace
