// The stage, resource and user-level handlers behind the router's
// delegators: what the game-analytics, analytics, attribution and A/B
// stand-ins receive for each form, the name forms, the attribution filter,
// the funnel's limit and the timing of a matching end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "game/analytics/AdjustEventSettings.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/AnalyticsV2Settings.h"
#include "game/analytics/EventDelegators.h"
#include "services/AbConfigService.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace Kavendro::Analytics;
using Kavendro::Core::User;
using Strings = std::vector<std::string>;

// Drives the delegators handed out by AnalyticsSender and compares what the four fake services
// recorded, as text. on_booted swaps in the settings the expected names and tokens come from, then
// empties the call logs so that a test sees its own sends. The helpers turn a recorded call into
// one line, its name followed by its JSON arguments, so a changed key, key order or number type
// fails a comparison. The logs keep growing during a test, and the table-driven tests therefore
// clear them before each case. Tests call rt() before they first touch a delegator.
constexpr const char* kBundle = "com.example.prisonidle";

class StageEventHandlersTest : public testsupport::RuntimeTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        auto build = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        // The build setting and the platform's app identifier, set further down, take the same
        // constant, so the two agree during a test.
        build->_bundleId = kBundle;
        build->_isOnDebugLogAtReleaseMode = true;
        runtime.resources().override_asset<Kavendro::BuildTools::BuildSetting>(
            Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, build);
        auto settings = std::make_shared<AnalyticsV2Settings>();
        // The limit is inclusive: a start of stage 4 still gives a funnel event, a start of stage
        // 5 gives none.
        settings->_autoFunnelLastStage = 4;
        // These name the forms that pass bare numbers: StartStage(2, 7) becomes W_2 and S_7. A
        // form that passes its own type uses that instead, so ("Cell", 4) becomes Cell_4.
        settings->_stageSetting._prefix_world = "W";
        settings->_stageSetting._prefix_stage = "S";
        // The attribution handler compares these with the types of the typed forms: ("Prison", 3)
        // sends, ("Other", 3) does not. Forms without a type are not held back by them.
        settings->_stageSetting._adjust_world = "Zone";
        settings->_stageSetting._adjust_stage = "Prison";
        runtime.resources().override_asset<AnalyticsV2Settings>(AnalyticsV2Settings::RESOURCE_PATH, settings);
        auto tokens = std::make_shared<Common::AdjustEventSettings>();
        using Common::ESpecificActionStyle;
        using Common::ESpecificValueStyle;
        // A row is found by value kind, action and number. Level 2 has a row with an empty token,
        // to show that a found row may still send nothing. User level 12 has a bare row next to
        // 2012, so a lookup that left out the profile stage would send "ul12" and fail the test.
        tokens->_specificValueEventInfos = {
            {ESpecificValueStyle::Level, ESpecificActionStyle::Start, 3, "lv3s"},
            {ESpecificValueStyle::Level, ESpecificActionStyle::End, 3, "lv3e"},
            {ESpecificValueStyle::Level, ESpecificActionStyle::Start, 2, ""},
            {ESpecificValueStyle::User_Level, ESpecificActionStyle::Start, 2012, "ul2012"},
            {ESpecificValueStyle::User_Level, ESpecificActionStyle::Start, 12, "ul12"},
        };
        runtime.resources().override_asset<Common::AdjustEventSettings>(Common::AdjustEventSettings::RESOURCE_PATH,
                                                                        tokens);
        // Changes a copy of the current info and puts it back, so the fields other than the
        // identifier keep their values.
        engine::AppInfo app = runtime.platform().app();
        app.identifier = kBundle;
        runtime.platform().set_app(app);
        User::Init(false);
        Kavendro::Core::App::IsInitedFirebase(true);
        (void)AnalyticsSender::StageEvent();
        // Comes last, so that calls recorded during the setup above, the first access to
        // StageEvent() included, do not show up in the exact comparisons.
        for (services::FakeService* s : services()) {
            s->call_log().reset();
        }
    }

    static services::ServiceHub& hub() { return services::ServiceHub::Current(); }
    static std::vector<services::FakeService*> services()
    {
        // The order here is the order of the lines in all(). The pointers are borrowed from the
        // hub, which keeps ownership, so don't store them beyond its life.
        return {hub().game_analytics.get(), hub().analytics.get(), hub().attribution.get(), hub().ab_config.get()};
    }
    // The dump keeps the JSON type visible: an amount of 250 reads 250.0 as a double, 250 as an
    // integer and "250" as a string, and the resource test relies on the difference.
    static Strings calls(services::FakeService& service)
    {
        Strings out;
        for (const services::Call& c : service.call_log().calls()) {
            out.push_back(c.name + " " + c.args.dump());
        }
        return out;
    }
    /// Every service's calls, service by service, each line led by the service's name.
    static Strings all()
    {
        // Grouped by service, not by time. A service without calls adds no line, so comparing the
        // whole list also proves that the four received nothing else.
        Strings out;
        for (services::FakeService* s : services()) {
            for (const std::string& line : calls(*s)) {
                out.push_back(s->service_name() + ": " + line);
            }
        }
        return out;
    }
    static void reset()
    {
        for (services::FakeService* s : services()) {
            s->call_log().reset();
        }
    }
};

