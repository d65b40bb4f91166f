// The road from the pick-up zone into a cell: picking up one prisoner at a
// time by the character standing in the zone, the jailers' direct take, the
// beds given one per frame to the train's cell-bound followers, and the
// cell's wander area, money piles and shared spots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Animator.h"
#include "framework/util/CallJournal.h"
#include "game/facilities/Bed.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/Room.h"
#include "game/facilities/RoomSpot.h"
#include "game/facilities/WatingLine.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/currency/AcquireableMoney.h"
#include "settings/LayerNames.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::WatingLine;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Room::Room;
using PrisonerHandle = Handle<PrisonerBase>;

// The fixture builds pick-up zones and cells by hand, with no scene behind them, so a test knows
// each position, bed and waiting prisoner by number. The tests then play the physics side
// themselves: they call on_trigger_enter and on_trigger_exit with a character's body and step the
// frames, which makes the timing exact.
class CellFlowTest : public flowtest::PrisonerFlowTest {
protected:
    // Takes a prisoner from the common pool, spawns it and puts it under Arrest, the state the
    // pick-up starts from. The null check is an EXPECT with a guard because a gtest ASSERT cannot
    // be used in a function that returns a value; on failure the caller gets an empty handle.
    PrisonerHandle Arrival(Vector3 at = {})
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        if (p) {
            p->Spawn(EPool::Common_Prisoner, Make("Desk"), at);
            p->ChangeCondition(EPrisonerCondition::Arrest);
        }
        return p;
    }


    // Builds a zone with the given number of prisoners already in line. They are also appended to
    // waitingPrisoners, so index i there is the i-th registered prisoner. Call it once per test,
    // or those indexes will run across two zones.
    Handle<FollowZone> Zone(int waiting)
    {
        Handle<engine::GameObject> obj = Make("PickUpZone");
        obj->transform().set_position({10, 0, 0});
        Handle<WatingLine> line = Make("Line")->add<WatingLine>();
        Handle<engine::GameObject> spot = Make("Spot");
        spot->transform().set_position({10, 0, 0});
        line->_firstLinesTransfoms.push_back(spot);
        line->_axisNewLine = WatingLine::WorldAxis::Forward;
        Handle<FollowZone> zone = obj->add<FollowZone>();
        // Both the player and the staff layer are let in, since the zone serves wardens and
        // jailers alike.
        zone->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer) |
                           engine::LayerMask::of_layer(content::kStaffLayer);
        // The line has to be set before the loop registers anyone, because each registered
        // prisoner takes up a place in it: with two waiting and one taken, the jailer test reads a
        // count of 1.
        zone->_watingLine = line;
        zone->_interactionInfo = Make("FootHole")->add<Zuzeze::Common::InteractionFootHoleInfo>();
        for (int i = 0; i < waiting; ++i) {
            // Arrivals stand one unit apart going back from the spot: z is 0, -1 and -2 for three
            // prisoners.
            const PrisonerHandle p = Arrival({10, 0, static_cast<float>(-i)});
            zone->RegistPrisoner(p);
            waitingPrisoners.push_back(p);
        }
        return zone;
    }

    // Builds a cell at x -10, well away from the zone at x 10, with its beds side by side: bed 0
    // at (-10, 0, 2), bed 1 at (-9, 0, 2). It has no mattresses, toilet or shared spots; tests
    // that need them add them.
    Handle<Room> Cell(int beds)
    {
        Handle<engine::GameObject> obj = Make("Cell");
        obj->transform().set_position({-10, 0, 0});
        Handle<Room> room = obj->add<Room>();
        room->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer) |
                           engine::LayerMask::of_layer(content::kStaffLayer);
        for (int k = 0; k < beds; ++k) {
            Handle<engine::GameObject> bedObj = Make("Bed");
            bedObj->transform().set_position({-10.0f + static_cast<float>(k), 0, 2});
            // Each bed starts out free. The order of pushing is the order in which the cell offers
            // its beds, and tests refer to beds by that index.
            Room::Info info{false, bedObj->add<Zuzeze::Room::Bed>()};
            // The bed object doubles as the place to stand, so moving one moves the other.
            info._standTr = bedObj;
            room->_roomInfos.push_back(info);
        }
        return room;
    }

    /// The money piles lying out in the world.
    std::vector<Zuzeze::Currency::AcquireableMoney*> ActivePiles()
    {
        // Walks the whole scene from its roots and collects plain pointers, which are good just as
        // long as the piles themselves exist.
        std::vector<Zuzeze::Currency::AcquireableMoney*> out;
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& obj) {
            // An inactive object ends the walk for everything beneath it too, so a pile under a
            // switched-off parent is not counted.
            if (!obj.active_in_hierarchy()) return;
            if (auto* m = obj.get<Zuzeze::Currency::AcquireableMoney>()) out.push_back(m);
            for (engine::GameObject* c : obj.children()) walk(*c);
        };
        for (engine::GameObject* root : rt().root_objects()) walk(*root);
        return out;
    }

    // Filled by Zone in line order. It starts empty in each test because gtest builds a new
    // fixture object per test.
    std::vector<PrisonerHandle> waitingPrisoners;
};

