// The A/B configuration helper: the service's object from its template, the
// overlay of the service's cleaned remote values on the remote-configuration
// rows, the A/B test handed to the server rows, and App's A/B step driving
// it through its slots, late answers included.

#include "game/analytics/ByteBrewABTestHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "game/analytics/AnalyticsAppHooks.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "services/AbConfigSdk.h"
#include "services/AbConfigService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Analytics::ABTestHelper::ByteBrewABTestHelper;
using Kavendro::Core::AnalyticsV2::Handlers::KvAnalyticHelper;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using services::Outcome;

// Tests the helper first on its own and then as a step of App's start-up, with the A/B service's
// values and delays set by each test. Remote values pass through Clean onto the RemoteConfig rows,
// and the outcome is read from the rows, the log and KvAnalyticHelper. The service answers in a
// later frame, so a test has to step the runtime before it looks. The start-up tests register the
// app hooks before creating App, and use the frames of the log lines to measure its waits.
constexpr const char* kBegin = "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Begin";
constexpr const char* kEnd = "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. End";
// Belongs to the wait for initialisation; the wait for the overlay has a different timeout line.
constexpr const char* kInitTimeout = "[Kavendro.App.Co_UpdateRemoteConfigWithByteBrew] STOP. Timeout";
constexpr const char* kMissing = "[ByteBrewABTestHelper.Init] ByteBrew 프리팹 로드에 실패했습니다.";

class ByteBrewABTestHelperTest : public testsupport::RuntimeTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        // App's step lines are written in this build too.
        auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        setting->_isOnDebugLogAtReleaseMode = true;
        runtime.resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);
        // Leaving the template unregistered is how a test makes the load fail.
        if (withTemplate) {
            runtime.resources().register_template(ByteBrewABTestHelper::RESOURCE_PATH, [](engine::GameObject& root) {
                root.add<services::AbConfigSdk>();
            });
        }
    }

    // Asks the hub on every call, so it follows a restart to the new service.
    static services::AbConfigService& ab() { return *services::ServiceHub::Current().ab_config; }

    /// The sheet's rows: key and default, in this order.
    static void Rows(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        std::string json = R"([{"key":""})";
        int id = 1;
        for (const auto& [key, value] : rows) {
            json += ",{\"id\":" + std::to_string(id++) + ",\"key\":\"" + key + "\",\"value\":\"" + value + "\"}";
        }
        DataBase::Parse<RemoteConfig>(json + "]");
    }
    // The lookup result is used without a check, so the key has to be among the parsed rows.
    static std::string Row(const std::string& key) { return DataBase::Get<RemoteConfig>(key)->value; }

    /// Runs the overlay; the answer comes in the next frame.
    std::optional<bool> Overlay()
    {
        // Shared with the callback, so an answer that came after this function returned would
        // still write to live memory. An empty result means no answer within the two frames, which
        // differs from an answer of false.
        auto result = std::make_shared<std::optional<bool>>();
        ByteBrewABTestHelper::UpdateRemoveConfig([result](bool changed) { *result = changed; });
        run_frames(2);
        return *result;
    }

    // Gives the frame of the first line that matches the whole text, or -1 if there is none; two
    // such frames subtracted give a duration in frames.
    int FrameOf(const std::string& text)
    {
        for (const engine::LogLine& l : log().lines()) {
            if (l.text == text) return l.frame;
        }
        return -1;
    }

    // Read during the boot, so it has to be changed before rt().
    bool withTemplate = true;
};