// Stage 3 suits this test because it lies under the funnel limit of 4 and has a start token.
TEST_F(StageEventHandlersTest, TheFirstStartOfStageThreeReachesEveryStageHandler)
{
    rt();
    EXPECT_EQ(AnalyticsSender::StageEvent().HandlerNames(),
              (Strings{"StageEventHandler_GameAnalytics", "StageEventHandler_Firebase",
                       "StageEventHandler_Adjust", "StageEventHandler_Funnel", "StageEventHandler_ByteBrew"}));
    Zuzeze::Analytics::AnalyticsHelper::SendStageOpenEvent(3);
    // GameAnalytics gets two lines from one start, the progression and the funnel's design event.
    // With no world given, its progression moves the stage up to progression01, while AbConfig
    // fills in W_0.
    EXPECT_EQ(all(), (Strings{
                         R"(GameAnalytics: add_progression_event {"status":"Start","progression01":"S_3"})",
                         R"(GameAnalytics: add_design_event {"event":"Tutorial:Level003:Start"})",
                         R"(Analytics: log_event {"name":"level_start","params":{"stage_id":"S_003"}})",
                         R"(Attribution: track_event {"token":"lv3s","callback_params":{},"revenue":null,"currency":null,"started":false})",
                         R"(AbConfig: new_progression_event {"type":"started","world":"W_0","stage":"S_3"})",
                     }));
    EXPECT_TRUE(logged("[Kavendro.AnalyticsV2.StageEventHandler_Adjust.SendStartEvent] valueStyle: Level,  stageId: 3"));
}

