// The stage root on small hand-built stages: the opening start, expansion,
// the car loop and its spawn checks, the counter's line, the rewarded jailers
// and their routes, random cells, skins, tours and the spot tags.

#include "game/world/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/world/Mesh.h"
#include "framework/util/CallJournal.h"
#include "game/ads/TempProductDatabase.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/StageTest.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Kavendro::Util::CallJournal;
using Zuzeze::World;
using Zuzeze::Building::BuildingBase;
using Zuzeze::Building::CounterPlatform;
using Zuzeze::Building::RoomPlatform;
using Zuzeze::Data::UserData;

// Base of the tests in this suite. Each test gets a fresh root with a bare World on it and adds
// just the platforms, routes and figures it needs by writing to the World's fields, so a part that
// a test does not add is absent from the stage.
class WorldTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        // Called for its effect alone, ahead of the save data and the stage objects that follow.
        rt();
        UserData::LoadData();
        root = Make("Stage");
        world = root->add<World>();
    }

    /// A cell platform whose building is shown or not.
    Handle<RoomPlatform> AddCell(bool shown, int id)
    {
        Handle<GameObject> obj = root->create_child("Cell_" + std::to_string(id));
        Handle<RoomPlatform> cell = obj->add<RoomPlatform>();
        cell->_id = id;
        Handle<GameObject> building = obj->create_child("Building");
        cell->_building = building->add<BuildingBase>();
        // The building is what gets hidden; the cell object above it stays as it was. Tests that
        // hide a cell later switch the same building object.
        building->set_active(shown);
        // A cell goes into both lists, the purchasable platforms and the rooms. AddCounter fills
        // only the first, which is how a test gets a platform that is no cell.
        world->_arrPurchase.push_back(cell);
        world->_arrRooms.push_back(cell);
        return cell;
    }

    /// A guard route with its start and end; active or not.
    void AddRoute(const std::string& name, bool active)
    {
        Handle<GameObject> routeRoot = root->create_child(name);
        World::GuardMoveIofo route;
        route.Root = routeRoot;
        // The suffixes let a test read from the answered object's name both which route was taken
        // and which end of it, as in "R2_Start".
        route.Start = routeRoot->create_child(name + "_Start");
        route.End = routeRoot->create_child(name + "_End");
        // Activity is set on the route's root, and the start and end are its children, so one
        // switch covers the whole route.
        routeRoot->set_active(active);
        world->_trGuardMoving.push_back(route);
    }

    Handle<CounterPlatform> AddCounter()
    {
        Handle<GameObject> obj = root->create_child("Counter");
        Handle<CounterPlatform> counter = obj->add<CounterPlatform>();
        // The event room test uses this same id to address a platform that is not a cell, so the
        // two must change together.
        counter->_id = 1000101;
        world->_counterPlatform = counter;
        world->_arrPurchase.push_back(counter);
        return counter;
    }

    [[nodiscard]] int ErrorsWith(const std::string& fragment) { return CountLines(engine::LogType::Error, fragment); }

    /// The objects the camera rig follows, in turn, until no tour runs
    /// (at most 30 simulated seconds).
    [[nodiscard]] std::vector<std::string> Visits()
    {
        // Consecutive frames on the same target are stored once, so the list holds the changes of
        // target and not the frames. A target seen again after another one is listed again.
        std::vector<std::string> names;
        const Handle<Zuzeze::Common::Tracker> tracker = Zuzeze::CameraController::GetTracker();
        // At 60 frames a second, 1800 frames make the 30 seconds. Without a tracker the loop does
        // not run and the list comes back empty.
        for (int frame = 0; frame < 1800 && tracker; ++frame) {
            const Handle<GameObject> target = tracker->Target();
            const std::string name = target ? target->name() : "None";
            if (names.empty() || names.back() != name) {
                names.push_back(name);
            }
            // Frame 0 is exempt because a tour may begin only with the first step, as the
            // cleaner's does. The name is stored before this check, so the target the rig returns
            // to after the tour is still in the list.
            if (frame > 0 && !Zuzeze::Common::Tracker::IsTacking()) {
                break;
            }
            step();
        }
        return names;
    }

    /// Copies of an effect under the object.
    [[nodiscard]] static int EffectsUnder(GameObject& obj, const std::string& kind)
    {
        int count = 0;
        for (GameObject* child : obj.children()) {
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a prefix test. Only direct children are looked at; an effect nested deeper is not
            // counted.
            count += child->name().rfind(kind + "_", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    Handle<GameObject> root;
    Handle<World> world;
};

// --- start and expansion ------------------------------------------------------------

struct OpeningCase {
    const char* name;
    // GoogleTest finds this friend through the argument's type and prints the case name in a
    // failure, where it would otherwise print the raw bytes of the struct.
    friend void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }
    int stage;
    bool makerOpenedBefore;
    bool openingStarts;
    bool makerStarts;
};

class WorldOpeningTest : public WorldTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(WorldOpeningTest, InitializeStartsTheOpeningOnStageOneOnly)
{
    const OpeningCase& c = GetParam();
    // The stage number and the done mark must be in place before Initialize, which picks what to
    // start from them.
    UserData::Stage(c.stage);
    world->_openingFlowController = root->create_child("Opening")->add<Zuzeze::Opening::OpeningFlowController>();
    world->_toiletPaperMaker = root->create_child("Maker")->add<Zuzeze::Toilet::ToiletPaperMaker>();
    // The done mark reads true once stored as false.
    UserData::PrisonStage::FirstOpenedToiletPaperMaker(c.makerOpenedBefore ? false : true);
    // Guards the inverted write above. For makerOpenedBefore = true the code stores false and must
    // read true; if that pairing changed, the cases would silently run from the wrong starting
    // state.
    ASSERT_EQ(UserData::PrisonStage::FirstOpenedToiletPaperMaker(), c.makerOpenedBefore);

    world->Initialize({});

    EXPECT_EQ(world->_openingFlowController->IsInited(), c.openingStarts);
    EXPECT_EQ(world->_toiletPaperMaker->IsInited(), c.makerStarts);
}

// On stage one the opening starts either way, and the maker joins it only if it was opened before.
// The third case has the done mark and both components present, so the stage number alone keeps
// them from starting.
INSTANTIATE_TEST_SUITE_P(Stages, WorldOpeningTest,
                         ::testing::Values(OpeningCase{"StageOneFirstPlay", 1, false, true, false},
                                           OpeningCase{"StageOneMakerOpenedBefore", 1, true, true, true},
                                           OpeningCase{"StageTwoWithAnOpeningController", 2, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, TwoExpansionsRaiseTheLevelFromOneToThreeAndTheEventTwice)
{
    // Counts the event separately from the level: two calls take the level from 1 through 2 to 3
    // and must raise the event once each.
    int raised = 0;
    world->ExpandWorldObjectEvent().add([&] { ++raised; });
    EXPECT_EQ(world->WorldExpandLevel(), 1);
    world->ExpandWorld();
    world->ExpandWorld();
    EXPECT_EQ(world->WorldExpandLevel(), 3);
    EXPECT_EQ(raised, 2);
}

// --- the car loop ---------------------------------------------------------------------

TEST_F(WorldTest, TheCarLoopWaitsFrameByFrameForTheCounterThenChecksEverySevenSeconds)
{
    Handle<CounterPlatform> counter = AddCounter();
    // A line of two, not zero, so that the argument checked later can be told from a default.
    counter->_watingPrisonerCount = 2;
    world->SpawnPrisoner();
    run_for(30.0);
    EXPECT_TRUE(world->CoSpawn().running()) << "an unbuilt counter keeps the loop waiting";
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Init"), 0);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 0);

    // The flag is set while the loop is already waiting, and a single step is enough for it to be
    // noticed. That step is also the zero point for the times below.
    counter->IsCreateCounter = true;
    step();
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Init"), 1);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 1) << "the first check comes at once";
    EXPECT_EQ(CallJournal::LastArgs("PrisonerSpawner.Spawn"), "2") << "with the counter's line length";
    // The first interval ends at 7 s. 6.9 s stays just short of it, and the next 0.2 s crosses it
    // for the second check.
    run_for(6.9);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 1);
    run_for(0.2);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 2);
    // Brings the time since the first check to about 21.1 s, past the marks at 14 s and 21 s,
    // hence two more checks and four in all.
    run_for(14.0);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 4);
}

