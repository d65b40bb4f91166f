/*
 * Registers the templates from which stages, single buildings and the default character meshes are
 * made. A stage template reads its layout when it is built, and StageBuilder then walks the
 * entries in order, creating one object per entry and storing handles in the World component.
 * Platform entries go through BuildBuilding, which the building variants use as well, so both get
 * the same parts. Several links are made only if the other side has already been placed, so the
 * order of entries in a layout matters: the pick-up zone before the counter, and the counter and
 * release desk before the posts that work them.
 */
#include "world/StageTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/NavSurface.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/characters/JailerBase.h"
#include "world/AdSurfaceContent.h"
#include "world/BoostContent.h"
#include "game/facilities/Bed.h"
#include "game/facilities/Room.h"
#include "game/facilities/RoomSpot.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/Counter.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/world/stack/Food.h"
#include "game/world/stack/StackPlace.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/PrisonerSpawner.h"
#include "game/facilities/WatingLine.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/progression/PrograssSubscriber.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/world/World.h"
#include "game/world/camera/RoomTracker.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/building/UpgradeRoom.h"
#include "game/world/common/WorldLocationInfo.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/opening/OpeningFlowController.h"
#include "game/world/building/NextStage.h"
#include "world/StageSwitchContent.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/purchase/CoinPurchasePlace.h"
#include "settings/LayerNames.h"
#include "world/CareTemplates.h"
#include "world/CellHoleContent.h"
#include "world/TutorialStepContent.h"
#include "world/GuardContent.h"
#include "world/JailerContent.h"
#include "world/MineContent.h"
#include "world/PlaygroundTemplate.h"
#include "world/VisitingRoomContent.h"
#include "world/ReleaseDeskParts.h"
#include "world/StageLayout.h"
#include "world/ToiletContent.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Building::BuildingBase;
using Zuzeze::Building::BuildingPlatform;
using Zuzeze::Common::ELocation;

// Variant paths are appended directly to this prefix, so the closing slash has to stay.
constexpr const char* kBuildingRoot = "Objects/Room/";

// Maps the location names written in a layout to the enum. A name missing here is logged as an
// error by Location and its anchor is not linked, so a new location needs an entry in this table.
const std::map<std::string, ELocation>& LocationNames()
{
    static const std::map<std::string, ELocation> names = {
        {"Counter", ELocation::Counter},
        {"Release_Zone", ELocation::Release_Zone},
        {"Restaurant", ELocation::Restaurant},
        {"Hospital", ELocation::Hospital},
        {"Mine", ELocation::Mine},
        {"Health", ELocation::Health},
        {"Visit", ELocation::Visit},
        {"Exit", ELocation::Exit},
        {"PlayerStartPos", ELocation::PlayerStartPos},
        {"CameraStartPos", ELocation::CameraStartPos},
        {"VisitorStartPos", ELocation::VisitorStartPos},
        {"OpeningStartPos", ELocation::OpeningStartPos},
        {"VipPrisonerCarStartPos", ELocation::VipPrisonerCarStartPos},
        {"VipPrisonerCarStayPos", ELocation::VipPrisonerCarStayPos},
        {"VipPrisonerCarEndPos", ELocation::VipPrisonerCarEndPos},
        {"ToiletPaperThrowPos", ELocation::ToiletPaperThrowPos},
        {"ToiletPaperSpawnPos", ELocation::ToiletPaperSpawnPos},
        {"ZoomOffsetPos", ELocation::ZoomOffsetPos},
    };
    return names;
}

// Maps the staff names of a layout to character types. BuildBuilding treats a name missing here as
// a Jailer, without a message, so a misspelled name shows up as the wrong body.
const std::map<std::string, ECharacterType>& StaffKinds()
{
    static const std::map<std::string, ECharacterType> kinds = {
        {"Jailer", ECharacterType::Jailer},   {"Miner", ECharacterType::Miner},
        {"RestaurantStaff", ECharacterType::RestaurantStaff}, {"Trainer", ECharacterType::Trainer},
        {"Doctor", ECharacterType::Doctor},   {"Visit", ECharacterType::Visit},
    };
    return kinds;
}

// The one place where a default mesh path is put together. Registration and loading both call it,
// so a change here keeps them in step.
std::string DefaultMeshPath(ECharacterType kind)
{
    return std::string(Zuzeze::World::DEFAULT_JAILER_PATH) + Zuzeze::Character::CharacterTypeName(kind);
}

Handle<engine::SkinnedMeshRenderer> Body(GameObject& parent, ECharacterType kind)
{
    // The body hangs one unit above the character's origin, which leaves the origin itself at
    // ground level.
    Handle<GameObject> body = Child(parent, "Body", {0.0f, 1.0f, 0.0f});
    Handle<engine::SkinnedMeshRenderer> skin = body->add<engine::SkinnedMeshRenderer>();
    skin->shared_mesh = engine::resources().load<engine::Mesh>(DefaultMeshPath(kind));
    return skin;
}

/// What stands on a platform, shared by the stage templates and the variants.
struct BuildingLook {
    // Both users of this struct fill it by position in a brace list, in Platform and in
    // register_stage_templates. Adding or moving a field means changing both lists in the same
    // order, since neighbours of compatible types would swap without a compile error.
    std::string building;
    Vector3 size{};
    int beds = 0;
    // A key of StaffKinds, read only when building is "post". The jailer flag below then decides
    // whether the post gets a jailer or a facility staff member.
    std::string staff;
    bool jailer = false;
    Vector3 fx{1.0f, 1.0f, 1.0f};
    // In the building's local space. Without a value no pile is built from the look and anchors
    // has no effect; the canteen makes its own pile either way.
    std::optional<GroundRect> pile;
    int anchors = 0;
    // Read only when building is "facility". A name that BuildBuilding does not know gives a plain
    // BuildingBase.
    std::string facility;
};

/// The stage's pick-up zone holds six checked-in prisoners; a car comes
/// only while fewer than nine wait at the desk.
constexpr int kPickUpZoneCapacity = 6;
constexpr int kMaxWatingCount = 9;

/// The prisoner car's door.
std::shared_ptr<const engine::AnimatorController> CarController()
{
    // Made once and shared by every prisoner car. The layer has a single looping state, and
    // ANIM_DOOR is declared as a Bool so that the parameter exists under the spawner's own name.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "PrisonerCar";
        c->parameters = {{Zuzeze::Common::PrisonerSpawner::ANIM_DOOR, engine::AnimatorParamType::Bool}};
        c->layers = {{"Base", "Closed", {{"Closed", 1.0f, true}}, {}, {}, 1.0f}};
        return c;
    }();
    return controller;
}

