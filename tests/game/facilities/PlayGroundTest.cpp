// The playground: its stations' service values from the sheet, the seat
// claim, the two ways a station lets its prisoner go, the props, and the
// Health state's exercises frame by frame at 60 fps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Rigidbody.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerStateHealth.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/PlayGroundFacility.h"
#include "game/facilities/PlayGroundItem.h"
#include "game/facilities/PlayGroundSeat.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityOnBoard.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "data/save/UserData.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::BasketBall;
using Zuzeze::Common::Barbell;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::PG_Soccer;
using Zuzeze::Common::PlayGroundItem;
using Zuzeze::Common::Pullup;
using Zuzeze::Common::WatingLine;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::PlayGroundFacility;
using Zuzeze::Common::ForFacility::PlayGroundSeat;
using Zuzeze::Common::ForFacility::PlayGroundSeatEx;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;
using ESeatType = PlayGroundSeat::ESeatType;
using HealthAni = Zuzeze::Prisoner::PrisonerAnimations::HealthAni;
using PrisonerHandle = Handle<PrisonerBase>;

// The stations the action time test builds, and the cases of the cut-short test. Expected values
// are looked up by the enum's number, not by the position in this array, so a new kind needs its
// entry in both places.
constexpr ESeatType kKinds[] = {ESeatType::Pullup, ESeatType::BasketBall, ESeatType::Barbell, ESeatType::Soccer};

/// One station as built here: the seat, its prop and the prop's parts.
struct Station {
    // Held as the base type, so a station built with PlayGroundSeatEx fits as well.
    Handle<PlayGroundSeat> seat;
    Handle<GameObject> spot;
    Handle<GameObject> prop;
    Handle<engine::ParticleEmitter> vfx;
    // Set for the two ball kinds and empty for the others; the tests use it to ask whether the
    // prop is a ball.
    Handle<engine::Rigidbody> rigid;
    // Set for the barbell alone, as the place it returns to when let go.
    Handle<GameObject> rack;
    // The ball's two landing points: index 0 is the hit, index 1 the miss. LastEndIndex() uses the
    // same numbers.
    std::vector<Handle<GameObject>> ends;
};

