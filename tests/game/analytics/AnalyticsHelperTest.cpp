// The game's analytics events as the router's delegators receive them: the
// event name, the three parameter lists in order (absent where an event has
// none), the funnel and design forms, and the once-only marks.

#include "game/analytics/AnalyticsHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "game/analytics/AnalyticsAppHooks.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/EventDelegators.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace Kavendro::Analytics;
using Zuzeze::Analytics::AnalyticsHelper;
using Strings = std::vector<std::string>;

// Drives AnalyticsHelper through the real router and compares what comes out as text. A call
// travels from the helper to the matching AnalyticsSender delegator and on to a recording handler,
// which appends one line to a Received that all four recorders share, so lines of different
// families keep their call order. Take empties that log between comparisons. The later tests also
// save the prefs and restart the runtime to see which once-only marks survive.
constexpr const char* kBundle = "com.example.prisonidle";

// Joins the entries as name=value with commas, in list order, so a change of order fails a
// comparison just as a wrong value does.
template <class T>
std::string List(const std::vector<CustomEventParam<T>>* list)
{
    // A null list gives a dash and an empty one gives an empty string, so an expectation can tell
    // a list that was not passed from one passed with no entries.
    if (list == nullptr) return "-";
    std::ostringstream out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Doubles use the stream's default format: 0.0 prints as 0, 12.5 as 12.5 and 81.25 as
        // 81.25. It keeps six significant digits, so a test value with more would be rounded here.
        out << (i ? "," : "") << (*list)[i].Name << "=" << (*list)[i].Value;
    }
    return out.str();
}

/// What a delegator hands its handlers, one line per call.
struct Received {
    // Kept in the order of the calls, whichever recorder wrote them.
    Strings lines;
};

// Flattens a custom event into its name and the text, integer and double lists, split by bars. The
// position tells the lists apart, so a number moved from the integer list to the double list
// changes the line.
class RecordingCustom : public ICustomEventHandler {
public:
    explicit RecordingCustom(std::shared_ptr<Received> r) : _r(std::move(r)) {}
    [[nodiscard]] std::string_view Name() const override { return "RecordingCustom"; }
    void Send(const std::string& eventName, const std::vector<CustomEventStringParam>* texts,
              const std::vector<CustomEventLongParam>* ints, const std::vector<CustomEventDoubleParam>* doubles,
              bool useKvAPI, bool immediately) override
    {
        // The suffix appears when either flag is set. No expected line in these tests carries it,
        // so a helper call that began to pass one of the flags would fail its comparison.
        _r->lines.push_back("custom " + eventName + " | " + List(texts) + " | " + List(ints) + " | " + List(doubles) +
                            (useKvAPI || immediately ? " | server copy" : ""));
    }

private:
    std::shared_ptr<Received> _r;
};

// Writes category, log text and action, as in funnel Tutorial:Play:Start. Categories apart from
// Tutorial and actions apart from Start are folded into the word other, so a new case that needs
// them must first extend SendFunnelEvent.
class RecordingFunnel : public IFunnelEventHandler {
public:
    explicit RecordingFunnel(std::shared_ptr<Received> r) : _r(std::move(r)) {}
    [[nodiscard]] std::string_view Name() const override { return "RecordingFunnel"; }
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override
    {
        _r->lines.push_back(std::string("funnel ") + (category == EFunnelCategory::Tutorial ? "Tutorial" : "other") +
                            ":" + eventLog + ":" + (action == EFunnelAction::Start ? "Start" : "other"));
    }

private:
    std::shared_ptr<Received> _r;
};

// Joins the three parts with slashes and no escaping; a part that itself held a slash could not be
// told from two parts.
class RecordingDesign : public IDesignEventHandler {
public:
    explicit RecordingDesign(std::shared_ptr<Received> r) : _r(std::move(r)) {}
    [[nodiscard]] std::string_view Name() const override { return "RecordingDesign"; }
    void SendEvent(const std::string& main, const std::string& sub, const std::string& name) override
    {
        _r->lines.push_back("design " + main + "/" + sub + "/" + name);
    }

private:
    std::shared_ptr<Received> _r;
};

// Only StartStage writes a line, so the stage expectations here speak of starts and of no other
// stage call.
class RecordingStage : public IStageEventHandler {
public:
    explicit RecordingStage(std::shared_ptr<Received> r) : _r(std::move(r)) {}
    [[nodiscard]] std::string_view Name() const override { return "RecordingStage"; }
    void StartStage(int stageId) override { _r->lines.push_back("stage start " + std::to_string(stageId)); }

private:
    std::shared_ptr<Received> _r;
};

