// The prison-event manager and its three kinds on the frame clock: the gate
// and its order, the one-second timers, the start and end with their
// analytics, the rotation over running events, the save answers, and the
// riot, break-out and brawl from start to end.

#include "game/characters/PrisonEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/PrisonEventData.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/NavSurface.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/TestPrisoner.h"
#include "game/characters/event/IEventState.h"
#include "game/characters/event/PrisonEvent_Break.h"
#include "game/characters/event/PrisonEvent_Riot.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/world/StageTest.h"

namespace {

using chartest::TestPrisoner;
using engine::Handle;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::PrisonEventData;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserStageData;
using Zuzeze::PrisonEvent::IEventState;
using Zuzeze::PrisonEvent::PrisonEvent_Break;
using Zuzeze::PrisonEvent::PrisonEventManager;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Prisoner::EPrisonerType;
using Zuzeze::Prisoner::PrisonerStateHelper;
using EType = PrisonEventManager::EPrisonEvnetType;

// The tests turn seconds into frames with this figure: 60 frames are one step of the manager's
// one-second counters, so a 30 s event is 1800 frames.
constexpr int kFps = 60;
// Test prisoners have no cell: the manager files them under room 0, which is
// also what their GetRoomID answers.
constexpr int kRoom = 0;

// One row of the event sheet, with defaults that let most gate checks pass: always drawn, open
// from level 1, no interval, and both duplicate flags on. A test then changes just the field it is
// about. Reward type 2 pays money and type 1 gives experience.
struct Row {
    int type = 1;
    int userLevel = 1;
    int probability = 100;
    int duration = 30;
    int duplicatableEvent = 1;
    int duplicatableType = 1;
    int rewardType = 2;
    int rewardAmount = 100;
    int interval = 0;
};

// Writes the row by hand as one JSON object. The key names are the link to the parser, and the map
// id stays at 1000 to match the stage theme that the tests play in.
std::string Json(const Row& r, int id)
{
    return "{\"id\":" + std::to_string(id) + ",\"map_id\":1000,\"event_type\":" + std::to_string(r.type) +
           ",\"user_level\":" + std::to_string(r.userLevel) + ",\"interval\":" + std::to_string(r.interval) +
           ",\"probability\":" + std::to_string(r.probability) + ",\"duration\":" + std::to_string(r.duration) +
           ",\"duplicatable_event\":" + std::to_string(r.duplicatableEvent) +
           ",\"duplicatable_type\":" + std::to_string(r.duplicatableType) +
           ",\"reward_type\":" + std::to_string(r.rewardType) + ",\"reward_amount\":" + std::to_string(r.rewardAmount) +
           "}";
}

// The manager, the save data and the pools are reached through static calls, so what they hold is
// not tied to a fixture object. SetUp reloads the save and initializes the pools, and Start parses
// the rows and runs the manager's stage start, which is why a test calls Start before it files
// prisoners or sets counters.
class PrisonEventTest : public stagetest::StageTest {
protected:
    // The content hook is set here because gtest runs the constructor before SetUp. It adds the
    // test prisoner to the game's own content, and Cellmate later spawns from that pool.
    PrisonEventTest()
    {
        config.register_content = [](engine::Resources& resources) {
            content::register_all(resources);
            chartest::RegisterTestPrisoner(resources);
        };
    }

    // The save is loaded before stage 1 and level 10 are set on it. Level 10 clears the default
    // row's user level of 1, so a test that says nothing about levels is not refused for one.
    void SetUp() override
    {
        StageTest::SetUp();
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(1);
        UserStageData::LoadDatas();
        UserStageData::Level(10);
        PrisonerStateHelper::Initialize();
        PoolManager::Initialize();
        Make("Ground")->add<engine::NavSurface>()->build();
    }

    /// The stage's rows (theme 1000, the default), then the manager's stage start.
    void Start(const std::vector<Row>& rows)
    {
        // The sheet opens with a header element, and the data rows follow with ids from 1. Two
        // rows give a three-element array: the header, id 1 and id 2.
        std::string sheet = "[{\"id\":\"id\"}";
        int id = 1;
        for (const Row& r : rows) sheet += "," + Json(r, id++);
        DataBase::Parse<PrisonEventData>(sheet + "]");
        // Parsing comes first, since the stage start picks its events from the parsed rows. Init
        // also sets both global counters back to 0, so a test that needs them past the gate must
        // set them after Start.
        PrisonEventManager::Init(1);
        // Every row's own timer past its interval of 0.
        for (const Row& r : rows) {
            // A kind that the manager holds no row for answers null and is skipped. One second is
            // enough here because the default interval is 0.
            if (PrisonEventData* row = PrisonEventManager::EventData(static_cast<EType>(r.type))) row->IntervalUpdate(1.0f);
        }
    }

    /// A prisoner filed with the test cell.
    Handle<TestPrisoner> Cellmate(bool vip = false)
    {
        // The prisoner is spawned, given its type and then filed, so it already has its final type
        // when the manager first sees it. Filing is what makes it count as a cellmate: a prisoner
        // that is spawned but not filed is unknown to the cell.
        Handle<TestPrisoner> p = PoolManager::SpawnObject<TestPrisoner>(chartest::kTestPool, {});
        EXPECT_TRUE(p);
        p->Spawn(chartest::kTestPool, {}, {});
        if (vip) p->_prisonerType = EPrisonerType::Vip;
        PrisonEventManager::RegistEventer(kRoom, p);
        return p;
    }