// --- the pick-up zone ---------------------------------------------------------------------

TEST_F(CellFlowTest, AWardenWithRoomForThreeTakesThemOneAfterAnotherEachAfterItsOwnFill)
{
    const Handle<FollowZone> zone = Zone(3);
    // The second argument is the room in the train: 3 here takes the whole line, while 0 in the
    // next test makes a train that is full from the start.
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3, {10, 0, 0});
    const Handle<CharacterBase> jailer = Picker(ECharacterType::Jailer, 3, {10, 0, 0});
    zone->on_trigger_enter(BodyOf(warden));
    EXPECT_TRUE(zone->IsPickingUp());
    EXPECT_FALSE(zone->TargetPrisner()) << "no prisoner for a jailer while the first one's bubble fills";

    std::vector<int> joinFrames;
    int frame = 0;
    // The limit of 200 frames ends the loop when a prisoner never joins. The size check comes
    // first, so the index into waitingPrisoners stays below 3. One join at most is noted per
    // frame, so the expected record is about 18, 36 and 54.
    for (; frame < 200 && joinFrames.size() < 3; ++frame) {
        rt().run_frames(1);
        if (InTrain(warden, waitingPrisoners[joinFrames.size()])) joinFrames.push_back(frame + 1);
    }
    ASSERT_EQ(joinFrames.size(), 3u) << "all three joined the train";
    // 0.3 s at 60 fps is 18 frames per prisoner, one after the other.
    EXPECT_NEAR(joinFrames[0], 18, 2);
    // Gaps are compared instead of absolute frames, so a frame of drift in one fill does not add
    // up in the next.
    EXPECT_NEAR(joinFrames[1] - joinFrames[0], 18, 2);
    EXPECT_NEAR(joinFrames[2] - joinFrames[1], 18, 2);
    EXPECT_EQ(warden->FollowingSystem().GetPrisoners(), waitingPrisoners) << "train order is line order";
    EXPECT_TRUE(zone->FollowPrisoner().empty());
    EXPECT_EQ(zone->_watingLine->CurrentPerson(), 0) << "every spot given back";
    EXPECT_TRUE(zone->IsRetrying()) << "with nobody left the zone looks again every second";
    // They arrived under Arrest; joining the train through the zone has made them cell-bound,
    // which is what a cell later looks for when it gives out beds.
    for (const PrisonerHandle& p : waitingPrisoners) EXPECT_EQ(p->Condition(), EPrisonerCondition::Room);
    (void)jailer;
}

TEST_F(CellFlowTest, AFullTrainPlaysItsCueAndTakesNobodyUntilTheWardenComesBack)
{
    const Handle<FollowZone> zone = Zone(2);
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 0, {10, 0, 0});
    warden->FollowingSystem()._isPlayer = true;
    const Handle<engine::Animator> cue = Make("MaxCue")->add<engine::Animator>();
    warden->FollowingSystem()._maximumAnim = cue;
    // Counts how often the cue was fired by reading the animator's log of writes. The value must
    // be 1, so a write of another value to the same trigger does not count as a cue.
    const auto cues = [&cue] {
        return std::count_if(cue->parameter_writes().begin(), cue->parameter_writes().end(), [](const engine::ParameterWrite& w) {
            return w.name == Zuzeze::Character::FollowingSystem::ANIM_MAX_TRIGGER && w.type == engine::AnimatorParamType::Trigger &&
                   w.value == 1.0f;
        });
    };
    zone->on_trigger_enter(BodyOf(warden));
    EXPECT_FALSE(zone->IsPickingUp());
    // 180 frames are 3 s, long enough for several of the zone's one-second retries. Had it
    // retried, the cue could have played again and the count below would show it.
    rt().run_frames(180);
    EXPECT_EQ(warden->FollowingSystem().CurrentCount(), 0);
    EXPECT_FALSE(zone->IsRetrying()) << "a full train does not retry";
    EXPECT_EQ(zone->FollowPrisoner().size(), 2u);
    EXPECT_EQ(cues(), 1) << "the cue plays once while the warden stays";

    // Leaving and entering again is what arms the cue for a second time; the second spent away
    // shows that the exit itself does not fire it.
    zone->on_trigger_exit(BodyOf(warden));
    rt().run_frames(60);
    EXPECT_EQ(cues(), 1) << "nothing while he is away";
    zone->on_trigger_enter(BodyOf(warden));
    rt().run_frames(120);
    EXPECT_EQ(cues(), 2) << "once more when he comes back";
}

