// The prisoner car: its gate, the draw of one car on the runtime's seeded
// source, the timings of a visit at 60 fps, a visit cut short by an empty
// pool, and the first-VIP camera tour.

#include "game/facilities/PrisonerSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/VipSpawnData.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "engine/world/AnimatorController.h"
#include "game/facilities/Counter.h"
#include "game/facilities/WatingLine.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::PrisonerSpawnData;
using Zuzeze::Common::PrisonerSpawner;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::PrisonerManager;

// --- gate -----------------------------------------------------------------------------

struct GateCase {
    // Shown as the test's name suffix through the generator below, so it must be unique in the
    // table and hold only characters gtest accepts there.
    const char* name;
    int maximum;
    int waiting;
    // An exclusive limit: with maxWating 5, four waiting still lets a car come and five does not.
    int maxWating;
    bool underWay;
    bool comes;
};

class PrisonerSpawnerGateTest : public stagetest::StageTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PrisonerSpawnerGateTest, ACarComesOnlyUnderBothBoundsAndWhenNoneIsUnderWay)
{
    const GateCase& c = GetParam();
    // The maximum is static on PrisonerManager, not part of the spawner, so every row sets it
    // before asking CanSpawn.
    PrisonerManager::MaxPrisonerCount(c.maximum);
    PrisonerSpawner spawner;
    spawner._maxWatingCount = c.maxWating;
    spawner._isSpawning = c.underWay;
    EXPECT_EQ(spawner.CanSpawn(c.waiting), c.comes);
}