class AnalyticsHelperTest : public testsupport::RuntimeTest {
protected:
    // Puts the settings asset, the platform identity and the user in place before the first
    // delegator is touched, because the router sets itself up on first use and compares the bundle
    // ids then.
    void on_booted(engine::Runtime& runtime) override
    {
        auto build = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        build->_bundleId = kBundle;
        runtime.resources().override_asset<Kavendro::BuildTools::BuildSetting>(
            Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, build);
        // The identifier is changed on a local copy, so it takes effect only through set_app.
        engine::AppInfo app = runtime.platform().app();
        app.identifier = kBundle;
        runtime.platform().set_app(app);
        Kavendro::Core::User::Init(false);
        // Each boot gets a new log. After restart() the recorders added below write here, and
        // lines from before the restart cannot leak into a later comparison.
        received = std::make_shared<Received>();
        // Asking for CustomEvent() already counts as a use of the router, so this is the first
        // line that depends on everything set above.
        AnalyticsSender::CustomEvent().AddHandlerForTests(std::make_unique<RecordingCustom>(received));
        AnalyticsSender::FunnelEvent().AddHandlerForTests(std::make_unique<RecordingFunnel>(received));
        AnalyticsSender::DesignEvent().AddHandlerForTests(std::make_unique<RecordingDesign>(received));
        AnalyticsSender::StageEvent().AddHandlerForTests(std::make_unique<RecordingStage>(received));
    }

    // Hands over the lines recorded since the last call and leaves the log empty.
    Strings Take()
    {
        Strings out = std::move(received->lines);
        // A moved-from vector is valid but its content is unspecified, so the clear is what
        // guarantees an empty log.
        received->lines.clear();
        return out;
    }

    // Shared with the recorders, which hold their own references and so never outlive the log they
    // write to.
    std::shared_ptr<Received> received;
};

