/*
 * Builds the mine and the ore sale place as object trees and joins them whichever is placed first.
 * BuildMine makes the seats, each with a rock, a piece template and a TablePlatform, while
 * BuildOreSale makes the counter, the pay pile and the zone for served miners. MineWiring::Placed
 * records each finished building and calls Tie, which waits until both are known and then gives
 * the mine's side the sale's pile and follow zone. The wear table and the animator controllers are
 * created once and shared.
 */
#include "world/MineContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Rigidbody.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/MineFacility.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/Ore.h"
#include "game/facilities/OreSalePlace.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/BuildingPlatform.h"
#include "settings/LayerNames.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::MineFacility;
using Zuzeze::Common::ForFacility::MineSeat;
using Zuzeze::Common::ForFacility::Ore;
using Zuzeze::Common::ForFacility::OreDataTable;
using Zuzeze::Common::ForFacility::Piece;
using Zuzeze::Common::ForFacility::TablePlatform;

/// A rock's pieces are worth this much each (the pay is the sale's, not theirs).
constexpr int kOrePrice = 1;
/// Served miners waiting at the sale place before the zone is full.
constexpr int kSaleZoneCapacity = 6;

/// The wear of a rock: whole (0) to spent (5).
const std::shared_ptr<OreDataTable>& OreTable()
{
    // One table serves all rocks. It is not const, so a change made through any seat's pointer
    // shows up on every rock.
    static const std::shared_ptr<OreDataTable> table = [] {
        auto t = std::make_shared<OreDataTable>();
        t->_price = kOrePrice;
        // The index in the list is the wear stage, so the meshes must be added in ascending order:
        // index 0 is "Ore_0", the whole rock.
        for (int k = 0; k < kOreMeshes; ++k) t->_meshs.push_back(std::make_shared<engine::Mesh>("Ore_" + std::to_string(k)));
        return t;
    }();
    return table;
}

/// A rock's hit and reset.
std::shared_ptr<const engine::AnimatorController> RockController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Ore";
        c->parameters = {{Ore::TRIGGER_HIT, engine::AnimatorParamType::Trigger},
                         {Ore::KEY_RESET, engine::AnimatorParamType::Trigger}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true}, {"Hit", 0.3f, false}};
        // After a hit the rock returns to Idle by itself when the clip ends, whereas the reset
        // trigger takes it there at once from any state, cutting a running hit short.
        layer.transitions = {{"", "Hit", {{Ore::TRIGGER_HIT}}, false, 1.0f, true},
                             {"Hit", "Idle", {}, true, 1.0f},
                             {"", "Idle", {{Ore::KEY_RESET}}, false, 1.0f}};
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

/// The sale place's counter, working while "is_on".
std::shared_ptr<const engine::AnimatorController> SaleController()
{
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "OreSale";
        c->parameters = {{Zuzeze::Common::OreSalePlace::KEY_IS_ON, engine::AnimatorParamType::Bool}};
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Idle";
        layer.states = {{"Idle", 1.0f, true}, {"Sell", 1.0f, true}};
        // The same flag drives both directions. Because it is a Bool and not a trigger, the
        // counter keeps looping "Sell" for as long as the flag is set.
        layer.transitions = {{"Idle", "Sell", {{Zuzeze::Common::OreSalePlace::KEY_IS_ON}}, false, 1.0f},
                             {"Sell", "Idle", {{Zuzeze::Common::OreSalePlace::KEY_IS_ON, engine::ConditionMode::IfNot}},
                              false, 1.0f}};
        c->layers.push_back(layer);
        return c;
    }();
    return controller;
}