    // Asks without a jailer. The riot test that needs one calls OnPrisonEvent itself.
    static bool Ask(TestPrisoner& p, EType type) { return PrisonEventManager::OnPrisonEvent(p, type, nullptr); }

    // Turns on the switch of one kind and leaves the others alone. The overloads without an
    // argument read the same switches back.
    static void Force(EType type)
    {
        if (type == EType::Event_1) PrisonEventManager::Force_Event_1(true);
        if (type == EType::Event_2) PrisonEventManager::Force_Event_2(true);
        if (type == EType::Event_3) PrisonEventManager::Force_Event_3(true);
    }

    /// Frames from now until `pred` holds; -1 when not within `limit`.
    int FramesUntil(const std::function<bool()>& pred, int limit)
    {
        // The condition is tested before a frame runs, so 0 means it already held. The limit is
        // inclusive: with a limit of 2 it is tested after 0, 1 and 2 frames. Frames that pass here
        // stay passed, so a following call measures from where this one stopped.
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            rt().run_frames(1);
        }
        return -1;
    }

    /// The hole counts the cell was shown, in order.
    static std::vector<std::string> RoomCalls()
    {
        // Each entry is the argument text of one call: the room, whether the hole is shown, and
        // the seconds left. "0, True, 29" is room 0 with 29 s to go, and -1 stands where there is
        // no countdown to show.
        std::vector<std::string> out;
        for (const auto& e : CallJournal::Entries()) {
            if (e.call == "WorldManager.SetEventRoom") out.push_back(e.args);
        }
        return out;
    }
};

// --- gate ---------------------------------------------------------------------------------

struct GateCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores, as gtest demands.
    const char* name;
    EType type;
    // Values for the two global counters in seconds, set after the stage start has zeroed them.
    float pre, post;
    bool forced;
    int cellmates;  // besides the one that asks
    bool vipCellmate;
    int level;
    Row row;
    bool block;
    bool starts;
    const char* log;  // a developer line the refusal writes, or ""
};

class PrisonEventGateTest : public PrisonEventTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PrisonEventGateTest, TheGateTestsInItsOrder)
{
    const GateCase& c = GetParam();
    Row row = c.row;
    // The case's kind overwrites the type in its row, so one default row serves riots, break-outs
    // and brawls alike, and the row and the question can't disagree.
    row.type = static_cast<int>(c.type);
    Start({row});
    // Replaces the level 10 from SetUp. It is set after Start, so the gate has to read the level
    // when it is asked, not when the stage was loaded.
    UserStageData::Level(c.level);
    PrisonEventManager::SetGlobalIntervalsForTests(c.pre, c.post);
    if (c.forced) Force(c.type);
    PrisonEventManager::BlockEvent(c.block);
    // The asker is filed as well, so it counts toward the cell: a brawl case with one extra
    // cellmate has the two prisoners it needs.
    Handle<TestPrisoner> asker = Cellmate();
    for (int i = 0; i < c.cellmates; ++i) (void)Cellmate(c.vipCellmate);

    EXPECT_EQ(Ask(*asker, c.type), c.starts);
    EXPECT_EQ(PrisonEventManager::RunEventStates().size(), c.starts ? 1u : 0u);
    EXPECT_EQ(asker->IsMainTarget(), c.starts);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendBlockerEventStart"), c.starts ? 1 : 0);
    if (c.starts) {
        EXPECT_FALSE(PrisonEventManager::Force_Event_1() || PrisonEventManager::Force_Event_2() ||
                     PrisonEventManager::Force_Event_3())
            << "a start clears every force switch";
        EXPECT_EQ(PrisonEventManager::GlobalPreInterval(), 0.0f) << "a start restarts the pre-interval";
    } else if (c.forced) {
        EXPECT_TRUE(PrisonEventManager::Force_Event_1() || PrisonEventManager::Force_Event_2() ||
                    PrisonEventManager::Force_Event_3())
            << "a refusal keeps the switch for the next try";
    }
    // The refusing line must appear exactly once, so a check that ran twice in one ask would fail
    // here too. An empty text means that the case makes no claim about the log.
    if (*c.log != '\0') {
        EXPECT_EQ(CountLines(engine::LogType::Log, c.log), 1) << c.log;
    }
}

const Row kRow{};
// Takes the row by value, so the shared default row stays as it is and a case can state just its
// difference.
Row With(Row r, const std::function<void(Row&)>& change)
{
    change(r);
    return r;
}

