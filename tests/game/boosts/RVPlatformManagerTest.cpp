// The boost registry in the shipped game (the game scene initialises and
// starts it): its kinds and order, its fan-out, its errors, the settings it
// reads and the detection areas each stage brings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/boosts/BoostFixtures.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/RVPointDetectArea.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"

namespace {

using boosttest::RecordingHandler;
using engine::Vector3;
using Zuzeze::RV::CachedVariables;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;
using Calls = std::shared_ptr<std::vector<std::string>>;

// Exercises the registry that keeps one handler per boost kind and passes calls on to them. Many
// tests replace the handlers with recorders that share one list, so the order of calls across
// kinds can be read as text such as "200.ActiveForcePlacement". Detection areas register
// themselves under a kind once frames run, and the registry hands them to that kind's handler.
// Settings are changed in fixture constructors, before rt(), because the game reads them when it
// starts. The last fixture asks the registry questions before there is a database.
class RVPlatformManagerTest : public testsupport::GameTest {
protected:
    /// Puts a recording handler in for every served kind.
    std::map<EPlatformType, std::shared_ptr<RecordingHandler>> RecordAll()
    {
        // The map is sorted by kind, not by registry order, so a test of the order has to look at
        // the shared call list.
        std::map<EPlatformType, std::shared_ptr<RecordingHandler>> handlers;
        for (EPlatformType type : RVPlatformManager::Kinds()) {
            handlers[type] = std::make_shared<RecordingHandler>(type, calls);
            // OverrideHandler reports whether the kind was accepted, and a kind the registry lists
            // must be.
            EXPECT_TRUE(RVPlatformManager::OverrideHandler(type, handlers[type]));
        }
        // Installing a handler also gives it its kind's detection area, which may be recorded.
        // Clearing afterwards lets each test start from an empty list.
        calls->clear();
        return handlers;
    }