/// Only the warden counts in the zones of the purchase loop.
/// A ground trigger of the rectangle's size, standing 2 high.
/// The desk's pile: its lines side by side across the rectangle, its
/// sparkle, and a trigger over the whole of it.
void BuildPile(GameObject& building, const GroundRect& rect, int anchors)
{
    Handle<GameObject> obj = Child(building, "Pile", {rect.x, 0.0f, rect.z});
    Handle<Zuzeze::Currency::CurrencyPlace> pile = obj->add<Zuzeze::Currency::CurrencyPlace>();
    pile->_layerMask = WardenMask();
    // The trigger belongs to the pile's object, which already stands at the rectangle's centre, so
    // only the width and depth are passed on.
    GroundTrigger(*obj, rect.width, rect.depth);
    for (int k = 0; k < anchors; ++k) {
        // Spreads the lines evenly and symmetrically about the centre. With 2 anchors on a width
        // of 1.5 the step is 0.75 and the lines land at -0.375 and 0.375; a single anchor lands at
        // 0. With no anchors the loop never runs, so there is no division by zero.
        const float x = (static_cast<float>(k) - static_cast<float>(anchors - 1) / 2.0f) * (rect.width / static_cast<float>(anchors));
        pile->_defaultPos.push_back(Child(*obj, "Line_" + std::to_string(k + 1), {x, 0.0f, 0.0f}));
    }
    Handle<engine::ParticleEmitter> vfx = Child(*obj, "Sparkle", {0.0f, 0.5f, 0.0f})->add<engine::ParticleEmitter>();
    vfx->main.loop = true;
    pile->_vfx = vfx;
}

