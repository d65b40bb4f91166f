#pragma once
// The component on the root of every stage's template: what the stage
// designer placed (purchase platforms and cells, the counter and its pick-up
// zone, the locations, the rewarded-video spots, the rewarded guard and
// cleaner with their routes, the opening, the toilet-paper maker, the
// walkable surface) and what runs on it: the prisoner car loop, the
// expansion level, the jailer skins, the rewarded jailers and the lookups the
// world manager passes on. Only the world manager creates, calls and
// destroys it.
//
// Lookups never index an empty array: a stage without cells or guard routes
// logs an error and answers the route's end or none.

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"
#include "engine/world/NavSurface.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/JailerBase.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PrisonerSpawner.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/world/common/WorldLocationInfo.h"
#include "game/world/opening/OpeningFlowController.h"
#include "game/world/opening/OpeningFlowHelper.h"
#include "game/world/platform/PlatformKinds.h"

namespace Zuzeze {

/// Thrown for a rewarded-video tag the stage data does not serve.
class TagMisuse : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class World : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using ECharacterType = Kavendro::Statics::ECharacterType;

    /// A group of places where a rewarded-video spot of one kind can appear.
    struct RvPlatform {
        std::string tag;
        std::vector<Transform> points;
    };

    /// A route of the rewarded guard; active while its root object is.
    struct GuardMoveIofo {
        Transform Root;
        Transform Start;
        Transform End;
        [[nodiscard]] Transform GetTransform(bool isStart) const { return isStart ? Start : End; }
    };

    /// Degrees given to a rewarded jailer when it is placed.
    static constexpr engine::Vector3 Guard_Default_Angle{0.0f, 90.0f, 0.0f};
    static constexpr const char* DEFAULT_JAILER_PATH = "Skin/Jailer/Default/Jailer_";
    static constexpr std::string_view RV_TAGS[] = {
        "RVPlatform_Money",     "RVPlatform_PlayerCapacity", "RVPlatform_WorkerSpeed",  "RVPlatform_Vehicle",
        "RVPlatform_EventGuard", "RVPlatform_Bright",        "RVPlatform_VipPrisoner", "RVPlatform_Cleaner",
    };
    static constexpr double SPAWN_DELAY_SECONDS = 7.0;
    /// Tries of GetRandomRoom before it answers the guard route's end.
    static constexpr int RANDOM_ROOM_TRIES = 10;
    static constexpr const char* BUILDING_ROOT = "Objects/Room/";
    static constexpr const char* BUY_CELL_TEXT = "Buy the prison cell";

    // --- start and expansion ---------------------------------------------
    /// Stage 1 with an opening: the opening starts, then the toilet-paper
    /// maker when it has been opened before. Otherwise nothing.
    void Initialize(const Zuzeze::Common::OpeningFlowHelper& helper);
    void ExpandWorld();
    [[nodiscard]] int WorldExpandLevel() const { return _worldExpandLevel; }
    [[nodiscard]] engine::compat::Event<>& ExpandWorldObjectEvent() { return _expandWorldObjectEvent; }

    // --- prisoners --------------------------------------------------------
    /// Starts the car loop: it waits frame by frame for the counter to be
    /// built, starts the spawner, then checks for a car every 7 s.
    void SpawnPrisoner();
    void SpawnVipPrisoner();
    /// True, hiding the no-seat icon, when nobody waits at the counter.
    [[nodiscard]] bool IsMaximumConter();
    /// While a car is on a visit one routine (never more) waits for it to
    /// leave and checks again; otherwise the spawner decides.
    void SpawnCheck();
    [[nodiscard]] const engine::RoutineHandle& CoSpawn() const { return _coSpawn; }
    [[nodiscard]] const engine::RoutineHandle& CoWaitVisit() const { return _coWaitVisit; }

    // --- platforms --------------------------------------------------------
    [[nodiscard]] Zuzeze::Building::BuildingPlatform* GetTargetBuildingPlatforms(std::int32_t platformId) const;
    [[nodiscard]] Transform GetTransformTargetBuildingPlatforms(std::int32_t platformId) const;
    void SetEventRoom(std::int32_t roomPlatformId, bool isEventRoom, int holeIndex);
    void SetBubbleCanvas(std::int32_t roomPlatformId, const std::function<void()>& callback);
    /// Creates the building variant of a level under its platform.
    bool SetPlatformAppearance(std::int32_t platformId, std::int32_t level, std::int32_t indexOfLevel);
    void RegistJailers();

