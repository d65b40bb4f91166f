/*
 * Drives the user-status lookup over a fake transport and checks the (ok, blocked) pair its
 * callback receives, the lines it logs and the address it requests. The fixture puts the settings,
 * the transport and a short start-up routine in place before App is created; a test then routes an
 * answer through `server`, starts the lookup and runs frames until the callback has had time to
 * come. Two tests skip the network and read the server address straight from a GSSettings, one for
 * each build flavour.
 */
#include "app/gs/GSManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "app/gs/GSSettings.h"
#include "engine/Engine.h"
#include "engine/compat/Text.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "services/GameServer.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::App;
using Kavendro::Core::AppHooks;
using Kavendro::Core::GS::GSManager;
using Kavendro::Core::GS::GSSettings;

class GSManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { Arrange("https://gs.test/api/"); }

    // Kept apart from SetUp so that a test can restart the runtime and arrange it again with
    // another base address. App is created last, once the assets, the transport and the hook it
    // meets in its first frame are in place.
    void Arrange(const std::string& base)
    {
        rt();
        auto build = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        build->_isOnDebugLogAtReleaseMode = true;
        engine::resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, build);
        auto settings = std::make_shared<GSSettings>();
        settings->_gsLU = engine::compat::base64_utf8(base);
        // Live and developer address are the same here, so the lookup tests reach `server` in
        // either build flavour.
        settings->_gsDU = settings->_gsLU;
        settings->_ai = engine::compat::base64_utf8("prison/");
        settings->_isBKey = engine::compat::base64_utf8("is_blocked");
        settings->_gsVersion = 2;
        engine::resources().override_asset(GSSettings::RESOURCE_PATH, settings);
        transport = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(transport);
        // Replaces App's own start-up with a routine that ends after one frame. A lookup sent by
        // the real sequence would add to the transport's requests, and the tests that expect
        // exactly one would fail.
        AppHooks::Current().StartUpSequence = [] { return Idle(); };
        engine::create_object("App")->add<App>();
        step();
    }

    static engine::Routine Idle() { co_await engine::next_frame(); }

    /// Runs the lookup to its callback; none when it never came.
    std::optional<std::pair<bool, bool>> Lookup(double seconds = 2.0)
    {
        // Stays empty if the callback has not come within `seconds`, so a test can tell a lookup
        // that never answered from one that answered (false, false).
        std::optional<std::pair<bool, bool>> answer;
        GSManager::Instance().Init([&answer](bool ok, bool blocked) { answer = std::make_pair(ok, blocked); });
        run_for(seconds);
        return answer;
    }

    std::shared_ptr<engine::FakeTransport> transport;
    // Base, path, version and key repeat the values Arrange writes into the settings. Change them
    // together, or the routes no longer match the address the lookup requests.
    services::GameServer server{"https://gs.test/api/", "prison/", 2, "is_blocked"};
};

TEST_F(GSManagerTest, AnswersByCodeAndFlag)
{
    struct Case {
        const char* name;
        engine::FakeOutcome outcome;
        std::pair<bool, bool> expected;
        const char* line;  ///< a line the case must log; "" for none
    };
    // The first value is true only for code 200 with the key in the data. The 422, 201 and 500
    // answers carry the flag set to true and still expect (false, false), so reading the flag
    // without checking the code fails here.
    const Case cases[] = {
        {"200 blocked", server.status(true), {true, true}, "[Kavendro.GSManager.Init] END | isB: True"},
        {"200 not blocked", server.status(false), {true, false}, "[Kavendro.GSManager.Init] END | isB: False"},
        {"422 with the key", engine::FakeOutcome::ok(server.body(422, true)), {false, false},
         "[Kavendro.GSManager.Init] STOP | Failed to call API"},
        {"201 reads as unknown", engine::FakeOutcome::ok(server.body(201, true)), {false, false}, ""},
        {"no key in data", engine::FakeOutcome::ok(server.body(200, std::nullopt)), {false, false},
         "[Kavendro.GSManager.Init] STOP | result.Data does not contain key: is_blocked"},
        {"array body", engine::FakeOutcome::ok("[1,2]"), {false, false},
         "[Kavendro.GSManager.Co_CallA] STOP | Failed to parse json. result-text: [1,2]"},
        {"plain text", engine::FakeOutcome::ok("banned"), {false, false},
         "[Kavendro.GSManager.Co_CallA] STOP | Failed to parse json. result-text: banned"},
        {"server error 500", engine::FakeOutcome::protocol_error(500, server.body(200, true)), {false, false},
         ""},
        {"connection error", engine::FakeOutcome::connection_error(), {false, false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one runtime. Without clearing both, an earlier case's route could answer
        // this request and an earlier case's line could satisfy the log check.
        transport->clear_routes();
        server.answer(*transport, c.outcome);
        rt().log().clear_capture();
        const auto answer = Lookup();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.expected);
        // An empty `line` only skips the check; it does not demand that the case logs nothing.
        if (*c.line != '\0') {
            EXPECT_TRUE(logged(c.line)) << c.line;
        }
    }
}

TEST_F(GSManagerTest, ADeeplyNestedAnswerIsRefusedWithAnError)
{
    // The answer's data used to be copied and dumped recursively: 30,000
    // levels overflowed the stack.
    const std::string deep = R"({"code":200,"message":)" + std::string(30000, '[') + std::string(30000, ']') +
                             R"(,"data":{"is_blocked":)" + std::string(30000, '[') + std::string(30000, ']') + "}}";
    server.answer(*transport, engine::FakeOutcome::ok(deep));
    const auto answer = Lookup();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, std::make_pair(false, false));
    EXPECT_TRUE(logged_fragment("[Kavendro.GSManager.Co_CallA] the answer is refused: nesting deeper than 256"));
    // One error in total: the refusal is reported once, and no later step logs a second error for
    // the same answer.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
}