// Rows differ in as little as possible so that each one isolates a bound. Going from a maximum of
// 10 to 11 turns four waiting from refused to allowed, which pins the rounding. The rows with 40
// raise the maximum so that maxWating decides, and the row under way has nobody waiting, so only
// the flag can refuse it. A maximum of 0 still lets a car come to an empty line.
INSTANTIATE_TEST_SUITE_P(
    Gate, PrisonerSpawnerGateTest,
    ::testing::Values(GateCase{"TenAllowsThree", 10, 3, 9, false, true},
                      GateCase{"TenRefusesFour", 10, 4, 9, false, false},
                      GateCase{"ElevenAllowsFourByRoundingUp", 11, 4, 9, false, true},
                      GateCase{"MaxWatingBelowTheBoundDecides", 40, 5, 5, false, false},
                      GateCase{"MaxWatingBelowTheBoundAllowsOneLess", 40, 4, 5, false, true},
                      GateCase{"ACarUnderWay", 40, 0, 9, true, false},
                      GateCase{"NoCellYetAllowsOnlyAnEmptyLine", 0, 0, 9, false, true},
                      GateCase{"NoCellYetRefusesAWaitingOne", 0, 1, 9, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- draw -----------------------------------------------------------------------------

class PrisonerSpawnDataTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first, then the user data is loaded and stage 1 chosen before
        // the stage records are read. The tests set Level on those records afterwards.
        StageTest::SetUp();
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(1);
        Zuzeze::Data::UserStageData::LoadDatas();
    }

    // Fills in just the level bound and the weight. Each test keeps the result in a local, because
    // Init takes a pointer and the row has to outlive that call.
    static Kavendro::Statics::VipSpawnData Row(int minLevel, int weight)
    {
        Kavendro::Statics::VipSpawnData row;
        row.min_user_level = minLevel;
        row.weight = weight;
        return row;
    }

    static int Vips(const std::vector<EPool>& car) { return static_cast<int>(std::count(car.begin(), car.end(), EPool::Vip_Prisoner)); }
};

TEST_F(PrisonerSpawnDataTest, BelowTheVipLevelEveryCarIsCommonAndAtItVipsCome)
{
    PrisonerSpawnData data;
    const auto row = Row(3, 90);
    data.Init(&row);
    Zuzeze::Data::UserStageData::Level(2);
    // With a weight of 90 a VIP would be very likely in 50 cars, so finding none shows that the
    // level bound is checked apart from the weight.
    for (int car = 0; car < 50; ++car) {
        ASSERT_EQ(Vips(data.GetRandomPrisoner(3)), 0) << "one level below min_user_level";
    }
    Zuzeze::Data::UserStageData::Level(3);
    int vips = 0;
    for (int car = 0; car < 50; ++car) {
        const int n = Vips(data.GetRandomPrisoner(3));
        // Each car is asked for three prisoners at VIP weight 90 against common weight 10, so
        // without a cap several cars would hold two or three VIPs.
        ASSERT_LE(n, 1) << "at most one VIP a car";
        vips += n;
    }
    EXPECT_GT(vips, 0) << "at min_user_level the VIP weight applies";
}

TEST_F(PrisonerSpawnDataTest, AVipWeightAsLargeAsTheBaseGivesTheVipFirstAndCommonsAfter)
{
    PrisonerSpawnData data;
    const auto row = Row(1, 100);
    data.Init(&row);
    // The common weight is what the VIP weight leaves of a base of 100, here 100 - 100 = 0. The
    // two places after the VIP must still be filled with commons despite that zero.
    EXPECT_EQ(data.CommonWeight(), 0);
    Zuzeze::Data::UserStageData::Level(5);
    const std::vector<EPool> expected{EPool::Vip_Prisoner, EPool::Common_Prisoner, EPool::Common_Prisoner};
    for (int car = 0; car < 10; ++car) {
        EXPECT_EQ(data.GetRandomPrisoner(3), expected);
    }
}

TEST_F(PrisonerSpawnDataTest, EveryInitTakesTheCommonWeightFromTheBase)
{
    PrisonerSpawnData data;
    const auto row = Row(1, 30);
    data.Init(&row);
    // The second call must start from the base again: 100 - 30 = 70. Subtracting from the previous
    // result would give 40.
    data.Init(&row);
    EXPECT_EQ(data.CommonWeight(), 70) << "a second start does not shift the odds";
    EXPECT_EQ(data.VipWeight(), 30);
}

TEST_F(PrisonerSpawnDataTest, AMissingSheetRowLeavesVipsOutAndSaysSo)
{
    PrisonerSpawnData data;
    data.Init(nullptr);
    // A high level rules out the level bound as the reason that no VIP is drawn; only the missing
    // row is left.
    Zuzeze::Data::UserStageData::Level(50);
    EXPECT_EQ(Vips(data.GetRandomPrisoner(30)), 0);
    EXPECT_EQ(CountLines(engine::LogType::Error, "VipSpawnData 1 is missing"), 1);
}

// --- visit ----------------------------------------------------------------------------

class PrisonerSpawnerVisitTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Data::UserStageData::Level(1);
        spawner._car = Make("Car");
        // Starts hidden, so that finding it active after Spawn proves that Spawn showed it.
        spawner._car->set_active(false);
        spawner._animCar = spawner._car->add<engine::Animator>();
        auto door = std::make_shared<engine::AnimatorController>();
        // The door is observed through this Bool alone, so one state without transitions is enough
        // for the controller.
        door->parameters = {{PrisonerSpawner::ANIM_DOOR, engine::AnimatorParamType::Bool}};
        door->layers = {{"Base", "Closed", {{"Closed", 1.0f, true}}, {}, {}, 1.0f}};
        spawner._animCar->set_controller(door);
        // The car drives along x through the origin, 20 units in and 20 out. Prisoners step out at
        // z = 2 and walk towards the line spot at z = 5, in front of the desk at z = 6.
        spawner._spawnTR = Point("Spawn", {-20, 0, 0});
        spawner._stopTR = Point("Stop", {0, 0, 0});
        spawner._finishTR = Point("Finish", {20, 0, 0});
        spawner._spawnPrisonerTR = Point("Door", {0, 0, 2});
        spawner._spawnData = std::make_shared<PrisonerSpawnData>();
        const Kavendro::Statics::VipSpawnData none{};
        spawner._spawnData->Init(&none);

        Handle<engine::GameObject> platformObj = Make("CounterPlatform");
        platform = platformObj->add<Zuzeze::Building::CounterPlatform>();
        Handle<engine::GameObject> desk = platformObj->create_child("Building");
        desk->transform().set_position({0, 0, 6});
        counter = desk->add<Zuzeze::Common::Counter>();
        counter->_watingLine = desk->add<Zuzeze::Common::WatingLine>();
        counter->_watingLine->_firstLinesTransfoms.push_back(Point("Line", {0, 0, 5}));
        // Spawn is handed only the platform, so this link is how prisoners reach the counter.
        platform->_building = counter;
    }

    Handle<engine::GameObject> Point(const char* name, Vector3 at)
    {
        Handle<engine::GameObject> p = Make(name);
        p->transform().set_position(at);
        return p;
    }

    // Held by value and wired by hand in SetUp. gtest builds a new fixture for each test, so no
    // visit carries over from another one.
    PrisonerSpawner spawner;
    Handle<Zuzeze::Building::CounterPlatform> platform;
    Handle<Zuzeze::Common::Counter> counter;
};

