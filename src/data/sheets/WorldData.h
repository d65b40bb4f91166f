#pragma once
// The current stage's sheet groups and the registry of its platforms that
// take part in the unlock sequence, each with the cost and user level at
// which it unlocks. No file: rebuilt from the sheets at every stage load,
// as the stage world registers its platforms. Main thread only; the state
// belongs to the current runtime.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/sheets/IWorldPlatform.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::StaticData {

class WorldData {
public:
    /// One registered platform.
    class BuildingData {
    public:
        std::shared_ptr<IWorldPlatform> Building;
        int UnlockCost = 0;
        /// Always above 0 for a registered platform.
        int UnlockLevel = 0;
        int ExpandLevel = 0;
        int View_Condition = 0;
        bool IsOpened = false;
    };

    /// Empties the registry and takes the stage's groups from its `MapData`
    /// row; without a row the stage and groups keep their earlier values.
    /// The expansion counter is not reset.
    static void Init(int stage);

    /// Registers a platform under its first-level unlock row (warnings for a
    /// repeated id or a missing row; a row with unlock level 0 or less is
    /// left out silently). A platform visible from the start that is still
    /// `NotOpen` becomes `OpenedPurchase`, and its object is shown.
    static bool AddObjectPairId(int platformId, std::shared_ptr<IWorldPlatform> platform);
    /// Nothing and a warning for an unregistered id.
    [[nodiscard]] static const BuildingData* GetBuildingData(int platformId);
    /// The unlock cost when the platform unlocks at the next user level, else 0.
    [[nodiscard]] static int GetNextLevelBuildingCost(int platformId, int userLevel);
    static void ExpandWorld();
    /// The registered ids in registration order.
    [[nodiscard]] static std::vector<int> RegisteredIds();

    [[nodiscard]] static int Stage();
    static void Stage(int value);
    [[nodiscard]] static int ObjectDataGroup();
    static void ObjectDataGroup(int value);
    [[nodiscard]] static int UpgradeDataGroup();
    static void UpgradeDataGroup(int value);
    [[nodiscard]] static int WorldExpandLevel();
    static void WorldExpandLevel(int value);

    // Kept for the stage world's expansion and guide flows; nothing calls them yet.
    static void SetUnlockLevelPairID(int platformId);
    [[nodiscard]] static engine::Handle<engine::GameObject> NextObjectCameraTarget(int platformId);
    [[nodiscard]] static bool IsPurchasePlaceArrowOnboard(int platformId);
    [[nodiscard]] static bool IsExpandLevelOpenObect(int platformId);
    [[nodiscard]] static std::vector<engine::Handle<engine::GameObject>> NextOrderOpenObject(int platformId);
    /// Shows the object once the expansion counter reaches the level, now or
    /// at a later `ExpandWorld`.
    static void AddExpandEvent(engine::Handle<engine::GameObject> target, int expandLevel);

    WorldData() = delete;
};

}  // namespace Zuzeze::StaticData