// Fixture that builds a playground piece by piece. A test calls Plant() for the sheet,
// BuildPlayground() for the facility, its line and follow zone, then AddStation() for each station
// and Player() for a prisoner, and sends the prisoner in with TriggerEvent(). That order matters:
// an opened station reads its time from the planted sheet, and it hangs on the root and zone
// objects made by BuildPlayground(). Results are read back from the seats, the zone's list, the
// animator's recorded writes and the call journal.
class PlayGroundTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        // The helper's lists are reached through static calls, so it is initialised anew for each
        // test, after the base fixture is ready.
        PrisonerStateHelper::Initialize();
    }

    /// The stage's rows with the playground's `action_time`, the playground open.
    void Plant(const std::string& actionTime)
    {
        std::vector<facilitytest::Row> rows = facilitytest::StageRows();
        // The playground's row. Its action time is one text with a comma-separated entry per
        // station kind, in the order of the ESeatType values.
        rows[4].action_time = actionTime;
        facilitytest::PlantRows(rows);
        facilitytest::Open(EPrisonerCondition::Health, facilitytest::kPlaygroundId);
        // A count well above the three prisoners a test here takes at most, so that it does not
        // get in the way.
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
    }

    Handle<GameObject> At(const std::string& name, Vector3 pos, const Handle<GameObject>& parent = {})
    {
        Handle<GameObject> obj = Make(name);
        // The parent goes first, then the position, in the same coordinates as the parent's own: a
        // station's spot at z = 13 is one unit in front of the station at z = 14.
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// The playground at z = 10: its line, its follow zone at x = -6, no
    /// stations yet.
    void BuildPlayground()
    {
        root = At("Playground", {0, 0, 10});
        facility = root->add<PlayGroundFacility>();
        facility->_recoveryTypeBuilding = EPrisonerCondition::Health;
        Handle<GameObject> lineObj = At("Line", {0, 0, 4}, root);
        Handle<WatingLine> line = lineObj->add<WatingLine>();
        line->_firstLinesTransfoms.push_back(At("Spot", {0, 0, 4}, lineObj));
        // Waiting prisoners line up backwards from z = 4, away from the playground at z = 10; the
        // follow zone's line below runs the other way.
        line->_axisNewLine = WatingLine::WorldAxis::Back;
        facility->_waitingLine = line;
        zoneObj = At("FollowZone", {-6, 0, 10}, root);
        zone = zoneObj->add<FollowZone>();
        Handle<WatingLine> zoneLine = At("ZoneLine", {-6, 0, 10}, zoneObj)->add<WatingLine>();
        zoneLine->_firstLinesTransfoms.push_back(At("ZoneSpot", {-6, 0, 10}, zoneLine->game_object_handle()));
        zoneLine->_axisNewLine = WatingLine::WorldAxis::Forward;
        zone->_watingLine = zoneLine;
        zone->_interactionInfo = At("FootHole", {-6, 0, 10}, zoneObj)->add<Zuzeze::Common::InteractionFootHoleInfo>();
        // The facility takes the zone's game object, not the FollowZone component; the seats are
        // given the same object further down.
        facility->_followZone = zoneObj;
        // Runs after the line and the zone are wired. Stations join the facility's tables later,
        // so a claim must look through the tables as they are at that moment.
        facility->Initialize();
    }

    /// A station of `kind` at x = 3 × its index with its prop; opened (as
    /// its table platform does) unless `open` is false.
    template <class Seat = PlayGroundSeat>
    Station AddStation(ESeatType kind, bool open = true)
    {
        // The count is read before the new station is stored, so the first station stands at x =
        // 0, the second at 3 and the third at 6.
        const auto i = static_cast<float>(stations.size());
        Station s;
        Handle<GameObject> obj = At("Station_" + std::to_string(stations.size()), {3 * i, 0, 14}, root);
        // The seat class decides how the station lets its prisoner go: PlayGroundSeat frees
        // itself, PlayGroundSeatEx stays taken until the prisoner is led away.
        s.seat = obj->add<Seat>();
        s.spot = At("StationSpot", {3 * i, 0, 13}, obj);
        s.prop = At("Prop", {3 * i, 1, 15}, obj);
        s.vfx = At("PropFx", {3 * i, 1, 15}, s.prop)->add<engine::ParticleEmitter>();
        Handle<PlayGroundItem> item;
        switch (kind) {
            case ESeatType::Pullup: {
                Handle<Pullup> bar = s.prop->add<Pullup>();
                bar->_vfx = s.vfx;
                item = bar;
                break;
            }
            case ESeatType::Barbell: {
                Handle<Barbell> barbell = s.prop->add<Barbell>();
                // The rack stands exactly where the barbell starts, so a distance of nearly zero
                // between the two means that the barbell is back.
                s.rack = At("Rack", {3 * i, 1, 15}, obj);
                barbell->_startTR = s.rack;
                barbell->_vfx = s.vfx;
                item = barbell;
                break;
            }
            case ESeatType::BasketBall:
            case ESeatType::Soccer: {
                // The football is a BasketBall too, but both branches of the conditional need one
                // type, hence the explicit conversion of its handle.
                Handle<BasketBall> ball = kind == ESeatType::Soccer ? Handle<BasketBall>(s.prop->add<PG_Soccer>())
                                                                    : s.prop->add<BasketBall>();
                s.rigid = s.prop->add<engine::Rigidbody>();
                // The ball starts with physics off. A throw switches it on, and the timing test
                // counts throws by that change.
                s.rigid->is_kinematic = true;
                ball->_rigid = s.rigid;
                // The order is part of the contract: the first point is the hit and plays the
                // effect, the second is the miss.
                s.ends = {At("Hoop", {3 * i, 3, 20}, obj), At("Miss", {3 * i + 1, 0, 20}, obj)};
                ball->_endTR = s.ends;
                ball->_vfx = s.vfx;
                item = ball;
                break;
            }
        }
        item->_item = s.prop;
        // The seat must know its kind, prop, id and follow zone before Initialize(), since the
        // kind picks the entry of the action time and the id the row.
        s.seat->_info = PlayGroundSeat::SeatInfo(s.spot, kind, item);
        s.seat->GetFacilityType(EFacility::PlayGround);
        s.seat->GetFacilityID(facilitytest::kPlaygroundId);
        s.seat->_followZone = zoneObj;
        if (open) s.seat->Initialize();
        // A closed station is listed as well, so the tests can show that a claim passes over it.
        facility->_tables.push_back(s.seat);
        stations.push_back(s);
        return s;
    }

    /// A prisoner that needs exercise, standing at `at`.
    PrisonerHandle Player(Vector3 at)
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), at);
        // The condition is given after Spawn, and it is what makes the prisoner a guest of the
        // playground.
        p->ChangeCondition(EPrisonerCondition::Health);
        return p;
    }

    [[nodiscard]] static bool In(const PrisonerHandle& p, EPrisonerState state)
    {
        // Compares the running state with the prisoner's own object for that state; a prisoner
        // without a state machine is in no state at all.
        return p->GetFSM() != nullptr && p->GetFSM()->CurrentState() == p->GetState(state);
    }

    [[nodiscard]] bool InZone(const PrisonerHandle& p) const
    {
        // Being in the zone means being in the list of prisoners it leads, not standing near it.
        const auto& list = zone->FollowPrisoner();
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    [[nodiscard]] static bool Served(const PrisonerHandle& p)
    {
        // The release condition is set at the end of a full exercise, so it also tells a finished
        // exercise from one that was cut short.
        return p->ReleaseCondition() == EPrisonerCondition::Release_Health;
    }

    /// The frames at which the prisoner's animator got `name` set to `value`.
    [[nodiscard]] static std::vector<int> Writes(const PrisonerHandle& p, const std::string& name, float value)
    {
        std::vector<int> frames;
        for (const engine::ParameterWrite& w : p->PrisonerAnimator()->parameter_writes()) {
            // Exact comparison is fine here because the tests look for 1.0f, a value that is
            // written as is and not computed.
            if (w.name == name && w.value == value) frames.push_back(w.frame);
        }
        return frames;
    }

    Handle<GameObject> root;
    Handle<GameObject> zoneObj;
    Handle<PlayGroundFacility> facility;
    Handle<FollowZone> zone;
    // Its size also numbers and places the next station.
    std::vector<Station> stations;
};

