// A prisoner's life in its cell, on a one-bed cell with its window, centre,
// toilet and sit spot: the act chosen from a seeded source, its spot and
// length, the early-stage gate, soiling, the need drawn only while the
// prisoner stands or strolls, the need's walk to the standing spot, leaving
// the state, the VIP's stay, and a cell without its spots.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/math/Random.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/FacilitySheet.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/facilities/Bed.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/Room.h"
#include "game/facilities/RoomSpot.h"
#include "game/facilities/Toilet.h"
#include "game/world/util/RandomResult.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CallJournal;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateIdle;
using Zuzeze::Util::RandomResult;
using EAct = PrisonerStateIdle::EAct;
using PrisonerHandle = Handle<PrisonerBase>;
using Draws = std::vector<std::pair<std::span<const int>, int>>;

// Used to turn measured frames into seconds. An act of 4 s is expected to take 240 frames.
constexpr int kFps = 60;
// The origin serves both as the place where prisoners are taken from the pool and as the sleeper's
// standing spot, so a freshly settled prisoner has no distance to walk.
const Vector3 kStand{0, 0, 0};

// The parameter tables are built before a cell exists, so they name a place with this enum. SpotOf
// turns it into the real object once SetUp has made the cell.
enum class Spot { Stand, Toilet, Window, Center, Sit };