TEST_F(StageEventHandlersTest, TheFunnelNamesEachFormAndStopsAboveTheLastStage)
{
    rt();
    StageEventDelegator& stage = AnalyticsSender::StageEvent();
    // The lambdas hold the local delegator reference by reference, so they must run inside this
    // test.
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* funnel;  // nullptr: no funnel event
    };
    // The funnel ignores the W and S prefixes: bare numbers become World and Level, and typed ones
    // join type and padded number without an underscore, as in T002. FirstOpen needs a start with
    // both world and stage at 1, so (2, 1) stays World002_Level001. Completing stage 1 gives
    // Level001, even for the typed form, and a fail gives no funnel event.
    const Case cases[] = {
        {"stage 1", [&] { stage.StartStage(1); }, "Tutorial:FirstOpen:Start"},
        {"stage 4, the last", [&] { stage.StartStage(4); }, "Tutorial:Level004:Start"},
        {"stage 5, above the last", [&] { stage.StartStage(5); }, nullptr},
        {"world and stage", [&] { stage.StartStage(1, 2); }, "Tutorial:World001_Level002:Start"},
        {"world 2 stage 1", [&] { stage.StartStage(2, 1); }, "Tutorial:World002_Level001:Start"},
        {"world 1 stage 1", [&] { stage.StartStage(1, 1); }, "Tutorial:FirstOpen:Start"},
        {"with a state", [&] { stage.StartStage(1, 2, "boss"); }, "Tutorial:World001_Level002_boss:Start"},
        {"typed stage", [&] { stage.StartStage("T", 2); }, "Tutorial:T002:Start"},
        {"typed world", [&] { stage.StartStage("Z", 3, "T", 2); }, "Tutorial:Z003_T002:Start"},
        {"typed with a state", [&] { stage.StartStage("Z", 3, "T", 2, "x"); }, "Tutorial:Z003_T002_x:Start"},
        {"complete stage 1", [&] { stage.CompleteStage(1, 10); }, "Tutorial:Level001:End"},
        {"complete typed", [&] { stage.CompleteStage("Z", 1, "T", 1, 10); }, "Tutorial:Level001:End"},
        {"complete above", [&] { stage.CompleteStage(9, 10); }, nullptr},
        {"fail", [&] { stage.FailStage(2); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the design events of earlier cases would be counted in the current one.
        reset();
        c.send();
        Strings design;
        for (const std::string& line : calls(*hub().game_analytics)) {
            // Progression events share this log, so lines are kept by prefix; rfind with position
            // 0 matches at the start of the line alone.
            if (line.rfind("add_design_event", 0) == 0) design.push_back(line);
        }
        // Compares whole lists: a named case must give exactly one design event, and a nullptr
        // case none.
        EXPECT_EQ(design, c.funnel ? Strings{std::string(R"(add_design_event {"event":")") + c.funnel + R"("})"}
                                   : Strings{});
        // Every other handler still sends, above the limit too.
        EXPECT_FALSE(calls(*hub().ab_config).empty());
    }
}

// The three sends cover bare numbers with a state, a typed world with a typed stage, and a typed
// stage without a world, each with a different action.
TEST_F(StageEventHandlersTest, EachServiceNamesWorldsAndStagesInItsOwnForm)
{
    rt();
    StageEventDelegator& stage = AnalyticsSender::StageEvent();
    stage.StartStage(2, 7, "night");
    stage.FailStage("Zone", 1, "Cell", 12);
    stage.CompleteStage("Cell", 4, 99);
    // A missing world shifts Cell_4 into progression01. There is one design event because the
    // start is at stage 7, above the limit, and the fail is not a funnel step.
    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{
                  R"(add_progression_event {"status":"Start","progression01":"W_2","progression02":"S_7","progression03":"night"})",
                  R"(add_progression_event {"status":"Fail","progression01":"Zone_1","progression02":"Cell_12"})",
                  R"(add_progression_event {"status":"Complete","progression01":"Cell_4","score":99})",
                  R"(add_design_event {"event":"Tutorial:Level004:End"})",
              }));
    // Takes neither the state "night" nor the score 99, and writes W_0 for the missing world.
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{
                  R"(new_progression_event {"type":"started","world":"W_2","stage":"S_7"})",
                  R"(new_progression_event {"type":"failed","world":"Zone_1","stage":"Cell_12"})",
                  R"(new_progression_event {"type":"completed","world":"W_0","stage":"Cell_4"})",
              }));
    const Strings firebase = calls(*hub().analytics);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(firebase.size(), 3u);
    // Numbers are padded to three digits here, unlike the two services above, and a missing world
    // drops world_id altogether.
    EXPECT_EQ(firebase[0],
              R"(log_event {"name":"level_start","params":{"world_id":"W_002","stage_id":"S_007","stage_state":"night"}})");
    EXPECT_EQ(firebase[1],
              R"(log_event {"name":"level_end","params":{"success":0,"fail":1,"world_id":"Zone_001","stage_id":"Cell_012"}})");
    // Neither end has a timespent, since the last start was world 2, stage 7, which matches
    // neither of them.
    EXPECT_EQ(firebase[2], R"(log_event {"name":"level_end","params":{"success":1,"fail":0,"stage_id":"Cell_004"}})");
}

TEST_F(StageEventHandlersTest, OnlyAnEndMatchingTheLastStartCarriesItsTime)
{
    rt();
    StageEventDelegator& stage = AnalyticsSender::StageEvent();
    stage.StartStage(3);
    run_for(2.5);
    // Sent between the start and its matching end on purpose: an end for another stage must go
    // untimed and must not disturb the time kept for stage 3.
    stage.CompleteStage(4, 1);
    stage.CompleteStage(3, 1);
    stage.FailStage(3);
    const Strings firebase = calls(*hub().analytics);
    ASSERT_EQ(firebase.size(), 4u);
    EXPECT_EQ(firebase[1], R"(log_event {"name":"level_end","params":{"success":1,"fail":0,"stage_id":"S_004"}})");
    // An end does not clear the start: the fail after the completion is timed too.
    for (const std::size_t i : {std::size_t{2}, std::size_t{3}}) {
        SCOPED_TRACE(i);
        // Reads the recorded arguments, as a measured time can't be compared as exact text. The
        // index fits both lists because calls() makes one line per call.
        const services::Json params = hub().analytics->call_log().calls()[i].args["params"];
        // Fatal, so that the read below never runs on a missing key.
        ASSERT_TRUE(params.contains("timespent")) << firebase[i];
        EXPECT_NEAR(params["timespent"].get<double>(), 2.5, 0.05);
    }
}

