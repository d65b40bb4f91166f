// The country lookup on its own thread, against the scripted plain-text
// country endpoint.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/compat/Record.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "app/AppHooks.h"
#include "game/analytics/AnalyticsAppHooks.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/TelemetryTestSupport.h"
#include "services/EndpointIpCountry.h"

namespace {

using Kavendro::Analytics::DeviceInfo::DeviceInfoData;
using Kavendro::Analytics::DeviceInfo::DeviceInfoManager;
using services::endpoints::IpCountry;

// Runs the manager against a fake transport with a real lookup thread. The shared pattern is
// Install, script the answer, initialize, wait for the lookup, then look at memory, file and log.
class DeviceInfoManagerThreadsTest : public telemetrytest::TelemetryTest {
protected:
    // Setting the host in the constructor puts it in place before any rt() call. With no host, the
    // lookup would fail on the calling thread and nothing here would be threaded.
    DeviceInfoManagerThreadsTest() { countryHost = telemetrytest::kCountryHost; }

    // Called again after each restart(). It puts in a new transport and a new endpoint bound to
    // it, so scripted answers and the request count start from nothing. The returned reference is
    // good until the next call replaces the endpoint.
    IpCountry& Install()
    {
        rt();
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        country.emplace(fake, telemetrytest::kCountryHost);
        return *country;
    }
    /// Initialize, then the lookup's end; counts the action's runs.
    void Start()
    {
        // The action may run on the lookup's thread, so it only writes atomics and leaves the
        // checks to the test body, after the wait.
        DeviceInfoManager::Initialize([this] {
            ++ran;
            ranOnMain = engine::runtime().is_main_thread();
        });
        ASSERT_TRUE(DeviceInfoManager::WaitForLookup());
    }
    DeviceInfoData Saved()
    {
        DeviceInfoData data;
        EXPECT_TRUE(engine::compat::from_text(
                        rt().files().read_all_text(DeviceInfoManager::FilePath()).value_or(""), data)
                        .ok());
        return data;
    }

    std::shared_ptr<engine::FakeTransport> fake;
    std::optional<IpCountry> country;
    std::atomic<int> ran{0};
    // Starts as true so that a false reading proves the action ran and wrote it.
    std::atomic<bool> ranOnMain{true};
};

TEST_F(DeviceInfoManagerThreadsTest, AFirstStartWithoutNetworkIsUnknownAndTheNextStartAsksAgain)
{
    Install().connection_error("Cannot connect to destination host");
    Start();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_FALSE(ranOnMain.load()) << "released on the lookup's thread";
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_TRUE(logged("Error fetching country code: Cannot connect to destination host"));
    // The empty code on disk is what makes the next start ask again.
    EXPECT_EQ(Saved().countryCode, "");
    EXPECT_EQ(country->request_count(), 1u);
    EXPECT_EQ(country->last_request().url, "https://geo.test/country");

    restart();
    ran = 0;
    Install().answers_country(" KR\n");
    Start();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "KR") << "the body without its white space";
    EXPECT_EQ(Saved().countryCode, "KR");
    EXPECT_TRUE(logged("Country code fetched and saved: KR"));

    restart();
    ran = 0;
    // The scripted "US" differs from the stored "KR" on purpose, but the request count is the real
    // proof: the transport is new, so 0 means that this start sent nothing.
    Install().answers_country("US");
    Start();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(ranOnMain.load()) << "a stored code needs no lookup";
    EXPECT_EQ(country->request_count(), 0u);
}

TEST_F(DeviceInfoManagerThreadsTest, AFailedOrEmptyAnswerReleasesTheActionOnce)
{
    struct Case {
        const char* what;
        std::function<void(IpCountry&)> script;
        std::string line;
    };
    // The lines are matched as fragments, so the first case needs only the common prefix and
    // doesn't depend on how a 404 is worded. The white-space body shows that trimming comes before
    // the check for an empty code.
    const Case cases[] = {
        {"an error status", [](IpCountry& c) { c.responds(404, "no"); }, "Error fetching country code: "},
        {"a time-out", [](IpCountry& c) { c.times_out(); }, "Error fetching country code: Request timeout"},
        {"an empty body", [](IpCountry& c) { c.answers_text(" \n"); },
         "Error fetching country code: the reply holds no country code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        ran = 0;
        c.script(Install());
        // Start() can't be used here: it waits for the lookup straight away, and in the time-out
        // case nobody would then move the simulated clock.
        DeviceInfoManager::Initialize([this] { ++ran; });
        // A time-out ends on the simulated clock: move it along meanwhile.
        for (int i = 0; i < 400 && ran.load() == 0; ++i) {
            // At most 400 rounds of 0.25 s, that is 100 simulated seconds, in which the request
            // must time out. The loop ends as soon as the action has run.
            rt().advance_real(0.25);
            // A short real pause, so the lookup's thread gets to run between the clock steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(DeviceInfoManager::WaitForLookup());
        // Checked after the wait, when the lookup is over, so a second release on the way out
        // would be counted.
        EXPECT_EQ(ran.load(), 1);
        EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
        EXPECT_TRUE(logged_fragment(c.line));
        EXPECT_EQ(Saved().countryCode, "");
    }
}

TEST_F(DeviceInfoManagerThreadsTest, AppsReportIsMadeOnTheMainThreadOnceTheLookupHasAnswered)
{
    Install().answers_country("KR");
    Kavendro::Analytics::AnalyticsAppHooks::Register();
    // Records the install day first, so the report has an installation date to carry and its
    // accessDays is 0.
    Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::RecordAccessDate();
    std::vector<Kavendro::Core::DeviceInfoReport> reports;  // main thread only
    bool onMain = false;
    Kavendro::Core::AppHooks::Current().DeviceInfoInitialize([&](const Kavendro::Core::DeviceInfoReport& report) {
        onMain = engine::runtime().is_main_thread();
        reports.push_back(report);
    });
    ASSERT_TRUE(DeviceInfoManager::WaitForLookup());
    EXPECT_TRUE(reports.empty()) << "not on the lookup's thread";
    // The lookup has ended, yet the report is still queued for the main thread. This step delivers
    // it, which is why the list is empty just before and holds one entry just after.
    step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(reports[0].countryCode, "KR");
    EXPECT_EQ(reports[0].accessDays, 0);
    EXPECT_EQ(reports[0].installDate,
              Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::InstallationDate().format());
    // Further frames would bring out a report that was queued twice or repeated each frame.
    run_frames(3);
    EXPECT_EQ(reports.size(), 1u) << "once";
}

}  // namespace
