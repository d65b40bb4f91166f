// How each kind of facility and seat brings back the prisoners saved with
// it, for a saved need and for a prisoner that was already served: where it
// stands, in which state, whether it queues, whether it comes back served
// (recovered, listed for the jailers, ready to be picked up), whether it
// waits in the facility's follow zone, and the mine's emptied rock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/BoxCollider.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/MineFacility.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/Ore.h"
#include "game/facilities/PlayGroundFacility.h"
#include "game/facilities/PlayGroundSeat.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/ServiceFacilities.h"
#include "game/facilities/ServiceSeats.h"
#include "game/facilities/UseFacility.h"
#include "game/facilities/VisitaionFacility.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/facilities/WatingLine.h"
#include "settings/LayerNames.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using namespace Zuzeze::Common::ForFacility;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::WatingLine;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;
using PrisonerHandle = Handle<PrisonerBase>;

/// What a restore built: the building, the point its prisoners come back
/// to, and the facility's queue and follow zone (facilities only) or the
/// mine's rock.
struct Restored {
    // Held as the common base because a facility and a seat are both loaded and asked for their
    // prisoners through it.
    Handle<Zuzeze::Building::BuildingBase> building;
    // The spawn point of a facility or the prisoner's spot of a seat. It is compared with a
    // position only in rows whose at-point column is true.
    Handle<GameObject> point;
    // Empty for a seat; the test then skips the queue check and does not hold the prisoner to the
    // saved need at the end.
    Handle<Facility> facility;
    // Empty for a seat, so the zone is neither searched for prisoners nor checked.
    Handle<FollowZone> zone;
    // Set only for the mine's seats. MakeFacility leaves it empty even for the mine, since it
    // builds no seats and so no rock.
    Handle<Ore> ore;
};

// The builders are public because the lambdas in the case table call them from outside the class.
class FacilityRestoreTest : public flowtest::PrisonerFlowTest {
public:
    // The rows are planted here, before a case builds anything, because planting also rebuilds the
    // facility manager; a facility registered earlier would belong to the state before that
    // rebuild.
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        PrisonerStateHelper::Initialize();
        facilitytest::PlantRows(facilitytest::StageRows());
        // Each case brings back one prisoner at most, so a maximum of 100 keeps the count from
        // deciding a result.
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
    }

    // The parent is set before the position, so `pos` is a place in the world and not an offset. A
    // child at {2, 0, 8} under a root at z = 10 stands at z = 8, not 18.
    Handle<GameObject> At(const std::string& name, Vector3 pos, const Handle<GameObject>& parent = {})
    {
        Handle<GameObject> obj = Make(name);
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// A facility of kind T at z = 10 with its spawn point, a line of one
    /// spot and a follow zone, without seats.
    template <class T>
    Restored MakeFacility(EPrisonerCondition need)
    {
        // The parts are wired first and Initialize is called last, so the facility starts with its
        // need, spawn point, line and follow zone in place. With no seat to go to, a prisoner that
        // still has its need can only end up in the queue, which the waiting rows of the table
        // rely on.
        Handle<GameObject> root = At("Facility", {0, 0, 10});
        Handle<T> facility = root->add<T>();
        facility->_recoveryTypeBuilding = need;
        facility->_trPrisonerSpawn = At("Spawn", {2, 0, 8}, root);
        Handle<GameObject> lineObj = At("Line", {0, 0, 4}, root);
        Handle<WatingLine> line = lineObj->add<WatingLine>();
        line->_firstLinesTransfoms.push_back(At("Spot", {0, 0, 4}, lineObj));
        line->_axisNewLine = WatingLine::WorldAxis::Back;
        facility->_waitingLine = line;
        Handle<GameObject> zoneObj = At("FollowZone", {-4, 0, 10}, root);
        Handle<FollowZone> zone = zoneObj->add<FollowZone>();
        Handle<WatingLine> zoneLine = At("ZoneLine", {-4, 0, 10}, zoneObj)->add<WatingLine>();
        zoneLine->_firstLinesTransfoms.push_back(At("ZoneSpot", {-4, 0, 10}, zoneLine->game_object_handle()));
        zoneLine->_axisNewLine = WatingLine::WorldAxis::Forward;
        zone->_watingLine = zoneLine;
        zone->_interactionInfo = At("FootHole", {-4, 0, 10}, zoneObj)->add<Zuzeze::Common::InteractionFootHoleInfo>();
        facility->_followZone = zoneObj;
        facility->Initialize();
        // The order follows the fields of Restored: building, point, facility, zone, and no rock.
        // The first and third are the same object seen through two types.
        return {facility, facility->_trPrisonerSpawn, facility, zone, {}};
    }

    /// An open seat of kind T at (6, 0, 14) with its spot beside it.
    template <class T>
    Restored MakeSeat(EFacility type)
    {
        Handle<GameObject> root = At("Seat", {6, 0, 14});
        Handle<T> seat = root->add<T>();
        // Called with an argument, this hands the seat its kind; the call is made for its effect.
        seat->GetFacilityType(type);
        Handle<GameObject> spot = At("SeatSpot", {7, 0, 15}, root);
        // The restore point is the same spot whatever the seat kind; the branches below differ
        // only in where the seat stores it and in the extra parts it needs.
        Restored out{seat, spot, {}, {}, {}};
        // The seat kinds keep their spot in differently shaped members, so the choice has to be
        // made with `if constexpr`: a branch not taken is not compiled for T. `is_base_of_v` also
        // holds for T itself and for classes derived from it, so MineSeat and MineSeatEx share
        // this branch, as the two playground seats share theirs.
        if constexpr (std::is_base_of_v<MineSeat, T>) {
            out.ore = At("Rock", {7, 0, 16}, root)->add<Ore>();
            seat->_info = MineSeat::SeatInfo(spot, out.ore);
        } else if constexpr (std::is_same_v<T, RestaurantSeat>) {
            seat->_info.emplace_back(spot, At("Plate", {7, 1, 14.5f}, root));
        } else if constexpr (std::is_base_of_v<PlayGroundSeat, T>) {
            seat->_info = PlayGroundSeat::SeatInfo(spot);
        } else if constexpr (std::is_same_v<T, VisitationRoomSeat>) {
            // This seat has two spots, the visitor's first and the prisoner's second. Swapping
            // them would make the prisoner come back 2 units away from the restore point, at z =
            // 13 instead of 15.
            seat->_info = VisitationRoomSeat::SeatInfo(At("VisitorSpot", {7, 0, 13}, root), spot);
        } else {
            seat->_seatTR = spot;
        }
        // Opens the seat, after its spot is known. MakeCanteen leaves this call out to keep its
        // table closed.
        seat->Initialize();
        return out;
    }

    /// The canteen: its queue and a table that is not open yet, so that a
    /// queued prisoner stays queued.
    Restored MakeCanteen()
    {
        Restored out = MakeFacility<FoodFacility>(EPrisonerCondition::Hungry);
        // Restored holds the building by its base type, so the concrete canteen has to be fetched
        // again to reach `_tables`.
        Handle<FoodFacility> canteen = out.building->self<FoodFacility>();
        Handle<GameObject> table = At("Table", {6, 0, 14});
        Handle<RestaurantSeat> seat = table->add<RestaurantSeat>();
        seat->_info.emplace_back(At("Place", {6, 0, 15}, table), At("Plate", {6, 1, 14.5f}, table));
        // The table joins the canteen after Initialize has run and is not initialized itself, so
        // it exists without being open.
        canteen->_tables.push_back(seat);
        return out;
    }
};