// --- service values -----------------------------------------------------------------------

struct ActionTimeCase {
    const char* name;
    // The text of the sheet cell. values is indexed by ESeatType, so values[2] belongs to the
    // barbell whatever order the stations are built in.
    const char* text;
    float values[4];  ///< pull-up, basketball, barbell, football
    int missing;      ///< "no value in the sheet" lines
    int notNumbers;   ///< "not a number" lines
};

// Lets the test framework print a case by its name in messages, where it would otherwise dump the
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ActionTimeCase& c) { return os << c.name; }

class PlayGroundActionTimeTest : public PlayGroundTest, public ::testing::WithParamInterface<ActionTimeCase> {};

TEST_P(PlayGroundActionTimeTest, EachStationReadsTheEntryOfItsKind)
{
    const ActionTimeCase& c = GetParam();
    Plant(c.text);
    BuildPlayground();
    for (const ESeatType kind : kKinds) {
        const Station s = AddStation(kind);
        EXPECT_FLOAT_EQ(s.seat->ActionDelay(), c.values[static_cast<int>(kind)]) << PlayGroundSeat::SeatTypeName(kind);
        EXPECT_TRUE(s.seat->IsOpendTable());
    }
    // This text is the ending that the message shares across kinds, so it counts the missing
    // entries together; the two checks below put a kind's name in front and count one kind each.
    EXPECT_EQ(Errors("의 액션타임값이 시트에 없습니다. 시트를 확인해주세요."), c.missing);
    EXPECT_EQ(Errors("Barbell의 액션타임값이 시트에 없습니다. 시트를 확인해주세요."), c.missing > 0 ? 1 : 0);
    EXPECT_EQ(Errors("Soccer의 액션타임값이 시트에 없습니다. 시트를 확인해주세요."), c.missing > 0 ? 1 : 0);
    EXPECT_EQ(Errors("0 숫자가 아닙니다"), c.notNumbers);
}