TEST_F(WorldTest, ALongVisitKeepsOneWaitingCheckAndChecksOnceWhenTheCarHasLeft)
{
    Handle<CounterPlatform> counter = AddCounter();
    counter->IsCreateCounter = true;
    // Set before the loop starts, so the very first check already finds a car out and has to leave
    // a watcher instead of calling Spawn.
    world->_prisonerSpawner._isSpawning = true;
    world->SpawnPrisoner();
    // Four loop turns pass while the car is still out.
    for (int turn = 0; turn < 4; ++turn) {
        run_for(7.0);
        EXPECT_TRUE(world->CoWaitVisit().running());
    }
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 0);
    // The handle is kept to compare identity. Asking only whether a watcher is running would not
    // notice one that had been stopped and replaced by the next loop turn.
    const engine::RoutineHandle watcher = world->CoWaitVisit();
    run_for(7.0);
    EXPECT_EQ(world->CoWaitVisit(), watcher) << "later turns find the watcher and start no other";

    // The watcher polls the flag each frame, so the check comes with this one step and does not
    // wait for the next seven-second turn. After it the watcher has ended, which leaves room for a
    // new one on a later visit.
    world->_prisonerSpawner._isSpawning = false;
    step();
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Spawn"), 1) << "one check as soon as the car has left";
    EXPECT_FALSE(world->CoWaitVisit().running());
}

