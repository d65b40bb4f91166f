// The custom, design and funnel handlers behind the router's delegators:
// what the analytics, game-analytics and A/B services receive.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/EventDelegators.h"
#include "services/AbConfigService.h"
#include "services/AnalyticsService.h"
#include "services/GameAnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace Kavendro::Analytics;
using Strings = std::vector<std::string>;

// Boots the runtime with the delegators' handlers in place and exposes the fake services they
// call. Each test calls rt() before it sends anything, then compares a service's whole call log,
// so an extra, missing or reordered call fails as well as a wrong value.
class CustomEventHandlersTest : public testsupport::RuntimeTest {
protected:
    // The order matters here: the build asset and the platform identifier must agree before the
    // four accessors below are called, because those calls are what bring the handlers in. A
    // mismatch at that moment would leave the services with nothing to receive.
    void on_booted(engine::Runtime& runtime) override
    {
        // The handlers register only when the build's bundle id is the app's.
        auto build = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        build->_bundleId = "com.example.prisonidle";
        runtime.resources().override_asset<Kavendro::BuildTools::BuildSetting>(
            Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, build);
        engine::AppInfo app = runtime.platform().app();
        // Copied from the build asset rather than typed again, so the two ids can't drift apart
        // when one is edited.
        app.identifier = build->_bundleId;
        runtime.platform().set_app(app);
        Kavendro::Core::User::Init(false);
        // Custom events reach the analytics service only while this flag is true. One test below
        // turns it off again after boot.
        Kavendro::Core::App::IsInitedFirebase(true);
        (void)AnalyticsSender::CustomEvent();
        (void)AnalyticsSender::DesignEvent();
        (void)AnalyticsSender::FunnelEvent();
        (void)AnalyticsSender::MobileNotificationEvent();
        // Done last, so that calls recorded during start-up don't show up in the exact lists the
        // tests compare.
        for (services::FakeService* s : std::vector<services::FakeService*>{
                 hub().analytics.get(), hub().game_analytics.get(), hub().ab_config.get()}) {
            s->call_log().reset();
        }
    }
    static services::ServiceHub& hub() { return services::ServiceHub::Current(); }
    /// "name args" of every call of one service, in order.
    static Strings calls(services::FakeService& service)
    {
        // The arguments are compared as JSON text, which pins key order and value type too: 12.5
        // and "12.5" are different results, and so are the same parameters in another order.
        Strings out;
        for (const services::Call& c : service.call_log().calls()) {
            out.push_back(c.name + " " + c.args.dump());
        }
        return out;
    }
};

TEST_F(CustomEventHandlersTest, ACustomEventReachesBothServicesWithTheirTextRules)
{
    rt();
    // This property shares its name with a long parameter below, so the two services' opposite
    // rules show: analytics ends up with "B", the A/B service with "3".
    AnalyticsSender::AddUserProperty("ab_group", std::string("B"));
    // The second "where" tells first-wins from last-wins: analytics reports "shop", the A/B
    // service "again", still in the position of the first entry.
    const std::vector<CustomEventStringParam> texts = {{"where", "shop"}, {"empty", ""}, {"where", "again"}};
    // 9007199254740993 is 2^53 + 1, which a double can't represent. If a handler passed it through
    // a double it would arrive as 9007199254740992.
    const std::vector<CustomEventLongParam> longs = {{"coins", 9007199254740993LL}, {"ab_group", 3}};
    const std::vector<CustomEventDoubleParam> doubles = {{"ratio", 0.1}};
    AnalyticsSender::CustomEvent().Send("buy", &texts, &longs, &doubles, false, false);
    // A null list stands for no parameters of that kind. The user property is still sent, since it
    // belongs to the sender and not to the event.
    AnalyticsSender::CustomEvent().Send("bare", nullptr, nullptr, nullptr, false, false);

    // The analytics service: empty texts left out, a repeated name keeps its
    // first entry, then the user properties (in the place of their name).
    EXPECT_EQ(calls(*hub().analytics),
              (Strings{
                  R"(log_event {"name":"buy","params":{"where":"shop","coins":9007199254740993,"ab_group":"B","ratio":0.1}})",
                  R"(log_event {"name":"bare","params":{"ab_group":"B"}})",
              }));
    // The A/B service: user properties first, then every parameter as text,
    // empty ones kept, a parameter replacing an entry of its name.
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{
                  R"(new_custom_event {"name":"buy","params":{"ab_group":"3","where":"again","empty":"","coins":"9007199254740993","ratio":"0.1"}})",
                  R"(new_custom_event {"name":"bare","params":{"ab_group":"B"}})",
              }));
}

TEST_F(CustomEventHandlersTest, ACustomEventIsDroppedOnlyForTheAnalyticsServiceWhileItIsNotReady)
{
    rt();
    // Switched off after boot, so the handlers are registered and readiness alone decides what is
    // dropped.
    Kavendro::Core::App::IsInitedFirebase(false);
    AnalyticsSender::CustomEvent().Send("early", nullptr, nullptr, nullptr, false, false);
    EXPECT_TRUE(calls(*hub().analytics).empty());
    // The empty params also show that no user property from another test is left over.
    EXPECT_EQ(calls(*hub().ab_config), (Strings{R"(new_custom_event {"name":"early","params":{}})"}));
}