// The cases come in pairs around each limit. Pre-interval 181 passes and 180 fails; post-interval
// 61 passes and 60 fails; so reaching the limit is not enough. Forcing gets past the counters, the
// level and the draw, but not past a block or the rules about who is in the cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrisonEventGateTest,
    ::testing::Values(
        GateCase{"CountersPastBothPass", EType::Event_1, 181, 61, false, 0, false, 10, kRow, false, true, ""},
        GateCase{"PreIntervalAt180Fails", EType::Event_1, 180, 61, false, 0, false, 10, kRow, false, false, ""},
        GateCase{"PostIntervalAt60Fails", EType::Event_1, 181, 60, false, 0, false, 10, kRow, false, false, ""},
        GateCase{"ProbabilityZeroNeverDraws", EType::Event_1, 181, 61, false, 0, false, 10,
                 With(kRow, [](Row& r) { r.probability = 0; }), false, false, "CheckEventProbability, Make Fail : 1"},
        GateCase{"Level4AgainstRowLevel5", EType::Event_1, 181, 61, false, 0, false, 4,
                 With(kRow, [](Row& r) { r.userLevel = 5; }), false, false, "Make 1_Event Fail, UserLevel"},
        GateCase{"ForcingSkipsCountersLevelAndDraw", EType::Event_1, 0, 0, true, 0, false, 1,
                 With(kRow, [](Row& r) {
                     r.probability = 0;
                     r.userLevel = 50;
                 }),
                 false, true, ""},
        GateCase{"ABlockRefusesEvenForced", EType::Event_1, 181, 61, true, 0, false, 10, kRow, true, false, ""},
        GateCase{"ABrawlNeedsTwoPrisoners", EType::Event_3, 181, 61, false, 1, false, 10, kRow, false, true, ""},
        GateCase{"AForcedBrawlWithOnePrisonerIsRefused", EType::Event_3, 0, 0, true, 0, false, 10, kRow, false, false,
                 ""},
        GateCase{"AForcedBreakOutBesideAVipIsRefused", EType::Event_2, 0, 0, true, 1, true, 10, kRow, false, false, ""},
        GateCase{"ABreakOutBesideCommonPrisonersStarts", EType::Event_2, 181, 61, false, 1, false, 10, kRow, false,
                 true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrisonEventTest, AKindWithoutARowInTheStageNeverStartsEvenForced)
{
    Start({Row{}});  // a riot row only
    Handle<TestPrisoner> asker = Cellmate();
    (void)Cellmate();
    // Both counters are past their limits and two prisoners are filed, which is enough for a
    // brawl. The missing row is then the one thing left that can refuse the first ask, and forcing
    // does not make up for it.
    PrisonEventManager::SetGlobalIntervalsForTests(181, 61);
    EXPECT_FALSE(Ask(*asker, EType::Event_3));
    Force(EType::Event_3);
    EXPECT_FALSE(Ask(*asker, EType::Event_3));
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty());
}

// The first flag at 0 holds back a second event of any kind. With it at 1, the second flag at 0
// holds back just another event of the kind already running.
struct DuplicateCase {
    const char* name;
    int duplicatableEvent, duplicatableType;
    EType second;
    bool starts;
    const char* log;
};

class PrisonEventDuplicateTest : public PrisonEventTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(PrisonEventDuplicateTest, ARunningEventHoldsBackTheNextAsItsRowSays)
{
    const DuplicateCase& c = GetParam();
    std::vector<Row> rows;
    // All three kinds get the same flags, so the answer is the same whether the manager reads the
    // row of the running event or of the one that wants to start.
    for (int type = 1; type <= 3; ++type) {
        Row r;
        r.type = type;
        r.duplicatableEvent = c.duplicatableEvent;
        r.duplicatableType = c.duplicatableType;
        rows.push_back(r);
    }
    Start(rows);
    Handle<TestPrisoner> first = Cellmate();
    Handle<TestPrisoner> second = Cellmate();
    (void)Cellmate();
    PrisonEventManager::SetGlobalIntervalsForTests(181, 61);
    ASSERT_TRUE(Ask(*first, EType::Event_1));
    // The first start put the pre-interval back to 0. Without setting the counters again, the
    // second ask would be refused by the timer and the duplicate rule would never be reached.
    PrisonEventManager::SetGlobalIntervalsForTests(181, 61);
    EXPECT_EQ(Ask(*second, c.second), c.starts);
    if (*c.log != '\0') {
        EXPECT_EQ(CountLines(engine::LogType::Log, c.log), 1) << c.log;
    }
}

