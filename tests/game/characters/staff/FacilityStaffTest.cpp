// The facility staff on hand-built facilities at 60 frames a second: the
// start wait, the state change and its failure, the move, the cook's route
// to the canteen's tables with and without the way point, its picking, and
// the doctor's rounds over the hospital's occupied beds.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/NavAgent.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/characters/staff/RestaurantStaff.h"
#include "game/characters/staff/StaffStateBase.h"
#include "game/characters/staff/StateHospitalWork.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/UseFacility.h"
#include "game/world/stack/Food.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::HospitalSeat;
using Zuzeze::Common::ForFacility::RestaurantSeat;
using Zuzeze::Common::ForFacility::UseFacility;
using Zuzeze::FacilityStaff::EStaffState;
using Zuzeze::FacilityStaff::HospitalStaff;
using Zuzeze::FacilityStaff::RestaurantStaff;
using Zuzeze::FacilityStaff::StaffBase;
using Zuzeze::FacilityStaff::State::StaffStateBase;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;

// One simulated frame in seconds. Timing tolerances are given as multiples of it, because an event
// can only be seen at a frame's end.
constexpr double kFrame = 1.0 / 60.0;

/// A state that counts its calls and walks to its destination on Enter.
class ProbeState : public StaffStateBase {
public:
    using StaffStateBase::StaffStateBase;
    void Enter() override
    {
        ++enters;
        // A turn of 0 makes the callback come with the arrival, so `arrivals` counts finished
        // walks and a dropped walk leaves it unchanged.
        Move([this] { ++arrivals; }, 0.0f);
    }
    void Updater() override { ++updates; }
    void Exit() override { ++exits; }
    int enters = 0;
    int updates = 0;
    int exits = 0;
    int arrivals = 0;
};

/// A staff kind that registers only its search.
class OneStateStaff : public StaffBase {
public:
    // Null until the staff's start has registered its states. The cast holds because
    // RegistDicinoary puts in nothing but a ProbeState.
    [[nodiscard]] ProbeState* Probe() const { return FsmArray.value.empty() ? nullptr : static_cast<ProbeState*>(FsmArray.value[0].get()); }

protected:
    // The state has to be in the array before BuildDictionary pairs the array with the state keys.
    // The single entry ends up under Search; Work stays without one, which the missing-state test
    // needs.
    void RegistDicinoary() override
    {
        FsmArray.value.push_back(std::make_unique<ProbeState>(this));
        BuildDictionary();
    }
};

std::shared_ptr<const engine::AnimatorController> StaffController()
{
    // Built on first use and then shared by the staff of every test in the run, so it must stay
    // unchanged.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "TestStaff";
        // The tests read IsMove and IsOn back as the signs of walking and treating, so these names
        // have to match the ones the staff sets.
        c->parameters = {{"IsMove", engine::AnimatorParamType::Bool},
                         {"IsRun", engine::AnimatorParamType::Bool},
                         {"IsOn", engine::AnimatorParamType::Bool}};
        c->layers = {{"Base", "Idle", {{"Idle", 1.0f, true}}, {}, {}, 1.0f}};
        return c;
    }();
    return controller;
}

class FacilityStaffTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the rows and settings below go into the environment it
        // prepares.
        PrisonerFlowTest::SetUp();
        Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
        facilitytest::PlantRows(facilitytest::StageRows());
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
        // TP_ST_AM sets how many items a staff may carry. The cook's picking test counts on this
        // 3.
        Kavendro::Statics::DataBase::Parse<Kavendro::Statics::RemoteConfig>(
            R"([{"key":""},{"key":"TP_ST_AM","value":"3"}])");
    }

    Handle<GameObject> At(const std::string& name, Vector3 pos, const Handle<GameObject>& parent = {})
    {
        Handle<GameObject> obj = Make(name);
        // The parent is set before the position, and positions are in world space: the way point
        // under the canteen at (0, 0, 10) is given as (0, 0, 8) and really stands there.
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// A staff of kind T at `home`, on the staff layer with its body,
    /// agent and animator; it starts its wait at once.
    template <class T>
    Handle<T> MakeStaff(Vector3 home)
    {
        Handle<GameObject> obj = At("Staff", home);
        // The tables' layer mask lets in this layer only, so a staff on another layer would not be
        // served at its table.
        obj->set_layer(content::kStaffLayer);
        Handle<T> staff = obj->add<T>();
        Handle<engine::CapsuleCollider> body = obj->add<engine::CapsuleCollider>();
        body->set_radius(0.3f);
        body->set_height(1.8f);
        staff->_agent = obj->add<engine::NavAgent>();
        // Starts switched off so that a test can see the staff switch it on itself at the end of
        // its start wait.
        staff->_agent->set_enabled(false);
        staff->_animator = obj->add<engine::Animator>();
        staff->_animator->set_controller(StaffController());
        // Home is an object of its own and not a child of the staff, so it stays in place while
        // the staff walks away.
        staff->_spawnTr = At("Home", home);
        return staff;
    }

    /// Seconds of frames until `done`; -1 when it never is within `limit`.
    double TimeUntil(const std::function<bool()>& done, double limit)
    {
        for (double t = 0.0; t <= limit; t += kFrame) {
            if (done()) return t;
            step();
        }
        return -1.0;
    }

    // Distance on the ground, height left out: (0, 0, 0) to (3, 5, 4) gives 5. A body standing
    // slightly above or below a marker still counts as being there.
    static float Flat(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude(); }
};

// --- start, states, move ------------------------------------------------------------------

TEST_F(FacilityStaffTest, TheStaffComesUpFourSecondsAfterItsObjectBecomesActiveAndSearchesFromHome)
{
    const Handle<OneStateStaff> staff = MakeStaff<OneStateStaff>({2, 0, 2});
    // Stops a tenth of a second before the 4 s are up; the 0.2 s further down leads a tenth past
    // them, so the two checks enclose the moment of the start.
    run_for(3.9);
    EXPECT_FALSE(staff->IsInit());
    EXPECT_FALSE(staff->Agent()->enabled()) << "the agent waits too";
    EXPECT_EQ(staff->CurrentFSM(), nullptr);
    run_for(0.2);
    ASSERT_TRUE(staff->IsInit());
    EXPECT_TRUE(staff->Agent()->enabled());
    EXPECT_TRUE(staff->StackingSystem().IsInit()) << "its stack is set up";
    EXPECT_EQ(staff->FsmState(), EStaffState::Search);
    ASSERT_NE(staff->Probe(), nullptr);
    EXPECT_EQ(staff->CurrentFSM(), staff->Probe());
    EXPECT_EQ(staff->Probe()->enters, 1);
    EXPECT_EQ(staff->Probe()->Target(), staff->SpawnTr()) << "toward the home spot";
    EXPECT_EQ(Errors("스테이트 클래스가 스테이트 열거형 타입의 크기보다 작습니다."), 1)
        << "a kind with one state for two keys says so";
}

// Asks for a state that was not registered while a walk is under way, to show that the old state
// is left, its walk is cancelled and the staff can still be put into a valid state later.
TEST_F(FacilityStaffTest, AStateMissingFromTheTableLeavesTheStaffWithoutOneAndNothingCallsIntoIt)
{
    const Handle<OneStateStaff> staff = MakeStaff<OneStateStaff>({2, 0, 2});
    // Just past the 4 s start wait, so the search has been entered once.
    run_for(4.1);
    ProbeState* search = staff->Probe();
    ASSERT_NE(search, nullptr);
    // Ten units from home, so the walk is still running when the state is taken away below.
    search->Destination({12, 0, 2});
    // Called directly and not through SetState; together with the one at the start this makes the
    // two enters checked later.
    search->Enter();
    ASSERT_TRUE(search->IsMoving());

    staff->SetState(EStaffState::Work, {}, {0, 0, 0});
    EXPECT_EQ(search->exits, 1) << "the old state left before the lookup";
    EXPECT_EQ(staff->CurrentFSM(), nullptr);
    EXPECT_EQ(Errors("스테이트 상태가 존재하지않습니다."), 1);
    EXPECT_FALSE(search->IsMoving()) << "its walk is dropped";
    // The first walk, to the home spot the staff already stood on, may have called back by now, so
    // the count is compared with this value and not with 0.
    const int arrivals = search->arrivals;
    run_for(6.0);
    EXPECT_EQ(search->arrivals, arrivals) << "the dropped walk never calls back";
    EXPECT_EQ(search->enters, 2);
    EXPECT_EQ(search->updates, 0);
    // Going from no state to Search has to work, and it must not call Exit on the search a second
    // time.
    staff->SetState(EStaffState::Search, staff->SpawnTr(), staff->SpawnTr()->transform().position());
    EXPECT_EQ(search->exits, 1) << "no state to leave";
    EXPECT_EQ(staff->CurrentFSM(), search);

    // A state built without a staff only logs the error; the constructor has to get through a null
    // owner.
    ProbeState orphan(nullptr);
    EXPECT_EQ(Errors("스태프 클래스가 등록되어있지 않습니다."), 1);
}