// In each overload the last text is the event name and the ones before it are categories. Game
// analytics gets them joined with colons, while the A/B service gets the first id as its name and
// the parts as separate parameters.
TEST_F(CustomEventHandlersTest, DesignEventsJoinTheirIdsAndCountCallsPerEventName)
{
    rt();
    DesignEventDelegator& design = AnalyticsSender::DesignEvent();
    design.SendEvent("Solo");
    design.SendEvent("Solo", 2.5f);
    design.SendEvent("EnterUpgrade", "Player");
    design.SendEvent("Shop", "Player", 12.5f);
    design.SendEvent("EnterUpgrade", "FirstEnter", "Player");
    // 0.1f is not exactly 0.1. Game analytics gets the float widened to a double,
    // 0.10000000149011612, while the A/B text is formed from the float's short form, "0.1". In the
    // same way 1.0f becomes 1.0 for one and "1" for the other.
    design.SendEvent("A", "B", "Player", 0.1f);
    design.SendEvent("A", "B", "C", "Deep");
    design.SendEvent("A", "B", "C", "Deep", 1.0f);

    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{
                  R"(add_design_event {"event":"Solo"})",
                  R"(add_design_event {"event":"Solo","value":2.5})",
                  R"(add_design_event {"event":"EnterUpgrade:Player"})",
                  R"(add_design_event {"event":"Shop:Player","value":12.5})",
                  R"(add_design_event {"event":"EnterUpgrade:FirstEnter:Player"})",
                  R"(add_design_event {"event":"A:B:Player","value":0.10000000149011612})",
                  R"(add_design_event {"event":"A:B:C:Deep"})",
                  R"(add_design_event {"event":"A:B:C:Deep","value":1.0})",
              }));
    // "call_cnt" is read before the counter is raised, and one event name
    // shares its counter across categories.
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{
                  R"(new_custom_event {"name":"Solo","params":{"call_cnt":"0","event_name":"Solo"}})",
                  R"(new_custom_event {"name":"Solo","params":{"call_cnt":"1","event_name":"Solo","event_value":"2.5"}})",
                  R"(new_custom_event {"name":"EnterUpgrade","params":{"call_cnt":"0","category_main":"EnterUpgrade","event_name":"Player"}})",
                  R"(new_custom_event {"name":"Shop","params":{"call_cnt":"1","category_main":"Shop","event_name":"Player","event_value":"12.5"}})",
                  R"(new_custom_event {"name":"EnterUpgrade","params":{"call_cnt":"2","category_main":"EnterUpgrade","category_sub_1":"FirstEnter","event_name":"Player"}})",
                  R"(new_custom_event {"name":"A","params":{"call_cnt":"3","category_main":"A","category_sub_1":"B","event_name":"Player","event_value":"0.1"}})",
                  R"(new_custom_event {"name":"A","params":{"call_cnt":"0","category_main":"A","category_sub_1":"B","category_sub_2":"C","event_name":"Deep"}})",
                  R"(new_custom_event {"name":"A","params":{"call_cnt":"1","category_main":"A","category_sub_1":"B","category_sub_2":"C","event_name":"Deep","event_value":"1"}})",
              }));
    // Four calls ended in "Player", under EnterUpgrade, Shop, EnterUpgrade:FirstEnter and A:B, and
    // sent counts 0 to 3. The stored number is one above the last count sent. The counter is kept
    // in the preferences under the event name alone, without its categories.
    EXPECT_EQ(engine::prefs().get_int("deh_bb_Player", 0), 4);
    EXPECT_EQ(engine::prefs().get_int("deh_bb_Solo", 0), 2);
}

TEST_F(CustomEventHandlersTest, FunnelStepsWriteTheirInfoLinesAndBothForms)
{
    rt();
    // The arguments come as category, action, name, but both outputs put the name in the middle:
    // Tutorial, Firstopen, Start. Game analytics joins them with colons, the A/B service with
    // underscores.
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, "Firstopen");
    AnalyticsSender::MobileNotificationEvent().Send("open", "daily");

    EXPECT_TRUE(logged("[Kavendro.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] Tutorial:Firstopen:Start"));
    EXPECT_TRUE(logged("[Kavendro.AnalyticsV2.Funnel.ByteBrew.SendFunnelEvent] Tutorial:Firstopen:Start"));
    EXPECT_EQ(calls(*hub().game_analytics),
              (Strings{R"(add_design_event {"event":"Tutorial:Firstopen:Start"})"}));
    EXPECT_EQ(calls(*hub().ab_config),
              (Strings{R"(new_custom_event {"name":"Tutorial_Firstopen_Start","params":{}})"}));
    // The empty log covers the funnel step as well, which goes to the other two services only.
    EXPECT_TRUE(calls(*hub().analytics).empty()) << "notifications send nothing";
}

}  // namespace