// A missing entry falls back to 10 and is logged, while an unreadable one becomes 0 and is logged
// differently. "3,5" leaves barbell and football at 10 with two lines; "3,x,4,2" gives the
// basketball 0 with one line and leaves its neighbours alone. Blanks around a number do no harm: "
// 2.5 " reads as 2.5.
INSTANTIATE_TEST_SUITE_P(
    Sheet, PlayGroundActionTimeTest,
    ::testing::Values(ActionTimeCase{"FourValues", "3,5,4,2", {3, 5, 4, 2}, 0, 0},
                      ActionTimeCase{"TwoValues", "3,5", {3, 5, 10, 10}, 2, 0},
                      ActionTimeCase{"NotANumber", "3,x,4,2", {3, 0, 4, 2}, 0, 1},
                      ActionTimeCase{"Blanks", " 3, 2.5 ,4,2", {3, 2.5f, 4, 2}, 0, 0},
                      ActionTimeCase{"Empty", "", {0, 10, 10, 10}, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the seat claim -------------------------------------------------------------------------

TEST_F(PlayGroundTest, APrisonerTakesTheFirstOpenFreeStationAndFreesItAgain)
{
    Plant("3,5,4,2");
    BuildPlayground();
    // The closed station comes first in the list, so a claim that ignored the open state would
    // pick it.
    const Station closed = AddStation(ESeatType::Pullup, false);
    const Station first = AddStation(ESeatType::BasketBall);
    const Station second = AddStation(ESeatType::Barbell);
    const PrisonerHandle a = Player({0, 0, 0});
    const PrisonerHandle b = Player({1, 0, 0});
    const PrisonerHandle c = Player({2, 0, 0});

    EXPECT_EQ(facility->GetPrisonerSeat(a), first.spot) << "a station that is not bought is never given";
    EXPECT_EQ(a->FacilitySeat(), first.seat);
    EXPECT_EQ(facility->GetPrisonerSeat(b), second.spot);
    // With no station left the claim returns an empty handle and leaves the prisoner without a
    // seat.
    EXPECT_FALSE(facility->GetPrisonerSeat(c)) << "both open stations are taken";
    EXPECT_FALSE(c->FacilitySeat());
    EXPECT_EQ(first.seat->GetPrisonersInPlatform(), std::vector<PrisonerHandle>{a}) << "saved with its station";

    // Releasing clears both the seat's use and its record of the prisoner, which lets the next
    // claim take it.
    first.seat->ReleaseSeat({}, a->PrisonerType, a);
    EXPECT_FALSE(first.seat->Info().IsUseSeat());
    EXPECT_TRUE(first.seat->GetPrisonersInPlatform().empty());
    EXPECT_EQ(facility->GetPrisonerSeat(c), first.spot) << "the freed station is given again";
    EXPECT_FALSE(closed.seat->Info().IsUseSeat());
}

TEST_F(PlayGroundTest, AFullPlaygroundQueuesTheArrivalUntilAStationFrees)
{
    Plant("1,5,4,2");
    BuildPlayground();
    const Station bar = AddStation(ESeatType::Pullup);
    // The first prisoner already stands on the station's spot, so no walk delays its exercise.
    const PrisonerHandle a = Player(bar.spot->transform().position());
    const PrisonerHandle b = Player({0, 0, 4});
    facility->TriggerEvent(a);
    facility->TriggerEvent(b);
    EXPECT_TRUE(In(a, EPrisonerState::Health));
    EXPECT_TRUE(In(b, EPrisonerState::Follow)) << "queued on the line";
    // The list holds those who wait; the one who got the station is not in it.
    EXPECT_EQ(facility->PrisonerList(), std::vector<PrisonerHandle>{b});
    ASSERT_TRUE(RunUntil([&] { return Served(a); }, 5.0)) << "the first one exercises";
    // No second TriggerEvent is sent: freeing the station is itself what calls the next prisoner
    // from the line.
    ASSERT_TRUE(RunUntil([&] { return In(b, EPrisonerState::Health); }, 1.0)) << "the second takes the freed station";
    EXPECT_EQ(b->FacilitySeat(), bar.seat);
    EXPECT_TRUE(facility->PrisonerList().empty());
}

TEST_F(PlayGroundTest, TheFirstExerciseArrivalClearsThePlaygroundsOnboardingAndAsksForTheWayBack)
{
    std::vector<facilitytest::Row> rows = facilitytest::StageRows();
    // Plant() is not used here because Open() needs the facility as its third argument, so the
    // playground has to be built between planting the rows and opening it.
    facilitytest::PlantRows(rows);
    BuildPlayground();
    facility->_releaseOnboard = At("ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();
    facilitytest::Open(EPrisonerCondition::Health, facilitytest::kPlaygroundId, facility);
    AddStation(ESeatType::Pullup);
    ASSERT_FALSE(Zuzeze::Data::UserData::OnBoard::IsPlayGroundOnBoard());
    // The flag is compared with its earlier value, whatever that was, because the point is that
    // the playground leaves it untouched.
    const bool canteenFlag = Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard();
    EXPECT_EQ(Zuzeze::Common::ForFacility::FacilityManager::GetFacilityCondition(), EPrisonerCondition::Health);
    ASSERT_NE(facility->Onboard(), nullptr) << "the first use shows the onboarding";
    EXPECT_TRUE(facility->Onboard()->IsRunning());
    EXPECT_EQ(facility->Onboard()->Condition(), EPrisonerCondition::Health);
    const PrisonerHandle p = Player({0, 0, 6});
    // The arrival alone ends the onboarding; no frame passes and no exercise is finished before
    // the checks below.
    facility->TriggerEvent(p);
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsPlayGroundOnBoard()) << "the playground's own flag, per stage";
    EXPECT_EQ(Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard(), canteenFlag) << "no other facility's";
    EXPECT_FALSE(facility->Onboard()->IsRunning());
    EXPECT_EQ(facility->_releaseOnboard->Target(), p) << "the way back to the cell is asked for that prisoner";
}

TEST_F(PlayGroundTest, PlayersAtStationsOpenedWithThePlaygroundAreSavedWithItAndComeBackToAStation)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const Station bar = AddStation(ESeatType::Pullup);
    const PrisonerHandle p = Player(bar.spot->transform().position());
    facility->TriggerEvent(p);
    ASSERT_EQ(p->FacilitySeat(), bar.seat);
    // The save is split by who has a record: a seat without a platform ID leaves its prisoner to
    // the playground, a seat with one keeps it. Counting in both would bring the prisoner back
    // twice.
    EXPECT_EQ(facility->GetPrisonersInPlatform(), std::vector<PrisonerHandle>{p})
        << "a station without a platform of its own has no record to be saved in";

    // A station bought on its own platform saves its player itself.
    bar.seat->getPlatformID = [] { return 1000601; };
    EXPECT_TRUE(facility->GetPrisonersInPlatform().empty());
    // An empty function makes the seat depend on the playground's record again, which the rest of
    // the test relies on.
    bar.seat->getPlatformID = {};

    // What the save keeps comes back through the playground: to a station.
    p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0});
    // Changing to Follow leaves the Health state and frees the station; only then is the prisoner
    // released, so the load below finds a free station.
    p->Release();
    rt().run_frames(1);
    // Loading takes the condition as a number and a count, not a particular prisoner, so the test
    // fetches whoever sits there afterwards from the seat.
    facility->LoadPrisoner(static_cast<int>(EPrisonerCondition::Health), 1);
    rt().run_frames(2);
    ASSERT_TRUE(bar.seat->Info().IsUseSeat()) << "the saved player takes the station again";
    const PrisonerHandle back = bar.seat->GetPrisonersInPlatform().front();
    EXPECT_TRUE(In(back, EPrisonerState::Health));
    EXPECT_EQ(back->Condition(), EPrisonerCondition::Health);
    EXPECT_EQ(facility->GetPrisonersInPlatform(), std::vector<PrisonerHandle>{back});
}