// Fixture for life in one cell. Its main tool is the seeded choice: SeedFor finds a seed,
// ChooseWith runs the chooser on it, and the test then knows which act has to follow.
class CellLifeTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        CallJournal::Clear();
        MakeCell(true);
    }

    /// A remote value from now on; prisoners read "TP_IS_P_P" when their
    /// states are made, so it goes before Settle.
    static void SetRemote(std::string_view key, const std::string& value)
    {
        // An existing row is changed in place and a missing one is parsed in, so a key can be set
        // several times in one test. The raising and lowering of the early-stage limit below
        // depends on this.
        if (RemoteConfig* row = DataBase::Get<RemoteConfig>(key)) {
            row->value = value;
            return;
        }
        // Builds a heading row and one data row. The value is pasted in without escaping, so it
        // must not hold quotes or backslashes.
        DataBase::Parse<RemoteConfig>(R"([{"key":""},{"key":")" + std::string(key) + R"(","value":")" + value +
                                      R"("}])");
    }

    Handle<engine::GameObject> At(const std::string& name, Vector3 p)
    {
        Handle<engine::GameObject> obj = Make(name);
        obj->transform().set_position(p);
        return obj;
    }

    /// One bed whose sleeper stands at the origin; `complete` false leaves
    /// out the lying point and the mattress.
    void MakeCell(bool complete)
    {
        // May run a second time in one test: the handles then point to the new cell, and prisoners
        // settled afterwards live there, while the objects of the first one stay in the scene.
        room = At("Cell", {0, 0, 0})->add<Zuzeze::Room::Room>();
        room->_roomID = 7;
        bed = At("Bed", {2, 0, 2})->add<Zuzeze::Room::Bed>();
        Zuzeze::Room::Room::Info info(false, bed);
        info._standTr = At("Stand", kStand);
        info._roomEnterance = At("Door", {0, 0, -3});
        info._center = At("CellMiddle", {1, 0, 1});
        info._acquireablbCenter = At("MoneySpot", {2, 0, 0});
        info._sitTr = At("SitSpot", {-2, 0, 2});
        // Without these two the prisoner finds no act to choose and falls back to standing and
        // waiting for a need, which the test for an incomplete cell uses.
        if (complete) {
            info._lieTr = At("LieSpot", {2, 0, 2});
            info._mattressGo = At("Mattress", {2, 0, 2});
        }
        // Replaces the list instead of adding to it, so index 0 is the one bed for SpotOf, Settle
        // and the soiling checks.
        room->_roomInfos = {info};
        window = At("Window", {4, 0, 0})->add<Zuzeze::Room::RoomWindow>();
        centre = At("Centre", {0, 0, 4})->add<Zuzeze::Room::RoomCenter>();
        toilet = At("Toilet", {-4, 0, 0})->add<Zuzeze::Toilet::Toilet>();
        // Two places for a mess, so the soiling tests can tell one soiling from two by the count.
        toilet->_poopSpawnPos = {{At("Mess1", {-4, 0, 1}), {}}, {At("Mess2", {-4, 0, 2}), {}}};
        room->_window = window;
        room->_roomCenter = centre;
        room->_toilet = toilet;
    }

    // Gives the same objects that the state should hand to its machine as a target, so tests
    // compare handles and not positions.
    Handle<engine::GameObject> SpotOf(Spot s) const
    {
        switch (s) {
        case Spot::Stand: return room->_roomInfos[0]._standTr;
        case Spot::Toilet: return toilet->GetToiletTr();
        case Spot::Window: return window->Spot();
        case Spot::Center: return centre->Spot();
        case Spot::Sit: return room->_roomInfos[0]._sitTr;
        }
        return {};
    }

    /// A prisoner of `kind` restored into the bed, standing at its spot.
    PrisonerHandle Settle(EPool kind = EPool::Common_Prisoner)
    {
        // Follows the order of a restored game: take the prisoner, load it into the bed, then mark
        // the bed as used.
        PrisonerHandle p = Take(kind, kStand);
        EXPECT_TRUE(p);
        if (!p) return p;
        p->LoadRoom(kind, room, bed);
        room->UseBed(0);
        return p;
    }

    // Null when the prisoner's idle slot holds another class. The VIP goes through the same cast,
    // so its state must derive from this one too.
    static PrisonerStateIdle* Idle(const PrisonerHandle& p)
    {
        return dynamic_cast<PrisonerStateIdle*>(p->GetState(EPrisonerState::Idle));
    }

    /// Settled and through its first act choice.
    PrisonerHandle Living(EPool kind = EPool::Common_Prisoner)
    {
        PrisonerHandle p = Settle(kind);
        // Before anyone has been sent to release, the first act is the plain standing one. Tests
        // therefore call Living first and lift the early-stage gate afterwards, which gives them a
        // known starting point.
        EXPECT_TRUE(RunUntil([&] { return Idle(p)->LastAct() != EAct::None; }, 2.0)) << "the first act begins";
        return p;
    }

    /// Prisoners sent to release on this stage so far, from now on `n`.
    static void Released(int n)
    {
        while (FacilityManager::GetReleaseCount() < n) FacilityManager::AddFacilityPrisoner(EPrisonerCondition::Release, true);
    }

    /// A seed whose next draws give these indexes.
    static std::uint32_t SeedFor(const Draws& draws)
    {
        // Tries the seeds in turn and replays the wanted draws on each until all the indexes
        // match. The search uses the shared random source and leaves it part of the way through a
        // sequence, so the caller has to seed it again with the result.
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            engine::random().init_state(seed);
            bool ok = true;
            for (const auto& [weights, index] : draws) {
                // Must make the same call on the same weights and in the same order as the tested
                // code. One extra draw in between would shift the sequence and the seed would no
                // longer fit.
                if (RandomResult::GetRandomValue_Array(weights) != index) {
                    ok = false;
                    break;
                }
            }
            if (ok) return seed;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a seed still
        // has to be returned.
        ADD_FAILURE() << "no seed for these draws";
        return 1;
    }

    // Works because the position of a weight in RANDOM_ELEMENT is the numeric value of its act.
    static Draws ActDraw(EAct act) { return {{PrisonerStateIdle::RANDOM_ELEMENT, static_cast<int>(act)}}; }

    /// The chooser runs now on a source seeded for `draws`.
    static void ChooseWith(const PrisonerHandle& p, const Draws& draws)
    {
        // The seed is set as the last thing before the chooser runs, so no other user of the
        // random source can take a draw first.
        engine::random().init_state(SeedFor(draws));
        // Calls the chooser directly, without waiting for the current act to end. The result can
        // be read on the next line, before a frame has run.
        Idle(p)->Execute(*p);
    }

    /// The last value written to an animator parameter; -1 when none.
    static float LastWrite(const PrisonerHandle& p, const std::string& name)
    {
        // Reads the whole record of writes and keeps the last match. Since -1 stands for no write,
        // a result of 0 or more tells that an act's routine has begun.
        float value = -1.0f;
        for (const auto& w : p->PrisonerAnimator()->parameter_writes()) {
            if (w.name == name) value = w.value;
        }
        return value;
    }

    static int Writes(const PrisonerHandle& p, const std::string& name, float value)
    {
        // Counts from the animator's first record, so tests that care about a later phase take the
        // number beforehand and compare.
        int n = 0;
        for (const auto& w : p->PrisonerAnimator()->parameter_writes()) n += w.name == name && w.value == value ? 1 : 0;
        return n;
    }

    int FramesUntil(const std::function<bool()>& pred, double seconds)
    {
        const int limit = static_cast<int>(seconds * kFps);
        // Tests first and runs a frame after, so 0 means the condition already held. Otherwise the
        // result is the number of frames run until it did.
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            rt().run_frames(1);
        }
        return -1;
    }

    /// The canteen opens, each prisoner taking one service.
    static void OpenFacility()
    {
        auto rows = facilitytest::StageRows();
        // Equal lower and upper bounds take the chance out of the number of services, which leaves
        // one need per prisoner.
        for (auto& row : rows) {
            row.min = 1;
            row.max = 1;
        }
        facilitytest::PlantRows(rows, 1);
        facilitytest::Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
        // Room enough in the prison that the canteen's share accepts.
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
    }

    [[nodiscard]] int Warnings(const std::string& fragment) { return CountLines(engine::LogType::Warning, fragment); }

    Handle<Zuzeze::Room::Room> room;
    Handle<Zuzeze::Room::Bed> bed;
    Handle<Zuzeze::Room::RoomWindow> window;
    Handle<Zuzeze::Room::RoomCenter> centre;
    Handle<Zuzeze::Toilet::Toilet> toilet;
};

