/*
 * Builds a playground as a tree of child objects: an entrance, a follow zone, a money pile and
 * four stations, wired together through handles. BuildPlayground makes the shared parts first,
 * because each station's seat is then given the same money pile and follow zone. Each station also
 * carries a table platform of its own. AddPlaygroundPlatform makes the facility platform
 * separately, and ConnectPlayground hands it the stations' table platforms, so that call has to
 * come after BuildPlayground has filled the building.
 */
#include "world/PlaygroundTemplate.h"

#include <string>

#include "engine/world/BoxCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Rigidbody.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/PlayGroundFacility.h"
#include "game/facilities/PlayGroundItem.h"
#include "game/facilities/PlayGroundSeat.h"
#include "game/facilities/PrisonerStatusTrigger.h"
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
using Zuzeze::Common::ForFacility::PlayGroundFacility;
using Zuzeze::Common::ForFacility::PlayGroundSeat;
using ESeatType = PlayGroundSeat::ESeatType;

/// Served prisoners wait for the warden or a jailer in a zone of four.
constexpr int kFollowZoneCapacity = 4;
// Distance between the centres of neighbouring stations along x.
constexpr float kStationSpacing = 1.5f;

// Puts the emitter on a child object of its own, so the effect has its own offset and follows the
// parent when that moves.
Handle<engine::ParticleEmitter> Effect(GameObject& parent, const std::string& name, Vector3 pos)
{
    return Child(parent, name, pos)->add<engine::ParticleEmitter>();
}

/// The served prisoners' money: a pile of two lines the warden collects.
Handle<Zuzeze::Currency::CurrencyPlace> BuildMoneyPile(GameObject& building, Vector3 pos)
{
    Handle<GameObject> obj = Child(building, "Pile", pos);
    Handle<Zuzeze::Currency::CurrencyPlace> pile = obj->add<Zuzeze::Currency::CurrencyPlace>();
    pile->_layerMask = engine::LayerMask::of_layer(kPlayableLayer);
    GroundTrigger(*obj, 1.5f, 1.5f);
    // The two lines sit 0.75 apart, centred on the pile's trigger.
    pile->_defaultPos.push_back(Child(*obj, "Line_1", {-0.375f, 0.0f, 0.0f}));
    pile->_defaultPos.push_back(Child(*obj, "Line_2", {0.375f, 0.0f, 0.0f}));
    Handle<engine::ParticleEmitter> vfx = Effect(*obj, "Sparkle", {0.0f, 0.5f, 0.0f});
    vfx->main.loop = true;
    pile->_vfx = vfx;
    return pile;
}