TEST_F(PrisonerSpawnerVisitTest, AVisitTakesFiveAndAHalfSecondsAndLetsPrisonersOutAtTheirHalfSecondMarks)
{
    const int start = engine::time::frame_count();
    // Spawn only begins the visit. The checks that follow run before any further frame, so showing
    // and placing the car must happen within this call.
    spawner.Spawn(*platform, 0);
    ASSERT_TRUE(spawner.IsSpawning());
    EXPECT_TRUE(spawner._car->active_self());
    EXPECT_EQ(spawner._car->transform().position(), (Vector3{-20, 0, 0})) << "placed at its spawn point";

    std::vector<int> outAt;
    // The condition doubles as a sampler: whenever the counter's count has grown, it records the
    // frame offset once per newcomer, so two arriving together would give two equal entries.
    ASSERT_TRUE(RunUntil(
        [&] {
            while (static_cast<int>(outAt.size()) < counter->WatingPrisonerCount()) outAt.push_back(engine::time::frame_count() - start);
            return !spawner.IsSpawning();
        },
        10.0));
    const int total = engine::time::frame_count() - start;
    ASSERT_EQ(outAt.size(), 3u);
    // 1.5 s in, then 0.5 s before each prisoner: 120, 150, 180 frames,
    // give or take the frames between the steps.
    for (std::size_t i = 0; i < outAt.size(); ++i) {
        const int mark = 90 + 30 * static_cast<int>(i + 1);
        EXPECT_GE(outAt[i], mark) << "prisoner " << i;
        EXPECT_LE(outAt[i], mark + 4) << "prisoner " << i;
    }
    // 5.5 s at 60 fps is 330 frames. The third prisoner is due at 180, which leaves 150 frames, or
    // 2.5 s, for the car to finish and go.
    EXPECT_GE(total, 330) << "5.5 s at least";
    EXPECT_LE(total, 336);
    EXPECT_FALSE(spawner._car->active_self()) << "hidden once it has left";
    EXPECT_FALSE(spawner._animCar->get_bool(PrisonerSpawner::ANIM_DOOR)) << "the door is closed";
    for (const auto& p : counter->ArrestPrisoners()) EXPECT_EQ(p->Condition(), Zuzeze::Prisoner::EPrisonerCondition::None);
}

/// A content whose common-prisoner template holds no prisoner.
class PrisonerSpawnerEmptyPoolTest : public PrisonerSpawnerVisitTest {
protected:
    void BeforePools() override
    {
        // The builder adds nothing to the root, so the pool can hand out an object but no prisoner
        // on it.
        rt().resources().register_template("ObjectPool/Common_Prisoner", [](engine::GameObject& /*root*/) {});
    }
};

TEST_F(PrisonerSpawnerEmptyPoolTest, AnEmptyPoolEndsTheUnloadButTheCarStillLeavesAndTheNextOneCanCome)
{
    spawner.Spawn(*platform, 0);
    ASSERT_TRUE(RunUntil([&] { return !spawner.IsSpawning(); }, 10.0)) << "the visit ends";
    // Exactly one error: had the unload gone on to the rest of the car, each further prisoner
    // would have logged its own.
    EXPECT_EQ(Errors("생성된 죄수가 없습니다."), 1) << "the unload stops at the first missing prisoner";
    EXPECT_EQ(counter->WatingPrisonerCount(), 0);
    EXPECT_FALSE(spawner._animCar->get_bool(PrisonerSpawner::ANIM_DOOR)) << "the door is closed";
    EXPECT_FALSE(spawner._car->active_self());
    // Starting again shows that the cut-short visit cleared the under-way state; a flag left set
    // would block every later car.
    spawner.Spawn(*platform, 0);
    EXPECT_TRUE(spawner.IsSpawning()) << "the next check may send a car again";
}

TEST_F(PrisonerSpawnerVisitTest, OnlyTheFirstVipOfAnInstallationToursTheCamera)
{
    ASSERT_FALSE(Zuzeze::Data::UserData::OnBoard::IsFirstSpawnVip());
    Handle<engine::GameObject> vip = Make("Vip");
    // The common prisoner goes first because the flag is still clear; after the VIP call it would
    // be set either way and prove nothing.
    PrisonerSpawner::FirstSpawnVipOnboardCheck(EPool::Common_Prisoner, vip);
    EXPECT_FALSE(Zuzeze::Data::UserData::OnBoard::IsFirstSpawnVip()) << "a common prisoner is no first VIP";
    PrisonerSpawner::FirstSpawnVipOnboardCheck(EPool::Vip_Prisoner, vip);
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsFirstSpawnVip());
}

}  // namespace