TEST_F(WorldTest, AStageWithoutACounterLogsAndSendsNoCar)
{
    world->SpawnPrisoner();
    // Ten seconds is longer than one interval of the loop, so a count of exactly one shows that
    // the error is not repeated with every frame or check.
    run_for(10.0);
    EXPECT_EQ(ErrorsWith("no counter platform"), 1);
    EXPECT_EQ(CallJournal::Count("PrisonerSpawner.Init"), 0);
}

// One state of the counter's line, with both things a single call must settle: the answer it
// returns and the state in which it leaves the icon.
struct CounterCase {
    const char* name;
    friend void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }
    int waiting;
    bool answer;
    bool iconShownAfter;
};

class WorldCounterTest : public WorldTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(WorldCounterTest, IsMaximumConterHidesTheNoSeatIconOnlyWhenNobodyWaits)
{
    const CounterCase& c = GetParam();
    AddCounter()->_watingPrisonerCount = c.waiting;
    // The icon belongs to the test because the query has a side effect on it. With 0 waiting the
    // call answers true and the icon is off afterwards; with 1 it answers false and the icon is
    // on.
    world->_noSeatIcon = root->create_child("NoSeatIcon");
    EXPECT_EQ(world->IsMaximumConter(), c.answer);
    EXPECT_EQ(world->_noSeatIcon->active_self(), c.iconShownAfter);
}