    /// Renames a key's row in this test's copy of the sheet, so the game
    /// starts without it.
    void drop_remote_row(const std::string& key)
    {
        const std::filesystem::path statics = std::filesystem::path(content_dir()) / "text" / "statics";
        for (const auto& entry : std::filesystem::directory_iterator(statics)) {
            // Only files whose name starts with this prefix are considered, and the first one
            // found is the one edited.
            if (entry.path().filename().string().rfind("RemoteConfig_", 0) != 0) {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // Closed before the same path is opened again for writing, since that opening
            // truncates the file.
            in.close();
            std::string s = text.str();
            // The closing quote is part of the search text, so a longer key that begins the same
            // way is not matched. The spacing has to be exactly that of the sheet.
            const std::string needle = "\"key\": \"" + key + "\"";
            const auto at = s.find(needle);
            // A failed ASSERT leaves only this helper, not its caller; gtest also allows it only
            // in functions that return void.
            ASSERT_NE(at, std::string::npos) << key;
            // Renaming keeps the file well formed and the row in place: RV_GD_V becomes
            // RV_GD_V_RETIRED, and a lookup of the old key finds nothing.
            s.replace(at, needle.size(), "\"key\": \"" + key + "_RETIRED\"");
            std::ofstream(entry.path(), std::ios::trunc) << s;
            return;
        }
        // Reached only if no file name had the prefix; without it the test would go on with an
        // unchanged sheet.
        FAIL() << "no remote-configuration sheet";
    }

    // Held by shared_ptr because the recorders keep it too, and the registry may hold them beyond
    // the test's own map.
    Calls calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(RVPlatformManagerTest, TheGameSceneBuildsThirteenKindsInRegistryOrder)
{
    rt();
    ASSERT_TRUE(RVPlatformManager::IsInitialized());
    // The order is that of the registry and not numeric: 900 comes before 400, and 1600 is last.
    const std::vector<int> expected = {100, 200, 300, 600, 900, 400, 1000, 1200, 1400, 1700, 1701, 2000, 1600};
    std::vector<int> kinds;
    for (EPlatformType type : RVPlatformManager::Kinds()) {
        kinds.push_back(static_cast<int>(type));
    }
    EXPECT_EQ(kinds, expected);
    for (EPlatformType type : RVPlatformManager::Kinds()) {
        EXPECT_FALSE(RVPlatformManager::IsShowingPlatfrom(type)) << "an inert handler never offers itself";
    }
}

TEST_F(RVPlatformManagerTest, StartAndTheSpotCallsVisitTheHandlersInRegistryOrder)
{
    rt();
    const auto handlers = RecordAll();
    RVPlatformManager::ResetPoints();
    RVPlatformManager::CollectPoints();
    std::vector<std::string> expected;
    // The call is the outer loop, so all handlers must finish ResetPoints before the first
    // CollectPoints: 2 calls for 13 kinds give 26 entries.
    for (const char* call : {"ResetPoints", "CollectPoints"}) {
        for (int kind : {100, 200, 300, 600, 900, 400, 1000, 1200, 1400, 1700, 1701, 2000, 1600}) {
            expected.push_back(std::to_string(kind) + "." + call);
        }
    }
    EXPECT_EQ(*calls, expected);
}

TEST_F(RVPlatformManagerTest, TheVipKindGetsItsOwnHudViewAndEveryOtherTheSharedOne)
{
    rt();
    const auto handlers = RecordAll();
    // The game scene started the registry with its own handlers. The recorders came later, so
    // Start runs again to give them their views.
    RVPlatformManager::Start();
    ASSERT_NE(RVPlatformManager::View(), nullptr);
    ASSERT_NE(RVPlatformManager::VipView(), nullptr);
    for (const auto& [type, handler] : handlers) {
        // Both views were asserted to be there above, so a handler left without one cannot pass by
        // comparing null with null.
        EXPECT_EQ(handler->view, type == EPlatformType::VipPrisoner ? RVPlatformManager::VipView() : RVPlatformManager::View())
            << static_cast<int>(type);
    }
    EXPECT_TRUE(logged_fragment("Key(VipPrisoner) | handler start"));
}

class RVPlatformManagerNoIconTest : public RVPlatformManagerTest {
protected:
    // Set in the constructor, before the test body's rt(), because the game must already start
    // with the icons off.
    RVPlatformManagerNoIconTest() { set_remote_default("IS_ON_RV_ICON", "false"); }
};

TEST_F(RVPlatformManagerNoIconTest, WithTheIconsOffEveryHandlerStartsAndNoneGetsAView)
{
    rt();
    const auto handlers = RecordAll();
    RVPlatformManager::Start();
    for (const auto& [type, handler] : handlers) {
        EXPECT_EQ(handler->view, nullptr);
    }
    // The icon setting takes away the view, not the start, so all thirteen recorders must still
    // note a Start call.
    EXPECT_EQ(std::count_if(calls->begin(), calls->end(), [](const std::string& c) { return c.ends_with(".Start"); }), 13);
}

TEST_F(RVPlatformManagerTest, ForcedPlacementsReachOnlyTheirKinds)
{
    rt();
    const auto handlers = RecordAll();
    // Ten kinds are asked and six react: 100, 1700, 300 and 500 leave no entry. The first group is
    // recorded in the order of the requests.
    for (int kind : {100, 1700, 300, 200, 400, 600, 1200, 1600, 2000, 500}) {
        RVPlatformManager::ActiveForcePlacement(static_cast<EPlatformType>(kind));
    }
    EXPECT_EQ(*calls, (std::vector<std::string>{"200.ActiveForcePlacement", "400.ActiveForcePlacement",
                                                "600.ActiveForcePlacement", "1200.ActiveForcePlacement",
                                                "1600.ActiveForcePlacement", "2000.ActiveForcePlacement"}));
    calls->clear();
    RVPlatformManager::InactiveForcePlacement();
    // The release keeps an order of its own, neither numeric nor that of the registry: 600 comes
    // before 400, and 2000 before 1200.
    EXPECT_EQ(*calls, (std::vector<std::string>{"200.InactiveForcePlacement", "600.InactiveForcePlacement",
                                                "400.InactiveForcePlacement", "2000.InactiveForcePlacement",
                                                "1200.InactiveForcePlacement", "1600.InactiveForcePlacement"}));
}

TEST_F(RVPlatformManagerTest, KindsWithoutAHandlerAnswerWithAnError)
{
    rt();
    EXPECT_FALSE(RVPlatformManager::IsShowingPlatfrom(EPlatformType::WorkerCapacity));
    // The message joins the class name and the kind with nothing between them, so the expected
    // text has no space there either.
    EXPECT_TRUE(logged("Zuzeze.RVPlatform.RVPlatformManagerWorkerCapacity의 value가 없습니다"));
    RVPlatformManager::ShowPopup(EPlatformType::PlayerSpeed);
    EXPECT_TRUE(logged("Zuzeze.RVPlatform.RVPlatformManagerPlayerSpeed의 value가 없습니다"));
    // Zero is also a valid position, so a caller cannot tell a missing handler from an area at the
    // origin by this value alone.
    EXPECT_EQ(RVPlatformManager::GetDetctAreaPos(EPlatformType::WorkerCapacity), Vector3::zero());

    const auto handlers = RecordAll();
    // The recorder reports itself as showing while this flag is set, which lets the test see the
    // question reach the handler.
    handlers.at(EPlatformType::Money)->cool = true;
    EXPECT_TRUE(RVPlatformManager::IsShowingPlatfrom(EPlatformType::Money));
    RVPlatformManager::ShowPopup(EPlatformType::Money);
    EXPECT_EQ(calls->back(), "100.ShowPopup");
    // The position comes from the recorder, which shows that the registry passes on its handler's
    // answer.
    EXPECT_EQ(RVPlatformManager::GetDetctAreaPos(EPlatformType::Money), (Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(RVPlatformManagerTest, ASecondInitChangesNothing)
{
    rt();
    const auto handlers = RecordAll();
    RVPlatformManager::Init({});
    EXPECT_TRUE(logged_fragment("이미 초기화 되어있습니다."));
    // Comparing addresses shows that the second Init did not replace the recorder with a handler
    // of its own.
    EXPECT_EQ(RVPlatformManager::GetHandler(EPlatformType::Money), handlers.at(EPlatformType::Money).get());
}

TEST_F(RVPlatformManagerTest, EveryStageAreaRegistersUnderItsKindAndTheConsentKindGetsNone)
{
    rt();
    // Half a second of frames lets the stage's area objects register before they are looked up.
    run_for(0.5);
    for (int kind : {100, 200, 400, 600, 1200, 1600, 1700}) {
        EXPECT_NE(RVPlatformManager::GetDetectArea(static_cast<EPlatformType>(kind)), nullptr) << kind;
    }
    EXPECT_EQ(RVPlatformManager::GetDetectArea(EPlatformType::Bright), nullptr);

    const auto handlers = RecordAll();
    boosttest::FixedArea area({0, 0, 0}, {0, 0, 1}, 1.0f, 110.0f);
    // Bright does have a handler, so the area is turned down because of its kind and not because
    // nobody serves it.
    RVPlatformManager::SetDetectArea(EPlatformType::Bright, &area);
    EXPECT_EQ(handlers.at(EPlatformType::Bright)->area, nullptr);
    EXPECT_EQ(RVPlatformManager::GetDetectArea(EPlatformType::Bright), nullptr);
    // This recorder was installed after the stage's area had registered, so it can only have got
    // the area from the registry.
    EXPECT_NE(handlers.at(EPlatformType::Money)->area, nullptr) << "a new handler gets its kind's area";
}

TEST_F(RVPlatformManagerTest, AnAreaOfAKindWithoutAHandlerIsNotUsed)
{
    rt();
    EXPECT_EQ(RVPlatformManager::PopupView(), Zuzeze::UI::UIManager::Instance()->GetRVPlatformPopupView())
        << "the HUD's pager";
    const auto odd = rt().create_object("WorkerCapacityArea")->add<Zuzeze::RV::RVPointDetectArea>();
    // Set right after the component is added and before frames run, so the area registers under
    // this kind.
    odd->_platformType = EPlatformType::WorkerCapacity;
    run_for(0.1);
    EXPECT_TRUE(logged_fragment("no handler serves WorkerCapacity"));
    EXPECT_EQ(RVPlatformManager::GetDetectArea(EPlatformType::WorkerCapacity), nullptr);
}

TEST_F(RVPlatformManagerTest, ADestroyedAreaWithdrawsOnlyWhileItIsStillItsKindsArea)
{
    rt();
    run_for(0.5);
    const auto handlers = RecordAll();
    // The stage's own area is remembered here, because the later one is about to take its place in
    // the registry.
    Zuzeze::RV::IDetectArea* stageArea = RVPlatformManager::GetDetectArea(EPlatformType::Money);
    ASSERT_NE(stageArea, nullptr);
    const auto later = rt().create_object("LaterMoneyArea")->add<Zuzeze::RV::RVPointDetectArea>();
    later->_platformType = EPlatformType::Money;
    later->_radius = 3.0f;
    run_for(0.1);
    // The most recently registered area wins, and the earlier object goes on existing without
    // being the kind's area.
    ASSERT_EQ(RVPlatformManager::GetDetectArea(EPlatformType::Money), later.get());

    // The registry returns only the interface, so a cast is needed to reach the game object that
    // is to be destroyed.
    auto* stageObject = dynamic_cast<Zuzeze::RV::RVPointDetectArea*>(stageArea);
    ASSERT_NE(stageObject, nullptr);
    // This area has already been replaced. If its withdrawal did not check who is registered, it
    // would clear the later area as well.
    engine::destroy(stageObject->game_object_handle());
    run_for(0.1);
    EXPECT_EQ(RVPlatformManager::GetDetectArea(EPlatformType::Money), later.get()) << "the later area stays";
    EXPECT_EQ(handlers.at(EPlatformType::Money)->area, later.get());

    // Now the registered area itself goes, and with no other to take over the kind is left without
    // one.
    engine::destroy(later->game_object_handle());
    run_for(0.1);
    EXPECT_EQ(RVPlatformManager::GetDetectArea(EPlatformType::Money), nullptr);
    // The handler has to be told with null, or it would keep a pointer to a destroyed area.
    EXPECT_EQ(calls->back(), "100.SetDetectArea(null)");
}

// --- settings -------------------------------------------------------------------------

TEST_F(RVPlatformManagerTest, TheShippedSheetGivesEverySettingAndItsSeconds)
{
    rt();
    EXPECT_EQ(CachedVariables::PLACEMENT_MONEY_MIN_LEVEL(), 3);
    EXPECT_EQ(CachedVariables::PLACEMENT_MONEY_COOLTIME_MS(), 120000);
    // The seconds are derived from the milliseconds: 120000 / 1000 = 120.
    EXPECT_FLOAT_EQ(CachedVariables::PLACEMENT_MONEY_COOLTIME_S(), 120.0f);
    EXPECT_FLOAT_EQ(CachedVariables::PLATFORM_MONEY_DURATION_S(), 30.0f);
    EXPECT_FLOAT_EQ(CachedVariables::VEHICLE_SPEED(), 1.5f);
    EXPECT_FLOAT_EQ(CachedVariables::CLEANER_COOLTIME_S(), 300.0f);
    EXPECT_FLOAT_EQ(CachedVariables::VIP_PRISONER_DURATION_S(), 30.0f);
    // The two percentages are read as plain values, without a call, unlike the settings around
    // them.
    EXPECT_EQ(CachedVariables::VEHICLE_SPEED_PERCENT, 250);
    EXPECT_EQ(CachedVariables::WORKER_SPEED_PERCENTAGE, 300);
    EXPECT_EQ(CachedVariables::Keys().size(), 39u);
    // A missing key would quietly read as zero, so the absence of the warning is what proves the
    // sheet complete.
    EXPECT_FALSE(logged_fragment("[Kavendro.RemoteConfig.ValueOr] no row")) << "the sheet holds every key";
    // Every placement kind's cool-down and pad time plays: positive, within reason.
    for (float seconds : {CachedVariables::PLACEMENT_MONEY_COOLTIME_S(), CachedVariables::PLACEMENT_VEHICLE_COOLTIME_S(),
                          CachedVariables::PLACEMENT_WORKER_SPEED_COOLTIME_S(),
                          CachedVariables::PLACEMENT_PLAYER_CAP_COOLTIME_S(),
                          CachedVariables::PRISON_EVENT_GUARD_COOLTIME_S(), CachedVariables::VIP_PRISONER_COOLTIME_S(),
                          CachedVariables::CLEANER_COOLTIME_S()}) {
        // Both limits are in use: the money cool-down is exactly 120 seconds and the cleaner's
        // exactly 300.
        EXPECT_GE(seconds, 120.0f);
        EXPECT_LE(seconds, 300.0f);
    }
    for (float seconds : {CachedVariables::PLATFORM_MONEY_DURATION_S(), CachedVariables::PLATFORM_VEHICLE_DURATION_S(),
                          CachedVariables::PLATFORM_WORKER_SPEED_DURATION_S(),
                          CachedVariables::PLATFORM_PLAYER_CAP_DURATION_S(),
                          CachedVariables::PRISON_EVENT_GUARD_DURATION_S(), CachedVariables::VIP_PRISONER_DURATION_S(),
                          CachedVariables::CLEANER_PLATFORM_DURATION_S()}) {
        EXPECT_FLOAT_EQ(seconds, 30.0f);
    }
}

class RVPlatformSettingsTest : public RVPlatformManagerTest {
protected:
    RVPlatformSettingsTest()
    {
        // Only this value is well formed, and it shows that overrides reach the settings: 30000 ms
        // read as 30 seconds.
        set_remote_default("RV_CLN_CT", "30000");
        set_remote_default("RV_P_V_LV", "four");
        set_remote_default("RV_V_SPD_F", "fast");
        // The row is removed from the sheet before rt() starts the game. This is a missing key,
        // unlike the unreadable words above.
        drop_remote_row("RV_GD_V");
    }
};

TEST_F(RVPlatformSettingsTest, OddAndMissingValuesReadZero)
{
    rt();
    EXPECT_FLOAT_EQ(CachedVariables::CLEANER_COOLTIME_S(), 30.0f);
    // Text that is not a number gives 0 for whole numbers and for fractions alike, with no error
    // to the caller.
    EXPECT_EQ(CachedVariables::PLACEMENT_VEHICLE_MIN_LEVEL(), 0);
    EXPECT_FLOAT_EQ(CachedVariables::VEHICLE_SPEED(), 0.0f);
    EXPECT_EQ(CachedVariables::PRISON_EVENT_GUARD_COUNT(), 0);
    int warnings = 0;
    for (const auto& line : log().lines()) {
        // Searches for the key inside the text, so the count covers this row alone and not other
        // warnings.
        if (line.text.find("no row for key \"RV_GD_V\"") != std::string::npos) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1) << "one warning for the missing row";
}

// --- before the game ------------------------------------------------------------------

class RVPlatformManagerBareTest : public testsupport::RuntimeTest {};

TEST_F(RVPlatformManagerBareTest, BeforeTheStaticDatabaseNothingIsBuiltAndQuestionsGetSafeAnswers)
{
    rt();
    // Without the database Init logs an error and returns, and the registry stays uninitialised
    // with no kinds.
    RVPlatformManager::Init({});
    EXPECT_FALSE(RVPlatformManager::IsInitialized());
    EXPECT_TRUE(logged_fragment("Kavendro.DataBase가 초기화되지 않았습니다."));
    EXPECT_TRUE(RVPlatformManager::Kinds().empty());
    EXPECT_FALSE(RVPlatformManager::IsShowingPlatfrom(EPlatformType::Money));
    // This error differs from the one for an unserved kind: before Init the registry says that it
    // was never set up.
    EXPECT_TRUE(logged("Zuzeze.RVPlatform.RVPlatformManager초기화가 진행되지 않았습니다"));
    EXPECT_EQ(RVPlatformManager::GetDetctAreaPos(EPlatformType::VipPrisoner), Vector3::zero());
    EXPECT_EQ(CachedVariables::FREE_PRISON_EVENT_GUARD_COUNT(), 3) << "the one setting with a value before Init";
    // The settings depend on the database as well and report its absence with a message of their
    // own.
    CachedVariables::Init();
    EXPECT_TRUE(logged_fragment("Kavendro.DataBase가 초기화 되어있지 않습니다."));
    // The calls from here on have no expectation. Each must simply return when there are no
    // handlers and no views to work with.
    RVPlatformManager::Start();
    RVPlatformManager::ResetPoints();
    RVPlatformManager::CollectPoints();
    RVPlatformManager::InactiveForcePlacement();
    RVPlatformManager::ActiveForcePlacement(EPlatformType::Vehicle);
}

}  // namespace
