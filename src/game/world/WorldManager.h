#pragma once
// The current stage: it creates the stage root from the stage's template,
// keeps the platform table, saves the stage's world records and releases the
// stage on a switch, raising the next-stage event. This is the part the
// game scene's start and the stage load stand on; restoring the platforms
// from their records, prices and the purchase completion come with the
// purchase loop. It lives for the whole run; a release empties it and the
// next build fills it again. State belongs to the current runtime.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/compat/OrderedMap.h"
#include "game/world/common/ELocation.h"
#include "game/world/opening/OpeningFlowHelper.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/sequence/IUnlockSequence.h"

namespace Zuzeze::Data {
class SaveData_World;
class SaveData_WorldInners;
}  // namespace Zuzeze::Data

namespace Zuzeze::Common {
class GameInitializer;
}

namespace Zuzeze {

class World;

class WorldManager {
public:
    /// Inner-record key of the warden's follower train.
    static constexpr std::int32_t PlayerID = 999999;
    /// The platform whose completion gets the long camera tour.
    static constexpr std::int32_t OpeningFlowObjectID = 1000101;
    static constexpr const char* DARK_SUFFIX = "_Dark";

    using WorldEventHandler = std::function<void(int stage)>;
    using PlatformTable = engine::compat::OrderedMap<std::int32_t, engine::Handle<Zuzeze::Building::BuildingPlatform>>;

    /// The single manager of the runtime, made on first use.
    [[nodiscard]] static WorldManager& Instance();

    /// Builds the stage (the stage root from the template at the stage's
    /// path, "_Dark" on stage 1 when "S1_COLOR" is on), subscribes the
    /// initialiser's NewLoadStage to the next-stage event (once more at every
    /// build), then builds or updates the walkable surface. A missing
    /// template is logged and leaves no stage.
    void InitWorld(Zuzeze::Common::GameInitializer& initializer, const Zuzeze::Common::OpeningFlowHelper& helper);
    /// The anchor of a location on the current stage; none without a stage.
    /// A location without a table entry throws (see WorldLocationInfo).
    [[nodiscard]] engine::Handle<engine::GameObject> GetWorldLocation(Zuzeze::Common::ELocation location) const;
    /// The sequence index and the inner records of the stage, the VIP
    /// prisoners, then every registered record.
    void SaveAll();
    /// Saves, destroys the stage at once, returns every pooled object, stops
    /// every stage-wide routine and raises the next-stage event.
    void ReleaseWorld(int stage);
    void Release();

    [[nodiscard]] engine::compat::Event<int>& EventNextStage() { return _eventNextStage; }
    [[nodiscard]] World* CurrentWorld() const;
    [[nodiscard]] const PlatformTable& PlatformHash() const { return _dic_Platforms; }
    [[nodiscard]] IUnlockSequence* UnlockSequencer() const { return _unlockSequencer.get(); }
    [[nodiscard]] bool IsBaked() const { return _isBaked; }
    [[nodiscard]] bool UseFirstStageVariantAB() const { return _useFirstStageVariantAB; }
    /// The template path of the current stage, "" when the stage has no row.
    [[nodiscard]] std::string StagePath() const;

private:
    void Initialize(const Zuzeze::Common::OpeningFlowHelper& helper);
    void InitPlatformHash_Origin();
    void SetWorldInnersData();

    engine::compat::Event<int> _eventNextStage;
    std::unique_ptr<IUnlockSequence> _unlockSequencer;
    Zuzeze::Data::SaveData_World* _owner = nullptr;
    Zuzeze::Data::SaveData_WorldInners* _inners = nullptr;
    engine::Handle<World> _world;
    PlatformTable _dic_Platforms;
    bool _isBaked = false;
    bool _useFirstStageVariantAB = false;
};

}  // namespace Zuzeze
