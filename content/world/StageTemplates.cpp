#include "world/StageTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/NavSurface.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/characters/JailerBase.h"
#include "game/facilities/Bed.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/world/World.h"
#include "game/world/camera/RoomTracker.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/common/WorldLocationInfo.h"
#include "game/world/opening/OpeningFlowController.h"
#include "game/world/platform/PlatformKinds.h"
#include "settings/LayerNames.h"
#include "world/StageLayout.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Building::BuildingBase;
using Zuzeze::Building::BuildingPlatform;
using Zuzeze::Common::ELocation;

constexpr const char* kBuildingRoot = "Objects/Room/";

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

const std::map<std::string, ECharacterType>& StaffKinds()
{
    static const std::map<std::string, ECharacterType> kinds = {
        {"Jailer", ECharacterType::Jailer},   {"Miner", ECharacterType::Miner},
        {"RestaurantStaff", ECharacterType::RestaurantStaff}, {"Trainer", ECharacterType::Trainer},
        {"Doctor", ECharacterType::Doctor},   {"Visit", ECharacterType::Visit},
    };
    return kinds;
}

std::string DefaultMeshPath(ECharacterType kind)
{
    return std::string(Zuzeze::World::DEFAULT_JAILER_PATH) + Zuzeze::Character::CharacterTypeName(kind);
}

Handle<GameObject> Child(GameObject& parent, const std::string& name, Vector3 pos)
{
    Handle<GameObject> obj = parent.create_child(name);
    obj->transform().set_local_position(pos);
    return obj;
}

Handle<engine::SkinnedMeshRenderer> Body(GameObject& parent, ECharacterType kind)
{
    Handle<GameObject> body = Child(parent, "Body", {0.0f, 1.0f, 0.0f});
    Handle<engine::SkinnedMeshRenderer> skin = body->add<engine::SkinnedMeshRenderer>();
    skin->shared_mesh = engine::resources().load<engine::Mesh>(DefaultMeshPath(kind));
    return skin;
}

/// What stands on a platform, shared by the stage templates and the variants.
struct BuildingSpec {
    std::string building;
    Vector3 size{};
    int beds = 0;
    std::string staff;
    bool jailer = false;
};

/// Fills a building's object: the building base with its trigger, and per
/// kind its beds or its post's jailer or staff.
void BuildBuilding(GameObject& obj, const BuildingSpec& spec)
{
    Handle<BuildingBase> building = obj.add<BuildingBase>();
    Handle<engine::BoxCollider> trigger = obj.add<engine::BoxCollider>();
    trigger->set_is_trigger(true);
    trigger->set_size(spec.size);
    if (spec.building == "cell") {
        for (int k = 1; k <= spec.beds; ++k) {
            const float x = (static_cast<float>(k) - (static_cast<float>(spec.beds) + 1.0f) / 2.0f) * 1.5f;
            Child(obj, "Bed_" + std::to_string(k), {x, 0.0f, spec.size.z / 4.0f})->add<Zuzeze::Room::Bed>();
        }
        // The camera turns toward the cell's open front while the warden is inside.
        Handle<GameObject> zone = Child(obj, kCameraZone, {});
        Handle<Zuzeze::Common::RoomTracker> tracker = zone->add<Zuzeze::Common::RoomTracker>();
        tracker->_layerMask = engine::LayerMask::of_layer(kPlayableLayer);
        tracker->direction = Zuzeze::Common::Tracker::RoomDirection::front;
        Handle<engine::BoxCollider> area = zone->add<engine::BoxCollider>();
        area->set_is_trigger(true);
        area->set_size(spec.size);
    } else if (spec.building == "post") {
        const auto kind = StaffKinds().find(spec.staff);
        const ECharacterType type = kind == StaffKinds().end() ? ECharacterType::Jailer : kind->second;
        building->_characterType = type;
        if (spec.jailer) {
            Handle<GameObject> person = Child(obj, "Jailer", {});
            Handle<Zuzeze::Jailer::InOutJailer> jailer = person->add<Zuzeze::Jailer::InOutJailer>();
            jailer->_characterType = type;
            jailer->_skin = Body(*person, type);
            building->_activeChild.push_back(person);
        } else {
            Handle<GameObject> person = Child(obj, "Staff", {});
            Body(*person, type);
            building->_activeChild.push_back(person);
        }
    }
}