TEST_F(ByteBrewABTestHelperTest, CleaningKeepsExactlyTheListedAsciiCharacters)
{
    struct Case {
        const char* remote;
        const char* cleaned;
    };
    // Works on bytes: both bytes of é are dropped and the 1 stays, and a Korean character leaves
    // nothing. Spaces, control characters, quotes, square and curly brackets, the bar and the
    // backslash go as well, which turns the seventh case into xyzwabcd.
    const Case cases[] = {
        {" 1.5 ", "1.5"},
        {"[a]", "a"},
        {"   ", ""},
        {"값", ""},
        {"é1", "1"},
        {"!#$%&()*+,-./:;<=>?@^_~`", "!#$%&()*+,-./:;<=>?@^_~`"},
        {"\"x\" 'y' [z] {w} a|b c\\d", "xyzwabcd"},
        {"tab\there\nline\x7f", "tabhereline"},
        {"AZaz09", "AZaz09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        EXPECT_EQ(ByteBrewABTestHelper::Clean(c.remote), c.cleaned);
    }
}

// The answer to the callback is true if at least one row changed; here SPACED, BRACKET and PUNCT
// do.
TEST_F(ByteBrewABTestHelperTest, ARowChangesOnlyToANonEmptyDifferentCleanedValue)
{
    rt();
    // UNSET gets no remote value below, so it shows that a row unknown to the service keeps its
    // default.
    Rows({{"SPACED", "1"}, {"BRACKET", "b"}, {"BLANK", "keep"}, {"KOREAN", "k"}, {"SAME", "7"}, {"UNSET", "u"},
          {"PUNCT", "p"}});
    ab().set_remote_config("SPACED", " 1.5 ");
    ab().set_remote_config("BRACKET", "[a]");
    ab().set_remote_config("BLANK", "   ");
    ab().set_remote_config("KOREAN", "켜기");
    // Differs from the row only by its spaces; the comparison is made after cleaning, so this is
    // no change.
    ab().set_remote_config("SAME", " 7 ");
    ab().set_remote_config("PUNCT", "a`b;c=\"d\"|\\");
    EXPECT_EQ(Overlay(), std::optional<bool>(true));
    EXPECT_EQ(Row("SPACED"), "1.5");
    EXPECT_EQ(Row("BRACKET"), "a");
    EXPECT_EQ(Row("BLANK"), "keep");
    EXPECT_EQ(Row("KOREAN"), "k");
    EXPECT_EQ(Row("SAME"), "7");
    EXPECT_EQ(Row("UNSET"), "u");
    EXPECT_EQ(Row("PUNCT"), "a`b;c=d");
    EXPECT_TRUE(logged("[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] key: SPACED,  cur: 1,  new: 1.5"));
    // The comparison is logged even for a row that then keeps its value, here with nothing after
    // new.
    EXPECT_TRUE(logged("[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] key: BLANK,  cur: keep,  new: "));
    EXPECT_TRUE(logged("[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] END | isChanged: True"));

    // Nothing new the second time.
    EXPECT_EQ(Overlay(), std::optional<bool>(false));
}

// The service has a value but there are no rows to lay it over, so the helper still has to answer,
// and with false.
TEST_F(ByteBrewABTestHelperTest, NoRowsAnswersUnchangedWithItsLine)
{
    rt();
    ab().set_remote_config("X", "1");
    EXPECT_EQ(Overlay(), std::optional<bool>(false));
    EXPECT_TRUE(logged("[Kavendro.ByteBrewABTestHelper.UpdateRemoveConfig] END | not found remoteconfig. isChanged: FALSE"));
}

// AB_TEST holds the name of another key. In the first case it cleans to BGM_AB, whose own value
// [2] cleans to 2, and the two are joined as BGM_AB_2. The word null, an empty text or only spaces
// give no config at all.
TEST_F(ByteBrewABTestHelperTest, TheTestNamedByAbTestGoesToTheServerRowsUnlessItIsNull)
{
    struct Case {
        const char* name;
        const char* abTest;
        std::optional<std::string> config;
    };
    const Case cases[] = {
        {"names another key", " BGM_AB ", std::string("BGM_AB_2")},
        {"null", "null", std::nullopt},
        {"empty", "", std::nullopt},
        {"only spaces", "  ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A config from an earlier case must not be mistaken for the result of this one.
        restart();
        Rows({{"AB_TEST", ""}, {"BGM_AB", "0"}});
        ab().set_remote_config("AB_TEST", c.abTest);
        ab().set_remote_config("BGM_AB", "[2]");
        (void)Overlay();
        EXPECT_EQ(KvAnalyticHelper::AbConfig(), c.config);
        EXPECT_EQ(KvAnalyticHelper::AbStatus().has_value(), c.config.has_value());
        EXPECT_EQ(Row("BGM_AB"), "2") << "the named key is a row like any other";
    }
}

// The second Init must neither create another object nor initialise the service again.
TEST_F(ByteBrewABTestHelperTest, InitMakesOneServiceObjectNamedAsItsTemplate)
{
    rt();
    ByteBrewABTestHelper::Init();
    ByteBrewABTestHelper::Init();
    EXPECT_EQ(ab().sdk_objects(), 1);
    EXPECT_EQ(ab().call_log().count("initialize"), 1u);
    auto* sdk = rt().find_first_of_type<services::AbConfigSdk>();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->game_object().name(), "ByteBrew");
    EXPECT_FALSE(ByteBrewABTestHelper::IsInited()) << "the service answers in the next frame";
    // Lets the service's answer arrive; the END line below still says False because it was written
    // before that.
    step();
    EXPECT_TRUE(ByteBrewABTestHelper::IsInited());
    EXPECT_TRUE(logged("[Kavendro.ByteBrewABTestHelper.Init] END | result: False"));
}

// Start-up must not hang on the missing object: App gives up its wait after five seconds and
// carries on.
TEST_F(ByteBrewABTestHelperTest, AMissingTemplateLeavesTheServiceDownAndStartUpGoesOnAfterFiveSeconds)
{
    withTemplate = false;
    rt();
    Kavendro::Analytics::AnalyticsAppHooks::Register();
    engine::create_object("App")->add<Kavendro::Core::App>();
    int initialized = -1;
    // The bound turns a start-up that never finishes into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 2000 && initialized < 0; ++i) {
        step();
        if (Kavendro::Core::App::IsInitialized()) initialized = engine::time::frame_count();
    }
    ASSERT_GT(initialized, 0) << "start-up went on";
    EXPECT_FALSE(ByteBrewABTestHelper::IsInited());
    EXPECT_EQ(ab().call_log().count("initialize"), 0u);
    const std::vector<std::string> errors = rt().log().lines_of(engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), kMissing), errors.end());
    // Init leaves before its END line when the template cannot be loaded.
    EXPECT_FALSE(logged("[Kavendro.ByteBrewABTestHelper.Init] END | result: False"));
    ASSERT_GE(FrameOf(kBegin), 0);
    // Five seconds at 60 frames each are 300 frames, with two frames of tolerance.
    EXPECT_NEAR(FrameOf(kInitTimeout) - FrameOf(kBegin), 5 * 60, 2);
    EXPECT_EQ(FrameOf(kEnd), -1) << "the step stops at the initialisation wait";
}