// The riot is running in every case. Flags 1 and 0 refuse a second riot but let a brawl start
// beside it, while flags 0 and 1 refuse the brawl as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrisonEventDuplicateTest,
    ::testing::Values(DuplicateCase{"NoSecondEventOfAnyKind", 0, 1, EType::Event_3, false,
                                    "Duplicate event found: Same event"},
                      DuplicateCase{"NoSecondOfTheSameKind", 1, 0, EType::Event_1, false,
                                    "Duplicate event found: Same type"},
                      DuplicateCase{"AnotherKindBesideIt", 1, 0, EType::Event_3, true, ""},
                      DuplicateCase{"TheSameKindWhenAllowed", 1, 1, EType::Event_1, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- timers -------------------------------------------------------------------------------

TEST_F(PrisonEventTest, CountersGrowEachSecondAfterTheFirstAndRowTimersOnlyAtTheirLevel)
{
    Row low;
    low.type = 1;
    low.userLevel = 4;
    Row high;
    high.type = 2;
    high.userLevel = 5;
    // The sheet is parsed directly because Start would push the row timers on by a second, and
    // this test reads their exact values.
    DataBase::Parse<PrisonEventData>("[{\"id\":\"id\"}," + Json(low, 1) + "," + Json(high, 2) + "]");
    UserStageData::Level(4);
    PrisonEventManager::Init(1);
    // Half a second puts the later readings midway between two ticks, so a frame more or less
    // doesn't matter. The readings fall at 0.5, 1.5 and 4.5 s and find 0, 1 and 4.
    rt().run_frames(kFps / 2);
    EXPECT_EQ(PrisonEventManager::GlobalPreInterval(), 0.0f) << "the first pass only waits";
    rt().run_frames(kFps);
    EXPECT_EQ(PrisonEventManager::GlobalPreInterval(), 1.0f);
    rt().run_frames(3 * kFps);
    EXPECT_EQ(PrisonEventManager::GlobalPreInterval(), 4.0f);
    EXPECT_EQ(PrisonEventManager::GlobalPostInterval(), 4.0f);
    // Level 4 meets the row's own level of 4, so equality is enough for its timer to run. It has
    // counted the same four ticks as the global counters.
    EXPECT_EQ(PrisonEventManager::EventData(EType::Event_1)->CurrentInterval(), 4.0f);
    EXPECT_EQ(PrisonEventManager::EventData(EType::Event_2)->CurrentInterval(), 0.0f)
        << "level 4 against user_level 5: the row's timer stands";

    PrisonEventManager::Init(1);
    EXPECT_EQ(PrisonEventManager::GlobalPreInterval(), 0.0f) << "every stage load restarts both";
    EXPECT_EQ(PrisonEventManager::GlobalPostInterval(), 0.0f);
}

// --- save answers -------------------------------------------------------------------------

TEST_F(PrisonEventTest, JailerNamesMapToTheirPostAndAnyOtherNameToOne)
{
    // Names are matched letter by letter, including case and the spelling "PlayGorund". The
    // properly spelled "Playground" and the lower-case "inout" therefore fall through to 1, which
    // is also the code of the real "Inout" post.
    const std::pair<const char*, int> cases[] = {{"Inout", 1},      {"Mine", 2},     {"Restaurant", 3},
                                                 {"PlayGorund", 4}, {"Hospital", 5}, {"Visit", 6},
                                                 {"", 1},           {"inout", 1},    {"Playground", 1}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(PrisonEventManager::GetJailerType(name), code) << '"' << name << '"';
    }
}

TEST_F(PrisonEventTest, TheFirstJailerOfAPostIsTakenOutOfTheList)
{
    Start({Row{}});
    // The post comes from the name of the game object, not from the component: both jailers here
    // have the same class and differ by name alone.
    Handle<Zuzeze::Jailer::InOutJailer> inout = Make("Inout")->add<Zuzeze::Jailer::InOutJailer>();
    Handle<Zuzeze::Jailer::InOutJailer> mine = Make("Mine")->add<Zuzeze::Jailer::InOutJailer>();
    PrisonEventManager::RegistEventerbleJailer(inout);
    PrisonEventManager::RegistEventerbleJailer(mine);
    PrisonEventManager::RegistEventerbleJailer(mine);
    ASSERT_EQ(PrisonEventManager::EventableJailers().size(), 2u) << "each jailer once";
    EXPECT_FALSE(PrisonEventManager::GetFirstJailer(5)) << "no hospital jailer";
    // Code 2 is the mine. The ask removes the jailer it returns, so one jailer can't be given to
    // two events, and the second ask comes back empty while the intake jailer stays listed.
    EXPECT_EQ(PrisonEventManager::GetFirstJailer(2), mine);
    EXPECT_FALSE(PrisonEventManager::GetFirstJailer(2)) << "taken out by the first ask";
    EXPECT_EQ(PrisonEventManager::EventableJailers().size(), 1u);
}

TEST_F(PrisonEventTest, AJailerOfNoPostNeverAnswersForTheIntakePost)
{
    // The counter's and the desk's post figures go by the plain name
    // "Jailer", which reads as an intake jailer for the save only.
    Handle<Zuzeze::Jailer::InOutJailer> figure = Make("Jailer")->add<Zuzeze::Jailer::InOutJailer>();
    Handle<Zuzeze::Jailer::InOutJailer> inout = Make("Inout")->add<Zuzeze::Jailer::InOutJailer>();
    // The figure is registered ahead of the real intake jailer. A search that went by
    // GetJailerType alone would meet the figure first and return it, since its name also maps to
    // 1.
    PrisonEventManager::RegistEventerbleJailer(figure);
    PrisonEventManager::RegistEventerbleJailer(inout);
    EXPECT_EQ(PrisonEventManager::GetJailerType("Jailer"), 1);
    EXPECT_EQ(PrisonEventManager::GetFirstJailer(1), inout);
    EXPECT_FALSE(PrisonEventManager::GetFirstJailer(1)) << "the figure is never led into a cell";
    // The figure is passed over, not removed: it is the one entry left.
    EXPECT_EQ(PrisonEventManager::EventableJailers().size(), 1u);
}

TEST_F(PrisonEventTest, RunningEventsAreReportedByRoomAndALoadedEventSkipsTheGate)
{
    Row riot;
    // Chance 0 and level 50 against the player's 10, with both counters at 0 after Start, would
    // stop a normal ask several times over. The event can start just because a restore doesn't go
    // through those checks.
    riot.probability = 0;
    riot.userLevel = 50;
    Start({riot});
    Handle<Zuzeze::Jailer::InOutJailer> jailer = Make("Mine")->add<Zuzeze::Jailer::InOutJailer>();
    PrisonEventManager::RegistEventerbleJailer(jailer);
    Handle<TestPrisoner> leader = Cellmate();
    // The 2 is the saved jailer code, which finds the registered "Mine" jailer. The same pair of
    // room and code must come out again when the running events are read for the save, or a second
    // load would lose the jailer.
    PrisonEventManager::LoadEvent(*leader, EType::Event_1, 2);
    ASSERT_EQ(PrisonEventManager::RunEventStates().size(), 1u) << "no counters, level or draw for a restore";
    EXPECT_TRUE(leader->IsMainTarget());
    EXPECT_EQ(PrisonEventManager::GetCurrentRunEvent(), (std::map<int, int>{{kRoom, 2}})) << "the riot keeps its jailer";
    // The event was reported when it first started, so restoring it sends no second start.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendBlockerEventStart"), 0);
    EXPECT_TRUE(PrisonEventManager::EventableJailers().empty());
}

// --- rotation -----------------------------------------------------------------------------

/// An event that only answers where it is.
class FakeEvent final : public IEventState {
public:
    FakeEvent(bool run, Handle<engine::GameObject> at) : _run(run), _at(std::move(at)) {}
    void Init(std::shared_ptr<EventableList>, int, DoneCallback) override {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    [[nodiscard]] bool IsCleared() const override { return false; }
    [[nodiscard]] bool IsRun() const override { return _run; }
    [[nodiscard]] int GetRoomId() const override { return 0; }
    [[nodiscard]] EPrisonEvnetType GetEvnetType() const override { return EPrisonEvnetType::Event_1; }
    [[nodiscard]] Transform GetTransform() const override { return _at; }
    // The room and its entrance answer with the same object, so a returned handle tells which of
    // the fake events was chosen.
    [[nodiscard]] Transform GetTransformEnterance() const override { return _at; }
    [[nodiscard]] std::string GetJailerName() const override { return {}; }

private:
    bool _run;
    Handle<engine::GameObject> _at;
};

TEST_F(PrisonEventTest, TheGuardsRotationSpendsItsSharedBudgetOnABreakOutWaitingForItsRepair)
{
    Start({Row{}});
    Handle<engine::GameObject> waiting = Make("WaitingCell");
    Handle<engine::GameObject> running = Make("RiotCell");
    // The waiting event goes in first so that the very first call already has to skip it. That
    // makes one unit spent per call from call 1 on.
    PrisonEventManager::AddRunEventState(std::make_shared<FakeEvent>(false, waiting));
    PrisonEventManager::AddRunEventState(std::make_shared<FakeEvent>(true, running));
    // Each call skips the waiting one (one unit) and answers the running one,
    // until the call that finds the budget spent.
    for (int call = 1; call <= 9; ++call) {
        EXPECT_EQ(PrisonEventManager::GetTrPrisonEventRoomEnterance(), running) << "call " << call;
    }
    // Nine calls have spent nine units, and the tenth skip uses the last one. This call comes back
    // empty although an event is running, so a caller must take an empty answer as "not now" and
    // ask again.
    EXPECT_FALSE(PrisonEventManager::GetTrPrisonEventRoomEnterance()) << "the tenth skip spends the budget";
    EXPECT_EQ(PrisonEventManager::GetTrPrisonEventRoomEnterance(), running) << "refilled";
}

// --- the kinds on the clock ---------------------------------------------------------------

TEST_F(PrisonEventTest, ABreakOutOf30SecondsCountsDownThenEscapesAndWaitsForItsRepair)
{
    Row row;
    row.type = 2;
    row.duration = 30;
    Start({row});
    Handle<TestPrisoner> leader = Cellmate();
    Handle<TestPrisoner> other = Cellmate();
    Force(EType::Event_2);
    const int money = UserStageData::Money();
    // Drops what the set-up wrote, so the hole counts and call counts below begin with this event.
    CallJournal::Clear();
    ASSERT_TRUE(Ask(*leader, EType::Event_2));
    // FixedRoom belongs to the break-out class, so the test needs the derived type and not the
    // interface. The shared pointer also keeps the event alive after the manager has dropped it
    // from its list.
    const auto event = std::dynamic_pointer_cast<PrisonEvent_Break>(PrisonEventManager::RunEventStates().at(0));
    ASSERT_TRUE(event);
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendBlockerEventStart"), "1, 10, 2");
    EXPECT_EQ(CallJournal::LastArgs("PrisonEventNotifyPopupView.Show"), "True") << "the timer mark for a break-out";
    EXPECT_EQ(other->Condition(), Zuzeze::Prisoner::EPrisonerCondition::Event_2_Sub) << "the cellmate digs along";

    // The condition turns true when the digging ends. 30 s are 1800 frames, with two frames of
    // play either way, and the limit of 31 s leaves room to tell late from never.
    const int countdownEnd = FramesUntil([&] { return leader->IsBreaking(); }, 31 * kFps);
    ASSERT_GE(countdownEnd, 30 * kFps - 2);
    EXPECT_LE(countdownEnd, 30 * kFps + 2);
    // The start shows 0, the ticks show 29 down to 0, and the end of the countdown shows 0 once
    // more: 32 calls in all. The first 0 and the doubled last one are part of the expected order.
    std::vector<std::string> expected = {"0, True, 0"};
    for (int left = 29; left >= 0; --left) expected.push_back("0, True, " + std::to_string(left));
    expected.push_back("0, True, 0");
    EXPECT_EQ(RoomCalls(), expected) << "the hole shows the seconds left";
    EXPECT_TRUE(other->IsBreaking());

    // Clearing now changes nothing: only the repair ends it.
    const int first = FramesUntil([&] { return !leader->GetPrisonEvent(); }, 2 * kFps);
    // Counts from the leader's escape, not from the end of the countdown, because the frames of
    // the previous wait are already spent. Each wait is 0.8 s, or 48 frames.
    const int second = FramesUntil([&] { return !other->GetPrisonEvent(); }, 2 * kFps);
    EXPECT_NEAR(first, 0.8 * kFps, 2);
    EXPECT_NEAR(second, 0.8 * kFps, 2) << "0.8 s apart";
    EXPECT_EQ(CallJournal::Count("WorldManager.SetEventBubbleCanvas"), 0);
    const int bubble = FramesUntil([&] { return CallJournal::Count("WorldManager.SetEventBubbleCanvas") == 1; }, 4 * kFps);
    EXPECT_NEAR(bubble, 3 * kFps, 2) << "the repair bubble 3 s after the last escape";
    // A break-out that waits for its repair no longer runs but stays in the list. This is the
    // state that the guards' rotation skips.
    EXPECT_FALSE(event->IsRun());
    ASSERT_EQ(PrisonEventManager::RunEventStates().size(), 1u) << "waiting for its repair";

    // The repair ends the event within the call: the list, the hole and the cell are checked with
    // no frame in between.
    event->FixedRoom();
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty()) << "the done callback ran";
    EXPECT_EQ(RoomCalls().back(), "0, False, -1");
    EXPECT_TRUE(PrisonEventManager::Eventers(kRoom)->empty()) << "the cell's prisoners are released";
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendBlockerEventEnd"), 0);
    EXPECT_EQ(CallJournal::Count("PrisonEventClearPopupView.Show"), 0);
    // A cleared event pays 1.5 s after its exit, so 4 s is long enough for a late payment to show
    // up.
    rt().run_frames(4 * kFps);
    EXPECT_EQ(UserStageData::Money(), money) << "an escape pays nothing";
}

TEST_F(PrisonEventTest, ABreakOutClearedASecondBeforeItsEndPaysOneAndAHalfSecondsAfterItsExit)
{
    Row row;
    row.type = 2;
    row.duration = 30;
    row.rewardAmount = 250;
    Start({row});
    Handle<TestPrisoner> leader = Cellmate();
    (void)Cellmate();
    Force(EType::Event_2);
    const int money = UserStageData::Money();
    ASSERT_TRUE(Ask(*leader, EType::Event_2));
    // 29 s are 1740 frames, one second short of the escape.
    rt().run_frames(29 * kFps);
    leader->SetPrisonEvent(false);  // the warden's clearing of the leader
    // The limit of two frames is the point: a break-out is looked at every frame, while a riot or
    // a brawl is looked at once a second and would still be running.
    const int exitFrame = FramesUntil([] { return PrisonEventManager::RunEventStates().empty(); }, 2);
    ASSERT_GE(exitFrame, 0) << "the break-out looks every frame";
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendBlockerEventEnd"), "1, 10, 2");
    EXPECT_EQ(CallJournal::Count("PrisonEventClearPopupView.Show"), 1);
    EXPECT_EQ(RoomCalls().back(), "0, False, -1");
    const int paid = FramesUntil([&] { return UserStageData::Money() != money; }, 3 * kFps);
    EXPECT_NEAR(paid, 1.5 * kFps, 2);
    EXPECT_EQ(UserStageData::Money(), money + 250);
    // By now 29 + 1.5 + 2 = 32.5 s have passed since the start, well beyond the 30 s at which the
    // leader would have begun to escape.
    rt().run_frames(2 * kFps);
    EXPECT_FALSE(leader->IsBreaking()) << "the countdown stopped with the exit";
}

TEST_F(PrisonEventTest, ABrawlClearedInTheSecondItStartsEndsAtTheNextLook)
{
    Row row;
    row.type = 3;
    row.rewardType = 1;  // experience: no money
    Start({row});
    Handle<TestPrisoner> leader = Cellmate();
    (void)Cellmate();
    Force(EType::Event_3);
    const int money = UserStageData::Money();
    ASSERT_TRUE(Ask(*leader, EType::Event_3));
    // A brawl has no countdown, so the cell is shown as an event room with -1 in place of the
    // seconds.
    EXPECT_EQ(RoomCalls(), (std::vector<std::string>{"0, True, -1"}));
    leader->SetPrisonEvent(false);
    // The first look came with the start, before the leader was cleared, and the next is due at 60
    // frames. After 58 the brawl still runs; the 4 frames below make 62, just past that look.
    rt().run_frames(kFps - 2);
    EXPECT_EQ(PrisonEventManager::RunEventStates().size(), 1u) << "looked at once, next in a second";
    rt().run_frames(4);
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty());
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendBlockerEventEnd"), 1);
    EXPECT_EQ(CallJournal::Count("PrisonEventNotifyPopupView.DecreaseIconValue"), 1);
    rt().run_frames(4 * kFps);
    EXPECT_EQ(UserStageData::Money(), money) << "an experience reward pays no money";
}

TEST_F(PrisonEventTest, TheArrowShowsOverTheFirstEventOfEachKindInAStageOnly)
{
    Row riot;
    Row brawl;
    brawl.type = 3;
    Start({riot, brawl});
    // A kind without an indicator gives an empty handle, so a missing arrow fails an assertion and
    // doesn't crash on a null pointer.
    const auto arrowOf = [](EType type) {
        const PrisonEventManager::SimpleIndicator* indicator = PrisonEventManager::Indicator(type);
        return indicator != nullptr ? indicator->_indicator : Handle<engine::GameObject>{};
    };
    ASSERT_TRUE(arrowOf(EType::Event_1)) << "made at the stage start";
    EXPECT_FALSE(arrowOf(EType::Event_1)->active_self());
    Handle<TestPrisoner> first = Cellmate();
    (void)Cellmate();
    Force(EType::Event_1);
    ASSERT_TRUE(Ask(*first, EType::Event_1));
    EXPECT_TRUE(arrowOf(EType::Event_1)->active_self()) << "the stage's first riot";
    EXPECT_EQ(arrowOf(EType::Event_1)->transform().parent(), &first->transform());
    EXPECT_EQ(CallJournal::LastArgs("PrisonEventNotifyPopupView.Show"), "False") << "no timer mark for a riot";
    first->SetPrisonEvent(false);
    // A riot is looked at once a second, so 62 frames are needed before the cleared leader is
    // noticed.
    rt().run_frames(kFps + 2);
    ASSERT_TRUE(PrisonEventManager::RunEventStates().empty());
    EXPECT_FALSE(arrowOf(EType::Event_1)->active_self()) << "off when the riot is done";

    Handle<TestPrisoner> second = Cellmate();
    Force(EType::Event_1);
    ASSERT_TRUE(Ask(*second, EType::Event_1));
    EXPECT_FALSE(arrowOf(EType::Event_1)->active_self()) << "shown once per kind and stage";
    // The second riot is still running. The brawl may start beside it because the default row
    // allows duplicates, and forcing is needed because the riot's start put the pre-interval back
    // to 0.
    Force(EType::Event_3);
    Handle<TestPrisoner> third = Cellmate();
    ASSERT_TRUE(Ask(*third, EType::Event_3));
    EXPECT_TRUE(arrowOf(EType::Event_3)->active_self()) << "the brawl's own first time";
}

TEST_F(PrisonEventTest, ARiotKeepsItsJailerInTheCellForTheSaveAndSendsItBackToWorkAtItsEnd)
{
    using Kavendro::Statics::ECharacterType;
    using Zuzeze::Jailer::EJailerState;
    using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
    using Zuzeze::UI::Upgrade::EUpgradeType;
    CharacterUpgradeManager::SetCharacterAbilityForTests(ECharacterType::Jailer, EUpgradeType::Speed, 3.0f);
    CharacterUpgradeManager::SetCharacterAbilityForTests(ECharacterType::Jailer, EUpgradeType::Capacity, 2.0f);
    Start({Row{}});
    // The object's name is used twice below: as the jailer name that the event reports and,
    // through code 2, in the save.
    Handle<engine::GameObject> obj = Make("Mine");
    Handle<Zuzeze::Jailer::InOutJailer> jailer = obj->add<Zuzeze::Jailer::InOutJailer>();
    jailer->_characterType = ECharacterType::Jailer;
    jailer->_agent = obj->add<engine::NavAgent>();
    jailer->_collider = obj->add<engine::BoxCollider>();
    jailer->_endPos = Make("End");
    jailer->Init();
    ASSERT_EQ(PrisonEventManager::EventableJailers().size(), 1u) << "a jailer registers as it starts";
    // A state is recognised by comparing the machine's current state with the jailer's own Search
    // state. A jailer without a state machine counts as not searching.
    const auto inSearch = [&] {
        return jailer->GetFSM() != nullptr && jailer->GetFSM()->CurrentState() == jailer->GetState(EJailerState::Search);
    };
    ASSERT_TRUE(inSearch());

    Handle<TestPrisoner> leader = Cellmate();
    Force(EType::Event_1);
    ASSERT_TRUE(PrisonEventManager::OnPrisonEvent(*leader, EType::Event_1, jailer.get()));
    EXPECT_EQ(PrisonEventManager::RunEventStates().at(0)->GetJailerName(), "Mine");
    EXPECT_EQ(PrisonEventManager::GetCurrentRunEvent(), (std::map<int, int>{{kRoom, 2}}));
    // The event's start does not move the jailer out of its search by itself here, so the test
    // does it. Without this step the last check would hold even if the end of the riot did nothing
    // to the jailer.
    jailer->ChangeEventState(jailer->transform().position());  // what its pick-up does on a riot
    ASSERT_FALSE(inSearch());
    leader->SetPrisonEvent(false);
    rt().run_frames(kFps + 2);
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty());
    EXPECT_TRUE(inSearch()) << "back to work";
}