enum class Where { Facility, Seat };

// Rows are filled by position, so the field order here must match the columns of kCases. `build`
// is a function rather than a finished object because the table is made before any fixture exists;
// the world is built inside the running test.
struct RestoreCase {
    const char* name;
    std::function<Restored(FacilityRestoreTest&)> build;
    EPrisonerCondition saved;
    int back;                                ///< prisoners brought back of the one saved
    std::optional<EPrisonerState> state;     ///< its state; none: not looked at
    bool queued;                             ///< in the facility's queue
    EPrisonerCondition need;                 ///< its need afterwards
    EPrisonerCondition release;              ///< its release need afterwards
    bool listed;                             ///< listed for the jailers under its release need
    bool inZone;                             ///< waits in the facility's follow zone
    bool atPoint;                            ///< stands at the restore point
    bool oreEmpty;                           ///< the rock shows empty
};

// GoogleTest prints a parameter with this operator when a case fails. It must stay in the same
// namespace as RestoreCase to be found; without it the raw bytes would be shown.
std::ostream& operator<<(std::ostream& os, const RestoreCase& c) { return os << c.name; }

// Kept short so that a row of the table fits on one line.
constexpr auto None = EPrisonerCondition::None;

// Returns a builder that holds its own copy of the need, so it can be called long after the row
// was written.
template <class T>
std::function<Restored(FacilityRestoreTest&)> Facility_(EPrisonerCondition need)
{
    return [need](FacilityRestoreTest& t) { return t.template MakeFacility<T>(need); };
}

// The same for one open seat. The kind is passed beside T because the seat is told it separately.
template <class T>
std::function<Restored(FacilityRestoreTest&)> Seat_(EFacility type)
{
    return [type](FacilityRestoreTest& t) { return t.template MakeSeat<T>(type); };
}