TEST_F(GSManagerTest, RequestCarriesTheEscapedUserIdOnTheBuiltAddress)
{
    server.answer(*transport, server.status(false));
    Kavendro::Core::User::FIREBASE_UID("a b/c");
    ASSERT_TRUE(Lookup().has_value());
    const auto requests = transport->requests();
    ASSERT_EQ(requests.size(), 1u);
    // Base, path, "v" plus the version 2, then the query. In the id "a b/c" the space becomes %20
    // and the slash %2F, so the id cannot be read as a further path segment.
    EXPECT_EQ(requests[0].url, "https://gs.test/api/prison/v2?user_id=a%20b%2Fc");
}

// The settings hold a live and a developer server address.
std::string ServerOfThisBuild()
{
    GSSettings settings;
    // The live address has no closing slash and the developer address has one. Both tests expect
    // exactly one, so together they cover adding it and not doubling it.
    settings._gsLU = engine::compat::base64_utf8("https://live.test/api");
    settings._gsDU = engine::compat::base64_utf8("https://dev.test/api/");
    return settings.GSU();
}

TEST_F(GSManagerTest, ReleaseBuildsCallTheLiveServer)
{
    ASSERTS_RELEASE_ANSWER();
    EXPECT_EQ(ServerOfThisBuild(), "https://live.test/api/");
}

TEST_F(GSManagerTest, DeveloperBuildsCallTheDeveloperServer)
{
    ASSERTS_DEVELOPER_ANSWER();
    EXPECT_EQ(ServerOfThisBuild(), "https://dev.test/api/");
}

TEST_F(GSManagerTest, AHungServerEndsAsAFailedTransferAtTheTimeOut)
{
    struct Case {
        const char* name;
        engine::FakeOutcome outcome;
    };
    const Case cases[] = {{"stalls to the transport's time-out", engine::FakeOutcome::time_out()},
                          {"never answers at all", engine::FakeOutcome::never()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport->clear_routes();
        server.answer(*transport, c.outcome);
        std::optional<std::pair<bool, bool>> answer;
        GSManager::Instance().Init([&answer](bool ok, bool blocked) { answer = std::make_pair(ok, blocked); });
        // Looks half a second before and half a second after the limit, so a lookup that gives up
        // early fails as surely as one that hangs on.
        run_for(GSManager::REQUEST_TIMEOUT_SECONDS - 0.5);
        EXPECT_FALSE(answer.has_value());
        run_for(1.0);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, std::make_pair(false, false));
        EXPECT_TRUE(logged_fragment("request.result is not success: ConnectionError, error: Request timeout"));
    }
}

TEST_F(GSManagerTest, AnEmptyBaseAddressStillSendsAndFails)
{
    // SetUp has already arranged the default address. The restart drops that runtime, and Arrange
    // then installs a new transport that has no routes, which is why the request fails.
    restart();
    Arrange("");
    const auto answer = Lookup();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, std::make_pair(false, false));
    ASSERT_EQ(transport->request_count(), 1u);
    // The empty base turns into a single "/", giving "/" + "prison/" + "v2". No user id was set in
    // this runtime, so the query value is empty.
    EXPECT_EQ(transport->requests()[0].url, "/prison/v2?user_id=");
}

}  // namespace