TEST_F(StageEventHandlersTest, TheAttributionHandlerSendsOnlyForItsTypesAndKnownTokens)
{
    rt();
    StageEventDelegator& stage = AnalyticsSender::StageEvent();
    struct Case {
        const char* name;
        std::function<void()> send;
        // Whole expected track_event lines, not bare tokens; an empty list means that nothing may
        // be sent.
        Strings tokens;
    };
    // The number looked up is the stage, so world 9 with stage 3 still finds "lv3s", and a state
    // changes nothing. A fail sends nothing although stage 3 has an End token. With a typed world
    // both types must match: "Prison" alone does not carry a start whose world is "Other".
    const Case cases[] = {
        {"one number", [&] { stage.StartStage(3); }, {R"(track_event {"token":"lv3s","callback_params":{},"revenue":null,"currency":null,"started":false})"}},
        {"world and stage", [&] { stage.StartStage(9, 3); }, {R"(track_event {"token":"lv3s","callback_params":{},"revenue":null,"currency":null,"started":false})"}},
        {"completed", [&] { stage.CompleteStage(3, 3, "s", 1); }, {R"(track_event {"token":"lv3e","callback_params":{},"revenue":null,"currency":null,"started":false})"}},
        {"failed", [&] { stage.FailStage(3); }, {}},
        {"empty token", [&] { stage.StartStage(2); }, {}},
        {"no token", [&] { stage.StartStage(4); }, {}},
        {"stage type matches", [&] { stage.StartStage("Prison", 3); }, {R"(track_event {"token":"lv3s","callback_params":{},"revenue":null,"currency":null,"started":false})"}},
        {"stage type differs", [&] { stage.StartStage("Other", 3); }, {}},
        {"both types match", [&] { stage.CompleteStage("Zone", 1, "Prison", 3, 0); }, {R"(track_event {"token":"lv3e","callback_params":{},"revenue":null,"currency":null,"started":false})"}},
        {"world type differs", [&] { stage.StartStage("Other", 1, "Prison", 3, "s"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.send();
        EXPECT_EQ(calls(*hub().attribution), c.tokens);
    }
}

TEST_F(StageEventHandlersTest, AUserLevelLooksUpItsTokenUnderTheProfileStage)
{
    rt();
    // The number looked up is the profile stage times 1000 plus the level: 2 * 1000 + 12 = 2012.
    // The stage has to be set before the send.
    User::Stage(2);
    AnalyticsSender::UserLevelEvent().StartLevel(12);
    EXPECT_EQ(calls(*hub().attribution), (Strings{R"(track_event {"token":"ul2012","callback_params":{},"revenue":null,"currency":null,"started":false})"}));
    EXPECT_TRUE(logged("[Kavendro.AnalyticsV2.UserLevelEventHandler_Adjust.SendStartEvent] valueStyle: UserLevel,  userLevel: 2012"));
    // The first event would otherwise remain in the log and hide whether level 3012 sent one.
    reset();
    User::Stage(3);
    AnalyticsSender::UserLevelEvent().StartLevel(12);
    EXPECT_TRUE(calls(*hub().attribution).empty()) << "no token for 3012";
}

TEST_F(StageEventHandlersTest, ResourceEventsReachTheirThreeServices)
{
    rt();
    AnalyticsSender::ResourceEvent().Source("money", 250, "levelup", "reward_3");
    AnalyticsSender::ResourceEvent().Sink("money", 40, "shop", "cell_2");
    // The same amount of 250 arrives in three forms: a double here, an integer in analytics and a
    // string in the A/B service. The third argument is likewise item_type here but placement in
    // the other two.
    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{
                  R"(add_resource_event {"flow":"Source","currency":"money","amount":250.0,"item_type":"levelup","item_id":"reward_3"})",
                  R"(add_resource_event {"flow":"Sink","currency":"money","amount":40.0,"item_type":"shop","item_id":"cell_2"})",
              }));
    EXPECT_EQ(calls(*hub().analytics),
              (Strings{
                  R"(log_event {"name":"earn_virtual_currency","params":{"virtual_currency_name":"money","value":250,"placement":"levelup","item_name":"reward_3"}})",
                  R"(log_event {"name":"spend_virtual_currency","params":{"virtual_currency_name":"money","value":40,"placement":"shop","item_name":"cell_2"}})",
              }));
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{
                  R"(new_custom_event {"name":"Source","params":{"currency":"money","amount":"250","placement":"levelup","itemId":"reward_3"}})",
                  R"(new_custom_event {"name":"Sink","params":{"currency":"money","amount":"40","placement":"shop","itemId":"cell_2"}})",
              }));
}

}  // namespace
