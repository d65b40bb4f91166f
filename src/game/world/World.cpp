/*
 * Runs the scene side of a stage: prisoner cars, platforms, camera tours, jailer meshes, the
 * walkable surface and the guard and cleaner helpers. Lookups by platform id scan _arrPurchase,
 * and an unknown id ends in a null answer or a warning. SpawnPrisoner starts a routine that waits
 * for the counter and then keeps calling SpawnCheck, which shares the spawner with a second,
 * waiting routine. The skin setters work on _jailerDict, which CombineSkinObject fills from the
 * placed buildings, so it has to run before them.
 */
#include "game/world/World.h"

#include <algorithm>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "data/sheets/BuildingData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Mesh.h"
#include "framework/util/ObjectUtil.h"
#include "game/ads/TempProductDatabase.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/character/SkinChangeHelper.h"
#include "game/world/fx/VFXManager.h"

namespace Zuzeze {

namespace {

using Kavendro::Statics::ECharacterType;
using Zuzeze::Building::BuildingBase;
using Zuzeze::Building::BuildingPlatform;
using Zuzeze::Building::RoomPlatform;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("World", "#6fd3a8");
    return printer;
}

// Works by exclusion: a new character type counts as a skin kind until it is ruled out here.
bool IsSkinKind(ECharacterType kind) { return kind != ECharacterType::Player && kind != ECharacterType::Prisoner; }

// Exact comparison, used to read a position of (0, 0, 0) as "no position given"; a real spot
// exactly at the origin is therefore ignored as well.
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// --- start and expansion ------------------------------------------------------

void World::Initialize(const Zuzeze::Common::OpeningFlowHelper& helper)
{
    // The opening flow belongs to stage 1 alone. On other stages, or without a controller, the
    // toilet paper maker is not initialised here either.
    if (!_openingFlowController || Zuzeze::Data::UserData::Stage() != 1) {
        return;
    }
    _openingFlowController->Init(helper);
    if (Zuzeze::Data::UserData::PrisonStage::FirstOpenedToiletPaperMaker() && _toiletPaperMaker) {
        _toiletPaperMaker->Init();
    }
}

void World::ExpandWorld()
{
    // Raised before the event, so a listener that reads the level sees the new one.
    ++_worldExpandLevel;
    _expandWorldObjectEvent.invoke();
}

// --- prisoners -----------------------------------------------------------------

void World::SpawnPrisoner()
{
    // Stopping the previous routine first keeps a repeated call from leaving two spawn loops
    // running side by side.
    stop_routine(_coSpawn);
    _coSpawn = start_routine(Co_SpawnPrisoner());
}

// Waits frame by frame until the counter has been created, then checks for a car at once and again
// after every SPAWN_DELAY_SECONDS. The loop has no end of its own; it runs until the routine is
// stopped.
engine::Routine World::Co_SpawnPrisoner()
{
    if (!_counterPlatform) {
        Printer().Error("SpawnPrisoner", "no counter platform on this stage; no car comes");
        co_return;
    }
    const engine::Handle<Zuzeze::Building::CounterPlatform> counter = _counterPlatform;
    while (!counter->IsCreateCounter) {
        co_await engine::next_frame();
        // The platform can be destroyed during the waited frame, and the loop condition would then
        // read through a dead handle.
        if (!counter) {
            co_return;
        }
    }
    _prisonerSpawner.Init();
    for (;;) {
        SpawnCheck();
        co_await engine::wait_seconds(SPAWN_DELAY_SECONDS);
    }
}

// Called by the timed loop and by the watcher. Either a car is still under way and a watcher is
// left behind, or the spawner is given the counter and its current waiting count.
void World::SpawnCheck()
{
    if (!_counterPlatform) {
        return;
    }
    if (_prisonerSpawner.IsSpawning()) {
        // One watcher is enough: it checks again as soon as the car has left.
        if (!_coWaitVisit.running()) {
            _coWaitVisit = start_routine(Co_WaitVisitEnd());
        }
        return;
    }
    _prisonerSpawner.Spawn(*_counterPlatform, _counterPlatform->WatingPrisonerCount());
}

engine::Routine World::Co_WaitVisitEnd()
{
    while (_prisonerSpawner.IsSpawning()) {
        co_await engine::next_frame();
    }
    _coWaitVisit = {};
    // The loop has just seen the spawner idle, so this check goes past the watcher branch and on
    // to Spawn, unless the counter platform is gone. The next car thus need not wait for the timed
    // loop.
    SpawnCheck();
}

// Does nothing until the counter has been created; the request is dropped, not kept for later.
void World::SpawnVipPrisoner()
{
    if (_counterPlatform && _counterPlatform->IsCreateCounter) {
        _counterPlatform->SpawnVip();
    }
}

// True when nobody waits at the counter, and also when the stage has no counter platform. A true
// answer has a side effect: it hides the no-seat icon. With a positive count the icon is left as
// it is.
bool World::IsMaximumConter()
{
    const int waiting = _counterPlatform ? _counterPlatform->WatingPrisonerCount() : 0;
    if (waiting > 0) {
        return false;
    }
    if (_noSeatIcon) {
        _noSeatIcon->set_active(false);
    }
    return true;
}

// --- platforms -------------------------------------------------------------------

BuildingPlatform* World::GetTargetBuildingPlatforms(std::int32_t platformId) const
{
    // Empty slots are skipped, and of two platforms with the same id the first in the list wins.
    // The pointer answered is not owned by the caller.
    for (const auto& platform : _arrPurchase) {
        if (platform && platform->Id() == platformId) {
            return platform.get();
        }
    }
    return nullptr;
}

World::Transform World::GetTransformTargetBuildingPlatforms(std::int32_t platformId) const
{
    BuildingPlatform* platform = GetTargetBuildingPlatforms(platformId);
    return platform != nullptr ? platform->game_object_handle() : Transform{};
}

void World::SetEventRoom(std::int32_t roomPlatformId, bool isEventRoom, int holeIndex)
{
    // dynamic_cast of a null pointer gives null, so an unknown id and a platform that is not a
    // cell both end in the warning below.
    auto* room = dynamic_cast<RoomPlatform*>(GetTargetBuildingPlatforms(roomPlatformId));
    if (room == nullptr) {
        Printer().Warning("SetEventRoom", engine::compat::format("no cell platform with id {0}", roomPlatformId));
        return;
    }
    room->SetEventRoom(isEventRoom);
    room->SetHoleUpdate(holeIndex);
}

void World::SetBubbleCanvas(std::int32_t roomPlatformId, const std::function<void()>& callback)
{
    auto* room = dynamic_cast<RoomPlatform*>(GetTargetBuildingPlatforms(roomPlatformId));
    if (room == nullptr) {
        Printer().Warning("SetBubbleCanvas", engine::compat::format("no cell platform with id {0}", roomPlatformId));
        return;
    }
    room->SetBubbleCanvas(callback);
}

// Resolves the data row, then the prefab, then the platform, and instantiates only once all three
// are there. A false answer from any of these steps therefore leaves the platform with the
// building it had and no stray copy in the scene.
bool World::SetPlatformAppearance(std::int32_t platformId, std::int32_t level, std::int32_t indexOfLevel)
{
    constexpr std::string_view kFunc = "SetPlatformAppearance";
    const Kavendro::Statics::BuildingData* row = Kavendro::Statics::BuildingData::GetData(platformId, level, indexOfLevel);
    if (row == nullptr) {
        Printer().Warning(kFunc, engine::compat::format("Prefab load Fail, Check your Prefab, PlatformID:{0}", platformId));
        return false;
    }
    const std::string path = std::string(BUILDING_ROOT) + row->prefab_path;
    const BuildingBase* prefab = engine::resources().load_component<BuildingBase>(path);
    if (prefab == nullptr) {
        Printer().Warning(kFunc, engine::compat::format("Prefab load Fail, Check your Prefab, PlatformID:{0}, ResourcePath:{1}",
                                                        platformId, path));
        return false;
    }
    BuildingPlatform* platform = GetTargetBuildingPlatforms(platformId);
    if (platform == nullptr) {
        Printer().Warning(kFunc, engine::compat::format(
                                     "TR_Platform Get Fail, Check your Platfrom, PlatformID:{0}, ResourcePath:{1}",
                                     platformId, path));
        return false;
    }
    // The copy is made under the platform's own object before the platform is told of it.
    const engine::Handle<BuildingBase> building =
        Kavendro::Util::ObjectUtil::Instantiate<BuildingBase>(prefab, platform->game_object_handle());
    platform->SetNewBuilding(building);
    Printer().Log(kFunc, engine::compat::format("Instantiate Building, id:{0}, level:{1}, index:{2}", platformId, level,
                                                indexOfLevel));
    return true;
}

void World::RegistJailers()
{
    for (const auto& platform : _arrPurchase) {
        if (platform && platform->Building()) {
            platform->Building()->RegistJailers();
        }
    }
}

// --- camera tours ------------------------------------------------------------------

void World::NextObjectCameraTracking(const Transform& first, const Transform& second, float /*delay*/)
{
    // An empty handle just skips its stop; the player becomes the target afterwards, whether or
    // not a stop was made.
    for (const Transform& target : {first, second}) {
        if (target) {
            CameraController::ChangeTarget(target, 0.0f, 0.0f, {}, false);
        }
    }
    CameraController::SetTargetPlayer();
}

void World::NextObjectCameraTracking(const Transform& first, const Transform& second, const Transform& third,
                                     float delay)
{
    for (const Transform& target : {first, second}) {
        if (target) {
            CameraController::ChangeTarget(target, 0.0f, delay, {}, false);
        }
    }
    // The return to the player and the buy-cell text are both in the third target's callback, so
    // they depend on that stop; without a third target neither is requested here.
    if (third) {
        CameraController::ChangeTarget(
            third, 0.0f,
            [] {
                CameraController::SetTargetPlayer();
                Zuzeze::Onboard::OnBoardManager::ShowText(BUY_CELL_TEXT);
            },
            false);
    }
}

// --- jailer skins ---------------------------------------------------------------------

void World::AddJailerList(ECharacterType kind, const std::vector<engine::Handle<engine::SkinnedMeshRenderer>>& renderers)
{
    // Creates the list for a kind seen for the first time, even if no renderer is valid. Renderers
    // are appended without a duplicate check, so adding the same building twice would list its
    // meshes twice.
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>>& list = _jailerDict[kind];
    for (const auto& renderer : renderers) {
        if (renderer) {
            list.push_back(renderer);
        }
    }
}

// Gathers the jailer renderers once per world object; later calls return at once. Only buildings
// standing on their platforms at that moment are taken in, so the platforms must be filled first.
void World::CombineSkinObject()
{
    if (_isSkinSpend) {
        return;
    }
    _isSkinSpend = true;
    for (const auto& platform : _arrPurchase) {
        if (!platform || !platform->Building()) {
            continue;
        }
        const ECharacterType kind = platform->Building()->GetCharacterType();
        if (IsSkinKind(kind) && platform->IsJailerType()) {
            AddJailerList(kind, platform->Building()->ActiveChild());
        }
    }
    // The security guards join the Jailer list. The search keeps out a guard whose renderer
    // already came in through a building, which would otherwise be handled twice in each skin
    // change.
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>>& guards = _jailerDict[ECharacterType::Jailer];
    for (const auto& renderer : _securitySkin) {
        if (renderer && std::find(guards.begin(), guards.end(), renderer) == guards.end()) {
            guards.push_back(renderer);
        }
    }
}

// Gives each collected renderer the mesh that the product database names for its kind and the
// current stage. A kind whose path or mesh is missing is skipped by itself, and the others still
// change.
void World::SetJailerSkin(bool effectOn)
{
    const Zuzeze::Shop::TempProductDatabase& skins = Zuzeze::Shop::TempProductDatabase::Instance();
    const int stage = Zuzeze::Data::UserData::Stage();
    for (const auto& [kind, renderers] : _jailerDict) {
        if (!IsSkinKind(kind)) {
            continue;
        }
        // A stage past the kind's list keeps its meshes (the lookup warns).
        std::string path;
        if (!skins.TryGetJailerSkinPath(kind, stage, path)) {
            continue;
        }
        const std::shared_ptr<engine::Mesh> mesh = engine::resources().load<engine::Mesh>(path);
        if (mesh == nullptr) {
            Printer().Warning("SetJailerSkin", "no skin mesh at " + path);
            continue;
        }
        // The mesh is loaded once per kind and shared by the renderers, some of which may have
        // been destroyed since they were collected.
        for (const auto& renderer : renderers) {
            if (!renderer) {
                continue;
            }
            renderer->shared_mesh = mesh;
            if (effectOn) {
                Zuzeze::Character::Skin::SkinChangeHelper::CallEffectPool(renderer);
            }
        }
    }
}

// The counterpart of SetJailerSkin: the path comes from the kind's name alone, with no stage and
// no effect. A missing mesh leaves that kind in the skin it wears.
void World::SetDefaultJailerSkin()
{
    for (const auto& [kind, renderers] : _jailerDict) {
        if (!IsSkinKind(kind)) {
            continue;
        }
        const std::string path = std::string(DEFAULT_JAILER_PATH) + Zuzeze::Character::CharacterTypeName(kind);
        const std::shared_ptr<engine::Mesh> mesh = engine::resources().load<engine::Mesh>(path);
        if (mesh == nullptr) {
            Printer().Warning("SetDefaultJailerSkin", "no default jailer mesh at " + path);
            continue;
        }
        for (const auto& renderer : renderers) {
            if (renderer) {
                renderer->shared_mesh = mesh;
            }
        }
    }
}

// --- surface and release ---------------------------------------------------------------

void World::WorldSurface()
{
    if (!_surface) {
        Printer().Error("WorldSurface", "no walkable surface on this stage");
        return;
    }
    // The first call builds the walkable data from nothing; once data exists it is updated in
    // place, so the method can be called again after the stage has changed.
    if (!_surface->has_data()) {
        _surface->build();
    } else {
        _surface->update_data(_surface->data());
    }
}

void World::ReleaseWorld()
{
    // Either part may be absent on a stage, so each is tested by itself; a stage without the maker
    // still drops its surface data.
    if (_toiletPaperMaker) {
        _toiletPaperMaker->Release();
    }
    if (_surface) {
        _surface->remove_data();
    }
}

// --- rewarded spots and jailers -----------------------------------------------------------

const std::vector<World::Transform>& World::GetRvPlatformWithTag(std::string_view tag) const
{
    // Two mistakes are told apart: a tag outside RV_TAGS, and a known tag for which this stage has
    // no group. Both throw, so callers must not probe with doubtful tags. A group with no points
    // does not throw but answers its empty list.
    if (std::find(std::begin(RV_TAGS), std::end(RV_TAGS), tag) == std::end(RV_TAGS)) {
        throw TagMisuse("Using Not Defined Tag:" + std::string(tag) + ", Check your Tag");
    }
    for (const RvPlatform& group : _rvPlatforms) {
        if (group.tag == tag) {
            return group.points;
        }
    }
    throw TagMisuse("Tag:" + std::string(tag) + ", Not has points, Check your Tag & Points");
}

// Switching on places a guard that was hidden, then activates it and starts its helper. Switching
// off marks it finished and releases the helper, without deactivating the object here.
void World::OnGuardJailer(bool on)
{
    if (!_guardJailer) {
        Printer().Error("OnGuardJailer", "no guard on this stage");
        return;
    }
    engine::GameObject& guard = _guardJailer->game_object();
    // A guard already active keeps its place, so switching on twice does not make it jump.
    if (!guard.active_self() && on) {
        const engine::Vector3 spot =
            Zuzeze::RV::RVPlatformManager::GetDetctAreaPos(Zuzeze::RV::EPlatformType::PrisonEventGuard);
        if (!IsZero(spot)) {
            const auto wardenCharacter = Zuzeze::Playable::PlayableCharacter::Instance();
            const engine::Vector3 warden =
                wardenCharacter ? wardenCharacter->transform().position() : engine::Vector3{};
            // The normalised direction puts the guard one unit from the warden on the way to the
            // spot: with the warden at (0, 0, 0) and the spot at (0, 0, 10), it appears at (0, 0,
            // 1). Without a warden the origin is used.
            const engine::Vector3 toward = (spot - warden).normalized();
            guard.transform().set_position(warden + toward);
            guard.transform().set_euler_angles(Guard_Default_Angle);
        }
    }
    if (on) {
        guard.set_active(true);
        _guardJailer->InitHelper();
    } else {
        _guardJailer->IsFinish = true;
        _guardJailer->ReleaseHelper();
    }
}

void World::OnCleanerJailer(bool on)
{
    if (!_cleanerJailer) {
        return;
    }
    engine::GameObject& cleaner = _cleanerJailer->game_object();
    // A cleaner that has finished its last run is brought in anew even if its object is still
    // active. One still at work skips the effect, the camera tour and the move, and gets only the
    // calls at the end.
    if ((_cleanerJailer->IsFinish || !cleaner.active_self()) && on) {
        const Transform start =
            _worldInfo ? _worldInfo->GetTryWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos) : Transform{};
        Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::SpawnJailer, cleaner.transform().position(),
                                     cleaner.handle());
        // The camera goes to the cleaner first and moves on to the warden from the callback. The
        // warden is looked up inside it, since the character may have changed by then.
        CameraController::ChangeTarget(
            cleaner.handle(), 0.0f, 0.0f,
            [] {
                const auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
                CameraController::ChangeTarget(warden ? warden->game_object_handle() : Transform{}, 0.0f, 0.0f, {},
                                               true);
            },
            true);
        // Without a start position the cleaner stays where it stands.
        if (start && !IsZero(start->transform().position())) {
            cleaner.transform().set_position(start->transform().position());
            cleaner.transform().set_euler_angles(Guard_Default_Angle);
        }
    }
    if (on) {
        cleaner.set_active(true);
        _cleanerJailer->InitHelper();
    } else {
        // Set before the helper is released; it also lets the next switch-on take the full entry
        // above.
        _cleanerJailer->IsFinish = true;
        _cleanerJailer->ReleaseHelper();
    }
}

