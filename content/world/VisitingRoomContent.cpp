/*
 * Assembles the visiting room's object tree and wires its parts to one VisitaionFacility
 * component. BuildVisitingRoom works in the building's local space, with the front edge at
 * negative z, and gives the seats one shared money pile. Each table object carries both a seat and
 * a TablePlatform, and ConnectVisitingRoom relies on that pairing to find the platforms through
 * the room's seat list. It therefore has to run after BuildVisitingRoom has filled the building.
 */
#include "world/VisitingRoomContent.h"

#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/world/currency/CurrencyPlace.h"
#include "settings/LayerNames.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::VisitaionFacility;
using Zuzeze::Common::ForFacility::VisitationRoomSeat;
using Zuzeze::Common::ForFacility::VisitationWatingSeatInfo;

// Distance between table centres along x; two tables land at x = -1 and x = 1.
constexpr float kSeatSpacing = 2.0f;
constexpr float kWatingSeatSpacing = 1.2f;
// Has to match the visitor meshes available, since the looks are requested by number from 1 up to
// this value.
constexpr int kVisitorLooks = 3;

/// The served prisoners' money: a pile of two lines the warden collects.
Handle<Zuzeze::Currency::CurrencyPlace> BuildMoneyPile(GameObject& building, Vector3 pos)
{
    Handle<GameObject> obj = Child(building, "Pile", pos);
    Handle<Zuzeze::Currency::CurrencyPlace> pile = obj->add<Zuzeze::Currency::CurrencyPlace>();
    // Only objects on the playable layer are let through this mask, unlike the entry zone, whose
    // mask also takes the staff layer.
    pile->_layerMask = engine::LayerMask::of_layer(kPlayableLayer);
    GroundTrigger(*obj, 1.5f, 1.5f);
    // The two line origins sit 0.375 either side of the pile's centre, so the lines are 0.75 apart
    // and stay inside the 1.5 wide trigger.
    pile->_defaultPos.push_back(Child(*obj, "Line_1", {-0.375f, 0.0f, 0.0f}));
    pile->_defaultPos.push_back(Child(*obj, "Line_2", {0.375f, 0.0f, 0.0f}));
    Handle<engine::ParticleEmitter> vfx = Child(*obj, "Sparkle", {0.0f, 0.5f, 0.0f})->add<engine::ParticleEmitter>();
    vfx->main.loop = true;
    pile->_vfx = vfx;
    return pile;
}

}  // namespace