// --- stage leaves, stale prisoners, odd rows and empty cells -----------------------------

TEST_F(PrisonEventTest, LeavingAStageDropsItsRunningEventsFromTheSave)
{
    Start({Row{}});
    Handle<TestPrisoner> leader = Cellmate();
    Force(EType::Event_1);
    ASSERT_TRUE(Ask(*leader, EType::Event_1));
    ASSERT_EQ(PrisonEventManager::GetCurrentRunEvent().size(), 1u);
    // The change of stage has to clear the running events in each of the three places they can be
    // read from: the answer for the save, the list of the kind and the list of running events.
    PrisonEventManager::Init(2);
    EXPECT_TRUE(PrisonEventManager::GetCurrentRunEvent().empty());
    EXPECT_TRUE(PrisonEventManager::EventStates(EType::Event_1).empty());
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty());
}

TEST_F(PrisonEventTest, TheRepairTakesOutAStalePrisonerThatIgnoresItsRelease)
{
    Row row;
    row.type = 2;
    row.duration = 1;
    Start({row});
    Handle<TestPrisoner> leader = Cellmate();
    Handle<TestPrisoner> stale = Cellmate();
    Force(EType::Event_2);
    ASSERT_TRUE(Ask(*leader, EType::Event_2));
    // The break-out needs 1 s of countdown, two escapes 0.8 s apart and 3 s until the bubble, 5.6
    // s together. After 7 s it is waiting for its repair.
    rt().run_frames(7 * kFps);
    const auto event = std::dynamic_pointer_cast<PrisonEvent_Break>(PrisonEventManager::RunEventStates().at(0));
    ASSERT_TRUE(event);
    stale->game_object().set_active(false);  // its release does nothing now
    // The manager can't rely on the prisoner to leave the cell's list through its own release, so
    // the repair must empty the list itself.
    event->FixedRoom();
    EXPECT_TRUE(PrisonEventManager::Eventers(kRoom)->empty());
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty());
}