/// The zone where served prisoners line up towards the west to be led away.
Handle<GameObject> BuildFollowZone(GameObject& building, Vector3 pos)
{
    Handle<GameObject> obj = Child(building, "FollowZone", pos);
    Handle<Zuzeze::Common::FollowZone> zone = obj->add<Zuzeze::Common::FollowZone>();
    zone->_maximum = kFollowZoneCapacity;
    zone->_layerMask = WorkerMask();
    Handle<GameObject> line = Child(*obj, "WatingLine", {});
    Handle<Zuzeze::Common::WatingLine> spots = line->add<Zuzeze::Common::WatingLine>();
    // The two line heads stand 1.0 apart, on either side of the zone's centre; further places are
    // laid out from them along the axis set below.
    spots->_firstLinesTransfoms = {Child(*line, "Line_1", {0.5f, 0.0f, 0.0f}), Child(*line, "Line_2", {-0.5f, 0.0f, 0.0f})};
    spots->_axisNewLine = Zuzeze::Common::WatingLine::WorldAxis::Back;
    zone->_watingLine = spots;
    zone->_interactionInfo = Child(*obj, "FootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
    GroundTrigger(*obj, 2.5f, 2.0f);
    return obj;
}

/// The prop of a station, at rest where the station keeps it.
Handle<Zuzeze::Common::PlayGroundItem> BuildProp(GameObject& station, ESeatType kind)
{
    // Each case puts the prop's component on the object that is the prop, and stores that same
    // object as its item. A kind outside the four cases falls through to the empty handle at the
    // end.
    switch (kind) {
        case ESeatType::Pullup: {
            Handle<GameObject> bar = Child(station, "PullupBar", {0.0f, 2.2f, 0.2f});
            Handle<Zuzeze::Common::Pullup> prop = bar->add<Zuzeze::Common::Pullup>();
            prop->_item = bar;
            prop->_vfx = Effect(*bar, "Sweat", {});
            return prop;
        }
        case ESeatType::Barbell: {
            // The rack is a sibling of the bar, not its child, and has the same offset. It
            // therefore keeps marking the start position when the bar is moved.
            Handle<GameObject> rack = Child(station, "Rack", {0.0f, 0.9f, 0.4f});
            Handle<GameObject> bar = Child(station, "Barbell", {0.0f, 0.9f, 0.4f});
            Handle<Zuzeze::Common::Barbell> prop = bar->add<Zuzeze::Common::Barbell>();
            prop->_item = bar;
            prop->_startTR = rack;
            prop->_vfx = Effect(*bar, "Sweat", {});
            return prop;
        }
        case ESeatType::BasketBall:
        case ESeatType::Soccer: {
            const bool soccer = kind == ESeatType::Soccer;
            Handle<GameObject> ball = Child(station, soccer ? "SoccerBall" : "BasketBall", {0.3f, 0.2f, -0.6f});
            // The explicit conversion gives both arms the type Handle<BasketBall>, so the soccer
            // ball is wired below through the same base members as the basketball.
            Handle<Zuzeze::Common::BasketBall> prop =
                soccer ? Handle<Zuzeze::Common::BasketBall>(ball->add<Zuzeze::Common::PG_Soccer>())
                       : ball->add<Zuzeze::Common::BasketBall>();
            prop->_item = ball;
            prop->_rigid = ball->add<engine::Rigidbody>();
            prop->_rigid->is_kinematic = true;
            // The first end point is the hit: the hoop or the goal; the second a miss beside it.
            Handle<GameObject> hit = Child(station, soccer ? "Goal" : "Hoop", {0.0f, soccer ? 0.5f : 3.0f, 2.0f});
            // The order matters: hit first, miss second. The hit point is 0.5 high for the goal
            // and 3.0 for the hoop, while the miss point is the same for both games.
            prop->_endTR = {hit, Child(station, "Miss", {0.9f, 0.2f, 1.6f})};
            // The net effect hangs on the hit point rather than on the ball, so it shows at the
            // goal or hoop wherever the ball is.
            prop->_vfx = Effect(*hit, soccer ? "GoalNet" : "HoopNet", {});
            return prop;
        }
    }
    return {};
}

const char* StationName(ESeatType kind)
{
    switch (kind) {
        case ESeatType::Pullup: return "Station_Pullup";
        case ESeatType::BasketBall: return "Station_BasketBall";
        case ESeatType::Barbell: return "Station_Barbell";
        case ESeatType::Soccer: return "Station_Soccer";
    }
    return "Station";
}

}  // namespace