TEST_F(CellFlowTest, LeavingDuringTheBubbleKeepsThePrisonerFirstAndItCanBeTakenAgain)
{
    const Handle<FollowZone> zone = Zone(2);
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3, {10, 0, 0});
    zone->on_trigger_enter(BodyOf(warden));
    // 9 frames are half of the 18-frame fill, so the warden leaves with the bubble half full.
    rt().run_frames(9);
    zone->on_trigger_exit(BodyOf(warden));
    EXPECT_FALSE(zone->IsPickingUp());
    EXPECT_FALSE(waitingPrisoners[0]->IsFollowing);
    // Only 9 more frames would have finished the fill, so 60 are plenty to show that it was
    // dropped and not merely paused.
    rt().run_frames(60);
    EXPECT_EQ(warden->FollowingSystem().CurrentCount(), 0) << "the cancelled bubble never completes";
    EXPECT_EQ(zone->FirstPrisoner(), waitingPrisoners[0]);

    zone->on_trigger_enter(BodyOf(warden));
    EXPECT_TRUE(RunUntil([&] { return InTrain(warden, waitingPrisoners[0]); }, 1.0));
}

TEST_F(CellFlowTest, AJailerTakesTheFirstWaitingPrisonerDirectly)
{
    const Handle<FollowZone> zone = Zone(2);
    // Asking for the target also takes the prisoner out of the line, so it is not a plain getter:
    // prisoner 1 moves up to first and the line's count falls from 2 to 1. No fill time passes and
    // nobody has to enter the zone.
    EXPECT_EQ(zone->TargetPrisner(), waitingPrisoners[0]);
    EXPECT_EQ(zone->FirstPrisoner(), waitingPrisoners[1]);
    EXPECT_EQ(zone->_watingLine->CurrentPerson(), 1);
    EXPECT_TRUE(zone->OnBoardMaximumCheck());
}

TEST_F(CellFlowTest, TheFootCircleGrowsWhileSomeoneStandsInItAndTakesItsColours)
{
    const Handle<FollowZone> zone = Zone(1);
    const Handle<Zuzeze::Common::InteractionFootHoleInfo> info = zone->_interactionInfo;
    Handle<engine::GameObject> circle = Make("Circle");
    Handle<engine::SpriteRenderer> hole = Make("Hole")->add<engine::SpriteRenderer>();
    info->SetFootHole(hole, circle);
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3, {10, 0, 0});
    zone->on_trigger_enter(BodyOf(warden));
    // 12 frames are 0.2 s. The circle has reached its full size by then, and the 18-frame fill is
    // still running, so the colour read below is the one for an occupied zone.
    rt().run_frames(12);
    EXPECT_NEAR(circle->transform().local_scale().x, 1.25f, 1e-4f);
    EXPECT_NEAR(hole->transform().local_scale().x, 1.05f, 1e-4f);
    EXPECT_EQ(engine::Color32::from_color(hole->color()).g, 255) << "the enter colour while the bubble fills";
    zone->on_trigger_exit(BodyOf(warden));
    rt().run_frames(12);
    EXPECT_NEAR(circle->transform().local_scale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(hole->transform().local_scale().x, 1.0f, 1e-4f);
    const engine::Color32 exit = engine::Color32::from_color(hole->color());
    EXPECT_EQ(exit.r, 204);
    EXPECT_EQ(exit.g, 188);
    EXPECT_EQ(exit.b, 191);
}

// --- drop zones ------------------------------------------------------------------------------

struct DropCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits, without spaces.
    const char* name;
    std::vector<EPrisonerCondition> train;
    /// Indexes into the train, in the order they are handed over.
    std::vector<int> handed;
};

// The base is already a gtest fixture, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DropZoneTest : public CellFlowTest, public ::testing::WithParamInterface<DropCase> {};

// Each hand-over is stored with the frame it came in, which checks order and pace together. For
// MatchesFartherBack that gives follower 1 in frame 0 and follower 3 in frame 1: the sick and the
// cell-bound followers between them are passed over without costing a frame.
TEST_P(DropZoneTest, MatchingFollowersAreHandedOverOnePerFrameInTrainOrder)
{
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 5);
    std::vector<PrisonerHandle> train;
    for (const EPrisonerCondition c : GetParam().train) {
        train.push_back(Arrival());
        warden->FollowingSystem().Follow(train.back());
        // The condition is set after joining, so the case's own value is the one the zone sees
        // even if joining changes the prisoner's state.
        train.back()->ChangeCondition(c);
    }
    Handle<Zuzeze::Common::PrisonerStatusTrigger> zone = Make("Canteen")->add<Zuzeze::Common::PrisonerStatusTrigger>();
    zone->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer);
    zone->_condition = EPrisonerCondition::Hungry;
    std::vector<std::pair<int, PrisonerHandle>> got;
    int frame = 0;
    // The callback captures frame by reference and so reads its value at the moment of the
    // hand-over. It has to be added before the warden enters, because the first hand-over happens
    // inside that call.
    zone->EnterPrisonerEvent().add([&](PrisonerHandle p) { got.emplace_back(frame, p); });
    // The first hand-over comes on entering, each next one a frame later.
    zone->on_trigger_enter(BodyOf(warden));
    while (frame < 6) {
        // The number goes up before the frame runs, so a hand-over in the first frame after
        // entering is stored as 1. Six frames are more than the longest case needs, which leaves
        // room for an unwanted extra one to show.
        ++frame;
        rt().run_frames(1);
    }
    // This must be an ASSERT: the loop below uses the same index for both lists and would read
    // past the end of handed if too many came.
    ASSERT_EQ(got.size(), GetParam().handed.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, static_cast<int>(i)) << "one per frame";
        EXPECT_EQ(got[i].second, train[static_cast<std::size_t>(GetParam().handed[i])]) << "train order";
        EXPECT_FALSE(InTrain(warden, got[i].second));
    }
    EXPECT_FALSE(zone->IsHandingOver()) << "ends in the first frame without a match";
}