TEST_F(ByteBrewABTestHelperTest, ALateOverlayStillChangesTheRowsAndRaisesTheChangedEvent)
{
    rt();
    Rows({{"IS_INTERVAL", "60"}});
    ab().set_remote_config("IS_INTERVAL", " 90 ");
    // The answer comes after six seconds, one second later than App waits for it.
    ab().then("remote_configs_updated", Outcome::succeed().after_seconds(6.0));
    Kavendro::Analytics::AnalyticsAppHooks::Register();
    // Without a parser App's sheet step fails; keep the rows parsed above.
    Kavendro::Core::AppHooks::Current().StaticsLoad = [](std::function<void(bool)> done) { done(true); };
    int raised = 0;
    Kavendro::Core::App::OnChangedRemoteConfig().add([&raised] { ++raised; });
    engine::create_object("App")->add<Kavendro::Core::App>();
    for (int i = 0; i < 2000 && !Kavendro::Core::App::IsInitialized(); ++i) {
        step();
    }
    ASSERT_TRUE(Kavendro::Core::App::IsInitialized());
    EXPECT_TRUE(logged("[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Stop. Timeout"));
    // Initialisation succeeded here, so unlike with the missing template the step reaches its End
    // line, after the same 300 frames.
    EXPECT_NEAR(FrameOf(kEnd) - FrameOf(kBegin), 5 * 60, 2);
    EXPECT_EQ(Row("IS_INTERVAL"), "60");
    EXPECT_EQ(raised, 0);
    // Two more seconds pass the six-second mark, so the late callback runs, changes the row and
    // raises the event once.
    run_for(2.0);
    EXPECT_EQ(Row("IS_INTERVAL"), "90");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(logged(
        "[Kavendro.App.on_start] Proc Update RemoteConfig. With ByteBrew. Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: True"));
}

}  // namespace