TEST_F(PrisonEventTest, ANegativeDurationEscapesAtOnce)
{
    Row row;
    row.type = 2;
    row.duration = -5;
    Start({row});
    Handle<TestPrisoner> leader = Cellmate();
    (void)Cellmate();
    Force(EType::Event_2);
    ASSERT_TRUE(Ask(*leader, EType::Event_2));
    // No frame has run yet: with -5 s the countdown is over inside the ask itself.
    EXPECT_TRUE(leader->IsBreaking());
    // Two escapes at 0.8 s and the 3 s wait make 4.6 s, so the bubble is due within these 6 s.
    rt().run_frames(6 * kFps);
    EXPECT_EQ(CallJournal::Count("WorldManager.SetEventBubbleCanvas"), 1);
    // A minus sign would mean that negative seconds reached the display. The check can be this
    // plain because the cell is never repaired here, so the closing call with its -1 is not among
    // the entries.
    for (const std::string& call : RoomCalls()) EXPECT_EQ(call.find('-'), std::string::npos) << call;
}

TEST_F(PrisonEventTest, AnEventWithoutAMainPrisonerInItsCellEndsWithoutReward)
{
    Row row;
    row.type = 3;
    row.duplicatableEvent = 0;
    Start({row});
    // Spawned but never filed with the manager, yet its room still answers 0. The event therefore
    // starts for a cell whose list doesn't hold its main prisoner.
    Handle<TestPrisoner> outsider = PoolManager::SpawnObject<TestPrisoner>(chartest::kTestPool, {});
    outsider->Spawn(chartest::kTestPool, {}, {});
    outsider->SetPrisonEvent(true);
    (void)Cellmate();
    (void)Cellmate();
    const int money = UserStageData::Money();
    Force(EType::Event_3);
    ASSERT_TRUE(Ask(*outsider, EType::Event_3));
    EXPECT_TRUE(PrisonEventManager::RunEventStates().empty()) << "nothing to watch: done at once";
    EXPECT_FALSE(PrisonEventManager::Indicator(EType::Event_3)->_indicator->active_self()) << "no arrow left behind";
    EXPECT_TRUE(PrisonEventManager::GetCurrentRunEvent().empty());
    EXPECT_EQ(RoomCalls().back(), "0, False, -1");
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendBlockerEventEnd"), 0);
    rt().run_frames(4 * kFps);
    EXPECT_EQ(UserStageData::Money(), money);
}

}  // namespace