INSTANTIATE_TEST_SUITE_P(
    Trains, DropZoneTest,
    ::testing::Values(
        DropCase{"ThreeHungry", {EPrisonerCondition::Hungry, EPrisonerCondition::Hungry, EPrisonerCondition::Hungry}, {0, 1, 2}},
        DropCase{"NoneMatching", {EPrisonerCondition::Sick, EPrisonerCondition::Room}, {}},
        DropCase{"MatchesFartherBack",
                 {EPrisonerCondition::Sick, EPrisonerCondition::Hungry, EPrisonerCondition::Room, EPrisonerCondition::Hungry},
                 {1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellFlowTest, LeavingTheDropZoneStopsTheHandOver)
{
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 5);
    for (int i = 0; i < 3; ++i) {
        const PrisonerHandle p = Arrival();
        warden->FollowingSystem().Follow(p);
        p->ChangeCondition(EPrisonerCondition::Hungry);
    }
    Handle<Zuzeze::Common::PrisonerStatusTrigger> zone = Make("Canteen")->add<Zuzeze::Common::PrisonerStatusTrigger>();
    zone->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer);
    zone->_condition = EPrisonerCondition::Hungry;
    int handed = 0;
    zone->EnterPrisonerEvent().add([&](const PrisonerHandle&) { ++handed; });
    zone->on_trigger_enter(BodyOf(warden));
    rt().run_frames(1);
    // Two are gone by now, one on entering and one in the single frame run. The third was due in
    // the next frame, so the four frames that follow would reveal a hand-over that went on after
    // the exit.
    zone->on_trigger_exit(BodyOf(warden));
    rt().run_frames(4);
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(warden->FollowingSystem().CurrentCount(), 1) << "the rest stay in the train";
}

// --- beds ---------------------------------------------------------------------------------

TEST_F(CellFlowTest, ThreeCellBoundFollowersAndTwoFreeBedsGiveBedsOnTwoConsecutiveFrames)
{
    const Handle<Room> cell = Cell(2);
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3, {-10, 0, 0});
    std::vector<PrisonerHandle> train;
    for (int i = 0; i < 3; ++i) {
        // Arrivals are followed without setting a condition, and the cell treats them as
        // cell-bound.
        train.push_back(Arrival({-10, 0, 1}));
        warden->FollowingSystem().Follow(train.back());
    }
    // Entering gives out the first bed within the call itself. Beds go from the back of the train
    // forward, unlike the drop zone, which starts at the front: train[2] gets bed 0 and train[1]
    // gets bed 1.
    cell->on_trigger_enter(BodyOf(warden));
    // The follower nearest the back goes first.
    EXPECT_FALSE(InTrain(warden, train[2])) << "the first bed at once";
    EXPECT_TRUE(InTrain(warden, train[1]));
    rt().run_frames(1);
    EXPECT_FALSE(InTrain(warden, train[1])) << "the second bed one frame later";
    rt().run_frames(3);
    EXPECT_TRUE(InTrain(warden, train[0])) << "no bed for the third";
    EXPECT_FALSE(cell->IsAssigning()) << "at most one attempt per bed";
    EXPECT_TRUE(cell->RoomInfos()[0].IsUseBed);
    EXPECT_TRUE(cell->RoomInfos()[1].IsUseBed);
    // Prisoners are listed in the order they were given beds, so this is the train order reversed.
    EXPECT_EQ(cell->GetPrisonersInPlatform(), (std::vector<PrisonerHandle>{train[2], train[1]}));
    EXPECT_FALSE(cell->GetEmptyBed());
}

TEST_F(CellFlowTest, AFollowerBoundForAFacilityGetsNoBed)
{
    const Handle<Room> cell = Cell(2);
    const Handle<CharacterBase> warden = Picker(ECharacterType::Player, 3, {-10, 0, 0});
    const PrisonerHandle hungry = Arrival({-10, 0, 1});
    // Hunger sends this follower to a facility and not to a cell. Two beds are free, so the
    // condition alone is what keeps it in the train.
    hungry->ChangeCondition(EPrisonerCondition::Hungry);
    warden->FollowingSystem().Follow(hungry);
    cell->on_trigger_enter(BodyOf(warden));
    rt().run_frames(3);
    EXPECT_TRUE(InTrain(warden, hungry));
    EXPECT_FALSE(cell->RoomInfos()[0].IsUseBed);
    EXPECT_TRUE(cell->GetPrisonersInPlatform().empty());
}