/// The upgrade room's floor mark, red-dot arrow and guide point.
void BuildUpgradeRoom(GameObject& obj, Zuzeze::Building::UpgradeRoom& room)
{
    Handle<GameObject> arrow = Child(obj, "RedDotArrow", {0.0f, 4.0f, 0.0f});
    // Hidden from the start, so the arrow appears only once something turns it on.
    arrow->set_active(false);
    room._redDot_Arrow = arrow;
    room._foothole = Child(obj, "FootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
    room._onboard_TR = Child(obj, "OnboardPoint", {0.0f, 0.0f, 0.0f});
}

/// The check-in desk: the warden mans it standing in its zone; arrivals
/// queue from a spot in front of it towards the car's door; the uniform is
/// thrown from above the desk.
Handle<Zuzeze::Common::Counter> BuildCounter(GameObject& obj)
{
    Handle<Zuzeze::Common::Counter> counter = obj.add<Zuzeze::Common::Counter>();
    counter->_layerMask = WardenMask();
    Handle<GameObject> line = Child(obj, "WatingLine", {});
    counter->_watingLine = line->add<Zuzeze::Common::WatingLine>();
    // The line needs a first spot to grow from. It is 3 units in front of the desk, the front
    // being negative z throughout these buildings, and new spots follow along the axis set below.
    counter->_watingLine->_firstLinesTransfoms.push_back(Child(*line, "Line_1", {0.0f, 0.0f, -3.0f}));
    counter->_watingLine->_axisNewLine = Zuzeze::Common::WatingLine::WorldAxis::Right;
    counter->_interactionInfo = Child(obj, "DeskFootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
    counter->_uniformTr = Child(obj, "UniformPoint", {0.0f, 1.5f, 0.0f});
    return counter;
}

/// The canteen's service: a cooked dish every 1.5 s onto a counter pile of
/// eight; two tables of two places, opened with the canteen; a line
/// towards the east; the entry zone in front, where Hungry prisoners are
/// dropped; the served prisoners' money on one pile beside the tables.
constexpr float kCanteenSpawnTime = 1.5f;
constexpr int kCanteenPileSize = 8;
constexpr int kCanteenTables = 2;
constexpr int kCanteenPlaces = 2;

Handle<Zuzeze::Common::ForFacility::FoodFacility> BuildCanteen(GameObject& obj, const Vector3& size)
{
    using Zuzeze::Common::ForFacility::FoodFacility;
    using Zuzeze::Common::ForFacility::RestaurantSeat;
    using Zuzeze::Common::ForFacility::TablePlatform;
    Handle<FoodFacility> canteen = obj.add<FoodFacility>();
    canteen->_recoveryTypeBuilding = Zuzeze::Prisoner::EPrisonerCondition::Hungry;
    canteen->_spawnTime = kCanteenSpawnTime;
    // The front edge of the footprint in local space; a canteen 6 deep has its front at -3.
    // Everything placed relative to the entrance is measured from this value.
    const float front = -size.z / 2.0f;

    const FacilityEntrance entrance = BuildFacilityEntrance(obj, Zuzeze::Prisoner::EPrisonerCondition::Hungry, front);
    canteen->_statusCollider = entrance.zone;
    canteen->_waitingLine = entrance.line;

    // Stands 0.75 in from the left edge and 1 behind the front. For a canteen of 8 by 6 that is x
    // -3.25 and z -2; the money pile below mirrors it at x 3.25.
    Handle<GameObject> counter = Child(obj, "FoodPile", {-size.x / 2.0f + 0.75f, 0.0f, front + 1.0f});
    Handle<Zuzeze::Common::StackPlace> pile = counter->add<Zuzeze::Common::StackPlace>();
    // The pile hands its dishes to the warden; the cook takes its own through GetItem.
    pile->_layerMask = WardenMask();
    pile->_maxCount = kCanteenPileSize;
    pile->_spawnTr = Child(*counter, "Top", {0.0f, 1.0f, 0.0f});
    GroundTrigger(*counter, 1.5f, 1.5f);
    canteen->_stackPlace = pile;

    // The dish is a pattern, not food on sale: it stays inactive and the canteen holds it as
    // _item. Its parts must be complete before it is handed over.
    Handle<GameObject> dish = Child(obj, "FoodTemplate", {});
    Handle<Zuzeze::Common::Food> food = dish->add<Zuzeze::Common::Food>();
    food->_type = Zuzeze::Common::EType::Restaurant;
    food->_nextY_Axis = 0.2f;
    food->_plate = Child(*dish, "Plate", {});
    food->_vfx = Child(*dish, "Steam", {0.0f, 0.3f, 0.0f})->add<engine::ParticleEmitter>();
    dish->set_active(false);
    canteen->_item = food;

    // Shares the x of the food pile, so the cook stands straight behind the pile, at the middle of
    // the canteen's depth.
    canteen->_animStaff = Child(obj, "Cook", {-size.x / 2.0f + 0.75f, 0.0f, 0.0f})->add<engine::Animator>();
    canteen->_wayPoint = Child(obj, "WayPoint", {0.0f, 0.0f, front + 0.5f});
    canteen->_trPrisonerSpawn = Child(obj, "SpawnPoint", {1.5f, 0.0f, front - 1.0f});
    canteen->_indicatorTR = Child(obj, "Indicator", {0.0f, 3.0f, 0.0f});
    canteen->_indicatorArrow = Child(*canteen->_indicatorTR, "Arrow", {});
    canteen->_indicatorArrow->set_active(false);
    canteen->_releaseOnboard = Child(obj, "ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();

    BuildPile(obj, GroundRect{size.x / 2.0f - 0.75f, front + 1.0f, 1.5f, 1.5f}, 2);
    Handle<Zuzeze::Currency::CurrencyPlace> money;
    // BuildPile returns nothing, so the pile it has just made is looked up among the children.
    // This has to stay after BuildPile and before the tables, because each seat copies the handle;
    // looked up earlier, it would be empty.
    if (auto* placed = obj.get_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
        money = placed->self<Zuzeze::Currency::CurrencyPlace>();
    }
    for (int t = 0; t < kCanteenTables; ++t) {
        // Centres the row of tables on the canteen: two tables give -1.25 and 1.25. The float
        // divisor matters, since (2 - 1) / 2 in integers would be 0 and push the row off centre.
        const float x = (static_cast<float>(t) - (kCanteenTables - 1) / 2.0f) * 2.5f;
        Handle<GameObject> table = Child(obj, "Table_" + std::to_string(t + 1), {x, 0.0f, 1.0f});
        Handle<RestaurantSeat> seat = table->add<RestaurantSeat>();
        seat->_layerMask = WorkerMask();
        seat->_moneyPlace = money;
        seat->_location = Child(*table, "Location", {0.0f, 0.0f, -1.0f});
        for (int k = 0; k < kCanteenPlaces; ++k) {
            // The same centring for the places at one table: two places give -0.5 and 0.5. Each
            // place is a pair, the seat point first and its plate point second.
            const float px = (static_cast<float>(k) - (kCanteenPlaces - 1) / 2.0f) * 1.0f;
            seat->_info.emplace_back(Child(*table, "Seat_" + std::to_string(k + 1), {px, 0.0f, 0.8f}),
                                     Child(*table, "Plate_" + std::to_string(k + 1), {px, 1.0f, 0.3f}));
        }
        Handle<engine::BoxCollider> trigger = table->add<engine::BoxCollider>();
        trigger->set_is_trigger(true);
        // The box reaches from z -1.6 to 0.6 in the table's space, so it covers the Location point
        // at -1 as well as the table's middle. Its centre is raised by 1 so that the box, 2 high,
        // stands on the ground.
        trigger->set_center({0.0f, 1.0f, -0.5f});
        trigger->set_size({2.2f, 2.0f, 2.2f});
        seat->_triggerCollider = trigger;
        // The model is hidden and listed in _activeChild, as in BuildBuilding, so it stays out of
        // sight until the seat counts as built.
        Handle<GameObject> model = Child(*table, "Model", {});
        model->add<engine::MeshRenderer>();
        model->set_active(false);
        seat->_activeChild.push_back(model);
        // The table's platform sits on the same object as its seat. StageBuilder::Platform relies
        // on that when it gets each TablePlatform from the seat's object to fill the facility's
        // child tables.
        Handle<TablePlatform> platform = table->add<TablePlatform>();
        platform->_building = seat;
        platform->_openWithFacility = true;
        table->set_active(false);
        canteen->_tables.push_back(seat);
    }
    return canteen;
}

/// The release desk: the warden mans it standing in its zone; releasing
/// prisoners are dropped in the zone in front of it and queue from the spot
/// before the desk towards the west; the experience pile lies beside it.
Handle<Zuzeze::Common::ReleaseZone> BuildReleaseDesk(GameObject& obj, const Vector3& size)
{
    Handle<Zuzeze::Common::ReleaseZone> desk = obj.add<Zuzeze::Common::ReleaseZone>();
    desk->_layerMask = WardenMask();
    const float front = -size.z / 2.0f;
    // The drop zone lies outside the desk, beyond its left front corner. For a desk of 4 by 2,
    // front is -1, so the zone is at x -3.5 and z -2, level with the first queue spot at x 0 and z
    // -2.
    Handle<GameObject> drop = Child(obj, "DropZone", {-size.x / 2.0f - 1.5f, 0.0f, front - 1.0f});
    Handle<Zuzeze::Common::PrisonerStatusTrigger> zone = drop->add<Zuzeze::Common::PrisonerStatusTrigger>();
    // The zone uses the worker mask while the desk itself uses the warden mask: those who may drop
    // prisoners here are not the same set as those who man the desk.
    zone->_layerMask = WorkerMask();
    zone->_condition = Zuzeze::Prisoner::EPrisonerCondition::Release;
    zone->_foothole = Child(*drop, "FootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
    GroundTrigger(*drop, 2.0f, 2.0f);
    desk->_statusTrigger = zone;
    Handle<GameObject> line = Child(obj, "WatingLine", {});
    desk->_waitingLine = line->add<Zuzeze::Common::WatingLine>();
    desk->_waitingLine->_firstLinesTransfoms.push_back(Child(*line, "Line_1", {0.0f, 0.0f, front - 1.0f}));
    desk->_waitingLine->_axisNewLine = Zuzeze::Common::WatingLine::WorldAxis::Left;
    desk->_forward = Child(obj, "Forward", {0.0f, 0.0f, front - 3.0f});
    desk->_animTable = Child(obj, "StampTable", {0.0f, 0.0f, 0.0f})->add<engine::Animator>();
    desk->_indicatorTR = Child(obj, "Indicator", {0.0f, 3.0f, 0.0f});
    desk->_indicatorArrow = Child(*desk->_indicatorTR, "Arrow", {});
    desk->_indicatorArrow->set_active(false);
    // Runs last, when the desk's own fields are already filled.
    BuildReleaseDeskParts(*desk);
    return desk;
}

/// A cell's parts: its beds along the back wall (each with its stand and lie
/// points, a hidden mattress, its money spot, seat, riot spot and door), the
/// window and the centre spots, the toilet with its mess spots in a corner,
/// the wander area over the floor, the entry point at the open front and the
/// foot circle. The warden and the jailers count in its zone.
void BuildCell(GameObject& obj, Zuzeze::Room::Room& cell, const BuildingLook& look)
{
    // Two layers are joined, so jailers on the staff layer count as well as the warden. With the
    // warden mask alone, jailers would not be counted in the cell.
    cell._layerMask = engine::LayerMask::of_layer(kPlayableLayer) | engine::LayerMask::of_layer(kStaffLayer);
    // Beds stand a quarter of the depth behind the centre, and the entry lies half a unit inside
    // the front edge. In a cell 8 deep, back is 2 and front is -3.5.
    const float back = look.size.z / 4.0f;
    const float front = -look.size.z / 2.0f + 0.5f;
    for (int k = 1; k <= look.beds; ++k) {
        // Centres the beds 1.5 apart: two beds stand at -0.75 and 0.75, three at -1.5, 0 and 1.5.
        // The offset uses beds + 1 because k counts from 1 here, unlike the loops that count from
        // 0.
        const float x = (static_cast<float>(k) - (static_cast<float>(look.beds) + 1.0f) / 2.0f) * 1.5f;
        Handle<GameObject> bedObj = Child(obj, "Bed_" + std::to_string(k), {x, 0.0f, back});
        Handle<Zuzeze::Room::Bed> bed = bedObj->add<Zuzeze::Room::Bed>();
        Zuzeze::Room::Room::Info info(false, bed);
        info._standTr = Child(*bedObj, "Stand", {0.0f, 0.0f, -1.0f});
        info._lieTr = Child(*bedObj, "Lie", {0.0f, 0.5f, 0.0f});
        info._mattressGo = Child(*bedObj, "Mattress", {0.0f, 0.4f, 0.0f});
        // The mattress is hidden until the bed is bought or otherwise shown, while the bed object
        // and its points exist from the start.
        info._mattressGo->add<engine::MeshRenderer>();
        info._mattressGo->set_active(false);
        info._sitTr = Child(*bedObj, "Sit", {0.0f, 0.4f, -0.4f});
        info._acquireablbCenter = Child(*bedObj, "MoneySpot", {0.0f, 0.0f, -1.8f});
        info._eventRiotPos = Child(*bedObj, "RiotSpot", {0.0f, 0.0f, -2.5f});
        // The door point is a child of the bed, so its z is relative to it. With back 2 and front
        // -3.5 the offset is -5.5, which puts every door on the same front line, straight ahead of
        // its bed.
        info._roomEnterance = Child(*bedObj, "Door", {0.0f, 0.0f, front - back});
        // The bed gets the same handles as the room's record, so both refer to the same three
        // objects. If one side is given a new object, the other has to follow.
        bed->_standPosition = info._standTr;
        bed->_liePosition = info._lieTr;
        bed->_mattress = info._mattressGo;
        // Stores a copy, so it comes after all the points are set.
        cell._roomInfos.push_back(info);
    }
    // One unit in from the side walls. The window takes the positive side and the toilet the
    // negative one, at the same depth, so both move with the width of the cell.
    const float side = look.size.x / 2.0f - 1.0f;
    Handle<GameObject> window = Child(obj, "Window", {side, 0.0f, back - 1.0f});
    cell._window = window->add<Zuzeze::Room::RoomWindow>();
    cell._window->_spotTr = window;
    Handle<GameObject> middle = Child(obj, "Center", {0.0f, 0.0f, 0.0f});
    cell._roomCenter = middle->add<Zuzeze::Room::RoomCenter>();
    cell._roomCenter->_spotTr = middle;
    Handle<GameObject> toiletObj = Child(obj, "Toilet", {-side, 0.0f, back - 1.0f});
    cell._toilet = toiletObj->add<Zuzeze::Toilet::Toilet>();
    // The toilet is narrower than the cell here: only the warden mask applies to it, not the staff
    // layer that the cell accepts.
    cell._toilet->_layerMask = WardenMask();
    cell._toilet->_toiletTr = Child(*toiletObj, "Seat", {0.0f, 0.5f, 0.0f});
    cell._toilet->_canvas = Child(*toiletObj, "EmptySign", {0.0f, 2.5f, 0.0f});
    cell._toilet->_canvas->set_active(false);
    for (int k = 1; k <= 3; ++k) {
        // Three spots in a row beside the toilet, at x 0.6, 1.2 and 1.8. The second member of each
        // pair starts out empty, so no spot is taken at first.
        cell._toilet->_poopSpawnPos.push_back(
            {Child(*toiletObj, "Mess_" + std::to_string(k), {0.6f * static_cast<float>(k), 0.0f, -0.8f}), {}});
    }
    BuildToiletEffects(*toiletObj, *cell._toilet);
    Handle<engine::BoxCollider> seat = toiletObj->add<engine::BoxCollider>();
    seat->set_is_trigger(true);
    seat->set_size({1.0f, 2.0f, 1.0f});
    cell._clampTR = Child(obj, "Clamp", {0.0f, 0.0f, 0.0f});
    // Half the floor in each direction, less a margin of 1.5 to keep prisoners off the walls: a
    // cell of 10 by 8 gives 3.5 and 2.5. The values stay positive only for sides longer than 3.
    cell._moveableSize = {look.size.x / 2.0f - 1.5f, 0.0f, look.size.z / 2.0f - 1.5f};
    cell._location = Child(obj, "Entry", {0.0f, 0.0f, front});
    cell._foothole = Child(obj, "FootHole", {})->add<Zuzeze::Common::InteractionFootHoleInfo>();
}

/// Fills a building's object: the building base with its trigger, the parts
/// it shows when built and the construction marks it removes, and per kind
/// its beds, its post's jailer or staff, or its desk's pile.
void BuildBuilding(GameObject& obj, const BuildingLook& look)
{
    Handle<BuildingBase> building;
    // A typed copy of the cell's handle, kept because BuildCell needs the Room itself while
    // building only gives its base.
    Handle<Zuzeze::Room::Room> cell;
    // Picks the component that makes this object a building. Facilities are told apart by a second
    // name, and anything unmatched falls to the last branch as a plain BuildingBase, so building
    // is set for every look and the code below can use it without a test.
    if (look.building == "upgraderoom") {
        Handle<Zuzeze::Building::UpgradeRoom> room = obj.add<Zuzeze::Building::UpgradeRoom>();
        room->_layerMask = WardenMask();
        BuildUpgradeRoom(obj, *room);
        building = room;
    } else if (look.building == "cell") {
        cell = obj.add<Zuzeze::Room::Room>();
        building = cell;
    } else if (look.building == "counter") {
        building = BuildCounter(obj);
    } else if (look.building == "post") {
        // Every post is a jailer post, whoever works it (a jailer, a cook,
        // a trainer...): its platform keeps the post's purchase through it.
        building = obj.add<Zuzeze::Common::Jailer>();
    } else if (look.building == "release") {
        building = BuildReleaseDesk(obj, look.size);
    } else if (look.building == "facility" && look.facility == kPlaygroundFacility) {
        building = BuildPlayground(obj, look.size);
    } else if (look.building == "facility" && look.facility == kVisitingRoomFacility) {
        building = BuildVisitingRoom(obj, look.size);
    } else if (look.building == "facility" && look.facility == "Canteen") {
        building = BuildCanteen(obj, look.size);
    } else if (look.building == "facility" && look.facility == "Hospital") {
        building = BuildHospital(obj, look.size);
    } else if (look.building == "facility" && look.facility == "Mine") {
        building = BuildMine(obj, look.size);
    } else if (look.building == "facility" && look.facility == "OreSale") {
        building = BuildOreSale(obj, look.size);
    } else if (look.building == "gate") {
        building = obj.add<Zuzeze::Common::NextStage>();
    } else {
        building = obj.add<BuildingBase>();
    }
    Handle<engine::BoxCollider> trigger = obj.add<engine::BoxCollider>();
    trigger->set_is_trigger(true);
    trigger->set_size(look.size);
    building->_triggerCollider = trigger;
    building->_builderFX_Size = look.fx;
    // The empty Construction object is what gets removed when the building is finished, the
    // counterpart of the Model added to _activeChild at the end.
    building->_removeChild.push_back(Child(obj, "Construction", {}));
    if (look.pile) {
        // Has to run before the two lookups below, which find the pile among the children. A look
        // without a pile leaves the counter's or the desk's handle unset.
        BuildPile(obj, *look.pile, look.anchors);
    }
    if (auto* counter = dynamic_cast<Zuzeze::Common::Counter*>(building.get())) {
        if (auto* pile = obj.get_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
            counter->_moneyPlace = pile->self<Zuzeze::Currency::CurrencyPlace>();
        }
    }
    // The same pile means something else here: for the release desk it holds experience, so it
    // goes to _expPlace and not to a money field.
    if (auto* desk = dynamic_cast<Zuzeze::Common::ReleaseZone*>(building.get())) {
        if (auto* pile = obj.get_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
            desk->_expPlace = pile->self<Zuzeze::Currency::CurrencyPlace>();
        }
    }
    if (look.building == "cell") {
        // Runs after the cell's trigger and construction mark are in place; the hole is cut into
        // the same cell right after its beds and corners exist.
        BuildCell(obj, *cell, look);
        BuildCellHole(obj, look.size);
        // The camera turns toward the cell's open front while the warden is inside.
        Handle<GameObject> zone = Child(obj, kCameraZone, {});
        Handle<Zuzeze::Common::RoomTracker> tracker = zone->add<Zuzeze::Common::RoomTracker>();
        // Only the playable layer counts, so a jailer walking into the cell does not turn the
        // camera, although the cell's own zone does count jailers.
        tracker->_layerMask = engine::LayerMask::of_layer(kPlayableLayer);
        tracker->direction = Zuzeze::Common::Tracker::RoomDirection::front;
        Handle<engine::BoxCollider> area = zone->add<engine::BoxCollider>();
        area->set_is_trigger(true);
        area->set_size(look.size);
    } else if (look.building == "post") {
        const auto kind = StaffKinds().find(look.staff);
        // The type set here is used for the building, the person and the body mesh, so all three
        // agree even when the name falls back to Jailer.
        const ECharacterType type = kind == StaffKinds().end() ? ECharacterType::Jailer : kind->second;
        building->_characterType = type;
        // Two kinds of worker: a jailer with its own JailerBase, which the post keeps a handle to,
        // or a facility staff member, for which the post only learns the type.
        if (look.jailer) {
            Handle<GameObject> person = Child(obj, "Jailer", {});
            Handle<Zuzeze::Jailer::JailerBase> jailer = AddPostJailer(*person, look.staff);
            jailer->_characterType = type;
            jailer->_skin = Body(*person, type);
            // The person is listed before the Model, so _activeChild holds both and they appear
            // together when the post is built.
            building->_activeChild.push_back(person);
            if (auto* post = dynamic_cast<Zuzeze::Common::Jailer*>(building.get())) {
                post->_jailerType = type;
                post->_jailer = jailer;
            }
        } else {
            Handle<GameObject> person = Child(obj, "Staff", {});
            Body(*person, type);
            AddFacilityStaff(*person, type);
            if (auto* post = dynamic_cast<Zuzeze::Common::Jailer*>(building.get())) post->_jailerType = type;
            building->_activeChild.push_back(person);
        }
    }
    // Every building ends with this hidden model, whatever its kind, so _activeChild is never
    // empty.
    Handle<GameObject> model = Child(obj, "Model", {});
    model->add<engine::MeshRenderer>();
    model->set_active(false);
    building->_activeChild.push_back(model);
}

// --- the stage template ----------------------------------------------------------

class StageBuilder {
public:
    // Keeps references to the root and the layout, not copies, so both must outlive the builder.
    // RegisterStage meets this by using a temporary builder while its layout is still in scope.
    StageBuilder(GameObject& root, const StageLayout& layout, bool dark) : _root(root), _layout(layout), _dark(dark) {}

    void Build()
    {
        // The World comes first because nearly every Place branch writes into it. Boost areas and
        // tutorial steps come last because they work on the finished stage.
        _world = _root.add<Zuzeze::World>();
        Ground();
        for (const LayoutEntry& e : _layout.objects) {
            Place(e);
        }
        add_boost_detect_areas(_root, _layout);
        LinkTutorialSteps(*_world);
    }

private:
    /// The object of a layout name, making missing groups on the way.
    Handle<GameObject> Object(const std::string& name, Vector3 pos)
    {
        // Splits a layout name at its last slash: "Platforms/CounterStaff" becomes the group
        // "Platforms" and the leaf "CounterStaff". A name without a slash goes directly under the
        // root. Object and Group call each other, so a deeper path creates its outer groups first.
        const auto slash = name.rfind('/');
        GameObject* parent = &_root;
        std::string leaf = name;
        if (slash != std::string::npos) {
            parent = Group(name.substr(0, slash)).get();
            leaf = name.substr(slash + 1);
        }
        Handle<GameObject> obj = Child(*parent, leaf, pos);
        // Stored under the full name, not the leaf, which is how Group finds it again. Object
        // always makes a new child, so a repeated name leaves two objects and the map points to
        // the later one.
        _objects[name] = obj;
        return obj;
    }

    Handle<GameObject> Group(const std::string& path)
    {
        // Reuses any object already placed under this path, so a platform can serve as a parent
        // too. Only a missing path creates a new object.
        if (const auto it = _objects.find(path); it != _objects.end()) {
            return it->second;
        }
        return Object(path, {});
    }

    void Ground()
    {
        Handle<GameObject> ground = Child(_root, "Ground", {});
        Handle<engine::MeshRenderer> renderer = ground->add<engine::MeshRenderer>();
        // The dark stage differs from the normal one in this material alone; its layout and
        // objects are the same.
        auto material = std::make_shared<engine::Material>(_dark ? "Ground_Dark" : "Ground");
        material->color = _dark ? engine::Color{0.25f, 0.25f, 0.3f, 1.0f} : engine::Color{0.8f, 0.8f, 0.75f, 1.0f};
        renderer->set_shared_material(material);
    }

    void Place(const LayoutEntry& e)
    {
        if (e.kind == "group") {
            // A group may already exist because an earlier entry needed it as a parent. It is then
            // moved rather than created again, and its children move with it.
            Group(e.name)->transform().set_local_position(e.pos);
        } else if (e.kind == "location") {
            Location(e);
        } else if (e.kind == "surface") {
            Handle<engine::NavSurface> surface = Object(e.name, e.pos)->add<engine::NavSurface>();
            // The entry's position is the centre of the surface, so half the size goes to each
            // side: a size of 20 at x 5 covers -5 to 15.
            surface->set_bounds(e.pos - e.size * 0.5f, e.pos + e.size * 0.5f);
            _world->_surface = surface;
        } else if (e.kind == "noseaticon") {
            Handle<GameObject> icon = Object(e.name, e.pos);
            icon->set_active(false);
            _world->_noSeatIcon = icon;
        } else if (e.kind == "pickup") {
            Handle<GameObject> zone = Object(e.name, e.pos);
            // The counter reads this zone in Platform when it is placed, so a pickup entry that
            // comes after the counter entry would not be linked to it.
            _world->_followZone = zone->add<Zuzeze::Common::FollowZone>();
            _world->_followZone->_maximum = kPickUpZoneCapacity;
            // The warden and the jailers pick prisoners up here.
            _world->_followZone->_layerMask =
                engine::LayerMask::of_layer(kPlayableLayer) | engine::LayerMask::of_layer(kStaffLayer);
            Handle<GameObject> line = Child(*zone, "WatingLine", {});
            Handle<Zuzeze::Common::WatingLine> spots = line->add<Zuzeze::Common::WatingLine>();
            // Two starting spots, 0.75 to each side of the centre, give two columns 1.5 apart that
            // grow backwards.
            spots->_firstLinesTransfoms = {Child(*line, "Line_1", {-0.75f, 0.0f, 0.0f}),
                                           Child(*line, "Line_2", {0.75f, 0.0f, 0.0f})};
            spots->_axisNewLine = Zuzeze::Common::WatingLine::WorldAxis::Back;
            _world->_followZone->_watingLine = spots;
            Handle<engine::BoxCollider> trigger = zone->add<engine::BoxCollider>();
            trigger->set_is_trigger(true);
            trigger->set_size(e.size);
        } else if (e.kind == "car") {
            Handle<GameObject> car = Object(e.name, e.pos);
            _world->_prisonerSpawner._car = car;
            _world->_prisonerSpawner._animCar = car->add<engine::Animator>();
            _world->_prisonerSpawner._animCar->set_controller(CarController());
            _world->_prisonerSpawner._maxWatingCount = kMaxWatingCount;
            // The car stays hidden until it is needed; its handle, animator and waiting limit are
            // set beforehand.
            car->set_active(false);
        } else if (e.kind == "carpoint") {
            CarPoint(e);
        } else if (e.kind == "rvpoint") {
            RvPoint(e);
        } else if (e.kind == "guardroute") {
            GuardRoute(e);
        } else if (e.kind == "guard" || e.kind == "cleaner") {
            RewardedJailer(e);
        } else if (e.kind == "security") {
            Handle<GameObject> figure = Object(e.name, e.pos);
            Handle<engine::SkinnedMeshRenderer> skin = figure->add<engine::SkinnedMeshRenderer>();
            skin->shared_mesh = engine::resources().load<engine::Mesh>(DefaultMeshPath(ECharacterType::Jailer));
            _world->_securitySkin.push_back(skin);
        } else if (e.kind == "opening") {
            Opening(e);
        } else {
            // Every kind not named above is treated as a platform, so a misspelled kind builds a
            // purchasable platform rather than being dropped.
            Platform(e);
        }
    }

    void Location(const LayoutEntry& e)
    {
        // The first location entry creates the shared info component on the "Locations" group;
        // later ones reuse it. A stage without location entries has no such component.
        if (!_world->_worldInfo) {
            _world->_worldInfo = Group("Locations")->add<Zuzeze::Common::WorldLocationInfo>();
        }
        Handle<GameObject> anchor = Object(e.name, e.pos);
        const auto it = LocationNames().find(e.location);
        if (it == LocationNames().end()) {
            // The anchor object has already been made at this point, so an unknown name costs only
            // the link and the rest of the stage still loads.
            engine::log(engine::LogType::Error, "[content] unknown location " + e.location);
            return;
        }
        // Field gives a pointer to the member that belongs to this location, and null means there
        // is none to fill.
        if (Zuzeze::Common::WorldLocationInfo::Transform* field = _world->_worldInfo->Field(it->second)) {
            *field = anchor;
        }
    }

    void CarPoint(const LayoutEntry& e)
    {
        Handle<GameObject> point = Object(e.name, e.pos);
        Zuzeze::Common::PrisonerSpawner& spawner = _world->_prisonerSpawner;
        // Each role fills one field of the spawner, and a second point with the same role replaces
        // the first. An unknown role leaves the point in the scene without a link.
        if (e.role == "Spawn") {
            spawner._spawnTR = point;
        } else if (e.role == "Stop") {
            spawner._stopTR = point;
        } else if (e.role == "Finish") {
            spawner._finishTR = point;
        } else if (e.role == "Door") {
            spawner._spawnPrisonerTR = point;
        }
    }

    void RvPoint(const LayoutEntry& e)
    {
        Handle<GameObject> point = Object(e.name, e.pos);
        // Groups points by tag in layout order. Entries tagged A, B, A give two groups, with both
        // A points in the first one; the early return keeps a known tag from starting a second
        // group.
        for (Zuzeze::World::RvPlatform& group : _world->_rvPlatforms) {
            if (group.tag == e.tag) {
                group.points.push_back(point);
                return;
            }
        }
        _world->_rvPlatforms.push_back({e.tag, {point}});
    }

    void GuardRoute(const LayoutEntry& e)
    {
        Handle<GameObject> root = Object(e.name, e.pos);
        Zuzeze::World::GuardMoveIofo route;
        route.Root = root;
        route.Start = Child(*root, "Start", e.start);
        route.End = Child(*root, "End", e.end);
        // Activity is set on the route's root, so the Start and End points beneath it follow.
        root->set_active(e.active);
        _world->_trGuardMoving.push_back(route);
    }

    void RewardedJailer(const LayoutEntry& e)
    {
        Handle<GameObject> person = Object(e.name, e.pos);
        if (e.kind == "guard") {
            Handle<Zuzeze::Jailer::GuardJailer> guard = person->add<Zuzeze::Jailer::GuardJailer>();
            guard->_characterType = ECharacterType::Guard;
            guard->_skin = Body(*person, ECharacterType::Guard);
            BuildGuardBody(*person, *guard);
            _world->_guardJailer = guard;
        } else {
            Handle<Zuzeze::Jailer::CleanerJailer> cleaner = person->add<Zuzeze::Jailer::CleanerJailer>();
            cleaner->_characterType = ECharacterType::Cleaner;
            cleaner->_skin = Body(*person, ECharacterType::Cleaner);
            BuildCleanerBody(*person, *cleaner);
            _world->_cleanerJailer = cleaner;
        }
        // Rewarded characters are built in full but hidden; the World keeps their handles so they
        // can be shown later.
        person->set_active(false);
    }

    void Opening(const LayoutEntry& e)
    {
        Handle<GameObject> opening = Object(e.name, e.pos);
        Handle<Zuzeze::Opening::OpeningFlowController> controller =
            opening->add<Zuzeze::Opening::OpeningFlowController>();
        Handle<GameObject> reveal = Child(*opening, "Reveal", {});
        for (int k = 1; k <= e.reveal; ++k) {
            controller->_openingObject.push_back(Child(*reveal, "OpenObject_" + std::to_string(k), {}));
        }
        const char* sides[] = {"DecoGuard_L", "DecoGuard_R"};
        // At most two guards are made, the first as the left one and the second as the right one.
        // The bound also keeps k inside the sides array.
        for (std::size_t k = 0; k < e.guards.size() && k < 2; ++k) {
            Handle<GameObject> guard = Child(*opening, sides[k], e.guards[k]);
            controller->_decoGuards.push_back(guard->add<engine::Animator>());
        }
        controller->_backgroundOrigin = Child(*opening, "Background", {});
        // Must come after the loop, as it gives the salute controller to the guards already in the
        // list.
        DressOpening(*controller);
        _world->_openingFlowController = controller;
    }

    void Platform(const LayoutEntry& e)
    {
        Handle<GameObject> obj = Object(e.name, e.pos);
        // Three views of one component: platform is set in every branch, while release and
        // facility stay empty unless the entry is of that kind. The later steps test those two to
        // decide what else to connect.
        Handle<BuildingPlatform> platform;
        Handle<Zuzeze::Building::ReleasePlatform> release;
        Handle<Zuzeze::Common::ForFacility::FacilityPlatform> facility;
        if (e.kind == "counter") {
            auto counter = obj->add<Zuzeze::Building::CounterPlatform>();
            _world->_counterPlatform = counter;
            platform = counter;
        } else if (e.kind == "cell") {
            auto cell = obj->add<Zuzeze::Building::RoomPlatform>();
            // Bars over the open front while the cell is in a prison event.
            cell->_eventBlocker = Child(*obj, "EventBlocker", {0.0f, 0.0f, -e.size.z / 2.0f});
            cell->_eventBlocker->set_active(false);
            platform = cell;
        } else if (e.kind == "post") {
            platform = obj->add<Zuzeze::Building::JailerPlatform>();
            platform->_buildingType = BuildingPlatform::BuildingType::Jailer;
        } else if (e.kind == "gate") {
            auto gate = obj->add<Zuzeze::Building::NextWorldPlatform>();
            _world->_nextWorldPlatform = gate;
            // Shown once the gate's purchase place opens.
            gate->_signObj = Child(*obj, "Sign", {0.0f, 0.0f, e.size.z / 2.0f + 0.5f});
            gate->_signObj->set_active(false);
            platform = gate;
        } else if (e.kind == "release") {
            release = obj->add<Zuzeze::Building::ReleasePlatform>();
            platform = release;
        } else if (e.kind == "upgraderoom") {
            platform = obj->add<Zuzeze::Building::UpgradeRoomPlatform>();
        } else if (e.kind == "facility" && e.facility == kPlaygroundFacility) {
            // The assignment runs from right to left, so facility keeps the specific type and
            // platform gets the same component through its base.
            platform = facility = AddPlaygroundPlatform(*obj);
        } else if (e.kind == "facility" && e.facility == kVisitingRoomFacility) {
            platform = facility = AddVisitingRoomPlatform(*obj);
        } else if (e.kind == "facility" && (e.facility == "Canteen" || e.facility == "Hospital")) {
            facility = obj->add<Zuzeze::Common::ForFacility::FacilityPlatform>();
            facility->_facilityType = e.facility == "Hospital" ? Zuzeze::Common::ForFacility::EFacility::Hospital
                                                               : Zuzeze::Common::ForFacility::EFacility::Restaurant;
            platform = facility;
            platform->_buildingType = BuildingPlatform::BuildingType::Facility;
        } else if (e.kind == "facility" && e.facility == "Mine") {
            facility = obj->add<Zuzeze::Common::ForFacility::FacilityPlatform>();
            facility->_facilityType = Zuzeze::Common::ForFacility::EFacility::Mine;
            platform = facility;
            platform->_buildingType = BuildingPlatform::BuildingType::Facility;
        } else {
            // Takes the remaining kinds, including facilities without a branch above, such as
            // "OreSale". For those the facility handle stays empty, so the facility wiring further
            // down is skipped.
            platform = obj->add<BuildingPlatform>();
            platform->_buildingType =
                e.kind == "facility" ? BuildingPlatform::BuildingType::Facility : BuildingPlatform::BuildingType::Stage;
        }
        // The maker is built under the stage root, not under this platform, so it stays visible
        // when the platform is hidden below.
        if (e.kind == "tpmaker") {
            _world->_toiletPaperMaker = BuildToiletPaperMaker(_root, e.pos);
        }
        platform->_id = e.id;
        platform->_isExpandBuilding = e.expand;
        // This is the two-argument overload that builds the purchase spot, not the dispatcher for
        // layout entries.
        platform->_purchasePlace = Place(*obj, e);
        // One unit in front of the platform's front edge: for a depth of 6 that is z -4.
        platform->_purchaseTrakcing = Child(*obj, "Tracking", {0.0f, 0.0f, -e.size.z / 2.0f - 1.0f});
        platform->_subscriber = LevelLock(*obj);
        Handle<GameObject> footHole = Child(*obj, "FootHole", {});
        platform->_platformFootHole = footHole->add<engine::SpriteRenderer>();
        platform->_platformCirFootHole = Child(*obj, "CirFootHole", {});
        Handle<GameObject> building = Child(*obj, "Building", {});
        BuildBuilding(*building, {e.building, e.size, e.beds, e.staff, e.jailer, e.fx, e.pile, e.anchors, e.facility});
        building->set_active(false);
        // Taken after BuildBuilding, since the building component does not exist before it. The
        // steps below that use _building depend on this line.
        platform->_building = building->get_handle<BuildingBase>();
        if (auto* gate = building->get<Zuzeze::Common::NextStage>()) {
            // Stages below the last lead to the next one, stage 1 to 2; the last stage gets 0, as
            // there is nothing after it.
            gate->_nextStageLevel = _layout.stage < kStageCount ? _layout.stage + 1 : 0;
            DressGate(*building, *gate);
        }
        if (e.kind == "counter" && _world->_followZone) {
            platform->_building->_followZone = _world->_followZone->game_object_handle();
        }
        // The counter's own post works its desk.
        if (e.kind == "post" && e.name == "Platforms/CounterStaff" && _world->_counterPlatform) {
            if (auto* post = dynamic_cast<Zuzeze::Building::JailerPlatform*>(platform.get())) {
                post->_facility = _world->_counterPlatform->Building();
            }
        }
        // Connects a facility platform to what its building has just created: tables, pile and row
        // number. It relies on BuildBuilding having run.
        if (facility) {
            facility->_trakcingTR = platform->_purchaseTrakcing;
            if (auto* canteen = building->get<Zuzeze::Common::ForFacility::FoodFacility>()) {
                for (const auto& seat : canteen->_tables) {
                    facility->_childTables.push_back(seat->game_object().get_handle<Zuzeze::Common::ForFacility::TablePlatform>());
                }
            }
            AddHospitalTables(*building, *facility);
            if (auto* pile = building->get_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
                facility->_moneyPlace = pile->self<Zuzeze::Currency::CurrencyPlace>();
            }
            // A row of 0 means the entry has none. The pile is told the number as well, which is
            // why its handle is fetched before this step.
            if (e.row != 0) {
                facility->_rowObjectID = e.row;
                if (facility->_moneyPlace) facility->_moneyPlace->GetChildBuildingID(e.row);
            }
            ConnectPlayground(*facility, *building);
            ConnectVisitingRoom(*facility, *building);
        }
        if (e.kind == "post" && e.name == "Platforms/ReleaseStaff") SeatReleaseDeskJailer(*building);
        if (e.kind == "post") LinkFacilityStaff(*building, _objects);
        // The mine's wiring keeps state across calls, as its parts are separate layout entries
        // that arrive one at a time.
        if (e.kind == "facility") _mineWiring.Placed(e.facility, *platform, *building);
        if (e.kind == "post") EquipPostJailer(e.name, *building);
        // _releaseDesk is filled below when the release platform is placed, so that entry must
        // come earlier in the layout than the post that works the desk.
        if (e.kind == "post" && e.name == "Platforms/ReleaseStaff" && _releaseDesk) {
            if (auto* post = dynamic_cast<Zuzeze::Building::JailerPlatform*>(platform.get())) {
                post->_facility = _releaseDesk;
            }
        }
        if (release) {
            _releaseDesk = platform->_building;
            if (auto* pile = building->get_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
                release->_moneyPlace = pile->self<Zuzeze::Currency::CurrencyPlace>();
            }
        }
        // A platform shows once its status opens it.
        obj->set_active(false);
        _world->_arrPurchase.push_back(platform);
        if (e.kind == "cell") {
            // A cell is in both lists, as a purchase and as a room. Both keep layout order.
            _world->_arrRooms.push_back(platform);
            LinkCellHole(*platform);
        }
    }

    /// The purchase place: its trigger, the gauge and the price, the upgrade
    /// look (its gauge and price, and where it stands), the level text and
    /// the guide's point.
    Handle<Zuzeze::Purchase::PurchasePlaceBase> Place(GameObject& platform, const LayoutEntry& e)
    {
        // Without a rectangle of its own, the purchase place is centred and half the platform's
        // size: a platform of 8 by 6 gets 4 by 3.
        const GroundRect rect = e.place.value_or(GroundRect{0.0f, 0.0f, e.size.x / 2.0f, e.size.z / 2.0f});
        Handle<GameObject> obj = Child(platform, "PurchasePlace", {rect.x, 0.0f, rect.z});
        Handle<Zuzeze::Purchase::CoinPurchasePlace> place = obj->add<Zuzeze::Purchase::CoinPurchasePlace>();
        place->_layerMask = WardenMask();
        GroundTrigger(*obj, rect.width, rect.depth);
        // Makes one gauge and returns its fill and its text as a pair for std::tie to unpack. The
        // purchase gauge starts visible and the upgrade gauge hidden; both fills start at 0.
        const auto gauge = [&obj](const std::string& name, bool shown) {
            Handle<GameObject> root = Child(*obj, name, {0.0f, 0.05f, 0.0f});
            Handle<engine::Image> fill = Child(*root, "Fill", {})->add<engine::Image>();
            fill->type = engine::ImageType::Filled;
            fill->set_fill_amount(0.0f);
            Handle<engine::Text> count = Child(*root, "Count", {0.0f, 0.1f, 0.0f})->add<engine::Text>();
            root->set_active(shown);
            return std::pair{fill, count};
        };
        std::tie(place->_fillImg, place->_countText) = gauge("Gauge", true);
        std::tie(place->_fillImgSub, place->_unlockCountText) = gauge("UpgradeGauge", false);
        place->_levelText = Child(*obj, "Level", {0.0f, 0.1f, -rect.depth / 2.0f})->add<engine::Text>();
        place->_onboardTF = Child(*obj, "OnboardPoint", {0.0f, 2.0f, 0.0f});
        if (e.upgrade) {
            // A child of the platform, not of the purchase place, so the two numbers, x and then
            // z, are measured from the platform's centre. Without an upgrade entry the field stays
            // unset.
            place->_upgreadPos = Child(platform, "UpgradePos", {(*e.upgrade)[0], 0.0f, (*e.upgrade)[1]});
        }
        return place;
    }

    /// The level lock: its sign with the level it waits for, hidden until the
    /// lock shows it.
    Handle<Zuzeze::Progress::PrograssSubscriber> LevelLock(GameObject& platform)
    {
        Handle<GameObject> obj = Child(platform, "LevelLock", {0.0f, 0.0f, 0.0f});
        Handle<Zuzeze::Progress::PrograssSubscriber> lock = obj->add<Zuzeze::Progress::PrograssSubscriber>();
        Handle<GameObject> sign = Child(*obj, "Sign", {0.0f, 2.5f, 0.0f});
        // The text hangs under the sign, so hiding the sign hides the level with it, while the
        // lock's own object stays active.
        lock->_levelText = Child(*sign, "Level", {})->add<engine::Text>();
        sign->set_active(false);
        lock->_lockSign = sign;
        return lock;
    }

    GameObject& _root;
    const StageLayout& _layout;
    bool _dark;
    Handle<Zuzeze::World> _world;
    // Empty until a release platform has been placed; Platform tests it before linking the release
    // post.
    Handle<BuildingBase> _releaseDesk;
    MineWiring _mineWiring;
    // Every object made through Object, by its full layout path. Parents are looked up here, and
    // LinkFacilityStaff receives it to find objects placed earlier.
    std::map<std::string, Handle<GameObject>> _objects;
};

/// The layout is read when the template is first built, from the runtime's
/// content root.
void RegisterStage(engine::Resources& resources, int stage, bool dark)
{
    const std::string path = dark ? StagePath(stage) + kDarkSuffix : StagePath(stage);
    // The stage number and flag are captured by value because this runs long after RegisterStage
    // has returned. It asks engine::resources() at that time instead of holding on to the
    // reference passed in.
    resources.register_template(path, [stage, dark](GameObject& root) {
        const std::optional<StageLayout> layout = LoadStageLayout(engine::resources(), stage);
        if (!layout) {
            // If the layout cannot be loaded, the template still gets a World, so code that looks
            // for one on the root finds it, only with nothing in it.
            root.add<Zuzeze::World>();
            return;
        }
        StageBuilder(root, *layout, dark).Build();
        // Tests the stage number only, so the normal and the dark version of stage 1 both get the
        // ad surface.
        if (stage == 1) {
            add_ad_surface(root);
        }
    });
}

}  // namespace

void register_stage_templates(engine::Resources& resources)
{
    for (int stage = 1; stage <= kStageCount; ++stage) {
        RegisterStage(resources, stage, false);
        if (stage == 1) {
            RegisterStage(resources, stage, true);
        }
    }
    // Unlike the stage layouts, the variants are read right here at registration, so their data
    // must be available when this function is called.
    for (const BuildingVariant& v : LoadBuildingVariants(resources)) {
        const BuildingLook look{v.building, v.size, v.beds, v.staff, v.jailer, v.fx, v.pile, v.anchors, v.facility};
        // The look is copied into the builder, as v lives only for this iteration. The root
        // becomes the building itself, with no platform or purchase place around it.
        resources.register_template(kBuildingRoot + v.path, [look](GameObject& root) { BuildBuilding(root, look); });
    }
    // Covers the six kinds in StaffKinds plus Guard and Cleaner, which RewardedJailer uses. A kind
    // that Body can be asked for needs to be listed here, or its mesh path has no entry from this
    // loop.
    for (ECharacterType kind : {ECharacterType::Jailer, ECharacterType::Miner, ECharacterType::RestaurantStaff,
                                ECharacterType::Trainer, ECharacterType::Doctor, ECharacterType::Visit,
                                ECharacterType::Guard, ECharacterType::Cleaner}) {
        const std::string path = DefaultMeshPath(kind);
        const std::string name = std::string("Jailer_") + Zuzeze::Character::CharacterTypeName(kind);
        resources.register_asset<engine::Mesh>(path, [name] { return std::make_shared<engine::Mesh>(name); });
    }
}

}  // namespace content