// --- the acts -------------------------------------------------------------------------------

struct ActCase {
    const char* name;
    // Doubles as the index that ActDraw looks for, so a row needs no seed of its own.
    EAct act;
    Spot target;       // where the machine heads once the act is chosen
    bool drawRuns;     // the need draw runs during the act
    // A value of -1 also selects the short path of the test: such an act has no routine to time
    // and is checked by the need drawn during it.
    float stateType;   // "state_type" once the act's routine begins; -1: none
    float seconds;     // from the routine's start to the next choice; 0: not measured
};

class CellActTest : public CellLifeTest, public ::testing::WithParamInterface<ActCase> {};

// Checks an act in two stages. Right after the choice come the target, the need draw and the
// reserved spot; then, from the first "state_type" write, the length of the routine and the
// silence of the need draw.
TEST_P(CellActTest, TheChosenActHeadsForItsSpotDrawsOnlyWhenItShouldAndLastsItsTime)
{
    const ActCase& c = GetParam();
    // Opened before the prisoner lives there, so that a draw has a need to give. Without it the
    // missing need during an act would prove nothing.
    OpenFacility();
    const PrisonerHandle p = Living();
    // One release is more than the limit that applies when the key is absent, so the chooser may
    // now pick something other than standing.
    Released(1);
    ChooseWith(p, ActDraw(c.act));
    PrisonerStateIdle* idle = Idle(p);
    ASSERT_EQ(idle->LastAct(), c.act);
    EXPECT_EQ(p->GetFSM()->Target(), SpotOf(c.target)) << "the machine heads for the act's spot";
    EXPECT_EQ(p->IsConsumeRunning(), c.drawRuns);
    // The spot is reserved at the moment of choice, not on arrival, so a second prisoner cannot
    // set out for it during the walk.
    if (c.target == Spot::Window) {
        EXPECT_TRUE(window->IsUsed());
    }
    if (c.target == Spot::Center) {
        EXPECT_TRUE(centre->IsUsed());
    }
    if (c.target == Spot::Toilet) {
        EXPECT_TRUE(toilet->IsUsed());
    }

    // Later choices are the early stage's standing act again.
    SetRemote(RemoteConfig::MAX_QRS_CT, "100");
    // Standing and strolling let the need draw run. It comes after a second, so 1.1 s are enough
    // to see it.
    if (c.stateType < 0.0f) {
        run_for(1.1);
        EXPECT_EQ(p->Condition(), EPrisonerCondition::Hungry) << "the draw ran during the act";
        return;
    }
    // The first write marks the arrival, because the standing act before it writes no
    // "state_type". The time of the walk is thereby kept out of the length measured next.
    const int begun = FramesUntil([&] { return LastWrite(p, "state_type") >= 0.0f; }, 3.0);
    ASSERT_GE(begun, 0) << "the act's routine begins on arrival";
    // Exercise picks one of two motions, so the 6 in its row stands for either 6 or 7.
    if (c.act == EAct::Health) {
        const float t = LastWrite(p, "state_type");
        EXPECT_TRUE(t == 6.0f || t == 7.0f) << t;
    } else {
        EXPECT_EQ(LastWrite(p, "state_type"), c.stateType);
    }
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    // With the limit raised to 100 the next choice can only be standing, so the change to that act
    // marks the end of the routine. For the window this should be 240 frames, give or take 3.
    const int length = FramesUntil([&] { return idle->LastAct() == EAct::Idle; }, c.seconds + 2.0);
    ASSERT_GE(length, 0);
    EXPECT_NEAR(length, c.seconds * kFps, 3) << "then the next act is chosen";
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None) << "no need was drawn during the act";
    // Shows that the draw was held back and not lost: after the act the prisoner stands for its
    // second and the need appears.
    run_for(1.1);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Hungry) << "the standing act after it draws";
}

