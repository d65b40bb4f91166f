// Stage 1 on version 1.4.0, played with the joystick and taps, with the
// telemetry posting to a loopback server: every watched money video is paid
// for, and each paid video is one ad-revenue row. The tenth row sends one
// envelope of ten rows; the eleventh and twelfth wait on disk over a
// graceful restart and go out with eight more. The play time is in
// "session_data.json" on both sides of the restart.

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/compat/Record.h"
#include "engine/system/Platform.h"
#include "game/ads/AdsHelper.h"
#include "game/analytics/DeviceInfoManager.h"
#include "game/analytics/Logger.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/analytics/TelemetryEndpoints.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/facilities/StageOneScenario.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"

namespace {

using Kavendro::Analytics::SessionData;
using Kavendro::Analytics::SessionTimeTracker;
using Kavendro::Analytics::Server::ETableType;
using Kavendro::Analytics::Server::Logger;

// Plays the scenario against an HTTP server in the same process, so rows travel through the
// logger's own stacking, sending and disk storage. The constructor prepares the configuration, and
// SetUp starts the server and fills in base before it starts the scenario, since the endpoints are
// built from base. WatchMoneyVideo plays one offer through and returns once its row has been
// stacked or sent and the popup has closed. Request handlers run on the server's threads and share
// the recorded bodies with the test through the mutex. TearDown goes the other way round, with the
// runtime ending before the server.
class TelemetryScenarioThreadsTest : public scenario::StageOneScenario {
protected:
    TelemetryScenarioThreadsTest()
    {
        user_level = 4;
        set_remote_default("RV_P_M_CT_MS", "10000");
        set_remote_default("RV_P_V_CT_MS", "10000");
        // The rows are later expected to carry this version.
        config.configure_platform = [](engine::Platform& platform) {
            engine::AppInfo app = platform.app();
            app.version = "1.4.0";
            platform.set_app(app);
        };
        // Keeps the scenario's own registration, which the replacement runs first, so that the
        // endpoints asset overrides the shipped content and not the reverse.
        const auto shipped = config.register_content;
        config.register_content = [this, shipped](engine::Resources& resources) {
            shipped(resources);
            auto endpoints = std::make_shared<Kavendro::Analytics::TelemetryEndpoints>();
            // base is read through this when the content is registered, not when the lambda is
            // made. A copy taken in the constructor would still hold the default port.
            endpoints->_ingestionUrl = base + "/api/write_to_bigqueryV2";
            endpoints->_countryHost = base;
            resources.override_asset(Kavendro::Analytics::TelemetryEndpoints::RESOURCE_PATH, endpoints);
        };
    }

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "loopback server library is not instrumented for ThreadSanitizer";
#endif
        server.Post("/api/write_to_bigqueryV2", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock covers the two lists alone and is released before the reply is written.
                std::lock_guard lock(mutex);
                bodies.push_back(req.body);
                contentTypes.push_back(req.get_header_value("Content-Type"));
            }
            res.set_content(R"({"tm":"0","table":"_iaa","code":200,"msg":"success"})", "application/json");
        });
        server.Get("/country", [](const httplib::Request&, httplib::Response& res) {
            // The reply ends in a newline, yet the rows are expected to hold plain "KR".
            res.set_content("KR\n", "text/plain");
        });
        // The system picks a free port, so parallel runs do not collide. A failed bind gives a
        // negative number and ends the setup here.
        const int port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        base = "http://127.0.0.1:" + std::to_string(port);
        // listen_after_bind blocks until the server is stopped, hence a thread of its own.
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits at most 500 * 2 ms, about one second, for the server to accept requests.
        for (int i = 0; i < 500 && !server.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        SessionTimeTracker::SetTickThreadEnabled(true);
        // This player walks and taps for rewarded videos only: the paced
        // interstitials still come, without the announcement over the pads.
        set_remote_default("DISWP_P_A", "0");
        // Has to stay last: by now base holds the real port and the listener has been started.
        StageOneScenario::SetUp();
    }

    void TearDown() override
    {
        StageOneScenario::TearDown();  // the runtime's workers first
        // Makes listen_after_bind return, without which the join below would wait forever.
        server.stop();
        // The thread is never started when SetUp skips or the bind fails, and TearDown runs even
        // then.
        if (listener.joinable()) {
            listener.join();
        }
    }

    // The outcome is set before the scenario's own boot steps. Its revenue of 0.0125 is the figure
    // the rows are checked for.
    void on_booted(engine::Runtime& runtime) override
    {
        // The network pays for every rewarded video it shows.
        services::ServiceHub::Current().ad_mediation->script("show_rewarded").set_default(
            services::Outcome::succeed({{"rewarded", true}, {"revenue", 0.0125}}));
        StageOneScenario::on_booted(runtime);
    }

    /// Waits for the next money pad, stands on it, taps the offer's reward
    /// button and walks off once the video has paid.
    void WatchMoneyVideo()
    {
        auto* money = dynamic_cast<Zuzeze::RV::MoneyHandler*>(
            Zuzeze::RV::RVPlatformManager::GetHandler(Zuzeze::RV::EPlatformType::Money));
        ASSERT_NE(money, nullptr);
        // CurRv() is tested first because there may be no offer at the moment.
        ASSERT_TRUE(RunUntil([money] { return money->CurRv() && money->CurRv()->Controller().IsVisible(); }, 30.0))
            << "a money pad";
        // Kept from before the walk, so that the later waits and the tap all address the same
        // popup.
        const int box = money->MoneyboxId();
        WalkTo(money->CurRv()->Controller().CurrentPlatform()->transform().position(), 60.0);
        ASSERT_TRUE(RunUntil([money, box] { return money->Popup(box)->game_object().active_self(); }, 3.0))
            << "the offer opens";
        run_for(0.5);
        // Both counts are taken before the tap, or a quick payment could slip by unseen.
        const int rowsBefore = Logger::StackedCount(ETableType::_iaa);
        const std::size_t sentBefore = Sent();
        tap(money->Popup(box)->BTN_Reward);
        // Tests for a different count, not a higher one: a row usually takes it from n to n + 1,
        // but the tenth empties the stack, 9 to 0. A handled envelope counts as well.
        ASSERT_TRUE(RunUntil(
            [&] { return Logger::StackedCount(ETableType::_iaa) != rowsBefore || Sent() != sentBefore; }, 5.0))
            << "the video is paid";
        ASSERT_TRUE(RunUntil([money, box] { return !money->Popup(box)->game_object().active_self(); }, 5.0));
        WalkTo(Warden()->transform().position() + engine::Vector3{5.0f, 0.0f, 0.0f});
    }

    /// Envelopes the send thread has finished with in this run.
    static std::size_t Sent() { return static_cast<std::size_t>(Logger::HandledEnvelopes()); }

    [[nodiscard]] std::vector<std::string> Bodies()
    {
        // Returns a copy, so the caller can look through it while the server goes on receiving.
        std::lock_guard lock(mutex);
        return bodies;
    }

    [[nodiscard]] SessionData Session()
    {
        SessionData data;
        EXPECT_TRUE(engine::compat::from_text(saved_text("session_data.json").value_or(""), data).ok());
        return data;
    }

    httplib::Server server;
    std::thread listener;
    std::string base = "http://127.0.0.1:9";
    // Guards bodies and contentTypes, which the server's threads append to.
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::string> contentTypes;
};