// --- the stage template ----------------------------------------------------------

class StageBuilder {
public:
    StageBuilder(GameObject& root, const StageLayout& layout, bool dark) : _root(root), _layout(layout), _dark(dark) {}

    void Build()
    {
        _world = _root.add<Zuzeze::World>();
        Ground();
        for (const LayoutEntry& e : _layout.objects) {
            Place(e);
        }
    }

private:
    /// The object of a layout name, making missing groups on the way.
    Handle<GameObject> Object(const std::string& name, Vector3 pos)
    {
        const auto slash = name.rfind('/');
        GameObject* parent = &_root;
        std::string leaf = name;
        if (slash != std::string::npos) {
            parent = Group(name.substr(0, slash)).get();
            leaf = name.substr(slash + 1);
        }
        Handle<GameObject> obj = Child(*parent, leaf, pos);
        _objects[name] = obj;
        return obj;
    }

    Handle<GameObject> Group(const std::string& path)
    {
        if (const auto it = _objects.find(path); it != _objects.end()) {
            return it->second;
        }
        return Object(path, {});
    }

    void Ground()
    {
        Handle<GameObject> ground = Child(_root, "Ground", {});
        Handle<engine::MeshRenderer> renderer = ground->add<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>(_dark ? "Ground_Dark" : "Ground");
        material->color = _dark ? engine::Color{0.25f, 0.25f, 0.3f, 1.0f} : engine::Color{0.8f, 0.8f, 0.75f, 1.0f};
        renderer->set_shared_material(material);
    }

    void Place(const LayoutEntry& e)
    {
        if (e.kind == "group") {
            Group(e.name)->transform().set_local_position(e.pos);
        } else if (e.kind == "location") {
            Location(e);
        } else if (e.kind == "surface") {
            Handle<engine::NavSurface> surface = Object(e.name, e.pos)->add<engine::NavSurface>();
            surface->set_bounds(e.pos - e.size * 0.5f, e.pos + e.size * 0.5f);
            _world->_surface = surface;
        } else if (e.kind == "noseaticon") {
            Handle<GameObject> icon = Object(e.name, e.pos);
            icon->set_active(false);
            _world->_noSeatIcon = icon;
        } else if (e.kind == "pickup") {
            Handle<GameObject> zone = Object(e.name, e.pos);
            _world->_followZone = zone->add<Zuzeze::Common::FollowZone>();
            Handle<engine::BoxCollider> trigger = zone->add<engine::BoxCollider>();
            trigger->set_is_trigger(true);
            trigger->set_size(e.size);
        } else if (e.kind == "car") {
            Handle<GameObject> car = Object(e.name, e.pos);
            _world->_prisonerSpawner._car = car;
            _world->_prisonerSpawner._animCar = car->add<engine::Animator>();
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
            Platform(e);
        }
    }

    void Location(const LayoutEntry& e)
    {
        if (!_world->_worldInfo) {
            _world->_worldInfo = Group("Locations")->add<Zuzeze::Common::WorldLocationInfo>();
        }
        Handle<GameObject> anchor = Object(e.name, e.pos);
        const auto it = LocationNames().find(e.location);
        if (it == LocationNames().end()) {
            engine::log(engine::LogType::Error, "[content] unknown location " + e.location);
            return;
        }
        if (Zuzeze::Common::WorldLocationInfo::Transform* field = _world->_worldInfo->Field(it->second)) {
            *field = anchor;
        }
    }