// Answers the index of the last route whose root is active in the scene. With three routes and
// only the roots 0 and 1 active, the loop passes 2 and answers 1.
int World::ActiveGuardRoute() const
{
    if (_trGuardMoving.empty()) {
        return -1;
    }
    for (int i = static_cast<int>(_trGuardMoving.size()) - 1; i >= 0; --i) {
        const Transform& root = _trGuardMoving[static_cast<std::size_t>(i)].Root;
        if (root && root->active_in_hierarchy()) {
            return i;
        }
    }
    // No root is active, so the first route serves as the default; -1 is left to mean an empty
    // list and nothing else.
    return 0;
}

World::Transform World::GetGuardTargetPos(bool isStart) const
{
    const int route = ActiveGuardRoute();
    // Has to come before the cast below, which would turn -1 into a huge index.
    if (route < 0) {
        Printer().Error("GetGuardTargetPos", "no guard route on this stage");
        return {};
    }
    return _trGuardMoving[static_cast<std::size_t>(route)].GetTransform(isStart);
}

// Draws a random cell that is built, active and enabled, and falls back to the active guard
// route's end point. That point can itself be an empty handle when the stage has no route, so
// callers must check the answer.
World::Transform World::GetRandomRoom() const
{
    if (_arrRooms.empty()) {
        Printer().Error("GetRandomRoom", "no cell on this stage");
        return GetGuardTargetPos(false);
    }
    const auto count = static_cast<std::int32_t>(_arrRooms.size());
    // Draws can repeat, so the fallback may be taken although a usable cell exists. The limit is
    // what ends the search when no cell is usable yet.
    for (int attempt = 0; attempt < RANDOM_ROOM_TRIES; ++attempt) {
        // Every cell can be drawn, the last one included.
        const std::int32_t index = engine::random().range_int(0, count);
        const auto& room = _arrRooms[static_cast<std::size_t>(index)];
        if (!room) {
            continue;
        }
        const engine::Handle<BuildingBase> building = room->Building();
        if (building && building->game_object().active_in_hierarchy() && building->enabled()) {
            return building->game_object_handle();
        }
    }
    return GetGuardTargetPos(false);
}

// --- cloning ------------------------------------------------------------------------------

void World::visit_refs(engine::RefVisitor& v)
{
    // Hands the visitor the handles this object holds, including those nested in lists, routes and
    // the skin table. A new handle field has to be added here too, or the visitor will not see it.
    v(_worldInfo);
    _prisonerSpawner.visit_refs(v);
    v(_noSeatIcon);
    v(_followZone);
    v(_counterPlatform);
    for (auto& p : _arrPurchase) {
        v(p);
    }
    for (auto& p : _arrRooms) {
        v(p);
    }
    v(_nextWorldPlatform);
    v(_surface);
    for (RvPlatform& group : _rvPlatforms) {
        for (auto& point : group.points) {
            v(point);
        }
    }
    for (auto& s : _securitySkin) {
        v(s);
    }
    for (GuardMoveIofo& route : _trGuardMoving) {
        v(route.Root);
        v(route.Start);
        v(route.End);
    }
    v(_guardJailer);
    v(_cleanerJailer);
    v(_openingFlowController);
    v(_toiletPaperMaker);
    for (auto& [kind, renderers] : _jailerDict) {
        for (auto& r : renderers) {
            v(r);
        }
    }
}

}  // namespace Zuzeze