// Must stand above kCases: the table copies this function while statics are initialized, and
// within one source file that happens in the order of definition.
const std::function<Restored(FacilityRestoreTest&)> Canteen_ = [](FacilityRestoreTest& t) { return t.MakeCanteen(); };

using C = EPrisonerCondition;
using S = EPrisonerState;

// A false is not always a claim. The at-point column is tested only when true, the listed column
// only when a release need is expected, the queue and zone columns only for facilities, and the
// rock only for mine seats. For example, MineServed is saved with no need and must come back with
// Release_Mining, listed and in the zone, while its state is left open; PlayGroundServed differs
// in not being listed. VisitServedIsNotBack is the one row that expects nobody.
const RestoreCase kCases[] = {
    // kind, build, saved, back, state, queued, need, release, listed, zone, at point, ore empty
    {"CanteenHungry", Canteen_, C::Hungry, 1, S::Follow, true, C::Hungry, None, false, false, false, false},
    {"CanteenServed", Canteen_, None, 1, S::Follow, true, None, None, false, false, false, false},
    {"MineWaiting", Facility_<MineFacility>(C::Mining), C::Mining, 1, S::Follow, true, C::Mining, None, false, false, false, false},
    {"MineServed", Facility_<MineFacility>(C::Mining), None, 1, std::nullopt, false, None, C::Release_Mining, true, true, false, false},
    {"PlayGroundWaiting", Facility_<PlayGroundFacility>(C::Health), C::Health, 1, S::Follow, true, C::Health, None, false, false, false, false},
    {"PlayGroundServed", Facility_<PlayGroundFacility>(C::Health), None, 1, std::nullopt, false, None, C::Release_Health, false, true, false, false},
    {"HospitalWaiting", Facility_<UseFacility>(C::Sick), C::Sick, 1, S::Follow, true, C::Sick, None, false, false, false, false},
    {"HospitalSaved", Facility_<UseFacility>(C::Sick), None, 1, S::Follow, true, None, None, false, false, false, false},
    {"VisitWaiting", Facility_<VisitaionFacility>(C::Visit), C::Visit, 1, S::Follow, true, C::Visit, None, false, false, false, false},
    {"VisitServedIsNotBack", Facility_<VisitaionFacility>(C::Visit), None, 0, std::nullopt, false, None, None, false, false, false, false},
    {"HospitalSeatSick", Seat_<HospitalSeat>(EFacility::Hospital), C::Sick, 1, S::Sick, false, C::Sick, None, false, false, true, false},
    {"HospitalSeatServed", Seat_<HospitalSeat>(EFacility::Hospital), None, 1, S::Sick, false, None, None, false, false, true, false},
    {"MineSeatMining", Seat_<MineSeat>(EFacility::Mine), C::Mining, 1, S::Mining, false, C::Mining, None, false, false, true, false},
    {"MineSeatServed", Seat_<MineSeat>(EFacility::Mine), None, 1, S::Mining, false, None, None, false, false, true, false},
    {"MineSeatExMining", Seat_<MineSeatEx>(EFacility::Mine), C::Mining, 1, S::Mining, false, C::Mining, None, false, false, true, false},
    {"MineSeatExServed", Seat_<MineSeatEx>(EFacility::Mine), None, 1, S::Mining, false, None, C::Release_Mining, true, false, true, true},
    {"PlayGroundSeatHealth", Seat_<PlayGroundSeat>(EFacility::PlayGround), C::Health, 1, S::Health, false, C::Health, None, false, false, true, false},
    {"PlayGroundSeatServed", Seat_<PlayGroundSeat>(EFacility::PlayGround), None, 1, S::Health, false, None, None, false, false, true, false},
    {"PlayGroundSeatExHealth", Seat_<PlayGroundSeatEx>(EFacility::PlayGround), C::Health, 1, S::Health, false, C::Health, None, false, false, true, false},
    {"PlayGroundSeatExServed", Seat_<PlayGroundSeatEx>(EFacility::PlayGround), None, 1, S::Health, false, None, C::Release_Health, true, false, true, false},
    {"RestaurantSeatHungry", Seat_<RestaurantSeat>(EFacility::Restaurant), C::Hungry, 1, S::Eat, false, C::Hungry, None, false, false, false, false},
    {"RestaurantSeatServed", Seat_<RestaurantSeat>(EFacility::Restaurant), None, 1, S::Eat, false, None, C::Release_Hungry, true, false, true, false},
    {"VisitSeatVisit", Seat_<VisitationRoomSeat>(EFacility::Visitation), C::Visit, 1, S::Visit, false, C::Visit, None, false, false, true, false},
    {"VisitSeatServed", Seat_<VisitationRoomSeat>(EFacility::Visitation), None, 1, S::Visit, false, None, C::Release_Visit, true, false, true, false},
    {"VisitSeatOnItsWayBack", Seat_<VisitationRoomSeat>(EFacility::Visitation), C::Room, 1, S::Visit, false, None, C::Release_Visit, true, false, true, false},
};