TEST_F(CellFlowTest, APrisonerHoldingABedAlreadyGetsNoOther)
{
    const Handle<Room> cell = Cell(2);
    const PrisonerHandle p = Arrival();
    // The cell has two beds so that the second call cannot fail for want of a free one; the null
    // it returns comes from the prisoner already holding a bed.
    ASSERT_NE(cell->AssignPrisonerRoom(p), nullptr);
    EXPECT_EQ(cell->AssignPrisonerRoom(p), nullptr);
    EXPECT_FALSE(cell->RoomInfos()[1].IsUseBed);
    EXPECT_EQ(cell->GetPrisonersInPlatform().size(), 1u);
}

// --- area, money and spots -------------------------------------------------------------------

TEST_F(CellFlowTest, TheWanderAreaSpansTheHalfExtentsAroundItsCentre)
{
    const Handle<Room> cell = Cell(1);
    Handle<engine::GameObject> centre = Make("Clamp");
    centre->transform().set_position({10, 0, 10});
    // The area is measured from this object and not from the cell, which stands at x -10. With
    // half extents 2 and 3 around (10, 10), x runs from 10 - 2 = 8 to 12 and z from 10 - 3 = 7 to
    // 13.
    cell->_clampTR = centre;
    cell->_moveableSize = {2, 0, 3};
    // The centre and size are set after the room was created, so a frame is run before the bounds
    // are read.
    rt().run_frames(1);
    EXPECT_EQ(cell->Area_Moveable_Min().x, 8.0f);
    EXPECT_EQ(cell->Area_Moveable_Max().x, 12.0f);
    EXPECT_EQ(cell->Area_Moveable_Min().z, 7.0f);
    EXPECT_EQ(cell->Area_Moveable_Max().z, 13.0f);
}

TEST_F(CellFlowTest, APileIsWorthAtLeastOne)
{
    const Handle<Room> cell = Cell(1);
    // Zero and negative amounts are raised to 1 and others pass unchanged. All four go to the same
    // cell, so each call must replace the value of the one before.
    for (const auto& [given, value] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {5, 5}, {-3, 1}}) {
        cell->SetPrisonerDropMoney(given);
        EXPECT_EQ(cell->AcquireableMoneyAmount(), value) << "given " << given;
    }
}

TEST_F(CellFlowTest, RestoredMoneyLiesInValueSizedPilesAndTheRecordKeepsTheWholeSum)
{
    const Handle<Room> cell = Cell(1);
    Zuzeze::Data::Building::BuildingDataBase record(1000301, Zuzeze::Data::Building::EBuildingType::Default);
    cell->SetData(&record);
    cell->SetPrisonerDropMoney(10);
    // Checked first so that the piles counted below can have come only from the restore.
    ASSERT_TRUE(ActivePiles().empty());
    // 25 in piles of 10 lays out two, and the remaining 5 gets no pile of its own but stays in the
    // record. Taking one pile away then leaves 25 - 10 = 15.
    cell->SetCurrencyRoomMoney(25);
    rt().run_frames(1);
    const std::vector<Zuzeze::Currency::AcquireableMoney*> piles = ActivePiles();
    EXPECT_EQ(piles.size(), 2u);
    for (auto* m : piles) {
        const Vector3 d = m->transform().position() - cell->transform().position();
        // Expecting near 0 with a tolerance of 1.2 means a distance of at most 1.2 from the cell.
        // Height is left out.
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 0.0f, 1.2f + 1e-3f) << "within the ring";
    }
    EXPECT_EQ(record.Money(), 25);
    cell->RemoveCurrency();
    EXPECT_EQ(record.Money(), 15) << "a pile picked up takes its value off the record";
}

TEST_F(CellFlowTest, ASpotIsFreedTwoSecondsAfterUseUnlessItsUseCountIsFive)
{
    for (const int useCount : {1, 5}) {
        const Handle<Room> cell = Cell(1);
        cell->_window = Make("Window")->add<Zuzeze::Room::RoomWindow>();
        cell->_window->_useCount = useCount;
        // Asking has a side effect: a free spot answers false and is taken for the caller in the
        // same call, so the second question gets true.
        EXPECT_FALSE(cell->IsWindow()) << "free: the caller owns it";
        EXPECT_TRUE(cell->IsWindow()) << "taken";
        cell->ExitWindow();
        rt().run_frames(110);
        // The window is asked directly here, because asking through the cell would take the spot
        // if it were free and spoil the check after it.
        EXPECT_TRUE(cell->_window->IsUsed()) << "still used before 2 s";
        // 110 frames are about 1.83 s and 130 about 2.17 s, so the two checks sit on either side
        // of the 2 s mark at frame 120.
        rt().run_frames(20);
        EXPECT_EQ(cell->_window->IsUsed(), useCount == 5) << "use count " << useCount;
    }
    const Handle<Room> bare = Cell(1);
    EXPECT_TRUE(bare->IsRoomcenter()) << "a cell without the spot answers used";
}