// Each case compares the whole log and not just one line, so an event sent twice, or an extra one
// to another recorded family, fails as surely as a wrong name or order.
TEST_F(AnalyticsHelperTest, EveryOperationReachesItsDelegatorWithItsNameAndOrderedLists)
{
    rt();
    using DeviceInfo::DeviceInstallationInfo;
    // Read from the device figures at run time because they are not fixed by the test. The text
    // has no comma at either end, so the level-up and purchase cases add one on each side. The app
    // start case passes its own figures, 10 and 4, and does not use this.
    const std::string cohort = "cohort=" + std::to_string(DeviceInstallationInfo::GetDaysSinceInstallation()) +
                               ",cohort_play=" + std::to_string(DeviceInstallationInfo::GetActiveDaysCount());
    using SMT = AnalyticsHelper::ESocialMediaType;
    // want lists all lines the one call may produce, in order.
    struct Case {
        const char* name;
        std::function<void()> send;
        Strings want;
    };
    // The argument values are mostly distinct, so a swapped pair shows up. Values found in no
    // expected line, such as 777 in the level-up call and 1234 in the daily login, pin that those
    // arguments are not reported. Enums appear by name in text lists and by number in integer
    // lists: RV_MoneyPack as text, Interstitial as Ad_type=0. Social media numbers turn into names
    // too, 0 into YOUTUBE and 1 into INSTAGRAM. In the two no-ads cases icon_click is the opposite
    // of the flags passed, while complete equals them.
    const Case cases[] = {
        {"level-up data",
         [] { AnalyticsHelper::SendLevelUpUserCurrentData(2, 12, 30, 400, 5000, 777, 6, 7, 3, true); },
         {"custom Level_Upgrade | ispaid=Yes | user_map=2,user_Level=12,user_level_data_group_ID=30,current_cash=400,"
          "total_cash=5000,total_rv_count=6,total_is_count=7," + cohort + ",unlocked_floors=3 | totalplaytime=0"}},
        {"purchase",
         [] { AnalyticsHelper::SendPurchaseObject(4, "1020", Zuzeze::ECurrnecyType(1), 250, 90, 1, 5, 1000, 2, false); },
         {"custom Purchase | purchase_id=1020,ispaid=No | purchase_type=4,purchase_currency_type=1,purchase_price=250,"
          "current_cash=90,user_map=1,user_level=5,object_data_group_ID=1000," + cohort + ",unlocked_floors=2 | totalplaytime=0"}},
        {"character upgrade", [] { AnalyticsHelper::SendCharacterUpgrade(1, 0, 1, 300, 50, 2, 8, 40); },
         {"custom Character_Upgrade | - | character_type=1,upgrade_type=0,purchase_currency_type=1,purchase_price=300,"
          "current_cash=50,user_map=2,user_level=8,character_upgrade_data_group_ID=40 | -"}},
        {"reward",
         [] { AnalyticsHelper::SendRewardComplete(1, 100, AnalyticsHelper::ERewardLocation::RV_MoneyPack, 600, 500); },
         {"custom Reward | reward_location=RV_MoneyPack | reward_type=1,reward_amount=100,current_cash=600,before_cash=500 | -"}},
        {"back from a video",
         [] { AnalyticsHelper::SendReturnToInGameAfterRewardVideo(AnalyticsHelper::EAdType::Interstitial, "Intersitial", 4, 2, 9, 20, 12.5); },
         {"custom AD | Ad_placement=Intersitial | Ad_type=0,user_map=2,user_level=9,Ad_view_count=4,"
          "user_level_data_group_ID=20 | totalplaytime=12.5"}},
        {"free reward", [] { AnalyticsHelper::SendFreeRewardComplete("upgrade_room", 1, 3); },
         {"custom AD | Ad_placement=upgrade_room | user_map=1,user_level=3 | -"}},
        {"next stage", [] { AnalyticsHelper::SendNextStagePlacePurchase(3, 999, 5, 6); },
         {"custom Stage | - | user_stage=3,total_rv_count=5,total_is_count=6 | totalplaytime=0"}},
        {"building upgrade", [] { AnalyticsHelper::SendBuildingUpgradeCompleted(104, 2); },
         {"custom Building_Upgrade | - | group_id=104,index_of_level=2 | -"}},
        {"no ads", [] { AnalyticsHelper::SendNoAds(false, "Cancel", false); },
         {"custom No_Ads | button_click=Cancel | icon_click=1,complete=0 | -"}},
        {"no ads bought from the icon", [] { AnalyticsHelper::SendNoAds(true, "Buy", true); },
         {"custom No_Ads | button_click=Buy | icon_click=0,complete=1 | -"}},
        {"social click", [] { AnalyticsHelper::SendClickedSocialMediaOption(SMT::TIKTOK); },
         {"custom Option | sns_click=TIKTOK | - | -"}},
        {"social click by number", [] { AnalyticsHelper::SendClickedSocialMediaOption(1); },
         {"custom Option | sns_click=INSTAGRAM | - | -"}},
        {"social reward", [] { AnalyticsHelper::SendRewardedSocialMediaOption(0); },
         {"custom sns_reward | snstype=YOUTUBE | - | -"}},
        {"daily login", [] { AnalyticsHelper::SendDailyFirstLoginStatus(2, 7, 81.25, 1234); },
         {"custom Map_Status | - | user_map=2,user_level=7 | totalplaytime=81.25"}},
        {"app start", [] { AnalyticsHelper::SendAppStartStatus(3, 10, 4, 65.5, 2, true, 880); },
         {"custom Appstart | - | stagemaxlv=3,cohort=10,cohort_play=4,session_count=2,sound=1,current_cash=880 | totalplaytime=65.5"}},
        {"video funnel", [] { AnalyticsHelper::SendRewardVideoFunnel("special_force", 2, 1, 4); },
         {"custom RV_Funnel | Ad_placement=special_force | step=2,user_map=1,user_level=4 | -"}},
        {"consent funnel", [] { AnalyticsHelper::SendBrightDataFunnel(1, "app_open", 2, 6); },
         {"custom RV_Funnel | entry_point=app_open | step=1,user_map=2,user_level=6 | -"}},
        {"blocker start", [] { AnalyticsHelper::SendBlockerEventStart(1, 10, 2); },
         {"custom BlockerEvent_Start | - | user_map=1,user_level=10,eventType=2 | -"}},
        {"blocker end", [] { AnalyticsHelper::SendBlockerEventEnd(1, 10, 3); },
         {"custom BlockerEvent_End | - | user_map=1,user_level=10,eventType=3 | -"}},
        {"blocker fail", [] { AnalyticsHelper::SendBlockerEventFail(1, 10, 1); },
         {"custom BlockerEvent_End | - | user_map=1,user_level=10,step=1 | -"}},
        {"world map", [] { AnalyticsHelper::SendWorldmap_Funnel(0, 4); },
         {"custom Worldmap_Funnel | - | step=0,user_level=4 | -"}},
        {"sound", [] { AnalyticsHelper::SendSound(false, 2); },
         {"custom Sound | - | status_change=0,user_map=2 | -"}},
        {"mission", [] { AnalyticsHelper::SendCompleteMisstion(1, 6, 4, 3); },
         {"custom Complete_mission | - | user_map=1,user_level=6,unlocked_floors=4,reward_id=3 | -"}},
        {"compass", [] { AnalyticsHelper::SendUseCompass(1, 2); },
         {"custom Compass | - | user_map=1,user_level=2 | -"}},
        {"app-open option", [] { AnalyticsHelper::SendAppOpenAds(SMT::MAX); },
         {"custom Option | sns_click=MAX | - | -"}},
        {"closed cinematic", [] { AnalyticsHelper::SendCloseNarrative(); }, {"funnel Tutorial:Play:Start"}},
        {"upgrade", [] { AnalyticsHelper::SendUpgradeEvent("PlayableSpeed", 3); },
         {"design Upgrade/PlayableSpeed/3"}},
        {"stage open", [] { AnalyticsHelper::SendStageOpenEvent(4); }, {"stage start 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        // Take runs after every case, so a failing case leaves no lines behind for the next.
        EXPECT_EQ(Take(), c.want);
    }
}

// Level 1 has its own name, Firstopen. Levels 2 and 7 are padded to 02 and 07, while 100 and 123
// keep all three digits: the two digits are a minimum width, not a limit.
TEST_F(AnalyticsHelperTest, TheLevelUpFunnelNamesLevelsWithAtLeastTwoDigits)
{
    rt();
    for (const int level : {1, 2, 7, 100, 123}) {
        AnalyticsHelper::SendLevelUpEvent(level);
    }
    // All five levels are compared at once, which also checks that each call sends exactly one
    // line.
    EXPECT_EQ(Take(), (Strings{"funnel Tutorial:Firstopen:Start", "funnel Tutorial:Level02:Start",
                               "funnel Tutorial:Level07:Start", "funnel Tutorial:Level100:Start",
                               "funnel Tutorial:Level123:Start"}));
}

// Starts from the save data instead of calling the helper, so it covers the link between
// UserStageData and the funnel event.
TEST_F(AnalyticsHelperTest, TheSaveRecordsReportEachLevelUpThroughTheAnalyticsSlot)
{
    rt();
    // Connects the analytics to the app's slots; it has to come before LevelUp, whose report goes
    // through them.
    Kavendro::Analytics::AnalyticsAppHooks::Register();
    Zuzeze::Data::UserData::LoadData();
    Zuzeze::Data::UserStageData::LoadDatas();
    // Fixes the starting point, so LevelUp goes from 1 to 2 and the name is Level02. The single
    // expected line also shows that setting the level directly reports nothing.
    Zuzeze::Data::UserStageData::Level(1);
    Zuzeze::Data::UserStageData::LevelUp();
    EXPECT_EQ(Take(), (Strings{"funnel Tutorial:Level02:Start"}));
}

TEST_F(AnalyticsHelperTest, AStageStartIsSentOncePerInstallation)
{
    rt();
    AnalyticsHelper::SendStageOpenEvent(1);
    AnalyticsHelper::SendStageOpenEvent(1);
    EXPECT_EQ(Take(), (Strings{"stage start 1"}));
    // The prefs key is the event name start_stage_1 with ah_ in front; the value 1 marks it as
    // sent.
    EXPECT_EQ(engine::prefs().get_int("ah_start_stage_1", 0), 1);
    EXPECT_TRUE(engine::prefs().has_unsaved_changes()) << "the mark is not flushed by the call";

    // A mark from an earlier run: nothing is sent and nothing written again.
    engine::prefs().set_int("ah_start_stage_2", 1);
    // The mark must be in storage before the restart, since the helper's own calls leave saving to
    // others.
    ASSERT_TRUE(engine::prefs().save());
    restart();
    // Saves whatever the new boot changed, so the unsaved-changes check below speaks only of the
    // helper calls in between.
    ASSERT_TRUE(engine::prefs().save());
    // Asking must not set the mark: the prefs stay unchanged below, and stage 3 is still sent
    // afterwards.
    EXPECT_TRUE(AnalyticsHelper::IsFirstEvent("start_stage_3"));
    AnalyticsHelper::SendStageOpenEvent(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(engine::prefs().has_unsaved_changes());
    EXPECT_FALSE(AnalyticsHelper::IsFirstEvent("start_stage_2"));
    AnalyticsHelper::SendStageOpenEvent(3);
    EXPECT_EQ(Take(), (Strings{"stage start 3"}));
}

// The first showing of a tab reports FirstEnter and later ones AfterSecond. Worker's second
// showing does not use up Player's first, so the mark belongs to the category and not to the
// screen.
TEST_F(AnalyticsHelperTest, EachUpgradeTabHasItsOwnFirstEnter)
{
    rt();
    using Category = AnalyticsHelper::EUpgradeCategory;
    AnalyticsHelper::SendShowUpgradeCategoryEvent(Category::Worker);
    AnalyticsHelper::SendShowUpgradeCategoryEvent(Category::Worker);
    AnalyticsHelper::SendShowUpgradeCategoryEvent(Category::Player);
    EXPECT_EQ(Take(), (Strings{"design EnterUpgrade/FirstEnter/Worker", "design EnterUpgrade/AfterSecond/Worker",
                               "design EnterUpgrade/FirstEnter/Player"}));
    // Player was shown once before this save, so after the restart its next showing is already
    // AfterSecond.
    ASSERT_TRUE(engine::prefs().save());
    restart();
    AnalyticsHelper::SendShowUpgradeCategoryEvent(Category::Player);
    EXPECT_EQ(Take(), (Strings{"design EnterUpgrade/AfterSecond/Player"}));
}

}  // namespace