/// The rows of one posted envelope, or a failure naming the body.
std::vector<engine::compat::Json> RowsOf(const std::string& body, const std::string& table)
{
    const auto envelope = engine::compat::parse_json(body);
    // The order matters: the optional is tested before it is dereferenced, and the type before
    // value(), which throws on anything but an object.
    if (!envelope || !envelope->is_object() || envelope->value("t_id", "") != table) {
        ADD_FAILURE() << "not an envelope of " << table << ": " << body.substr(0, 200);
        // The empty result then fails the caller's check for ten rows, which ends the test.
        return {};
    }
    std::vector<engine::compat::Json> rows;
    for (const auto& row : (*envelope)["data"]) {
        rows.push_back(row);
    }
    return rows;
}

TEST_F(TelemetryScenarioThreadsTest, TwelvePaidVideosSendTenRowsAndTheOtherTwoGoAfterARestartWithEightMore)
{
    // The rows carry the looked-up country, so the first video must not be paid before the answer
    // is in.
    ASSERT_TRUE(Kavendro::Analytics::DeviceInfo::DeviceInfoManager::WaitForLookup());
    for (int video = 1; video <= 12; ++video) {
        SCOPED_TRACE("video " + std::to_string(video));
        WatchMoneyVideo();
        // An ASSERT inside WatchMoneyVideo leaves that method alone; this check ends the test as
        // well.
        if (HasFatalFailure()) {
            return;
        }
    }
    // The video loop can move on while the envelope is still being posted, so the body is read
    // after the send thread reports it handled.
    ASSERT_TRUE(Logger::WaitForHandled(1, 10.0));
    std::vector<std::string> posted = Bodies();
    ASSERT_EQ(posted.size(), 1u);
    const std::vector<engine::compat::Json> first = RowsOf(posted[0], "_iaa");
    ASSERT_EQ(first.size(), 10u);
    for (const auto& row : first) {
        EXPECT_EQ(row.value("ad_format", ""), "reward");
        EXPECT_EQ(row.value("placement", ""), "money_box");
        EXPECT_EQ(row.value("version", ""), "1.4.0");
        EXPECT_EQ(row.value("country", ""), "KR") << "looked up on the loopback server at start";
        EXPECT_FLOAT_EQ(row.value("revenue", 0.0f), 0.0125f);
    }
    EXPECT_EQ(contentTypes[0], "application/json; charset=utf-8");
    EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), 2) << "the eleventh and twelfth wait on disk";
    EXPECT_EQ(first.back().value("session_count", 0), 1);
    // The newest row's play time serves as a lower bound, first for the saved session and then for
    // the rows after the restart.
    const int playedBefore = first.back().value("playtime_device", 0);
    EXPECT_GT(playedBefore, 0) << "the rows carry the play time";

    // Play goes on for two seconds before the saved session is read and compared with that row.
    run_for(2.0);
    const auto before = Kavendro::Analytics::ParseConstantTimeSpan(Session().totalPlayTime);
    ASSERT_TRUE(before.has_value());
    EXPECT_GE(before->total_seconds(), playedBefore);

    graceful_restart();
    // The new run must find the two waiting rows again before it adds its own.
    EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), 2);
    for (int video = 1; video <= 8; ++video) {
        SCOPED_TRACE("after the restart, video " + std::to_string(video));
        WatchMoneyVideo();
        if (HasFatalFailure()) {
            return;
        }
    }
    // Waits for 1 again, not 2, because the handled count belongs to the current run. The bodies
    // live in the fixture and do add up, so two are expected below.
    ASSERT_TRUE(Logger::WaitForHandled(1, 10.0));
    posted = Bodies();
    ASSERT_EQ(posted.size(), 2u);
    const std::vector<engine::compat::Json> second = RowsOf(posted[1], "_iaa");
    ASSERT_EQ(second.size(), 10u);
    // Rows leave in the order they were stacked: 0 and 1 keep the session number they were written
    // with, and 2 starts the new session.
    EXPECT_EQ(second[0].value("session_count", 0), 1) << "stacked in the first run";
    EXPECT_EQ(second[1].value("session_count", 0), 1);
    EXPECT_EQ(second[2].value("session_count", 0), 2) << "the first row of the second run";
    EXPECT_GE(second.back().value("playtime_device", 0), playedBefore);
    EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), 0);

    const SessionData session = Session();
    EXPECT_EQ(session.sessionCount, 2);
    const auto total = Kavendro::Analytics::ParseConstantTimeSpan(session.totalPlayTime);
    ASSERT_TRUE(total.has_value());
    // Compared with the total read before the restart, so a session that began again from zero
    // would fail unless it had already outgrown that total.
    EXPECT_GT(total->total_seconds(), before->total_seconds()) << "play time goes on over the restart";
}

}  // namespace