/// One rock seat: the spot in front of the rock, the rock with its wear
/// meshes, its hit effect and its piece template; opened with the mine.
Handle<MineSeat> BuildSeat(GameObject& mine, int index, Vector3 at)
{
    Handle<GameObject> seatObj = Child(mine, "MineSeat_" + std::to_string(index), at);
    Handle<MineSeat> seat = seatObj->add<MineSeat>();
    seat->_layerMask = WorkerMask();
    // One unit in front of the rock; the same object serves as the seat's location and as the spot
    // in its SeatInfo.
    Handle<GameObject> spot = Child(*seatObj, "Seat", {0.0f, 0.0f, -1.0f});
    seat->_location = spot;

    Handle<GameObject> rockObj = Child(*seatObj, "Ore", {0.0f, 0.0f, 0.0f});
    Handle<Ore> ore = rockObj->add<Ore>();
    ore->_fillter = rockObj->add<engine::MeshFilter>();
    rockObj->add<engine::MeshRenderer>();
    ore->_animator = rockObj->add<engine::Animator>();
    ore->_animator->set_controller(RockController());
    ore->_vfx = Child(*rockObj, "HitFx", {0.0f, 0.5f, -0.4f})->add<engine::ParticleEmitter>();
    ore->_pieceSpawn_TR = Child(*rockObj, "Throw", {0.0f, 0.8f, -0.5f});
    Handle<GameObject> pieceObj = Child(*rockObj, "Piece", {});
    Handle<Piece> piece = pieceObj->add<Piece>();
    piece->_type = Zuzeze::Common::EType::Ore;
    piece->_nextY_Axis = 0.25f;
    piece->_rigid = pieceObj->add<engine::Rigidbody>();
    Handle<engine::BoxCollider> body = pieceObj->add<engine::BoxCollider>();
    body->set_size({0.3f, 0.3f, 0.3f});
    piece->_collider = body;
    pieceObj->add<engine::MeshRenderer>();
    // The piece under the rock is only the pattern kept in _piecePrefab, so it stays switched off
    // and is not seen itself.
    pieceObj->set_active(false);
    ore->_piecePrefab = piece;
    seat->_info = MineSeat::SeatInfo(spot, ore);
    // Called after _info is filled, so the seat already knows its rock when the wear table
    // arrives.
    seat->SetOreData(OreTable());

    Handle<GameObject> model = Child(*seatObj, "Model", {});
    model->add<engine::MeshRenderer>();
    model->set_active(false);
    seat->_activeChild.push_back(model);
    // Placed on the seat's own object, because MineWiring::Placed later asks that object for its
    // TablePlatform.
    Handle<TablePlatform> platform = seatObj->add<TablePlatform>();
    platform->_building = seat;
    platform->_openWithFacility = true;
    // The last step, once all parts are attached. The mine keeps the seat's handle, so it can be
    // reached while inactive.
    seatObj->set_active(false);
    return seat;
}

}  // namespace