// Sleep and sickness head for the standing spot, as standing does. The stroll has the same first
// target, because its own walk comes a second later.
INSTANTIATE_TEST_SUITE_P(
    Acts, CellActTest,
    ::testing::Values(ActCase{"Stand", EAct::Idle, Spot::Stand, true, -1.0f, 0.0f},
                      ActCase{"Stroll", EAct::RandomMove, Spot::Stand, true, -1.0f, 0.0f},
                      ActCase{"Sleep", EAct::Sleep, Spot::Stand, false, 1.0f, 10.0f},
                      ActCase{"Toilet", EAct::Toilet, Spot::Toilet, false, 3.0f, 4.0f},
                      ActCase{"Sick", EAct::Sick, Spot::Stand, false, 4.0f, 15.0f},
                      ActCase{"Window", EAct::Window, Spot::Window, false, 5.0f, 4.0f},
                      ActCase{"Exercise", EAct::Health, Spot::Center, false, 6.0f, 4.0f},
                      ActCase{"SitWithALetter", EAct::Sit, Spot::Sit, false, 8.0f, 15.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the three acts whose place can be used by one prisoner at a time.
struct TakenCase {
    const char* name;
    EAct act;
    Spot spot;
};

class TakenSpotTest : public CellLifeTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenSpotTest, ASpotInUseMakesTheChooserPickAgainAtOnceWithoutAWalk)
{
    const TakenCase& c = GetParam();
    const PrisonerHandle p = Living();
    Released(1);
    // Someone else holds the spot.
    if (c.spot == Spot::Window) {
        // TryTake answers whether the spot was already in use and takes it in the same call. False
        // therefore means that the test now holds it; IsUseToilet below works the same way.
        ASSERT_FALSE(window->TryTake());
    }
    if (c.spot == Spot::Center) {
        ASSERT_FALSE(centre->TryTake());
    }
    if (c.spot == Spot::Toilet) {
        ASSERT_FALSE(toilet->IsUseToilet());
    }
    const Handle<engine::GameObject> before = p->GetFSM()->Target();
    // The seed has to satisfy two draws on the same weights: the taken act first, then standing.
    // Both are used up within one run of the chooser, because it picks again itself.
    ChooseWith(p, {{PrisonerStateIdle::RANDOM_ELEMENT, static_cast<int>(c.act)},
                   {PrisonerStateIdle::RANDOM_ELEMENT, static_cast<int>(EAct::Idle)}});
    EXPECT_EQ(Idle(p)->LastAct(), EAct::Idle) << "picked again in the same call";
    // The target must still be the one from before, which shows that the refused act did not reach
    // the machine even for a moment.
    EXPECT_EQ(p->GetFSM()->Target(), before);
    EXPECT_FALSE(p->IsMoveRunning()) << "no walk to the taken spot";
}

INSTANTIATE_TEST_SUITE_P(Spots, TakenSpotTest,
                         ::testing::Values(TakenCase{"Toilet", EAct::Toilet, Spot::Toilet},
                                           TakenCase{"Window", EAct::Window, Spot::Window},
                                           TakenCase{"Centre", EAct::Health, Spot::Center}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellLifeTest, AToiletUseIsCountedAndTheToiletFreesTwoSecondsAfterWithoutSpendingPaperAtLevelZero)
{
    SetRemote(RemoteConfig::TP_ST_LV, "0");
    // Runs after the level has been set and before the prisoner exists, so toilet and prisoner
    // both start under level 0.
    toilet->Init();
    const PrisonerHandle p = Living();
    Released(1);
    ChooseWith(p, ActDraw(EAct::Toilet));
    // Closes the gate again after the choice, so the end of the visit can be recognised by the
    // standing act that follows.
    SetRemote(RemoteConfig::MAX_QRS_CT, "100");
    ASSERT_TRUE(RunUntil([&] { return Idle(p)->LastAct() == EAct::Idle; }, 8.0));
    EXPECT_EQ(p->ToiletUse().useToiletCount, 1);
    EXPECT_TRUE(toilet->IsUsed()) << "freed only 2 s after";
    // The toilet frees itself 2 s after the visit; the additional 0.05 s is a margin of 3 frames.
    run_for(2.05);
    EXPECT_FALSE(toilet->IsUsed());
    EXPECT_EQ(toilet->GetUsingCount(), Zuzeze::Toilet::Toilet::DEFAULT_MAX_COUNT);
}

// Guards an order inside the walk's end. If the finished stroll cleared its move handle after
// calling back, it would wipe the handle of the walk that the callback had just begun.
TEST_F(CellLifeTest, AWalkBegunWhenTheStrollArrivesKeepsItsMoveHandle)
{
    const PrisonerHandle p = Living();
    Released(1);
    ChooseWith(p, ActDraw(EAct::RandomMove));
    // The stroll stands for a second before it walks, so after 1.1 s the walk is under way and its
    // arrival is still to come.
    run_for(1.1);
    // The stroll's arrival chooses the window: its walk starts inside the
    // stroll's own arrival callback.
    engine::random().init_state(SeedFor(ActDraw(EAct::Window)));
    // The seed was set while the prisoner was walking, so this depends on nothing else drawing
    // from the random source before the arrival.
    ASSERT_TRUE(RunUntil([&] { return Idle(p)->LastAct() == EAct::Window; }, 1.0));
    EXPECT_TRUE(p->IsMoveRunning()) << "the new walk is the move a later walk or a train replaces";
}

// --- the early-stage gate -------------------------------------------------------------------

struct GateCase {
    const char* name;
    // Null and "0" are separate rows on purpose: an absent key has to act like a limit of 0.
    const char* maxCount;  // nullptr: the key is absent
    int released;
    EAct expected;
};

class GateTest : public CellLifeTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, OnlyTheOneSecondStandUntilMorePrisonersThanTheValueWereSentToRelease)
{
    const GateCase& c = GetParam();
    // Set before the prisoner begins its life, so its first choice is already made under this
    // limit.
    if (c.maxCount != nullptr) SetRemote(RemoteConfig::MAX_QRS_CT, c.maxCount);
    const PrisonerHandle p = Living();
    EXPECT_EQ(Idle(p)->LastAct(), EAct::Idle);
    Released(c.released);
    // Sleep is drawn in each row. The gate alone decides whether that draw counts or standing is
    // used instead.
    ChooseWith(p, ActDraw(EAct::Sleep));
    EXPECT_EQ(Idle(p)->LastAct(), c.expected);
    if (c.expected == EAct::Idle) {
        // Here -1 is the wanted result: for 54 frames neither the act nor the running need draw
        // may change.
        const int again = FramesUntil([&] { return Idle(p)->LastAct() != EAct::Idle || !p->IsConsumeRunning(); }, 0.9);
        EXPECT_EQ(again, -1) << "it stands its second";
    }
}

// The two rows with a limit of 10 mark the edge. Ten released still means standing, and the
// eleventh opens the other acts.
INSTANTIATE_TEST_SUITE_P(Gate, GateTest,
                         ::testing::Values(GateCase{"AbsentNoneReleased", nullptr, 0, EAct::Idle},
                                           GateCase{"AbsentOneReleased", nullptr, 1, EAct::Sleep},
                                           GateCase{"ZeroNoneReleased", "0", 0, EAct::Idle},
                                           GateCase{"TenOfTen", "10", 10, EAct::Idle},
                                           GateCase{"TenOfEleven", "10", 11, EAct::Sleep}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- soiling --------------------------------------------------------------------------------

struct SoilCase {
    const char* name;
    const char* poopAble;  // nullptr: the key is absent
    bool soils;
};

// The three rows differ in the key alone; the toilet and the seeded draws stay the same, so a
// difference in the mess comes from the key.
class SoilTest : public CellLifeTest, public ::testing::WithParamInterface<SoilCase> {};

TEST_P(SoilTest, AnEmptyToiletIsSoiledOnlyWhenTheKeyAllowsIt)
{
    const SoilCase& c = GetParam();
    // Has to come before Living, because the prisoner reads this key once, when its states are
    // made. A later change would not reach it.
    if (c.poopAble != nullptr) SetRemote(RemoteConfig::TP_IS_P_P, c.poopAble);
    toilet->SetUsingCount(0);
    const PrisonerHandle p = Living();
    Released(1);
    // The toilet act is drawn first and index 1 of the soiling weights second, the outcome that
    // leaves a mess when the key allows it.
    ChooseWith(p, {{PrisonerStateIdle::RANDOM_ELEMENT, static_cast<int>(EAct::Toilet)},
                   {PrisonerStateIdle::POOP_RESULT, 1}});
    EXPECT_EQ(CountLines(engine::LogType::Log, PrisonerStateIdle::LEFT_COUNT_EMPTY), c.soils ? 1 : 0);
    if (c.soils) {
        // This is the bed entry's `_center` at (1, 0, 1), not the exercise place at (0, 0, 4).
        EXPECT_EQ(p->GetFSM()->Target(), room->_roomInfos[0]._center) << "it walks to the cell's middle";
    }
    // Limits the following choices to standing, so no further visit can add a second mess during
    // these 4 s.
    SetRemote(RemoteConfig::MAX_QRS_CT, "100");
    run_for(4.0);
    EXPECT_EQ(toilet->GetPoopCount(), c.soils ? 1 : 0);
    // However long it lives there, an empty toilet is never soiled without the key.
    SetRemote(RemoteConfig::MAX_QRS_CT, "0");
    // With the limit back at 0 the acts are chosen freely for a minute. This is meant for the rows
    // without permission; the soiling row is not checked after it, since its count may grow.
    run_for(60.0);
    if (!c.soils) {
        EXPECT_EQ(toilet->GetPoopCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SoilTest,
                         ::testing::Values(SoilCase{"Absent", nullptr, false}, SoilCase{"False", "false", false},
                                           SoilCase{"True", "true", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the soiling table for the other way a mess can come about, from the waiting loop and
// without choosing the toilet act.
class WaitingSoilTest : public CellLifeTest, public ::testing::WithParamInterface<SoilCase> {};

TEST_P(WaitingSoilTest, AWaitingPrisonerSoilsAnEmptyToiletOnlyWhenTheKeyAllowsIt)
{
    const SoilCase& c = GetParam();
    if (c.poopAble != nullptr) SetRemote(RemoteConfig::TP_IS_P_P, c.poopAble);
    OpenFacility();
    const PrisonerHandle p = Living();
    ASSERT_TRUE(RunUntil([&] { return Idle(p)->IsWaitMotion(); }, 4.0));
    // Emptied only once the prisoner waits, so the acts before it cannot have soiled the toilet
    // already.
    toilet->SetUsingCount(0);
    engine::random().init_state(SeedFor({{PrisonerStateIdle::POOP_RESULT, 0}, {PrisonerStateIdle::POOP_RESULT, 1}}));
    // Starts the loop again right after the seed is set, so its draws are the seeded ones: first
    // 0, then 1 from the soiling weights. The 3.5 s leave time to reach the second.
    Idle(p)->WaitMotion();
    run_for(3.5);
    EXPECT_EQ(toilet->GetPoopCount(), c.soils ? 1 : 0);
    EXPECT_TRUE(Idle(p)->IsWaitMotion()) << "and it goes on waiting";
}

INSTANTIATE_TEST_SUITE_P(Keys, WaitingSoilTest,
                         ::testing::Values(SoilCase{"Absent", nullptr, false}, SoilCase{"True", "true", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a need is set ---------------------------------------------------------------------------

struct EventCase {
    const char* name;
    EPool kind;
    double seconds;  // until the need is set
    // The argument texts of the journalled event attempts, in the order they are expected. An
    // empty list means that no attempt may be made at all.
    std::vector<std::string> asked;
};

class NeedSetTest : public CellLifeTest, public ::testing::WithParamInterface<EventCase> {};

// Follows a need from its draw to the waiting loop: the prisoner returns to its spot, tries for an
// event, and with none started it waits to be fetched.
TEST_P(NeedSetTest, TheNeedLeadsToTheStandingSpotAnEventAttemptAndTheWaitingLoop)
{
    const EventCase& c = GetParam();
    OpenFacility();
    const PrisonerHandle p = Living(c.kind);
    // Switched on before the need is drawn, and for the VIP as well, so the VIP's empty list does
    // not come from the flag being off.
    p->SetPrisonEvent(true);
    ASSERT_TRUE(RunUntil([&] { return p->Condition() != EPrisonerCondition::None; }, c.seconds + 1.0));
    ASSERT_TRUE(RunUntil([&] { return Idle(p)->IsWaitMotion(); }, 3.0)) << "the waiting loop starts at the spot";
    std::vector<std::string> asked;
    for (const auto& e : CallJournal::Entries()) {
        if (e.call == "PrisonEventManager.OnPrisonEvent") asked.push_back(e.args);
    }
    // Comparing the whole list checks the order as well as the number: type 2 is asked before type
    // 3, once each.
    EXPECT_EQ(asked, c.asked) << "break-out, then brawl";
    EXPECT_TRUE(p->_conditionCol->enabled()) << "it can be taken";
    EXPECT_FALSE(Idle(p)->HoldsState());
    // A count of one shows that the loop was entered a single time and not restarted while the
    // test waited for it.
    EXPECT_EQ(Writes(p, "is_room_idle", 1.0f), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NeedSetTest,
    ::testing::Values(EventCase{"Common", EPool::Common_Prisoner, 1.0, {"2", "3"}},
                      // Standing acts only (the early stage): the VIP's 20 s add up over them.
                      EventCase{"VipNeverAsks", EPool::Vip_Prisoner, 20.0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellLifeTest, AJailerBeginningToTakeAWaitingPrisonerEndsItsWaitingLoop)
{
    OpenFacility();
    const PrisonerHandle p = Living();
    ASSERT_TRUE(RunUntil([&] { return Idle(p)->IsWaitMotion(); }, 4.0));
    (void)p->StartBubbleCanvasFill(0.3f, [] {}, false, nullptr);
    EXPECT_FALSE(Idle(p)->IsWaitMotion());
    // Taken after the fill has begun, so motions played earlier do not count. In the next 10 s the
    // number must stay the same.
    const int actionIdles = Writes(p, "is_action_idle", 1.0f);
    run_for(10.0);
    EXPECT_EQ(Writes(p, "is_action_idle", 1.0f), actionIdles) << "no more idle motions";
}

TEST_F(CellLifeTest, AVipStrollsTwentySecondsWhereACommonPrisonerStrollsOne)
{
    const PrisonerHandle common = Living();
    Released(1);
    ChooseWith(common, ActDraw(EAct::RandomMove));
    // Exactly 60 frames, not a range: the stroll's standing second starts in the call just above,
    // and the search begins before the next frame.
    EXPECT_EQ(FramesUntil([&] { return common->IsMoveRunning(); }, 1.2), 60) << "the common stroll walks after 1 s";
    // The first prisoner is given back before the VIP is settled, because the cell has one bed and
    // both use it.
    common->Release();

    const PrisonerHandle vip = Living(EPool::Vip_Prisoner);
    ChooseWith(vip, ActDraw(EAct::RandomMove));
    ASSERT_EQ(Idle(vip)->LastAct(), EAct::RandomMove);
    run_for(19.9);
    // At 19.9 s the VIP must still stand, and 0.2 s later its stay is over. The two checks place
    // the end between 19.9 s and 20.1 s.
    EXPECT_FALSE(vip->IsMoveRunning());
    EXPECT_EQ(vip->Condition(), EPrisonerCondition::None);
    run_for(0.2);
    EXPECT_EQ(vip->Condition(), EPrisonerCondition::Release) << "its stay ends with the stroll";
}

// Nobody has been released here, so the gate would allow nothing but standing. The sick act must
// therefore come from the event and not from a draw.
TEST_F(CellLifeTest, TheMainActorOfAnEventPutBackFirstLiesSickFifteenSeconds)
{
    const PrisonerHandle p = Living();
    using EPrisonEvnetType = PrisonerBase::EPrisonEvnetType;
    p->OnPrisonEvent(EPrisonEvnetType::Event_2, nullptr);
    // Checked while the event runs, since the sickness is for the main actor; after it the same
    // flag must be gone again.
    ASSERT_TRUE(p->IsMainTarget());
    p->OffPrisonEvent(EPrisonEvnetType::Event_2, nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return Idle(p)->LastAct() == EAct::Sick; }, 3.0));
    EXPECT_EQ(Warnings(p->name() + PrisonerStateIdle::MOTION_SICK), 1);
    EXPECT_FALSE(p->IsMainTarget());
    const int begun = FramesUntil([&] { return LastWrite(p, "state_type") == 4.0f; }, 3.0);
    ASSERT_GE(begun, 0);
    // Timed from the first sick motion, not from the choice, so a walk to the spot is left out.
    // The 15 s make 900 frames, give or take 2.
    const int length = FramesUntil([&] { return Idle(p)->LastAct() != EAct::Sick; }, 16.0);
    EXPECT_NEAR(length, 15 * kFps, 2);
    EXPECT_EQ(Idle(p)->LastAct(), EAct::Idle) << "then its cell life goes on";
}

// --- leaving --------------------------------------------------------------------------------

struct ExitCase {
    const char* name;
    bool fromWaitingLoop;
    bool slides;
};

// Two rows for the two phases of the idle state: during an act it holds the prisoner and has to
// put it back, in the waiting loop it does not.
class LeaveTest : public CellLifeTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LeaveTest, LeavingDuringAnActSlidesToTheStandingSpotAndFromTheWaitingLoopDoesNot)
{
    const ExitCase& c = GetParam();
    if (c.fromWaitingLoop) OpenFacility();
    const PrisonerHandle p = Living();
    if (c.fromWaitingLoop) {
        ASSERT_TRUE(RunUntil([&] { return Idle(p)->IsWaitMotion(); }, 4.0));
    }
    EXPECT_EQ(Idle(p)->HoldsState(), !c.fromWaitingLoop);
    p->StopMove();
    // The agent is switched off so that it cannot pull the prisoner back to its path after the
    // position is set by hand. Any movement seen later is then the slide.
    p->Agent()->set_enabled(false);
    const Vector3 away{1.5f, 0, 0};
    p->transform().set_position(away);
    const int stands = Writes(p, "stand", 1.0f);
    // The event state gets the prisoner's own object as its target, so the new state gives it no
    // reason to walk away from where it stands.
    p->ChangeFSM(EPrisonerState::Event_2, p->game_object_handle(), away);
    EXPECT_TRUE(Idle(p)->IsReturn());
    EXPECT_FALSE(Idle(p)->IsWaitMotion());
    EXPECT_FALSE(p->IsConsumeRunning());
    run_for(0.3);
    const Vector3 expected = c.slides ? kStand : away;
    // From (1.5, 0, 0) the slide has to end at the origin within 0.3 s. In the other row the
    // prisoner must still be at 1.5.
    EXPECT_LE((p->transform().position() - expected).magnitude(), 0.01f);
    EXPECT_EQ(Writes(p, "stand", 1.0f) - stands, c.slides ? 1 : 0);
    // Long enough for a leftover timer or act to fire. If one did, it would choose a next act and
    // take the machine away from the event state.
    run_for(10.0);
    EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(EPrisonerState::Event_2)) << "nothing of the cell life runs on";
}

INSTANTIATE_TEST_SUITE_P(From, LeaveTest,
                         ::testing::Values(ExitCase{"AStandingAct", false, true}, ExitCase{"TheWaitingLoop", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An act that has begun at its spot is not cut off by a change of state. It finishes, frees the
// spot and stops there, without going on to the next choice.
TEST_F(CellLifeTest, ASpotActRunsToItsEndAfterLeavingAndGivesTheSpotBack)
{
    const PrisonerHandle p = Living();
    Released(1);
    ChooseWith(p, ActDraw(EAct::Window));
    ASSERT_TRUE(RunUntil([&] { return LastWrite(p, "state_type") == 5.0f; }, 3.0));
    p->ChangeFSM(EPrisonerState::Event_2, p->game_object_handle(), p->transform().position());
    EXPECT_TRUE(window->IsUsed());
    // The first part covers the 4 s of the act and the second the 2 s until the spot is free, each
    // with a little margin.
    run_for(4.2 + 2.1);
    EXPECT_FALSE(window->IsUsed()) << "the window act ended and freed its spot";
    EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(EPrisonerState::Event_2)) << "without choosing a next act";
}

TEST_F(CellLifeTest, ASpotTakenOnTheWayIsGivenBackWhenThePrisonerLeavesBeforeArriving)
{
    const PrisonerHandle p = Living();
    Released(1);
    ChooseWith(p, ActDraw(EAct::Window));
    ASSERT_TRUE(window->IsUsed());
    // After 0.2 s the prisoner is still walking to the window 4 units away, so the routine that
    // would normally free the spot never starts. Leaving has to do it.
    run_for(0.2);
    p->ChangeFSM(EPrisonerState::Event_2, p->game_object_handle(), p->transform().position());
    run_for(2.1);
    EXPECT_FALSE(window->IsUsed());
}

// --- missing cell data ----------------------------------------------------------------------

TEST_F(CellLifeTest, WithoutItsCellsSpotsThePrisonerStandsDrawsAndShowsItsNeedWithoutTheLoop)
{
    // Replaces the complete cell from SetUp. The prisoner has to be settled after this line to
    // live in the new one.
    MakeCell(false);
    OpenFacility();
    // Settle is used and not Living, because Living waits for a first act and in this cell none is
    // ever chosen.
    const PrisonerHandle p = Settle();
    ASSERT_TRUE(RunUntil([&] { return p->IsConsumeRunning(); }, 2.0));
    EXPECT_EQ(Idle(p)->LastAct(), EAct::None) << "no act";
    const Vector3 here = p->transform().position();
    ASSERT_TRUE(RunUntil([&] { return p->Condition() != EPrisonerCondition::None; }, 1.5));
    run_for(1.0);
    EXPECT_FALSE(Idle(p)->IsWaitMotion());
    // The missing spots cost the prisoner its walk and its waiting loop, but the warden can still
    // take it. Otherwise its need could never be met.
    EXPECT_TRUE(p->_conditionCol->enabled());
    EXPECT_FALSE(p->IsMoveRunning());
    EXPECT_LE((p->transform().position() - here).magnitude(), 0.01f) << "it stays where it stands";
}

TEST_F(CellLifeTest, AnActThatFindsNoCellAtItsEndSaysSoAndGoesOn)
{
    const PrisonerHandle p = Living();
    Released(1);
    ChooseWith(p, ActDraw(EAct::Window));
    ASSERT_TRUE(RunUntil([&] { return LastWrite(p, "state_type") == 5.0f; }, 3.0));
    // Destroyed while the act is running, so the room was there when the act began and is gone
    // when it ends.
    engine::destroy_immediate(&room->game_object());
    run_for(4.2);
    EXPECT_EQ(Warnings(engine::compat::format(PrisonerStateIdle::NO_ROOM,
                                              std::to_string(p->game_object().instance_id()))),
              1);
    // The prisoner must not be stuck after the warning: the chooser runs again, finds no cell and
    // falls back to waiting for a need.
    EXPECT_TRUE(p->IsConsumeRunning()) << "the next choice, without a cell, waits for the need";
}

TEST_F(CellLifeTest, ANeedForAPrisonerThatIsGoneIsOnlyReported)
{
    const PrisonerHandle p = Take(EPool::Common_Prisoner, kStand);
    ASSERT_TRUE(p);
    // The state is made by the test itself and only refers to the prisoner, so it is still there
    // after the prisoner is destroyed and can be called once more.
    PrisonerStateIdle state(*p);
    engine::destroy_immediate(&p->game_object());
    // Has to notice that its prisoner no longer exists before using it, write one warning and
    // return.
    state.StopState();
    EXPECT_EQ(Warnings(PrisonerStateIdle::NULL_PRISONER), 1);
}

}  // namespace