    // --- camera tours -----------------------------------------------------
    void NextObjectCameraTracking(const Transform& first, const Transform& second, float delay);
    void NextObjectCameraTracking(const Transform& first, const Transform& second, const Transform& third,
                                  float delay);

    // --- jailer skins -----------------------------------------------------
    /// Once: gathers the renderers that wear each jailer kind's skin.
    void CombineSkinObject();
    void SetJailerSkin(bool effectOn);
    void SetDefaultJailerSkin();
    [[nodiscard]] const std::map<ECharacterType, std::vector<engine::Handle<engine::SkinnedMeshRenderer>>>&
    JailerDict() const
    {
        return _jailerDict;
    }

    // --- surface and release -----------------------------------------------
    void WorldSurface();
    void ReleaseWorld();

    // --- rewarded spots and jailers ------------------------------------------
    /// Throws TagMisuse for a tag outside RV_TAGS or one no group carries.
    [[nodiscard]] const std::vector<Transform>& GetRvPlatformWithTag(std::string_view tag) const;
    void OnGuardJailer(bool on);
    void OnCleanerJailer(bool on);
    [[nodiscard]] Transform GetGuardTargetPos(bool isStart) const;
    /// A random cell's building that is shown; after 10 misses the active
    /// guard route's end.
    [[nodiscard]] Transform GetRandomRoom() const;

    // --- queries --------------------------------------------------------------
    [[nodiscard]] Transform OBJ_SeatIcon() const { return _noSeatIcon; }
    [[nodiscard]] engine::Handle<Zuzeze::Common::FollowZone> FollowZone() const { return _followZone; }
    [[nodiscard]] engine::Handle<Zuzeze::Building::NextWorldPlatform> NextWorldPlatform() const
    {
        return _nextWorldPlatform;
    }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the stage template ---------------------------------------------
    engine::Handle<Zuzeze::Common::WorldLocationInfo> _worldInfo;
    Zuzeze::Common::PrisonerSpawner _prisonerSpawner;
    Transform _noSeatIcon;
    engine::Handle<Zuzeze::Common::FollowZone> _followZone;
    engine::Handle<Zuzeze::Building::CounterPlatform> _counterPlatform;
    std::vector<engine::Handle<Zuzeze::Building::BuildingPlatform>> _arrPurchase;
    std::vector<engine::Handle<Zuzeze::Building::BuildingPlatform>> _arrRooms;
    engine::Handle<Zuzeze::Building::NextWorldPlatform> _nextWorldPlatform;
    engine::Handle<engine::NavSurface> _surface;
    std::vector<RvPlatform> _rvPlatforms;
    std::vector<engine::Handle<engine::SkinnedMeshRenderer>> _securitySkin;
    std::vector<GuardMoveIofo> _trGuardMoving;
    engine::Handle<Zuzeze::Jailer::GuardJailer> _guardJailer;
    engine::Handle<Zuzeze::Jailer::CleanerJailer> _cleanerJailer;
    engine::Handle<Zuzeze::Opening::OpeningFlowController> _openingFlowController;
    engine::Handle<Zuzeze::Toilet::ToiletPaperMaker> _toiletPaperMaker;

private:
    engine::Routine Co_SpawnPrisoner();
    engine::Routine Co_WaitVisitEnd();
    void AddJailerList(ECharacterType kind, const std::vector<engine::Handle<engine::SkinnedMeshRenderer>>& renderers);
    /// The index of the active guard route, the first one when none is
    /// active; -1 when the stage has none.
    [[nodiscard]] int ActiveGuardRoute() const;

    int _worldExpandLevel = 1;
    engine::compat::Event<> _expandWorldObjectEvent;
    std::map<ECharacterType, std::vector<engine::Handle<engine::SkinnedMeshRenderer>>> _jailerDict;
    bool _isSkinSpend = false;
    engine::RoutineHandle _coSpawn;
    engine::RoutineHandle _coWaitVisit;
};

}  // namespace Zuzeze
