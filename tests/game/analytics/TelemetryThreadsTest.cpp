// The telemetry's three background threads at once (the session tick, the
// country lookup and the server logger's sends) while the main thread keeps
// producing rows and reading what the threads write. Meant for the
// ThreadSanitizer run; in other builds it checks that everything arrives.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "game/analytics/Logger.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/analytics/TelemetryTestSupport.h"
#include "services/EndpointIngestion.h"
#include "services/EndpointIpCountry.h"

namespace {

using Kavendro::Analytics::SessionTimeTracker;
using Kavendro::Analytics::DeviceInfo::DeviceInfoManager;
using Kavendro::Analytics::Server::ETableType;
using Kavendro::Analytics::Server::Logger;
using Kavendro::Core::AnalyticsV2::Handlers::KvAnalyticHelper;

// The two addresses are stored as members before the first rt(), because the base class copies
// them into the endpoints asset when content is registered. The tick thread is switched on here
// too, ahead of SessionTimeTracker::Initialize.
class TelemetryThreadsTest : public telemetrytest::TelemetryTest {
protected:
    TelemetryThreadsTest()
    {
        ingestionUrl = telemetrytest::kIngestionUrl;
        countryHost = telemetrytest::kCountryHost;
        SessionTimeTracker::SetTickThreadEnabled(true);
    }
};

TEST_F(TelemetryThreadsTest, TheMainThreadReadsAndProducesWhileTickLookupAndSendsRun)
{
    rt();
    // The fake transport is installed before the trackers are initialized, so requests from the
    // background threads meet the scripted endpoints below.
    auto fake = std::make_shared<engine::FakeTransport>();
    engine::WebTransport::install(fake);
    services::endpoints::Ingestion ingestion(fake, telemetrytest::kIngestionUrl);
    ingestion.after_seconds(0.5).switches_off("_ga").accepts("_iaa");
    services::endpoints::IpCountry country(fake, telemetrytest::kCountryHost);
    country.after_seconds(1.5).answers_country("KR");

    Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::RecordAccessDate();
    SessionTimeTracker::Initialize();
    // The counter is atomic because the callback may raise it on a different thread from the one
    // polling it. It is captured by reference, so the lookup has to be finished before this
    // function returns; the Quit calls at the end see to that.
    std::atomic<int> released{0};
    DeviceInfoManager::Initialize([&released] { ++released; });

    // This limit is on the real clock. If a thread hangs, the loop ends after 20 seconds and the
    // expectations below fail, instead of the test running forever.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int produced = 0;
    std::string seenCountry;
    while (std::chrono::steady_clock::now() < end) {
        // A pass moves the runtime on by 0.1 s but sleeps for about a millisecond, so the minimum
        // of 40 passes covers 4 s of runtime time in far less real time.
        rt().advance_real(0.1);
        KvAnalyticHelper::Log(KvAnalyticHelper::AdFormat::reward, "p" + std::to_string(produced), "rv-unit", "NetB",
                              "np", std::nullopt, 0.01);
        // General rows are mixed in at passes 0, 4, 8 and so on, so 40 passes log 40 ad rows and
        // 10 general ones.
        if (produced % 4 == 0) {
            KvAnalyticHelper::Log("tick_" + std::to_string(produced), nullptr, nullptr, nullptr, true);
        }
        ++produced;
        // The country is kept for the check after the loop. The getters that follow are called
        // just to read shared state while the threads write it, and their results are dropped.
        seenCountry = DeviceInfoManager::CountryCode();
        (void)SessionTimeTracker::GetTotalPlayTimeSeconds();
        (void)SessionTimeTracker::GetSessionDataSnapshot();
        (void)Logger::IsApiEnable(ETableType::_ga);
        (void)Logger::IsMaintenance();
        // The loop may leave early when the lookup has released its callback, ticks and sends have
        // both happened at least four times and enough rows were made. Leaving on fewer conditions
        // could end the overlap before one of the threads had done its work.
        if (released.load() == 1 && SessionTimeTracker::TickCount() >= 4 && Logger::HandledEnvelopes() >= 4 &&
            produced >= 40) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(released.load(), 1);
    EXPECT_EQ(seenCountry, "KR");
    EXPECT_GE(SessionTimeTracker::TickCount(), 4);
    EXPECT_GE(Logger::HandledEnvelopes(), 4);
    EXPECT_TRUE(Logger::IsMaintenance());
    EXPECT_FALSE(Logger::IsApiEnable(ETableType::_ga)) << "the first reply switched the general table off";

    // Quitting joins every thread while a send may still be waiting for its answer.
    SessionTimeTracker::Quit();
    DeviceInfoManager::Quit();
    Logger::Quit();
    // The play time is read after Quit on purpose: the total has to survive the end of the tick
    // thread.
    EXPECT_GT(SessionTimeTracker::GetTotalPlayTimeSeconds(), 0.0);
}

}  // namespace