// Adds the parameter to the fixture, so each row gets its own SetUp and a newly built world.
class FacilityRestoreKinds : public FacilityRestoreTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(FacilityRestoreKinds, ASavedPrisonerComesBackAsItsKindSays)
{
    const RestoreCase& c = GetParam();
    // Runs the row's builder on this very fixture, after SetUp has planted the sheet rows the
    // building depends on.
    Restored r = c.build(*this);
    ASSERT_TRUE(r.building);
    // The first argument is the saved need as a number, the second how many prisoners were saved
    // with it.
    r.building->LoadPrisoner(static_cast<int>(c.saved), 1);
    // The position is taken before any frame runs, because a prisoner may walk off during the two
    // frames below. It stays empty when the building reports nobody at this moment.
    std::optional<Vector3> placed;
    if (const auto list = r.building->GetPrisonersInPlatform(); !list.empty() && list.front()) {
        placed = list.front()->transform().position();
    }
    rt().run_frames(2);

    // Compares the total and not a difference, so the count has to stand at zero when the test
    // starts.
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), c.back) << "counted when brought back";
    std::vector<PrisonerHandle> back = r.building->GetPrisonersInPlatform();
    // A prisoner in the follow zone need not be in the building's own list, so both are merged.
    // The search before adding keeps one that is in both from being counted twice, which would
    // give 2 where 1 is expected.
    if (r.zone) {
        for (const PrisonerHandle& p : r.zone->FollowPrisoner()) {
            if (std::find(back.begin(), back.end(), p) == back.end()) back.push_back(p);
        }
    }
    // An ASSERT, because front() below must not be reached with an empty list when a prisoner was
    // expected.
    ASSERT_EQ(static_cast<int>(back.size()), c.back) << "saved with the building again";
    // Nobody is expected back, so there is no prisoner left to look at.
    if (c.back == 0) return;
    const PrisonerHandle p = back.front();
    ASSERT_TRUE(p);
    if (c.state) {
        ASSERT_NE(p->GetFSM(), nullptr);
        // A state is recognized by identity: the running state must be the very one this prisoner
        // keeps for that enum value.
        EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(*c.state)) << "its state";
    }
    if (r.facility) {
        const auto& queue = r.facility->PrisonerList();
        // Comparing two booleans tests both directions: a prisoner that should not queue fails
        // here if it does.
        EXPECT_EQ(std::find(queue.begin(), queue.end(), p) != queue.end(), c.queued) << "queued";
    }
    EXPECT_EQ(p->Condition(), c.need) << "its need";
    EXPECT_EQ(p->ReleaseCondition(), c.release) << "its release need";
    // A release need marks a prisoner that comes back served, so the jailers' list and the pick-up
    // collider are looked at only then. The collider must be on even in PlayGroundServed, which is
    // not listed.
    if (c.release != None) {
        const auto listed = PrisonerStateHelper::Prisoners(c.release);
        EXPECT_EQ(std::find(listed.begin(), listed.end(), p) != listed.end(), c.listed) << "listed for the jailers";
        EXPECT_TRUE(p->_conditionCol && p->_conditionCol->enabled()) << "a served one can be picked up";
    }
    if (r.zone) {
        const auto& zone = r.zone->FollowPrisoner();
        EXPECT_EQ(std::find(zone.begin(), zone.end(), p) != zone.end(), c.inZone) << "in the follow zone";
    }
    if (c.atPoint) {
        ASSERT_TRUE(placed.has_value());
        // Height is left out of the sum. Seen from a spot at (7, 0, 15), a prisoner at (7.02, 1,
        // 15.02) is off by 0.04 and passes.
        const Vector3 off = *placed - r.point->transform().position();
        EXPECT_LT(std::abs(off.x) + std::abs(off.z), 0.05f) << "at its seat";
    }
    if (r.ore) EXPECT_EQ(r.ore->IsEmpty(), c.oreEmpty) << "the rock";
    EXPECT_FALSE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::HandCuff)) << "handcuffs off";
    // Only a facility's prisoner is held to the saved need; for a seat the expected side is the
    // same call, so no particular value is required.
    EXPECT_EQ(p->InitCondition(), r.facility ? static_cast<int>(c.saved) : p->InitCondition());
}

// The last argument names each case after its row, which lets a single one be picked by a test
// filter. GoogleTest accepts only letters, digits and underscores there, and each name must be
// unique.
INSTANTIATE_TEST_SUITE_P(TwelveKinds, FacilityRestoreKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

}  // namespace