// --- the end of an exercise -----------------------------------------------------------------

TEST_F(PlayGroundTest, AStationFreesItselfAndSendsItsPrisonerToTheFollowZone)
{
    Plant("1,5,4,2");
    BuildPlayground();
    const Station bar = AddStation(ESeatType::Pullup);
    const PrisonerHandle p = Player(bar.spot->transform().position());
    facility->TriggerEvent(p);
    ASSERT_TRUE(In(p, EPrisonerState::Health));
    // The state object is fetched by its concrete type because IsExercising() is not part of what
    // the general state offers.
    auto* health = dynamic_cast<Zuzeze::Prisoner::PrisonerStateHealth*>(p->GetState(EPrisonerState::Health));
    ASSERT_NE(health, nullptr);
    ASSERT_TRUE(RunUntil([&] { return health->IsExercising(); }, 2.0));
    // The agent is off while the prisoner exercises and must be on again afterwards, or the
    // prisoner could not follow anyone.
    EXPECT_FALSE(p->Agent()->enabled()) << "it exercises in place";
    ASSERT_TRUE(RunUntil([&] { return Served(p); }, 5.0));

    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), 1) << "paid once";
    EXPECT_FALSE(bar.seat->Info().IsUseSeat()) << "the station is free at once";
    EXPECT_FALSE(p->FacilitySeat());
    EXPECT_TRUE(InZone(p)) << "it waits in the follow zone";
    EXPECT_TRUE(In(p, EPrisonerState::Follow)) << "the zone took it over";
    EXPECT_TRUE(p->Agent()->enabled());
    // After the exercise the need itself is gone, while FacilityCondition still tells which
    // facility served the prisoner.
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_EQ(p->FacilityCondition, EPrisonerCondition::Health);
    const auto listed = PrisonerStateHelper::Prisoners(EPrisonerCondition::Release_Health);
    EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end()) << "listed for the jailers";
    EXPECT_TRUE(p->GetBubbleCanvas()->game_object().active_self()) << "the cell icon shows";
    EXPECT_FALSE(health->IsExercising());
    // Two seconds are twice the station's action time, so a repeated exercise would show up as a
    // second payment.
    rt().run_frames(120);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), 1);
}

TEST_F(PlayGroundTest, TheOtherStationKindKeepsItsPrisonerTakenUntilItIsLedAway)
{
    Plant("1,5,4,2");
    BuildPlayground();
    // Same station and timing as the test before, with the other seat class; what differs is what
    // happens once the prisoner is served.
    const Station bar = AddStation<PlayGroundSeatEx>(ESeatType::Pullup);
    const PrisonerHandle p = Player(bar.spot->transform().position());
    facility->TriggerEvent(p);
    ASSERT_TRUE(RunUntil([&] { return Served(p); }, 5.0));

    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), 1);
    EXPECT_TRUE(bar.seat->Info().IsUseSeat()) << "still taken";
    // Payment and the release condition come at the same point as for the other kind, but seat and
    // prisoner keep their link, so nobody else can claim the station.
    EXPECT_EQ(p->FacilitySeat(), bar.seat);
    EXPECT_FALSE(InZone(p));
    EXPECT_TRUE(In(p, EPrisonerState::Health)) << "it waits at the station";
    EXPECT_TRUE(p->_conditionCol->enabled()) << "ready to be picked up there";
    const auto listed = PrisonerStateHelper::Prisoners(EPrisonerCondition::Release_Health);
    EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end());

    // A touch picks it up: leaving the state frees the station.
    p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0});
    EXPECT_FALSE(bar.seat->Info().IsUseSeat());
    EXPECT_FALSE(p->FacilitySeat());
    EXPECT_TRUE(bar.seat->GetPrisonersInPlatform().empty());
}