Handle<Zuzeze::Building::BuildingBase> BuildMine(GameObject& obj, const Vector3& size)
{
    using Zuzeze::Prisoner::EPrisonerCondition;
    Handle<MineFacility> mine = obj.add<MineFacility>();
    mine->_recoveryTypeBuilding = EPrisonerCondition::Mining;
    // The front edge lies at negative z, so subtracting moves a point outside and adding moves it
    // inside. With size.z = 8 the front is -4 and the spawn point below lands at -5.
    const float front = -size.z / 2.0f;

    // Miners are dropped in front; those without a rock queue to the east.
    const FacilityEntrance entrance = BuildFacilityEntrance(obj, EPrisonerCondition::Mining, front);
    mine->_statusCollider = entrance.zone;
    mine->_waitingLine = entrance.line;

    mine->_trPrisonerSpawn = Child(obj, "SpawnPoint", {1.5f, 0.0f, front - 1.0f});
    mine->_indicatorTR = Child(obj, "Indicator", {0.0f, 3.0f, 0.0f});
    mine->_indicatorArrow = Child(*mine->_indicatorTR, "Arrow", {});
    mine->_indicatorArrow->set_active(false);
    mine->_releaseOnboard = Child(obj, "ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();

    // The rocks stand along the back, their spots facing the entry.
    for (int k = 0; k < kMineSeats; ++k) {
        // Spaces the seats 2 apart around x = 0. Three seats would stand at -2, 0 and 2, four at
        // -3, -1, 1 and 3.
        const float x = (static_cast<float>(k) - (kMineSeats - 1) / 2.0f) * 2.0f;
        mine->_tables.push_back(BuildSeat(obj, k + 1, {x, 0.0f, size.z / 4.0f}));
    }
    return mine;
}

Handle<Zuzeze::Building::BuildingBase> BuildOreSale(GameObject& obj, const Vector3& size)
{
    // The building itself is a plain BuildingBase. The selling lives in the OreSalePlace on a
    // child object, which is why Tie searches the children for it.
    Handle<Zuzeze::Building::BuildingBase> building = obj.add<Zuzeze::Building::BuildingBase>();
    const float front = -size.z / 2.0f;
    Handle<GameObject> placeObj = Child(obj, "SalePlace", {});
    Handle<Zuzeze::Common::OreSalePlace> place = placeObj->add<Zuzeze::Common::OreSalePlace>();
    place->_animator = Child(*placeObj, "Counter", {0.0f, 0.0f, 0.5f})->add<engine::Animator>();
    place->_animator->set_controller(SaleController());
    place->_destination = Child(*placeObj, "SellSpot", {0.0f, 0.0f, front + 0.5f});
    place->_parent = Child(*placeObj, "OrePile", {-1.0f, 0.0f, 0.5f});

    // The sale's pay: a pile beside the counter that the warden collects.
    Handle<GameObject> pileObj = Child(obj, "Pile", {size.x / 2.0f - 0.75f, 0.0f, front + 1.0f});
    Handle<Zuzeze::Currency::CurrencyPlace> pile = pileObj->add<Zuzeze::Currency::CurrencyPlace>();
    pile->_layerMask = WardenMask();
    GroundTrigger(*pileObj, 1.5f, 1.5f);
    for (int k = 0; k < 2; ++k) {
        // Gives x -0.375 for the first line and 0.375 for the second, one in each half of the 1.5
        // wide trigger.
        pile->_defaultPos.push_back(Child(*pileObj, "Line_" + std::to_string(k + 1), {-0.375f + 0.75f * k, 0.0f, 0.0f}));
    }
    Handle<engine::ParticleEmitter> sparkle = Child(*pileObj, "Sparkle", {0.0f, 0.5f, 0.0f})->add<engine::ParticleEmitter>();
    sparkle->main.loop = true;
    pile->_vfx = sparkle;
    place->_moneyplace = pile;

    // Served miners line up west of the sale spot until the warden or the
    // mine's jailer takes them back.
    Handle<GameObject> zoneObj = Child(obj, "FollowZone", {-size.x / 2.0f - 1.5f, 0.0f, front - 1.0f});
    Handle<Zuzeze::Common::FollowZone> zone = zoneObj->add<Zuzeze::Common::FollowZone>();
    // Six miners spread evenly over the two lines below make three in each.
    zone->_maximum = kSaleZoneCapacity;
    zone->_layerMask = WorkerMask();
    Handle<GameObject> zoneLine = Child(*zoneObj, "WatingLine", {});
    Handle<Zuzeze::Common::WatingLine> spots = zoneLine->add<Zuzeze::Common::WatingLine>();
    spots->_firstLinesTransfoms = {Child(*zoneLine, "Line_1", {0.0f, 0.0f, 0.0f}),
                                   Child(*zoneLine, "Line_2", {-1.0f, 0.0f, 0.0f})};
    spots->_axisNewLine = Zuzeze::Common::WatingLine::WorldAxis::Back;
    zone->_watingLine = spots;
    zone->_interactionInfo = Child(*zoneObj, "FootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
    GroundTrigger(*zoneObj, 3.0f, 2.0f);
    place->_followZone = zone;
    // The zone is handed over in two forms: the sale place holds the component, the building holds
    // the object that carries it.
    building->_followZone = zoneObj;
    return building;
}

void MineWiring::Placed(const std::string& facility, Zuzeze::Building::BuildingPlatform& platform,
                        GameObject& building)
{
    // The names are matched exactly, and only "Mine" and "OreSale" are recorded; any other
    // facility returns before Tie is reached.
    if (facility == "Mine") {
        _mine = platform.self<Zuzeze::Building::BuildingPlatform>();
        _mineBuilding = building.handle();
        if (auto* facilityPlatform = dynamic_cast<Zuzeze::Common::ForFacility::FacilityPlatform*>(&platform)) {
            if (auto* mine = building.get<MineFacility>()) {
                for (const Handle<MineSeat>& seat : mine->_tables) {
                    // Adds to the existing list without clearing it, so placing the same mine
                    // twice would list its seats twice.
                    facilityPlatform->_childTables.push_back(seat->game_object().get_handle<TablePlatform>());
                }
            }
        }
    } else if (facility == "OreSale") {
        _saleBuilding = building.handle();
    } else {
        return;
    }
    // Runs after either building. If the sale place comes first, Tie finds no mine and returns,
    // and the call made for the mine then completes the link.
    Tie();
}

void MineWiring::Tie()
{
    if (!_mine || !_mineBuilding || !_saleBuilding) return;
    auto* mine = _mineBuilding->get<MineFacility>();
    auto* place = _saleBuilding->get_in_children<Zuzeze::Common::OreSalePlace>(true);
    // Buildings that lack the expected component are left unlinked, without a message.
    if (mine == nullptr || place == nullptr) return;
    // The sale pays the mine's reward from the mine's record, and its zone
    // is where the mine's served prisoners wait.
    if (auto* facilityPlatform = dynamic_cast<Zuzeze::Common::ForFacility::FacilityPlatform*>(_mine.get())) {
        // Only this assignment needs a FacilityPlatform; the pile's ID and the follow zone are
        // still linked below when the mine's platform is of another kind.
        facilityPlatform->_moneyPlace = place->MoneyPlace();
    }
    // Despite its name, the call passes the ID of the mine's platform to the pile, and no result
    // is used here.
    if (place->MoneyPlace()) place->MoneyPlace()->GetChildBuildingID(_mine->_id);
    // The mine keeps the zone's object and not its component, hence the conversion. If the sale
    // has no zone, the mine's field is left as it was.
    if (place->Zone()) mine->_followZone = place->Zone()->game_object_handle();
}

}  // namespace content