INSTANTIATE_TEST_SUITE_P(Lines, WorldCounterTest,
                         ::testing::Values(CounterCase{"NobodyWaits", 0, true, false},
                                           CounterCase{"OneWaits", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- cells and routes -----------------------------------------------------------------

TEST_F(WorldTest, ARandomRoomCanBeAnyShownCellTheLastOneIncluded)
{
    for (int id = 1; id <= 4; ++id) {
        AddCell(true, id);
    }
    AddRoute("Route", true);
    std::set<std::string> answered;
    // Enough draws to make the set check dependable: if the four cells are drawn evenly, the
    // chance that a given one is missed in 400 draws is 0.75 to the power 400, practically nil. An
    // upper bound one too low would leave Cell_4 out for good.
    for (int draw = 0; draw < 400; ++draw) {
        const Handle<GameObject> room = world->GetRandomRoom();
        ASSERT_TRUE(room);
        // The answered object is a child of the cell, and so its parent's name tells which cell
        // was drawn.
        answered.insert(room->parent()->name());
    }
    EXPECT_EQ(answered, (std::set<std::string>{"Cell_1", "Cell_2", "Cell_3", "Cell_4"}));
}

TEST_F(WorldTest, ARandomRoomSkipsHiddenCellsAndAnswersTheRouteEndWhenNoneIsShown)
{
    AddCell(false, 1);
    AddCell(true, 2);
    AddRoute("Route", true);
    for (int draw = 0; draw < 50; ++draw) {
        const Handle<GameObject> room = world->GetRandomRoom();
        ASSERT_TRUE(room);
        EXPECT_NE(room->name(), "Route_End") << "with one shown cell in two, ten misses in a row are rare";
    }
    // Index 1 is Cell_2, the second cell added. With its building hidden no cell is shown any
    // more, and the request must fall back to the end of the guard route instead of answering
    // none.
    world->_arrRooms[1]->Building()->game_object().set_active(false);
    const Handle<GameObject> room = world->GetRandomRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->name(), "Route_End");
}

struct EmptyCase {
    const char* name;
    friend void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }
    bool withRoute;
    // The total over both messages: one for the missing cells, plus one more if there is no route
    // to fall back to.
    int errors;
    const char* answer;
};

class WorldEmptyArraysTest : public WorldTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(WorldEmptyArraysTest, AStageWithoutCellsOrRoutesLogsAndNeverIndexesAnEmptyArray)
{
    const EmptyCase& c = GetParam();
    if (c.withRoute) {
        AddRoute("Route", true);
    }
    const Handle<GameObject> room = world->GetRandomRoom();
    EXPECT_EQ(room ? room->name() : std::string("none"), c.answer);
    EXPECT_EQ(ErrorsWith("no cell on this stage"), 1);
    // Takes the cell's own error off the total, which leaves 0 with a route and 1 without. It is
    // counted here, ahead of the direct route request below, so that it covers the fallback inside
    // GetRandomRoom alone.
    EXPECT_EQ(ErrorsWith("no guard route on this stage"), c.errors - 1);
    // Asks for the route directly. The missing cells have no part in this answer, so with a route
    // its start comes back, and without one an empty handle.
    const Handle<GameObject> start = world->GetGuardTargetPos(true);
    EXPECT_EQ(start ? start->name() : std::string("none"), c.withRoute ? "Route_Start" : "none");
}

INSTANTIATE_TEST_SUITE_P(Arrays, WorldEmptyArraysTest,
                         ::testing::Values(EmptyCase{"NoCellOneRoute", true, 1, "Route_End"},
                                           EmptyCase{"NoCellNoRoute", false, 2, "none"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A set of routes given by their activity in list order, with the name of the one that must be
// taken.
struct RouteCase {
    const char* name;
    friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
    std::vector<bool> active;
    const char* start;
};

class WorldRouteTest : public WorldTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(WorldRouteTest, TheGuardTakesTheLastActiveRouteOrElseTheFirst)
{
    const RouteCase& c = GetParam();
    for (std::size_t i = 0; i < c.active.size(); ++i) {
        // Names count from 1 while the index counts from 0, so active[0] belongs to "R1".
        AddRoute("R" + std::to_string(i + 1), c.active[i]);
    }
    // True asks for the start and false for the end; both must come from the same route.
    EXPECT_EQ(world->GetGuardTargetPos(true)->name(), std::string(c.start) + "_Start");
    EXPECT_EQ(world->GetGuardTargetPos(false)->name(), std::string(c.start) + "_End");
}

// FirstTwoActive is the telling case: the last active route is R2, while the first active would be
// R1 and the last of the list R3. NoneActive shows that inactive routes still give an answer.
INSTANTIATE_TEST_SUITE_P(Routes, WorldRouteTest,
                         ::testing::Values(RouteCase{"NoneActive", {false, false, false}, "R1"},
                                           RouteCase{"FirstTwoActive", {true, true, false}, "R2"},
                                           RouteCase{"OnlyTheFirst", {true, false, false}, "R1"},
                                           RouteCase{"AllActive", {true, true, true}, "R3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- rewarded jailers -------------------------------------------------------------------

TEST_F(WorldTest, TheGuardComesOutOneUnitFromTheWardenTowardsItsSpot)
{
    Handle<GameObject> guardObj = root->create_child("Guard");
    world->_guardJailer = guardObj->add<Zuzeze::Jailer::GuardJailer>();
    // Hidden first, so that the later check proves the call itself brought the guard out.
    guardObj->set_active(false);
    Handle<GameObject> start = root->create_child("PlayerStart");
    start->transform().set_position({1.0f, 0.0f, 1.0f});
    Zuzeze::Playable::PlayableCharacter::Instance()->SetPosition(start);
    // The spots have to be started before one can be set or read; until then a spot reads as zero,
    // which the next test relies on.
    Zuzeze::RV::RVPlatformManager::Start();
    Zuzeze::RV::RVPlatformManager::ScriptDetctAreaPos(Zuzeze::RV::EPlatformType::PrisonEventGuard, {1.0f, 0.0f, 5.0f});

    world->OnGuardJailer(true);

    EXPECT_TRUE(guardObj->active_self());
    // The warden stands at (1, 0, 1) and the spot is at (1, 0, 5), so the direction is (0, 0, 1).
    // One unit along it from the warden gives (1, 0, 2), whatever the distance to the spot.
    const Vector3 p = guardObj->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
    EXPECT_NEAR(guardObj->transform().euler_angles().y, 90.0f, 1e-3f);
    EXPECT_EQ(CallJournal::Count("JailerBase.InitHelper"), 1);

    // The other half of the pair: ending the boost marks the guard as finished and releases the
    // helper that the first call set up, once each.
    world->OnGuardJailer(false);
    EXPECT_TRUE(world->_guardJailer->IsFinish);
    EXPECT_EQ(CallJournal::Count("JailerBase.ReleaseHelper"), 1);
}

TEST_F(WorldTest, TheGuardStaysWhereItIsWhileItsSpotIsUnknown)
{
    Handle<GameObject> guardObj = root->create_child("Guard");
    // A place away from zero, so that a move towards the unread spot would show in x.
    guardObj->transform().set_position({7.0f, 0.0f, 7.0f});
    world->_guardJailer = guardObj->add<Zuzeze::Jailer::GuardJailer>();
    guardObj->set_active(false);
    world->OnGuardJailer(true);  // the boost spots are not started: the spot reads zero
    EXPECT_EQ(guardObj->transform().position().x, 7.0f);
    // An unknown spot cancels only the placing; the guard still comes out.
    EXPECT_TRUE(guardObj->active_self());
}

TEST_F(WorldTest, TheCleanerComesOutAtTheWardensStartWithItsEffectAndTour)
{
    Handle<GameObject> locations = root->create_child("Locations");
    // The cleaner's place is looked up through this table, so the World needs it as well as the
    // anchor stored in its field.
    world->_worldInfo = locations->add<Zuzeze::Common::WorldLocationInfo>();
    Handle<GameObject> start = locations->create_child("PlayerStartPos");
    start->transform().set_position({3.0f, 0.0f, -4.0f});
    *world->_worldInfo->Field(Zuzeze::Common::ELocation::PlayerStartPos) = start;
    Handle<GameObject> cleanerObj = root->create_child("Cleaner");
    world->_cleanerJailer = cleanerObj->add<Zuzeze::Jailer::CleanerJailer>();
    cleanerObj->set_active(false);

    world->OnCleanerJailer(true);

    EXPECT_EQ(cleanerObj->transform().position().x, 3.0f);
    EXPECT_EQ(cleanerObj->transform().position().z, -4.0f);
    EXPECT_TRUE(cleanerObj->active_self());
    EXPECT_EQ(CallJournal::Count("JailerBase.InitHelper"), 1);
    EXPECT_EQ(EffectsUnder(*cleanerObj, "SpawnJailer"), 1) << "the spawn effect, parented to the cleaner";
    // The rig has no target until the first step, hence the leading "None". This is the case for
    // which Visits does not stop on frame 0.
    EXPECT_EQ(Visits(), (std::vector<std::string>{"None", "Cleaner", "Playable"}))
        << "a tour to the cleaner from the next frame on, and back";

    // Out already: a second call brings no second effect.
    world->OnCleanerJailer(true);
    EXPECT_EQ(EffectsUnder(*cleanerObj, "SpawnJailer"), 1);
}

TEST_F(WorldTest, AStageWithoutACleanerIgnoresTheCleanerBoost)
{
    world->OnCleanerJailer(true);
    world->OnCleanerJailer(false);
    // A cleaner is optional: neither call reaches a helper or logs an error, unlike a missing
    // counter, which is reported.
    EXPECT_TRUE(CallJournal::Entries().empty());
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
}

// --- skins ------------------------------------------------------------------------------

TEST_F(WorldTest, SecurityFiguresJoinTheJailerListOnceAndMissingOnesAreSkipped)
{
    for (int k = 1; k <= 3; ++k) {
        world->_securitySkin.push_back(root->create_child("Security_" + std::to_string(k))->add<engine::SkinnedMeshRenderer>());
    }
    // The list keeps its entry for the destroyed figure, now a dead handle that the merge has to
    // pass over.
    engine::destroy_immediate(&world->_securitySkin[1]->game_object());
    // The list is now Security_1, a dead entry, Security_3 and Security_1 again. Two distinct
    // living figures remain, which is the size checked below.
    world->_securitySkin.push_back(world->_securitySkin[0]);  // listed twice
    world->CombineSkinObject();
    world->CombineSkinObject();  // runs once
    ASSERT_EQ(world->JailerDict().count(ECharacterType::Jailer), 1u);
    EXPECT_EQ(world->JailerDict().at(ECharacterType::Jailer).size(), 2u);
}

TEST_F(WorldTest, JailerPostsLendTheirJailersSkinsAndOtherPlatformsNothing)
{
    // Builds a platform in the shape the merge reads: the platform's type decides whether it lends
    // at all, the building's character type decides the kind, and the skin comes from the jailer
    // among the building's active children.
    auto addPost = [&](const std::string& name, bool jailerType, ECharacterType kind) {
        Handle<GameObject> obj = root->create_child(name);
        auto platform = obj->add<Zuzeze::Building::JailerPlatform>();
        platform->_buildingType = jailerType ? Zuzeze::Building::BuildingPlatform::BuildingType::Jailer
                                             : Zuzeze::Building::BuildingPlatform::BuildingType::Facility;
        Handle<GameObject> building = obj->create_child("Building");
        platform->_building = building->add<BuildingBase>();
        platform->_building->_characterType = kind;
        Handle<GameObject> person = building->create_child("Jailer");
        auto jailer = person->add<Zuzeze::Jailer::InOutJailer>();
        jailer->_skin = person->add<engine::SkinnedMeshRenderer>();
        // The sign carries no jailer, so the list also holds a child from which no skin can be
        // taken.
        platform->_building->_activeChild = {person, root->create_child("Sign")};
        world->_arrPurchase.push_back(platform);
    };
    addPost("Post", true, ECharacterType::Jailer);
    addPost("MinePost", true, ECharacterType::Miner);
    // Same kind as the first post but a facility. If the platform type were ignored, the jailer
    // list would have two entries instead of one.
    addPost("Canteen", false, ECharacterType::Jailer);
    // A proper jailer post whose kind is the player. That kind must get no list of its own, or
    // jailer skins would reach the player's figure.
    addPost("Warden", true, ECharacterType::Player);
    world->CombineSkinObject();
    EXPECT_EQ(world->JailerDict().at(ECharacterType::Jailer).size(), 1u) << "the facility platform lends nothing";
    EXPECT_EQ(world->JailerDict().at(ECharacterType::Miner).size(), 1u);
    EXPECT_EQ(world->JailerDict().count(ECharacterType::Player), 0u);
}

TEST_F(WorldTest, BoughtSkinsDressTheJailersOfTheirKindPerStageAndDefaultsUndress)
{
    auto& resources = rt().resources();
    for (const char* path : {"Skin/Pack/Jailer_S1", "Skin/Pack/Jailer_S2"}) {
        // Captured by value, so the loader owns its string however late it runs. The mesh is named
        // after its path, which lets the test read from the name which asset was put on.
        const std::string name = path;
        resources.register_asset<engine::Mesh>(path, [name] { return std::make_shared<engine::Mesh>(name); });
    }
    // One path per stage in stage order: stage 2 takes the second entry, index 1.
    Zuzeze::Shop::TempProductDatabase::Instance().jailerSkinPathListDict[ECharacterType::Jailer] = {
        "Skin/Pack/Jailer_S1", "Skin/Pack/Jailer_S2"};
    Handle<engine::SkinnedMeshRenderer> jailer = root->create_child("Security")->add<engine::SkinnedMeshRenderer>();
    // Not put in any list of the World, so it shows that dressing is limited to the merged figures
    // and leaves other renderers alone.
    Handle<engine::SkinnedMeshRenderer> guard = root->create_child("GuardBody")->add<engine::SkinnedMeshRenderer>();
    world->_securitySkin = {jailer};
    world->CombineSkinObject();
    UserData::Stage(2);

    world->SetJailerSkin(true);
    ASSERT_NE(jailer->shared_mesh, nullptr);
    EXPECT_EQ(jailer->shared_mesh->name, "Skin/Pack/Jailer_S2");
    EXPECT_EQ(CallJournal::Count("SkinChangeHelper.CallEffectPool"), 1);
    EXPECT_EQ(guard->shared_mesh, nullptr);

    world->SetDefaultJailerSkin();
    ASSERT_NE(jailer->shared_mesh, nullptr);
    EXPECT_EQ(jailer->shared_mesh->name, "Jailer_Jailer") << "the shipped default mesh";

    UserData::Stage(5);  // a table shorter than the stages: a warning, meshes kept
    world->SetJailerSkin(false);
    // The default from the step before must survive: a stage with no entry changes nothing, where
    // clearing the mesh would leave the figure invisible.
    EXPECT_EQ(jailer->shared_mesh->name, "Jailer_Jailer");
    EXPECT_EQ(CountLines(engine::LogType::Warning, "no jailer skin of Jailer for stage 5"), 1);
}

// --- tours and tags -----------------------------------------------------------------------

TEST_F(WorldTest, TheTwoTargetTourVisitsWhatExistsThenReturnsToTheWarden)
{
    Handle<GameObject> first = root->create_child("First");
    // The second target is an empty handle, which the tour passes over instead of stopping at it.
    world->NextObjectCameraTracking(first, {}, 2.0f);
    EXPECT_TRUE(Zuzeze::Common::Tracker::IsTacking());
    step();
    EXPECT_EQ(Zuzeze::CameraController::GetTracker()->Target(), first) << "no delay: the delay is not used";
    // The rig is already on the first target when the recording starts, so there is no "None" in
    // front.
    EXPECT_EQ(Visits(), (std::vector<std::string>{"First", "Playable"}));
}

TEST_F(WorldTest, TheThreeTargetTourEndsOnTheCellPromptOnlyWhenTheThirdExists)
{
    Handle<GameObject> first = root->create_child("First");
    Handle<GameObject> third = root->create_child("Third");
    // The gap is in the middle here, so the tour has to go on past a missing target and still
    // reach the third, whose presence brings the prompt.
    world->NextObjectCameraTracking(first, {}, third, 1.5f);
    EXPECT_EQ(Visits(), (std::vector<std::string>{"First", "Third", "Playable"}));
    EXPECT_EQ(Zuzeze::Onboard::OnBoardManager::CurrentText(), "Buy the prison cell");

    // Replaces the text left by the first tour; otherwise the last check could not tell an old
    // prompt from a new one.
    Zuzeze::Onboard::OnBoardManager::ShowText("");
    world->NextObjectCameraTracking(first, first, {}, 1.5f);
    EXPECT_EQ(Visits(), (std::vector<std::string>{"First", "Playable"}))
        << "the second request for the same target is refused; the rig comes back on its own";
    EXPECT_EQ(Zuzeze::Onboard::OnBoardManager::CurrentText(), "") << "without a third, no prompt";
}

TEST_F(WorldTest, SpotTagsOutsideTheListOrWithoutPointsAreMisuses)
{
    // A single listed tag with two points serves as the valid case; the other two tags each fail
    // at a different check.
    world->_rvPlatforms.push_back({"RVPlatform_Money", {root->create_child("P1"), root->create_child("P2")}});
    EXPECT_EQ(world->GetRvPlatformWithTag("RVPlatform_Money").size(), 2u);
    // The exact text matters, and EXPECT_THROW cannot look at it. FAIL returns from the test
    // rather than throwing, so the handler below does not catch it.
    try {
        (void)world->GetRvPlatformWithTag("RVPlatform_Pizza");
        FAIL() << "an unknown tag must throw";
    } catch (const Zuzeze::TagMisuse& e) {
        EXPECT_STREQ(e.what(), "Using Not Defined Tag:RVPlatform_Pizza, Check your Tag");
    }
    // This tag passes the check against the known names but has no entry in the World's list, so
    // it reaches the second error, with its own text.
    try {
        (void)world->GetRvPlatformWithTag("RVPlatform_Bright");
        FAIL() << "a known tag without points must throw";
    } catch (const Zuzeze::TagMisuse& e) {
        EXPECT_STREQ(e.what(), "Tag:RVPlatform_Bright, Not has points, Check your Tag & Points");
    }
}

TEST_F(WorldTest, EventRoomsAndBubblesReachTheCellPlatformOnly)
{
    Handle<RoomPlatform> cell = AddCell(true, 1000301);
    AddCounter();
    world->SetEventRoom(1000301, true, 2);
    EXPECT_TRUE(cell->IsEventRoom());
    EXPECT_EQ(cell->LastHoleIndex(), 2);
    world->SetEventRoom(1000101, true, 1);  // the counter is no cell
    world->SetBubbleCanvas(42, {});
    // One warning from each call that found no cell: id 1000101 belongs to the counter, and 42 to
    // no platform at all.
    EXPECT_EQ(CountLines(engine::LogType::Warning, "no cell platform with id"), 2);
}

}  // namespace