// Runs once per station kind. The kinds differ in whether the prop is carried, whether it has a
// rigidbody and whether it has a rack, and the test branches on those.
class CutShortTest : public PlayGroundTest, public ::testing::WithParamInterface<ESeatType> {};

TEST_P(CutShortTest, APrisonerTakenAwayMidExerciseLeavesThePropAndIsNotServed)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const Station s = AddStation(GetParam());
    const PrisonerHandle p = Player(s.spot->transform().position());
    facility->TriggerEvent(p);
    // Well into the exercise: its action has come and the prop is in use.
    ASSERT_TRUE(RunUntil([&] { return !Writes(p, HealthAni::HASH_HEALTH_IS_ACTION, 1.0f).empty(); }, 3.0));
    // Six frames, 0.1 s after the action, are long enough for the prop to be in use and far short
    // of the throw, which comes 2 s after the action.
    rt().run_frames(6);
    // The pull-up bar stays a child of its station; the barbell and the balls have been moved onto
    // the prisoner by now.
    const bool carried = GetParam() != ESeatType::Pullup;
    ASSERT_EQ(s.prop->parent() != s.seat->game_object_handle().get(), carried) << "the prop is on the prisoner";
    // Counted just before the prisoner leaves, so any later action shows as a difference.
    const std::size_t actions = Writes(p, HealthAni::HASH_HEALTH_IS_ACTION, 1.0f).size();

    p->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {0, 0, 0});
    EXPECT_FALSE(s.seat->Info().IsUseSeat());
    EXPECT_FALSE(p->FacilitySeat());
    EXPECT_TRUE(p->Agent()->enabled());
    // The prop is detached from the prisoner but not attached to the station again; without this
    // it would walk off with the prisoner.
    if (carried) EXPECT_EQ(s.prop->parent(), nullptr) << "the prop stays behind";
    if (s.rigid) EXPECT_TRUE(s.rigid->is_kinematic);
    // The balls are left out because their effect belongs to the landing of a throw, not to the
    // exercise.
    if (GetParam() != ESeatType::BasketBall && GetParam() != ESeatType::Soccer) {
        EXPECT_FALSE(s.vfx->is_playing()) << "its effect stops";
    }
    if (s.rack) {
        // The way back to the rack takes 0.25 s, which is 15 frames; the sixteenth is a margin.
        rt().run_frames(16);
        EXPECT_LT((s.prop->transform().position() - s.rack->transform().position()).magnitude(), 1e-3f)
            << "back on its rack";
    }
    // Twelve seconds outlast the full exercise of the bar (3.3 s), the barbell (4.55 s) and the
    // football (7.1 s). Five basketball shots would take longer, but a leftover second shot would
    // already act at 5.1 s.
    rt().run_frames(12 * 60);
    EXPECT_FALSE(Served(p)) << "no end of an exercise that was cut short";
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), 0);
    EXPECT_EQ(Writes(p, HealthAni::HASH_HEALTH_IS_ACTION, 1.0f).size(), actions) << "no further action";
}

INSTANTIATE_TEST_SUITE_P(Stations, CutShortTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(PlayGroundSeat::SeatTypeName(info.param)); });

TEST_F(PlayGroundTest, AStationWithoutAPlaygroundSeatMakesTheStateLogAndWait)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const PrisonerHandle p = Player({0, 0, 0});
    // The state is entered directly, with a plain object as its target, so no seat was claimed
    // beforehand.
    p->ChangeFSM(EPrisonerState::Health, Make("Nowhere"), {0, 0, 0});
    rt().run_frames(60);
    // One line after sixty frames: the state logs on finding no seat and does not repeat it each
    // frame.
    EXPECT_EQ(Errors("헬스 스테이트 상태 중 테이블이 없습니다"), 1);
    EXPECT_TRUE(In(p, EPrisonerState::Health));
    EXPECT_FALSE(Served(p));
}

// --- the exercises, frame by frame ------------------------------------------------------------

struct ExerciseCase {
    const char* name;
    ESeatType kind;
    const char* actionTime;
    // The number of entries is also the expected number of shots, and for balls of throws.
    std::vector<double> actions;  ///< seconds from the start to each shot's (or the one) action
    double served;                ///< seconds from the start until the prisoner is served
};

std::ostream& operator<<(std::ostream& os, const ExerciseCase& c) { return os << c.name; }