// The layout takes the object's origin as the centre of the footprint, with the front towards
// negative z. The object should not hold a playground yet, since components and children are
// added, not looked up.
Handle<PlayGroundFacility> BuildPlayground(GameObject& obj, const Vector3& size)
{
    using Zuzeze::Common::ForFacility::TablePlatform;
    Handle<PlayGroundFacility> playground = obj.add<PlayGroundFacility>();
    playground->_recoveryTypeBuilding = Zuzeze::Prisoner::EPrisonerCondition::Health;
    // A depth of 6 gives a front of -3: the spawn point then lies outside at z = -4, the follow
    // zone at -4.5, and the money pile inside at -2.25.
    const float front = -size.z / 2.0f;

    // Arrivals that find every station taken queue towards the east.
    const FacilityEntrance entrance = BuildFacilityEntrance(obj, Zuzeze::Prisoner::EPrisonerCondition::Health, front);
    playground->_statusCollider = entrance.zone;
    playground->_waitingLine = entrance.line;

    // The follow zone is kept in a local as well, because each seat below needs the same handle as
    // the facility.
    const Handle<GameObject> followZone = BuildFollowZone(obj, {-size.x / 2.0f - 1.0f, 0.0f, front - 1.5f});
    playground->_followZone = followZone;
    const Handle<Zuzeze::Currency::CurrencyPlace> money = BuildMoneyPile(obj, {size.x / 2.0f - 0.75f, 0.0f, front + 0.75f});

    playground->_trPrisonerSpawn = Child(obj, "SpawnPoint", {1.5f, 0.0f, front - 1.0f});
    playground->_indicatorTR = Child(obj, "Indicator", {0.0f, 3.0f, 0.0f});
    // The arrow is a child of the indicator, so the indicator has to be assigned first. Only the
    // arrow starts hidden; the indicator object itself stays active.
    playground->_indicatorArrow = Child(*playground->_indicatorTR, "Arrow", {});
    playground->_indicatorArrow->set_active(false);
    playground->_releaseOnboard = Child(obj, "ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();

    // This order sets both the place of a station from left to right and its index in _tables,
    // which ConnectPlayground carries over to the platform. Reordering it changes all of these.
    constexpr ESeatType kinds[] = {ESeatType::Pullup, ESeatType::BasketBall, ESeatType::Barbell, ESeatType::Soccer};
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        // Centres the row on x = 0. With four stations the middle index is 1.5, so x runs -2.25,
        // -0.75, 0.75, 2.25. Dividing by 2.0f keeps the half that integer division would drop.
        const float x = (static_cast<float>(k) - (std::size(kinds) - 1) / 2.0f) * kStationSpacing;
        Handle<GameObject> station = Child(obj, StationName(kinds[k]), {x, 0.0f, 1.0f});
        Handle<PlayGroundSeat> seat = station->add<PlayGroundSeat>();
        seat->_info = PlayGroundSeat::SeatInfo(Child(*station, "Spot", {0.0f, 0.0f, -0.8f}), kinds[k],
                                               BuildProp(*station, kinds[k]));
        // Read back from the info, so it must follow the assignment above; both then name the same
        // spot.
        seat->_location = seat->_info.TR_Seat();
        seat->_moneyPlace = money;
        seat->_followZone = followZone;
        Handle<GameObject> model = Child(*station, "Model", {});
        model->add<engine::MeshRenderer>();
        // The model is switched off separately from its station and listed in _activeChild, so
        // activating the station alone does not turn the model on.
        model->set_active(false);
        seat->_activeChild.push_back(model);
        // The table platform sits on the station object itself. ConnectPlayground relies on this
        // when it looks the platform up from the seat's object.
        Handle<TablePlatform> platform = station->add<TablePlatform>();
        platform->_building = seat;
        platform->_openWithFacility = true;
        // Switched off last, once the seat, prop and platform are all in place.
        station->set_active(false);
        playground->_tables.push_back(seat);
    }
    return playground;
}

// Without a playground component on the building it returns before touching the platform. Tables
// are appended, so a second call for the same platform would list each station twice.
void ConnectPlayground(Zuzeze::Common::ForFacility::FacilityPlatform& platform, GameObject& building)
{
    using Zuzeze::Common::ForFacility::TablePlatform;
    auto* playground = building.get<PlayGroundFacility>();
    if (playground == nullptr) return;
    platform._facilityType = Zuzeze::Common::ForFacility::EFacility::PlayGround;
    for (const Handle<PlayGroundSeat>& seat : playground->_tables) {
        platform._childTables.push_back(seat->game_object().get_handle<TablePlatform>());
    }
}

// The new platform has no child tables yet; ConnectPlayground fills them from the finished
// building.
Handle<Zuzeze::Common::ForFacility::FacilityPlatform> AddPlaygroundPlatform(GameObject& obj)
{
    Handle<Zuzeze::Common::ForFacility::FacilityPlatform> platform =
        obj.add<Zuzeze::Common::ForFacility::FacilityPlatform>();
    platform->_facilityType = Zuzeze::Common::ForFacility::EFacility::PlayGround;
    platform->_buildingType = Zuzeze::Building::BuildingPlatform::BuildingType::Facility;
    return platform;
}

}  // namespace content