// --- opening and restore -----------------------------------------------------------------

/// A cell whose beds have mattresses and a toilet, opened as a restore does.
class CellRestoreTest : public CellFlowTest {
protected:
    // Adds what Cell leaves out and then opens the cell. OnInit comes last because it works on
    // what was set before it: it lists the cell, registers the toilet and hides the mattresses.
    Handle<Room> OpenedCell(int beds)
    {
        const Handle<Room> cell = Cell(beds);
        for (Room::Info& info : cell->_roomInfos) {
            info._mattressGo = Make("Mattress");
            // Switched on here so that a mattress found hidden later was hidden by the opening.
            info._mattressGo->set_active(true);
        }
        cell->_toilet = Make("Toilet")->add<Zuzeze::Toilet::Toilet>();
        cell->_roomID = 1000301;
        cell->OnInit();
        return cell;
    }

    // Counts used beds by their flag and not by the prisoners held, because a bed marked with
    // UseBed has no prisoner in it.
    static int Taken(const Room& cell)
    {
        return static_cast<int>(std::count_if(cell.RoomInfos().begin(), cell.RoomInfos().end(),
                                              [](const Room::Info& i) { return i.IsUseBed; }));
    }
};

TEST_F(CellRestoreTest, OpeningListsTheCellRegistersItsToiletOnceAndHidesTheMattresses)
{
    const Handle<Room> cell = OpenedCell(2);
    // OpenedCell has already opened the cell once; this second call shows that neither the cell
    // nor its toilet is listed twice.
    cell->OnInit();
    const auto rooms = Zuzeze::Prisoner::PrisonerStateHelper::OpendRoomList();
    EXPECT_EQ(std::count(rooms.begin(), rooms.end(), cell), 1);
    // This is a copy taken at this moment, so the check after Release has to ask for the set
    // again.
    const auto toilets = Zuzeze::Toilet::ToiletStateHelper::Toilets();
    EXPECT_EQ(std::count(toilets.begin(), toilets.end(), cell->_toilet), 1) << "a set: registered once";
    for (const Room::Info& info : cell->RoomInfos()) EXPECT_FALSE(info.GO_Mattress()->active_self());
    cell->Release();
    EXPECT_TRUE(Zuzeze::Toilet::ToiletStateHelper::Toilets().empty()) << "a replaced cell's toilet leaves";
}

struct LoadCase {
    const char* name;
    int beds;
    // Beds marked used beforehand, counted from bed 0, without a prisoner in them.
    int preTaken;
    int amount;
    // The smaller of the saved amount and the free beds: with 3 beds, 2 taken and 3 saved, 3 - 2 =
    // 1 is placed; with 3 free beds and 5 saved, 3 are.
    int placed;
};

class CellLoadTest : public CellRestoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CellLoadTest, SavedPrisonersTakeTheFreeBedsInOrderAndTheSurplusIsDropped)
{
    const LoadCase& c = GetParam();
    const Handle<Room> cell = OpenedCell(c.beds);
    for (int k = 0; k < c.preTaken; ++k) cell->UseBed(k);
    // The manager's count is shared and not tied to this cell, so the test compares the change and
    // not the total.
    const int before = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();
    cell->LoadPrisoner(static_cast<int>(EPrisonerCondition::Hungry), c.amount, 0);
    EXPECT_EQ(cell->GetPrisonersInPlatform().size(), static_cast<std::size_t>(c.placed));
    EXPECT_EQ(Taken(*cell), c.preTaken + c.placed);
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), before + c.placed);
    for (int k = 0; k < c.beds; ++k) {
        const Room::Info& info = cell->RoomInfos()[static_cast<std::size_t>(k)];
        // A mattress shows just for beds filled by this load. In OnlyFreeBeds that is bed 2 alone,
        // while beds 0 and 1 are used but keep theirs hidden.
        EXPECT_EQ(info.GO_Mattress()->active_self(), k >= c.preTaken && k < c.preTaken + c.placed) << "bed " << k;
    }
    for (const PrisonerHandle& p : cell->GetPrisonersInPlatform()) {
        EXPECT_EQ(p->InitCondition(), static_cast<int>(EPrisonerCondition::Hungry));
        EXPECT_EQ(p->PrisonRoom(), cell);
        ASSERT_TRUE(p->RoomBed());
    }
    // A released prisoner leaves the cell and frees its bed and mattress.
    if (c.placed > 0) {
        // Both the prisoner and its bed are copied out before the release, since releasing takes
        // the prisoner off the cell's list and frees the bed. The check on placed is needed
        // because front() on an empty list is undefined.
        const PrisonerHandle first = cell->GetPrisonersInPlatform().front();
        const Handle<Zuzeze::Room::Bed> bed = first->RoomBed();
        first->Release();
        EXPECT_EQ(cell->GetPrisonersInPlatform().size(), static_cast<std::size_t>(c.placed - 1));
        EXPECT_FALSE(cell->FindInfo(bed)->IsUseBed);
        EXPECT_FALSE(cell->FindInfo(bed)->GO_Mattress()->active_self());
    }
}