// The times of a ball follow one pattern: the first action at 0.25 + 0.3 = 0.55 s, each further
// one 2 + 2 + 0.25 + 0.3 = 4.55 s later, and the end at the last throw, 2 s after the last action.
// A value of 2.5 is rounded up to three shots: 0.55, 5.1 and 9.65 s, served at 11.65 s.
class ExerciseTimingTest : public PlayGroundTest, public ::testing::WithParamInterface<ExerciseCase> {};

TEST_P(ExerciseTimingTest, TheExerciseRunsToItsTimetable)
{
    const ExerciseCase& c = GetParam();
    Plant(c.actionTime);
    BuildPlayground();
    const Station s = AddStation(c.kind);
    const PrisonerHandle p = Player(s.spot->transform().position());
    facility->TriggerEvent(p);
    ASSERT_TRUE(RunUntil([&] { return !Writes(p, HealthAni::HASH_HEALTH_IS_ON, 1.0f).empty(); }, 2.0));
    // Time is counted from the frame in which the animator's "on" flag is set, so the way to the
    // station does not enter the figures.
    const int start = Writes(p, HealthAni::HASH_HEALTH_IS_ON, 1.0f).front();
    int throws = 0;
    bool thrown = false;
    std::optional<int> served;
    // Stops at the first frame in which the prisoner is served, or after 30 s, so an exercise that
    // hangs fails the check below and does not block the run.
    for (int f = 0; f < 30 * 60 && !served; ++f) {
        rt().run_frames(1);
        if (s.rigid) {
            // Counts the change from physics off to on, not the frames in flight: a ball that
            // stays in the air for many frames is still one throw.
            if (!s.rigid->is_kinematic && !thrown) ++throws;
            thrown = !s.rigid->is_kinematic;
        }
        if (Served(p)) served = engine::time::frame_count();
    }
    ASSERT_TRUE(served.has_value()) << "the exercise ends";
    const std::vector<int> actions = Writes(p, HealthAni::HASH_HEALTH_IS_ACTION, 1.0f);
    ASSERT_EQ(actions.size(), c.actions.size()) << "one action per shot";
    for (std::size_t k = 0; k < actions.size(); ++k) {
        // Each shot is a chain of waits that end on whole frames, so the tolerance grows by a
        // frame per shot: the third action, due at 9.65 s or frame 579, may be 3 frames off.
        EXPECT_NEAR(actions[k] - start, c.actions[k] * 60.0, 1.0 + static_cast<double>(k)) << "action " << k + 1;
    }
    // For bar and barbell the sheet's value is the time from the action to the end: 0.3 + 3 = 3.3
    // s and 0.55 + 4 = 4.55 s.
    EXPECT_NEAR(*served - start, c.served * 60.0, 2.0 + static_cast<double>(actions.size())) << "served";
    if (s.rigid) {
        EXPECT_EQ(throws, static_cast<int>(c.actions.size())) << "one throw per shot";
        EXPECT_EQ(s.prop->parent(), nullptr) << "the last throw leaves the ball off the prisoner";
    }
    if (c.kind == ESeatType::Barbell) {
        // The prisoner is served before the barbell has reached its rack, so its 0.25 s jump is
        // waited for.
        ASSERT_TRUE(RunUntil([&] { return (s.prop->transform().position() - s.rack->transform().position()).magnitude() < 1e-3f; },
                             0.5))
            << "back on its rack";
        EXPECT_EQ(s.prop->parent(), nullptr);
    }
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), 1);
}