// `turn` is in seconds and serves both as the argument to Move and as the expected gap between
// arrival and callback.
struct MoveCase {
    const char* name;
    float turn;
};

class StaffMoveTest : public FacilityStaffTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StaffMoveTest, TheMoveArrivesWithinATenthTurnsForTheGivenTimeThenCallsBack)
{
    const float turn = GetParam().turn;
    const Handle<OneStateStaff> staff = MakeStaff<OneStateStaff>({0, 0, 0});
    run_for(4.1);
    ProbeState* state = staff->Probe();
    // The walk started on entering the search has to finish first, or its end could be taken for
    // that of the move under test.
    ASSERT_TRUE(RunUntil([&] { return state->arrivals == 1; }, 2.0)) << "already home";
    const Handle<GameObject> target = At("Target", {6, 0, 0});
    target->transform().set_rotation(engine::Quaternion::angle_axis(90.0f, Vector3::up()));
    // Target gives the direction to face at the end and Destination the point to walk to, so both
    // have to be set before Move.
    state->Target(target);
    state->Destination({6, 0, 0});
    int calls = 0;
    double arrivedAt = -1.0;
    double calledAt = -1.0;
    double t = 0.0;
    // The callback reads `t` by reference. The loop raises `t` only after the step and the arrival
    // check, so both times are taken on the same clock and their difference has no frame offset.
    state->Move([&] { ++calls; calledAt = t; }, turn);
    for (; t < 6.0 && calls == 0; t += kFrame) {
        step();
        // The arrival is the first frame with IsMove off; later frames leave the value alone
        // because it is no longer negative.
        if (arrivedAt < 0.0 && !staff->StaffAnimator()->get_bool("IsMove")) arrivedAt = t;
    }
    ASSERT_EQ(calls, 1);
    ASSERT_GE(arrivedAt, 0.0);
    EXPECT_LE(Flat(staff->transform().position(), {6, 0, 0}), 0.1f);
    // For HalfSecond the callback has to come 30 frames after the arrival, give or take 2; for
    // NoTurn within 2 frames of it.
    EXPECT_NEAR(calledAt - arrivedAt, turn, 2 * kFrame) << "the turn's time after the arrival";
    EXPECT_LT(Vector3::angle(staff->transform().forward(), target->transform().forward()), 1.0f)
        << "facing the way the target faces";
    // One more second shows that the callback is used up and does not come again.
    run_for(1.0);
    EXPECT_EQ(calls, 1);
}