INSTANTIATE_TEST_SUITE_P(Restore, CellLoadTest,
                         ::testing::Values(LoadCase{"TwoOfThreeBeds", 3, 0, 2, 2},
                                           LoadCase{"SurplusDropped", 3, 0, 5, 3},
                                           LoadCase{"OnlyFreeBeds", 3, 2, 3, 1},
                                           LoadCase{"NoneSaved", 3, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellRestoreTest, ASavedVipTakesTheFirstFreeBedAndAFullCellGivesUpItsFirstPrisoner)
{
    const Handle<Room> cell = OpenedCell(2);
    // Bed 0 is marked used without a prisoner, which leaves bed 1 as the first free one.
    cell->UseBed(0);
    const PrisonerHandle vip = Take(EPool::RV_VIP, {});
    ASSERT_TRUE(vip);
    vip->Spawn(EPool::RV_VIP, {}, {});
    cell->_SpawnVipPrisoner(vip);
    EXPECT_EQ(vip->RoomBed(), cell->RoomInfos()[1].BedObject) << "the first free bed";
    EXPECT_TRUE(cell->RoomInfos()[1].GO_Mattress()->active_self());
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), 1);

    // A cell that holds prisoners lets its first one go for the VIP.
    const PrisonerHandle other = Take(EPool::RV_VIP, {});
    ASSERT_TRUE(other);
    other->Spawn(EPool::RV_VIP, {}, {});
    // Both beds are used now. The cell's first prisoner is the earlier VIP, so letting it go frees
    // bed 1 for the newcomer; bed 0 has no prisoner to release and stays used.
    cell->_SpawnVipPrisoner(other);
    EXPECT_FALSE(vip->game_object().active_self()) << "released back to its pool";
    EXPECT_EQ(other->RoomBed(), cell->RoomInfos()[1].BedObject);
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), 1) << "one out, one in";
}

TEST_F(CellRestoreTest, TheBedsPointsAnswerTheirDirectionMoneySpotAndCompleteness)
{
    const Handle<Room> cell = OpenedCell(1);
    Room::Info& info = cell->_roomInfos[0];
    EXPECT_FALSE(info.IsValid()) << "no lie point nor money spot yet";
    EXPECT_EQ(info.AcquireablbCenterPos(), Vector3{}) << "zero without a money centre";
    info._lieTr = Make("Lie");
    info._acquireablbCenter = Make("Money");
    info._acquireablbCenter->transform().set_position({4, 2, 6});
    EXPECT_TRUE(info.IsValid());
    // The point is asked for 20 times so that the bounds hold for any scatter between calls. It
    // lies within 0.5 of the money centre at (4, 6) on the ground, and the centre's height of 2 is
    // dropped to 0.
    for (int k = 0; k < 20; ++k) {
        const Vector3 at = info.AcquireablbCenterPos();
        EXPECT_EQ(at.y, 0.0f);
        EXPECT_LE(std::hypot(at.x - 4.0f, at.z - 6.0f), 0.5f + 1e-4f);
    }
    info._mattressGo->transform().set_position({0, 0, 0});
    // The direction runs from the mattress to the standing place: (0, 0, 2) less (0, 0, 0), scaled
    // to length 1, gives z = 1. When both points are the same there is no length to scale by, and
    // the answer is zero.
    info._standTr->transform().set_position({0, 0, 2});
    const Vector3 dir = info.GetSitBedDir();
    EXPECT_NEAR(dir.z, 1.0f, 1e-5f);
    info._standTr->transform().set_position({0, 0, 0});
    EXPECT_EQ(info.GetSitBedDir(), Vector3{}) << "zero when they coincide";
}

// --- the toilet -------------------------------------------------------------------------------