// A shot: the ball's 0.25 s jump to the prisoner, 0.3 s, the action, 2 s, the
// throw; the next shot follows 2 s after the throw. The barbell jumps 0.25 s
// to the shoulder first; the bar stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Stations, ExerciseTimingTest,
    ::testing::Values(ExerciseCase{"PullupThreeSeconds", ESeatType::Pullup, "3,5,4,2", {0.3}, 3.3},
                      ExerciseCase{"BarbellFourSeconds", ESeatType::Barbell, "3,5,4,2", {0.55}, 4.55},
                      ExerciseCase{"BasketBallOneShot", ESeatType::BasketBall, "3,1,4,2", {0.55}, 2.55},
                      ExerciseCase{"BasketBallTwoAndAHalfShots", ESeatType::BasketBall, "3,2.5,4,2",
                                   {0.55, 5.1, 9.65}, 11.65},
                      ExerciseCase{"SoccerTwoShots", ESeatType::Soccer, "3,5,4,2", {0.55, 5.1}, 7.1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- props --------------------------------------------------------------------------------------

TEST_F(PlayGroundTest, ThrownBallsReachTheHitPointAboutSixTimesInTenAndOnlyTheHitPlaysTheEffect)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const Station s = AddStation(ESeatType::BasketBall);
    auto* ball = s.prop->get<BasketBall>();
    ASSERT_NE(ball, nullptr);
    int hits = 0;
    constexpr int kDraws = 2000;
    for (int k = 0; k < kDraws; ++k) {
        // The landing point is drawn inside Show(), so thousands of draws need no frames in
        // between.
        ball->Show();
        hits += ball->LastEndIndex() == 0 ? 1 : 0;
    }
    // Expects 1200 hits, give or take 80. The spread of such a draw is about 22 (the root of 2000
    // × 0.6 × 0.4), so chance alone rarely breaks the limit.
    EXPECT_NEAR(hits, kDraws * 0.6, kDraws * 0.04) << "weights 60 and 40";
    // Longer than the one-second flight, so jumps started by the draws are over before single
    // flights are checked.
    rt().run_frames(70);

    // One flight at a time: the ball lands on the drawn point in 1 s.
    for (const int wanted : {0, 1}) {
        SCOPED_TRACE(wanted);
        // The draw cannot be steered, so the ball is thrown until the wanted point comes up, at
        // most 50 times; each throw on the way is checked in full.
        for (int tries = 0; tries < 50; ++tries) {
            s.vfx->stop();
            // Play calls add up over the throws, so the count before this one is kept for the
            // comparison.
            const int plays = s.vfx->play_calls();
            ball->Show();
            EXPECT_FALSE(s.rigid->is_kinematic) << "physics on in flight";
            EXPECT_EQ(s.prop->parent(), nullptr);
            const int end = ball->LastEndIndex();
            rt().run_frames(30);
            EXPECT_EQ(s.vfx->play_calls(), plays) << "nothing before it lands";
            // Together with the 30 frames before, 61 frames: one past the flight's 60, so the ball
            // has landed and a hit has played its effect.
            rt().run_frames(31);
            EXPECT_LT((s.prop->transform().position() - s.ends[end]->transform().position()).magnitude(), 1e-3f);
            EXPECT_EQ(s.vfx->play_calls() - plays, end == 0 ? 1 : 0) << "the effect of a hit";
            if (end == wanted) break;
        }
    }
    ball->Release();
    EXPECT_TRUE(s.rigid->is_kinematic);
}

TEST_F(PlayGroundTest, AKickedBallSpinsToTheRightBeforeItFlies)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const Station s = AddStation(ESeatType::Soccer);
    auto* ball = s.prop->get<PG_Soccer>();
    ASSERT_NE(ball, nullptr);
    // No frame is run in this test, so both the spin and the switch to physics must happen within
    // the call itself.
    ball->Show();
    ASSERT_EQ(s.rigid->torques().size(), 1u);
    EXPECT_EQ(s.rigid->torques().front().value, (Vector3{50.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(s.rigid->is_kinematic);
}

TEST_F(PlayGroundTest, TheBarbellJumpsToWhereItIsCarriedAndBackToItsRack)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const Station s = AddStation(ESeatType::Barbell);
    auto* barbell = s.prop->get<Barbell>();
    // Stands outside the playground and takes the part of the prisoner's shoulder as a plain
    // target.
    const Handle<GameObject> shoulder = At("Shoulder", {5, 1.5f, 5});
    bool done = false;
    barbell->Move(shoulder, [&] { done = true; });
    // The jump lasts 15 frames: after 14 the callback must not have run, after 16 it must have.
    rt().run_frames(14);
    EXPECT_FALSE(done);
    rt().run_frames(2);
    EXPECT_TRUE(done) << "a quarter of a second";
    EXPECT_LT((s.prop->transform().position() - shoulder->transform().position()).magnitude(), 1e-3f);
    // Move() brings the barbell to the place and Parent() ties it there; without the second step
    // it would not follow the carrier.
    barbell->Parent(shoulder);
    EXPECT_EQ(s.prop->parent(), shoulder.get());
    barbell->Show();
    EXPECT_TRUE(s.vfx->is_playing());

    // Letting go detaches the barbell and stops the effect at once, while the way back to the rack
    // takes another quarter of a second.
    barbell->Release();
    EXPECT_EQ(s.prop->parent(), nullptr) << "let go";
    EXPECT_FALSE(s.vfx->is_playing());
    rt().run_frames(16);
    EXPECT_LT((s.prop->transform().position() - s.rack->transform().position()).magnitude(), 1e-3f);
}

TEST_F(PlayGroundTest, AStationsPropGoesWithIt)
{
    Plant("3,5,4,2");
    BuildPlayground();
    const Station s = AddStation(ESeatType::BasketBall);
    // The ball lies elsewhere, as after a throw.
    s.prop->set_parent(nullptr);
    // With the ball detached, destroying the station's object does not reach it through the
    // hierarchy, so the station has to remove its prop itself.
    engine::destroy(s.seat->game_object_handle());
    rt().run_frames(1);
    // A handle to a destroyed object tests as false, so the copy kept in the Station struct is
    // enough to see it.
    EXPECT_FALSE(s.prop) << "destroyed with its station";
}

}  // namespace