    void CarPoint(const LayoutEntry& e)
    {
        Handle<GameObject> point = Object(e.name, e.pos);
        Zuzeze::Common::PrisonerSpawner& spawner = _world->_prisonerSpawner;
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
            _world->_guardJailer = guard;
        } else {
            Handle<Zuzeze::Jailer::CleanerJailer> cleaner = person->add<Zuzeze::Jailer::CleanerJailer>();
            cleaner->_characterType = ECharacterType::Cleaner;
            cleaner->_skin = Body(*person, ECharacterType::Cleaner);
            _world->_cleanerJailer = cleaner;
        }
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
        for (std::size_t k = 0; k < e.guards.size() && k < 2; ++k) {
            Handle<GameObject> guard = Child(*opening, sides[k], e.guards[k]);
            controller->_decoGuards.push_back(guard->add<engine::Animator>());
        }
        controller->_backgroundOrigin = Child(*opening, "Background", {});
        _world->_openingFlowController = controller;
    }

    void Platform(const LayoutEntry& e)
    {
        Handle<GameObject> obj = Object(e.name, e.pos);
        Handle<BuildingPlatform> platform;
        if (e.kind == "counter") {
            auto counter = obj->add<Zuzeze::Building::CounterPlatform>();
            _world->_counterPlatform = counter;
            platform = counter;
        } else if (e.kind == "cell") {
            platform = obj->add<Zuzeze::Building::RoomPlatform>();
        } else if (e.kind == "post") {
            platform = obj->add<Zuzeze::Building::JailerPlatform>();
            platform->_buildingType = BuildingPlatform::BuildingType::Jailer;
        } else if (e.kind == "gate") {
            auto gate = obj->add<Zuzeze::Building::NextWorldPlatform>();
            _world->_nextWorldPlatform = gate;
            platform = gate;
        } else {
            platform = obj->add<BuildingPlatform>();
            platform->_buildingType =
                e.kind == "facility" ? BuildingPlatform::BuildingType::Facility : BuildingPlatform::BuildingType::Stage;
        }
        if (e.kind == "tpmaker") {
            _world->_toiletPaperMaker = obj->add<Zuzeze::Toilet::ToiletPaperMaker>();
        }
        platform->_id = e.id;
        platform->_purchasePlace = Child(*obj, "PurchasePlace", {});
        platform->_purchaseTrakcing = Child(*obj, "Tracking", {0.0f, 0.0f, -e.size.z / 2.0f - 1.0f});
        Handle<GameObject> building = Child(*obj, "Building", {});
        BuildBuilding(*building, {e.building, e.size, e.beds, e.staff, e.jailer});
        building->set_active(false);
        platform->_building = building->get_handle<BuildingBase>();
        _world->_arrPurchase.push_back(platform);
        if (e.kind == "cell") {
            _world->_arrRooms.push_back(platform);
        }
    }

    GameObject& _root;
    const StageLayout& _layout;
    bool _dark;
    Handle<Zuzeze::World> _world;
    std::map<std::string, Handle<GameObject>> _objects;
};

/// The layout is read when the template is first built, from the runtime's
/// content root.
void RegisterStage(engine::Resources& resources, int stage, bool dark)
{
    const std::string path = dark ? StagePath(stage) + kDarkSuffix : StagePath(stage);
    resources.register_template(path, [stage, dark](GameObject& root) {
        const std::optional<StageLayout> layout = LoadStageLayout(engine::resources(), stage);
        if (!layout) {
            root.add<Zuzeze::World>();
            return;
        }
        StageBuilder(root, *layout, dark).Build();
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
    for (const BuildingVariant& v : LoadBuildingVariants(resources)) {
        const BuildingSpec spec{v.building, v.size, v.beds, v.staff, v.jailer};
        resources.register_template(kBuildingRoot + v.path, [spec](GameObject& root) { BuildBuilding(root, spec); });
    }
    for (ECharacterType kind : {ECharacterType::Jailer, ECharacterType::Miner, ECharacterType::RestaurantStaff,
                                ECharacterType::Trainer, ECharacterType::Doctor, ECharacterType::Visit,
                                ECharacterType::Guard, ECharacterType::Cleaner}) {
        const std::string path = DefaultMeshPath(kind);
        const std::string name = std::string("Jailer_") + Zuzeze::Character::CharacterTypeName(kind);
        resources.register_asset<engine::Mesh>(path, [name] { return std::make_shared<engine::Mesh>(name); });
    }
}

}  // namespace content