TEST_F(CellRestoreTest, WithThePaperLevelAtZeroAToiletNeverRunsOutAndFreesTwoSecondsAfterUse)
{
    const Handle<Room> cell = OpenedCell(1);
    // The rest of the test depends on this level: at 0 no paper is counted, so eight uses leave
    // the count where it was.
    EXPECT_EQ(Zuzeze::Toilet::Toilet::PaperCountingStartLevel(), 0) << "the sheet's default";
    const int uses = cell->LeftToiletCount();
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(cell->IsToilet()) << "free again, use " << k;
        EXPECT_TRUE(cell->IsToilet()) << "taken";
        cell->ExitToilet();
        rt().run_frames(110);
        // The toilet itself is asked, because cell->IsToilet() would take it if it were free.
        EXPECT_TRUE(cell->_toilet->IsUsed()) << "taken until 2 s";
        rt().run_frames(20);
    }
    EXPECT_EQ(cell->LeftToiletCount(), uses) << "no paper spent";
    EXPECT_TRUE(cell->IsLeftToiletCount());

    // With an argument this sets the count, without one it reads it. The toilet was free after the
    // last round, so the true answer below comes from the missing paper and not from somebody
    // using it.
    cell->LeftToiletCount(0);
    EXPECT_TRUE(cell->_toilet->IsEmptyPaper());
    EXPECT_TRUE(cell->IsToilet()) << "an empty toilet stays taken";
    cell->Release();
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("ToiletStateHelper.DiscardEmptyToilet"), 1)
        << "the empty count is given back once, though unregistering and releasing both ask";
}

TEST_F(CellFlowTest, AMessIsCleanedAfterTwoSecondsOnItAndLeavingStartsTheCleaningOver)
{
    Handle<engine::GameObject> obj = Make("Mess");
    obj->transform().set_position({4, 0, 4});
    const Handle<Zuzeze::Toilet::PoopItem> mess = obj->add<Zuzeze::Toilet::PoopItem>();
    mess->_layerMask = engine::LayerMask::of_layer(content::kStaffLayer);
    mess->_imgFill = Make("Fill");
    obj->add<engine::BoxCollider>()->set_is_trigger(true);
    std::vector<Handle<engine::GameObject>> cleaned;
    mess->Init([&cleaned](const Handle<engine::GameObject>& item) { cleaned.push_back(item); });
    const Handle<CharacterBase> cleaner = Picker(ECharacterType::Cleaner, 0, {4, 0, 4});

    mess->on_trigger_enter(BodyOf(cleaner));
    // 90 frames are 1.5 s of the 2 s needed, hence a progress of 0.75.
    rt().run_frames(90);
    EXPECT_TRUE(mess->IsCleaning());
    EXPECT_NEAR(mess->Progress(), 0.75f, 0.05f);
    EXPECT_NEAR(mess->_imgFill->transform().local_scale().x, mess->Progress(), 0.02f) << "the gauge shows the progress";
    mess->on_trigger_exit(BodyOf(cleaner));
    // With the first 90 these frames make up the full 2 s, so a cleaning that ran on without the
    // cleaner would have finished here.
    rt().run_frames(30);
    EXPECT_FALSE(mess->IsCleaning()) << "leaving stops the cleaning";
    EXPECT_TRUE(obj->active_self());
    EXPECT_TRUE(cleaned.empty());

    mess->on_trigger_enter(BodyOf(cleaner));
    // 100 frames tell a fresh start from a resumed one: had the 0.75 been kept, 30 more would have
    // been enough, while from zero the mess needs 120 and is gone only after the next 30.
    rt().run_frames(100);
    EXPECT_TRUE(obj->active_self()) << "the cleaning starts over from nothing";
    rt().run_frames(30);
    EXPECT_FALSE(obj->active_self()) << "cleaned after 2 s on it";
    ASSERT_EQ(cleaned.size(), 1u) << "the toilet hears of it once";
    EXPECT_EQ(cleaned[0], obj);
    EXPECT_FALSE(mess->IsCleaning());
    EXPECT_FLOAT_EQ(mess->Progress(), 0.0f);
}

TEST_F(CellRestoreTest, MessTakesTheFreeSpotsInOrderAndAFullSetRefusesMore)
{
    const Handle<Room> cell = OpenedCell(1);
    for (int k = 0; k < 3; ++k) cell->_toilet->_poopSpawnPos.push_back({Make("Spot"), {}});
    // With an argument this restores that many, filling spots 0 and 1; the next mess takes spot 2,
    // and after that there is no room.
    cell->ToiletPoopCount(2);
    EXPECT_EQ(cell->ToiletPoopCount(), 2) << "restored";
    EXPECT_TRUE(cell->TryToiletPoop({}));
    EXPECT_FALSE(cell->TryToiletPoop({})) << "every spot holds one";
    // The handle is copied out first, because cleaning up empties the slot it is read from. Spot 1
    // is then the one free spot, so the next mess must land there.
    const engine::Handle<engine::GameObject> second = cell->_toilet->_poopSpawnPos[1].PoopItem;
    cell->_toilet->CleanUp(second);
    EXPECT_EQ(cell->ToiletPoopCount(), 2);
    EXPECT_TRUE(cell->TryToiletPoop({}));
    EXPECT_TRUE(cell->_toilet->_poopSpawnPos[1].PoopItem) << "the freed spot takes the next";
    cell->Release();
    EXPECT_EQ(cell->ToiletPoopCount(), 0) << "a replaced cell gives its mess back";
}

}  // namespace