// Returns the room component after adding it to obj. The object is expected to be fresh, because
// children and list entries are appended without looking for earlier ones.
Handle<VisitaionFacility> BuildVisitingRoom(GameObject& obj, const Vector3& size)
{
    using Zuzeze::Common::ForFacility::TablePlatform;
    Handle<VisitaionFacility> room = obj.add<VisitaionFacility>();
    room->_recoveryTypeBuilding = Zuzeze::Prisoner::EPrisonerCondition::Visit;
    // The building is centred on its origin: with size.z = 8 the front edge is at z = -4 and the
    // back edge at z = 4.
    const float front = -size.z / 2.0f;
    const float back = size.z / 2.0f;

    // Arrivals that find every prisoner side taken queue towards the east.
    const FacilityEntrance entrance = BuildFacilityEntrance(obj, Zuzeze::Prisoner::EPrisonerCondition::Visit, front);
    room->_statusCollider = entrance.zone;
    room->_waitingLine = entrance.line;

    // The pile's trigger is 1.5 square, so an inset of 0.75 from the right and front edges puts it
    // flush with that corner, just inside the building. It is built before the tables because each
    // seat takes the handle.
    const Handle<Zuzeze::Currency::CurrencyPlace> money =
        BuildMoneyPile(obj, {size.x / 2.0f - 0.75f, 0.0f, front + 0.75f});

    // Same spot as the first place of the entrance queue: 1.5 to the right and 1 unit outside the
    // front edge.
    room->_trPrisonerSpawn = Child(obj, "SpawnPoint", {1.5f, 0.0f, front - 1.0f});
    room->_indicatorTR = Child(obj, "Indicator", {0.0f, 3.0f, 0.0f});
    room->_indicatorArrow = Child(*room->_indicatorTR, "Arrow", {});
    // The arrow starts hidden, while its Indicator parent is left active.
    room->_indicatorArrow->set_active(false);
    room->_releaseOnboard = Child(obj, "ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();

    // The tables run front to back: the prisoner sits facing the back wall,
    // the visitor across the table facing the front.
    for (int k = 0; k < kVisitingRoomSeats; ++k) {
        // Centres the row on x = 0. With 2 seats the middle index is 0.5, so k = 0 gives -0.5 * 2
        // = -1 and k = 1 gives 1. Dividing by 2.0f matters: integer division would make the middle
        // 0 and shift the row to the right.
        const float x = (static_cast<float>(k) - (kVisitingRoomSeats - 1) / 2.0f) * kSeatSpacing;
        Handle<GameObject> table = Child(obj, "VisitSeat_" + std::to_string(k + 1), {x, 0.0f, 0.0f});
        Handle<VisitationRoomSeat> seat = table->add<VisitationRoomSeat>();
        Handle<GameObject> visitorSide = Child(*table, "TR_VisitorSeat", {0.0f, 0.0f, 0.7f});
        // Half a turn about y makes the visitor look towards negative z, at the prisoner. The
        // prisoner side keeps its default rotation and looks towards positive z.
        visitorSide->transform().set_rotation(engine::Quaternion::from_euler(0.0f, 180.0f, 0.0f));
        Handle<GameObject> prisonerSide = Child(*table, "TR_PrisonerSeat", {0.0f, 0.0f, -0.7f});
        seat->_info = VisitationRoomSeat::SeatInfo(visitorSide, prisonerSide);
        // The seat's location is the prisoner side itself, the same object that is passed in the
        // seat info.
        seat->_location = prisonerSide;
        seat->_moneyPlace = money;
        Handle<GameObject> model = Child(*table, "Model", {});
        model->add<engine::MeshRenderer>();
        // The model starts inactive and is listed in _activeChild, which gives the seat a handle
        // to it.
        model->set_active(false);
        seat->_activeChild.push_back(model);
        Handle<TablePlatform> platform = table->add<TablePlatform>();
        // Seat and platform share the table object: the platform points to the seat here, and
        // ConnectVisitingRoom goes the other way, from seat to platform.
        platform->_building = seat;
        platform->_openWithFacility = true;
        // The whole table starts inactive, separately from its model, so activating the table
        // alone still leaves the model hidden.
        table->set_active(false);
        room->_visitationRoomSeats.push_back(seat);
    }

    // Parent of the waiting seats, 0.7 in front of the back edge; the seats below need only an x
    // offset.
    Handle<GameObject> wall = Child(obj, "WatingSeats", {0.0f, 0.0f, back - 0.7f});
    for (int k = 0; k < kVisitingRoomWatingSeats; ++k) {
        // Same centring as for the tables: 3 seats at 1.2 apart give x = -1.2, 0 and 1.2.
        const float x = (static_cast<float>(k) - (kVisitingRoomWatingSeats - 1) / 2.0f) * kWatingSeatSpacing;
        Handle<GameObject> place = Child(*wall, "TR_WatingSeat_" + std::to_string(k + 1), {x, 0.0f, 0.0f});
        // Turned to face the front, with the back wall behind the seated visitor.
        place->transform().set_rotation(engine::Quaternion::from_euler(0.0f, 180.0f, 0.0f));
        room->_watingSeatsInfo.push_back(std::make_shared<VisitationWatingSeatInfo>(place));
    }

    // Visitors come in and leave through the back door.
    room->_spwaner._spawnTR = Child(obj, "VisitorSpawnPoint", {size.x / 2.0f - 0.5f, 0.0f, back - 0.5f});
    for (int k = 1; k <= kVisitorLooks; ++k) {
        // Mesh names count from 1, so the three looks are Visitor_1, Visitor_2 and Visitor_3.
        room->_spwaner._meshInfo._visitorChangeMeshs.push_back(std::make_shared<engine::Mesh>("Visitor_" + std::to_string(k)));
    }
    return room;
}

// Appends to the platform's table list without clearing it, so it should run once per building; a
// second call would list the same tables again.
void ConnectVisitingRoom(Zuzeze::Common::ForFacility::FacilityPlatform& platform, GameObject& building)
{
    using Zuzeze::Common::ForFacility::TablePlatform;
    auto* room = building.get<VisitaionFacility>();
    // A building without the room component leaves the platform untouched, including its facility
    // type.
    if (room == nullptr) return;
    platform._facilityType = Zuzeze::Common::ForFacility::EFacility::Visitation;
    for (const Handle<VisitationRoomSeat>& seat : room->_visitationRoomSeats) {
        platform._childTables.push_back(seat->game_object().get_handle<TablePlatform>());
    }
}

// Sets the types only. The table list stays as it is until ConnectVisitingRoom is given the
// finished building.
Handle<Zuzeze::Common::ForFacility::FacilityPlatform> AddVisitingRoomPlatform(GameObject& obj)
{
    Handle<Zuzeze::Common::ForFacility::FacilityPlatform> platform =
        obj.add<Zuzeze::Common::ForFacility::FacilityPlatform>();
    platform->_facilityType = Zuzeze::Common::ForFacility::EFacility::Visitation;
    platform->_buildingType = Zuzeze::Building::BuildingPlatform::BuildingType::Facility;
    return platform;
}

}  // namespace content