// The case name ends the test's name, as in
// Turns/StaffMoveTest.TheMoveArrivesWithinATenthTurnsForTheGivenTimeThenCallsBack/HalfSecond.
INSTANTIATE_TEST_SUITE_P(Turns, StaffMoveTest, ::testing::Values(MoveCase{"NoTurn", 0.0f}, MoveCase{"HalfSecond", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the cook ---------------------------------------------------------------------------

class CookTest : public FacilityStaffTest {
protected:
    static constexpr Vector3 kHome{-6, 0, 10};
    // Far from the straight routes, so that a detour shows clearly: the line from home to table 0
    // passes 6 units away, the one to table 3 about 4.2.
    static constexpr Vector3 kWayPoint{0, 0, 8};

    /// A canteen of four one-place tables in a row at z = 16, its counter
    /// pile at the home spot, cooking every 0.05 s, and the cook.
    void Build(bool withWayPoint)
    {
        Handle<GameObject> root = At("Canteen", {0, 0, 10});
        canteen = root->add<FoodFacility>();
        canteen->_recoveryTypeBuilding = EPrisonerCondition::Hungry;
        // At this rate the pile of 8 is full after about 0.4 s of cooking, so the cook does not
        // have to wait for food.
        canteen->_spawnTime = 0.05f;
        Handle<GameObject> pileObj = At("Pile", {-8, 0, 10}, root);
        pile = pileObj->add<Zuzeze::Common::StackPlace>();
        pile->_maxCount = 8;
        pile->_spawnTr = At("PileTop", {-8, 1, 10}, pileObj);
        canteen->_stackPlace = pile;
        Handle<GameObject> food = At("Food", {}, root);
        food->add<Zuzeze::Common::Food>()->_type = Zuzeze::Common::EType::Restaurant;
        // Kept inactive: it is only what the canteen's `_item` refers to and must not take part in
        // the scene itself.
        food->set_active(false);
        canteen->_item = food->get_handle<Zuzeze::Common::StackableBase>();
        // Without the flag the field stays empty, which is the case where the cook has to go
        // straight to every table.
        if (withWayPoint) canteen->_wayPoint = At("WayPoint", kWayPoint, root);
        for (int t = 0; t < 4; ++t) {
            // Gives x = -6, -2, 2 and 6 for tables 0 to 3.
            const float x = -6.0f + 4.0f * static_cast<float>(t);
            Handle<GameObject> tableObj = At("Table_" + std::to_string(t), {x, 0, 16});
            Handle<RestaurantSeat> table = tableObj->add<RestaurantSeat>();
            // Matches the layer MakeStaff puts the cook on, so the cook's body can set off the
            // table's zone.
            table->_layerMask = engine::LayerMask::of_layer(content::kStaffLayer);
            table->_location = At("Location", {x, 0, 15}, tableObj);
            table->_info.emplace_back(At("Seat", {x, 0, 17}, tableObj), At("Plate", {x, 1, 16.5f}, tableObj));
            Handle<engine::BoxCollider> zone = tableObj->add<engine::BoxCollider>();
            zone->set_is_trigger(true);
            // The box reaches from z = 14 to 16 and one unit to each side of the table, so the
            // location at z = 15, where the cook stops, lies in its middle. The cook enters it a
            // unit before stopping.
            zone->set_center({0, 1, -1});
            zone->set_size({2, 2, 2});
            table->_triggerCollider = zone;
            // Comes after the fields and the collider are set, and the canteen's own Initialize
            // after every table is in its list, so that both start from complete data.
            table->Initialize();
            canteen->_tables.push_back(table);
        }
        canteen->Initialize();
        cook = MakeStaff<RestaurantStaff>(kHome);
        // Set after the component is added, but still within its 4 s start wait, so the first
        // search already has a canteen.
        cook->_facility = canteen;
        // The pick-up spot is home itself, so the cook can load up where it waits.
        cook->_itemPickPos = cook->_spawnTr;
    }

    /// A hungry prisoner seated at table `index`, waiting for food.
    Handle<PrisonerBase> Seat(int index)
    {
        const Handle<RestaurantSeat>& table = canteen->_tables[static_cast<std::size_t>(index)];
        // The prisoner is put right on the seat, so no walk has to end before it counts as a
        // diner.
        Handle<PrisonerBase> p = Take(EPool::Common_Prisoner, table->Places()[0].TR_Seat->transform().position());
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), p->transform().position());
        p->ChangeCondition(EPrisonerCondition::Hungry);
        // Claims the place before the prisoner becomes the one the table serves. The call has an
        // effect besides its result: leaving it out would leave the seat free.
        EXPECT_TRUE(table->CheckUseSeat(p));
        table->SetTargetPrisoner(p);
        return p;
    }

    Handle<FoodFacility> canteen;
    Handle<Zuzeze::Common::StackPlace> pile;
    Handle<RestaurantStaff> cook;
};

TEST_F(CookTest, WithNoTableWaitingTheCookStandsThenPicksOneItemEveryThirtyFiveHundredthsUntilFull)
{
    Build(false);
    run_for(4.1);
    ASSERT_TRUE(cook->IsInit());
    // Waiting for a full pile rules out a lack of food as the reason for not picking, and later as
    // the limit on the three picks.
    ASSERT_TRUE(RunUntil([&] { return pile->CurrentCount() == 8; }, 5.0)) << "the pile fills";
    run_for(2.0);
    EXPECT_EQ(cook->StackingSystem().CurrentCount(), 0) << "nothing picked while no table waits";
    EXPECT_LT(Flat(cook->transform().position(), kHome), 0.2f);

    // The only change in the scene, so the picking that follows has to come from this waiting
    // table.
    Seat(1);
    std::vector<double> picks;
    int last = 0;
    for (double t = 0.0; t < 3.0 && last < 3; t += kFrame) {
        step();
        const int now = cook->StackingSystem().CurrentCount();
        // Notes the time each time the stack's count changes; the loop ends with the third item or
        // after 3 s.
        if (now != last) picks.push_back(t);
        last = now;
    }
    ASSERT_EQ(picks.size(), 3u) << "up to the stack's maximum (TP_ST_AM 3)";
    // 0.35 s is 21 frames, so gaps of 19 to 23 frames pass.
    EXPECT_NEAR(picks[1] - picks[0], 0.35, 2 * kFrame);
    EXPECT_NEAR(picks[2] - picks[1], 0.35, 2 * kFrame);
    // Room for two more picks at 0.35 s each, so a missing upper limit would show here.
    run_for(1.0);
    EXPECT_EQ(cook->StackingSystem().CurrentCount(), 3) << "never above the maximum";
}

// `wayPoint` says whether the canteen gets one and `throughWayPoint` whether the cook should use
// it. They differ for table 3, which is reached directly even when a way point exists.
struct RouteCase {
    const char* name;
    int table;
    bool wayPoint;
    bool throughWayPoint;
};

class CookRouteTest : public CookTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(CookRouteTest, TheCookServesTheWaitingTableThroughTheWayPointOnlyForTheFirstThree)
{
    const RouteCase& c = GetParam();
    Build(c.wayPoint);
    // The table waits from the start, so the cook's first search finds it.
    const Handle<PrisonerBase> diner = Seat(c.table);
    // The start wait is 4 s, so 5 s is enough for it.
    ASSERT_TRUE(RunUntil([&] { return cook->IsInit(); }, 5.0));
    const Handle<RestaurantSeat> table = canteen->_tables[static_cast<std::size_t>(c.table)];
    const Vector3 at = table->Location()->transform().position();

    // Larger than any distance in the scene, so the first frame replaces it.
    float nearestWayPoint = 1e9f;
    bool idleAtTable = false;
    bool reached = false;
    bool servedOnTheWay = false;
    for (double t = 0.0; t < 20.0 && !(reached && table->Places()[0].IsUsePlate); t += kFrame) {
        step();
        // Measured only up to the arrival; the walk back home would otherwise count as passing the
        // way point.
        if (!reached) nearestWayPoint = std::min(nearestWayPoint, Flat(cook->transform().position(), kWayPoint));
        // Checked before `reached` is updated, so a dish put down in the very frame of arrival
        // still counts as too early. It matters because the table's zone begins a unit before the
        // spot where the cook stops.
        if (!reached && table->Places()[0].IsUsePlate) servedOnTheWay = true;
        if (Flat(cook->transform().position(), at) < 0.15f) reached = true;
        // Looks at the cook only after it has reached the table, as its earlier wait at home could
        // be idle as well.
        if (reached && cook->CurrentState() == CharacterBase::EState::IDLE) idleAtTable = true;
    }
    ASSERT_TRUE(reached) << "the cook walks to the table's location";
    ASSERT_TRUE(table->Places()[0].IsUsePlate) << "and the table takes a dish from its stack";
    EXPECT_TRUE(idleAtTable) << "standing still at the table";
    EXPECT_FALSE(servedOnTheWay) << "a cook on its first walk puts nothing down";
    EXPECT_TRUE(diner->StackItem) << "the diner holds its dish";
    if (c.throughWayPoint) {
        EXPECT_LT(nearestWayPoint, 0.15f) << "through the way point";
    } else {
        // A direct route stays over 4 units away and a detour comes within 0.15, so 1.0 separates
        // the two clearly.
        EXPECT_GT(nearestWayPoint, 1.0f) << "straight to the table";
    }
    EXPECT_EQ(cook->FsmState(), EStaffState::Work);

    // Served: nothing waits, so it walks home into a new search, moving.
    ASSERT_TRUE(RunUntil([&] { return cook->FsmState() == EStaffState::Search; }, 10.0));
    EXPECT_EQ(cook->CurrentState(), CharacterBase::EState::MOVE) << "leaving the table";
    ASSERT_TRUE(RunUntil([&] { return Flat(cook->transform().position(), kHome) < 0.15f; }, 15.0)) << "back home";
}

// Tables 0 to 2 with a way point expect the detour; table 3, and the canteen without a way point,
// expect the straight walk.
INSTANTIATE_TEST_SUITE_P(Tables, CookRouteTest,
                         ::testing::Values(RouteCase{"Table0WithWayPoint", 0, true, true},
                                           RouteCase{"Table1WithWayPoint", 1, true, true},
                                           RouteCase{"Table2WithWayPoint", 2, true, true},
                                           RouteCase{"Table3WithWayPoint", 3, true, false},
                                           RouteCase{"Table0WithoutWayPoint", 0, false, false},
                                           RouteCase{"Table3WithoutWayPoint", 3, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the hospital and the doctor ----------------------------------------------------------

class HospitalTest : public FacilityStaffTest {
protected:
    static constexpr Vector3 kHome{0, 0, 4};

    /// A hospital of `beds` beds along x at z = 12 (open unless listed in
    /// `closed`; bed k without a nurse point when listed in `noNurse`).
    void Build(int beds, std::vector<int> closed = {}, std::vector<int> noNurse = {})
    {
        // The facility is registered under its id before the building and its beds are set up.
        Zuzeze::Common::ForFacility::FacilityManager::AddFacility(Zuzeze::Common::ForFacility::EFacility::Hospital,
                                                                  facilitytest::kHospitalId);
        Handle<GameObject> root = At("Hospital", {0, 0, 10});
        hospital = root->add<UseFacility>();
        hospital->_recoveryTypeBuilding = EPrisonerCondition::Sick;
        for (int b = 0; b < beds; ++b) {
            // Gives x = -4, 0 and 4 for beds 0 to 2. Nurse points 4 units apart cannot be confused
            // within NearestBed's 0.3.
            const float x = -4.0f + 4.0f * static_cast<float>(b);
            Handle<GameObject> bedObj = At("Bed_" + std::to_string(b), {x, 0, 12}, root);
            Handle<HospitalSeat> bed = bedObj->add<HospitalSeat>();
            bed->GetFacilityType(Zuzeze::Common::ForFacility::EFacility::Hospital);
            bed->_seatTR = At("Lie", {x, 0, 12}, bedObj);
            if (std::find(noNurse.begin(), noNurse.end(), b) == noNurse.end()) {
                bed->_nursePoint = At("Nurse", {x, 0, 10.5f}, bedObj);
            }
            // A closed bed is left uninitialized but still joins `_tables`, so an index there is
            // always the bed's number.
            if (std::find(closed.begin(), closed.end(), b) == closed.end()) bed->Initialize();
            hospital->_tables.push_back(bed);
        }
        hospital->Initialize();
    }

    // Turns the nurse points from SearchUseSeat back into bed numbers and keeps their order. An
    // empty spot would match a bed without a nurse point, so such a bed shows up in the result if
    // it is listed by mistake.
    [[nodiscard]] std::vector<int> Listed() const
    {
        std::vector<int> out;
        for (const auto& spot : hospital->SearchUseSeat()) {
            for (std::size_t b = 0; b < hospital->_tables.size(); ++b) {
                if (hospital->_tables[b]->NursePoint() == spot) out.push_back(static_cast<int>(b));
            }
        }
        return out;
    }

    Handle<PrisonerBase> Patient()
    {
        // Each call takes another prisoner, so every bed gets a patient of its own.
        Handle<PrisonerBase> p = Take(EPool::Common_Prisoner, {0, 0, 2});
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), {0, 0, 2});
        return p;
    }

    Handle<UseFacility> hospital;
};

TEST_F(HospitalTest, BedsAreClaimedInOrderWhenOpenAndFreeAndFreedAgain)
{
    Build(3, {0});
    // Three patients for two open beds, so the last one has to be turned away.
    const Handle<PrisonerBase> a = Patient();
    const Handle<PrisonerBase> b = Patient();
    const Handle<PrisonerBase> c = Patient();
    EXPECT_EQ(hospital->GetPrisonerSeat(a), hospital->_tables[1]->Spot()) << "the closed first bed is skipped";
    EXPECT_EQ(a->FacilitySeat().get(), hospital->_tables[1].get());
    EXPECT_EQ(hospital->GetPrisonerSeat(b), hospital->_tables[2]->Spot());
    EXPECT_FALSE(hospital->GetPrisonerSeat(c)) << "no free open bed";
    // Has to clear both the bed's taken state and its list of patients; if either stayed, the bed
    // could not be handed out cleanly to the third patient.
    hospital->_tables[1]->ReleaseSeat({}, a->PrisonerType, a);
    EXPECT_FALSE(hospital->_tables[1]->IsUseSeat());
    EXPECT_TRUE(hospital->_tables[1]->GetPrisonersInPlatform().empty()) << "the patient left the bed's list";
    EXPECT_EQ(hospital->GetPrisonerSeat(c), hospital->_tables[1]->Spot()) << "the freed bed is taken again";
}

// `noNurse` and `taken` are what the test sets up, `listed` is the expected result, all as bed
// numbers.
struct NurseCase {
    const char* name;
    std::vector<int> noNurse;
    std::vector<int> taken;
    std::vector<int> listed;
};

class NursePointTest : public HospitalTest, public ::testing::WithParamInterface<NurseCase> {};

TEST_P(NursePointTest, OnlyTakenBedsWithANursePointAreListedInBedOrder)
{
    const NurseCase& c = GetParam();
    Build(3, {}, c.noNurse);
    // The beds are claimed in the order given. With {2, 0, 1} the expected {0, 1, 2} shows that
    // the list follows the beds and not the claims.
    for (int b : c.taken) ASSERT_TRUE(hospital->_tables[static_cast<std::size_t>(b)]->CheckUseSeat(Patient()));
    EXPECT_EQ(Listed(), c.listed);
}

// In TakenWithoutNursePoint beds 0 and 2 are taken, but 0 has no nurse point, so only 2 is left.
INSTANTIATE_TEST_SUITE_P(
    Beds, NursePointTest,
    ::testing::Values(NurseCase{"EmptyHospital", {}, {}, {}},
                      NurseCase{"BoughtButNotTaken", {}, {1}, {1}},
                      NurseCase{"TakenWithoutNursePoint", {0}, {0, 2}, {2}},
                      NurseCase{"AllTakenInBedOrder", {}, {2, 0, 1}, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

class DoctorTest : public HospitalTest {
protected:
    /// The nurse point the doctor stands at whenever it starts a treatment,
    /// over `seconds`, and the treatments' start times.
    void Rounds(double seconds)
    {
        // A treatment begins where IsOn goes from off to on. As this starts out false, a treatment
        // already running at the call is counted in the first frame.
        bool was = false;
        for (double t = 0.0; t < seconds; t += kFrame) {
            step();
            const bool on = doctor->StaffAnimator()->get_bool("IsOn");
            if (on && !was) {
                // `starts` and `spots` grow together, so the same index belongs to one treatment.
                // Times count from the call to Rounds.
                starts.push_back(t);
                spots.push_back(NearestBed());
            }
            was = on;
        }
    }

    // The number of the bed whose nurse point is nearest, or -1 when none is within 0.3 units.
    // Every bed needs a nurse point here, so hospitals built with `noNurse` cannot be used with
    // it.
    [[nodiscard]] int NearestBed() const
    {
        int best = -1;
        float bestDistance = 0.3f;
        for (std::size_t b = 0; b < hospital->_tables.size(); ++b) {
            const float d = Flat(doctor->transform().position(), hospital->_tables[b]->NursePoint()->transform().position());
            if (d < bestDistance) {
                best = static_cast<int>(b);
                bestDistance = d;
            }
        }
        return best;
    }

    Handle<HospitalStaff> doctor;
    std::vector<double> starts;
    std::vector<int> spots;
};

TEST_F(DoctorTest, WithOneOccupiedBedTheDoctorTreatsThereAgainAndAgainUntilItIsFree)
{
    Build(3);
    doctor = MakeStaff<HospitalStaff>(kHome);
    // Assigned during the doctor's 4 s start wait, before its first search needs it.
    doctor->_facility = hospital;
    run_for(4.1);
    ASSERT_TRUE(RunUntil([&] { return Flat(doctor->transform().position(), kHome) < 0.15f; }, 3.0));
    // A second of standing at home with every bed free, so that a treatment started without a
    // patient would be seen.
    run_for(1.0);
    EXPECT_FALSE(doctor->StaffAnimator()->get_bool("IsOn")) << "no treatment without a patient";
    const Handle<PrisonerBase> patient = Patient();
    ASSERT_TRUE(hospital->_tables[2]->CheckUseSeat(patient));

    // The nurse point is about 7.6 units from home. With a start every 2.5 s, the fourth comes 7.5
    // s after the first, which leaves 4.5 s for the walk.
    Rounds(12.0);
    ASSERT_GE(spots.size(), 4u);
    for (int spot : spots) EXPECT_EQ(spot, 2) << "always at the one bed's nurse point";
    for (std::size_t k = 1; k < starts.size(); ++k) {
        // A round is 150 frames; 3 frames of tolerance cover the change from one step to the next.
        EXPECT_NEAR(starts[k] - starts[k - 1], 2.5, 3 * kFrame) << "2 s of treatment and a 0.5 s turn";
    }
    EXPECT_EQ(doctor->FsmState(), EStaffState::Work);
    EXPECT_EQ(doctor->CurrentState(), CharacterBase::EState::IDLE) << "standing still while working";

    hospital->_tables[2]->ReleaseSeat({}, patient->PrisonerType, patient);
    // Longer than one 2.5 s round, so a treatment under way at the release can end before the
    // doctor looks again.
    ASSERT_TRUE(RunUntil([&] { return doctor->FsmState() == EStaffState::Search; }, 3.0)) << "no occupied bed";
    EXPECT_EQ(doctor->CurrentState(), CharacterBase::EState::MOVE);
    ASSERT_TRUE(RunUntil([&] { return Flat(doctor->transform().position(), kHome) < 0.15f; }, 10.0))
        << "it waits for the next patient at home";
    EXPECT_FALSE(doctor->StaffAnimator()->get_bool("IsOn"));
}

TEST_F(DoctorTest, WithTwoOccupiedBedsTheDoctorNeverTreatsAtItsLastPickAgain)
{
    Build(3);
    doctor = MakeStaff<HospitalStaff>(kHome);
    doctor->_facility = hospital;
    // Both beds are taken during the start wait, so the first search already has two to choose
    // from.
    ASSERT_TRUE(hospital->_tables[0]->CheckUseSeat(Patient()));
    ASSERT_TRUE(hospital->_tables[2]->CheckUseSeat(Patient()));
    run_for(4.0);
    Rounds(30.0);
    // Six treatments give at least four comparisons in the loop below.
    ASSERT_GE(spots.size(), 6u);
    // This also catches -1, a treatment begun away from every nurse point.
    for (int spot : spots) EXPECT_TRUE(spot == 0 || spot == 2) << "only at occupied beds, got " << spot;
    // The first pick after entering work may be the bed it stands at; from
    // then on each treatment is at the other bed.
    for (std::size_t k = 2; k < spots.size(); ++k) EXPECT_NE(spots[k], spots[k - 1]) << "treatment " << k;
}

}  // namespace
