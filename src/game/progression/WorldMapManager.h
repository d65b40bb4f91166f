#pragma once
// The world map's manager and the stage-progress reward record, as far as
// the game scene uses them: their start, the save of the record at each
// save point, the map's opening and its stage button. Until the pin map
// exists, opening the map shows the floor-list stage-select popup, whose
// floor buttons switch the stage; the pin map, its stage infos and the
// rewards come with the progression subsystem.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Zuzeze::WorldMap {

class WorldMapManager {
public:
    static void Init();
    /// Opens the world map (the floor-list popup); `done` is not used.
    static void ShowWorldMap(const std::function<void()>& done = {});
    /// Closes the world map.
    static void HideWorldMap();
    /// The stage button: another stage shows the transition screen, whose
    /// done callback hides it and then releases the world towards that
    /// stage; the map closes at once in every case, so choosing the current
    /// stage only closes it.
    static void SelectStageButtonEvent(int StageNumber);
    /// The stage becomes open on the map with its pin effect (the map comes
    /// with its own work: only the call is recorded).
    static void UnlockNextWorld(int stage);
    /// The current stage's progress (0..1) and its reward states (1 claimed,
    /// 0 claimable, -1 below its threshold). Until the stage-progress rewards
    /// come, no progress and no rewards.
    [[nodiscard]] static std::optional<std::pair<float, std::vector<int>>> GetProgressAndRewards();
    WorldMapManager() = delete;
};

class WorldProgressRewardData {
public:
    static constexpr const char* KEY_PATH = "Complete_Reward";

    static void Init();
    /// Nothing is written yet: the record has no content before its rewards exist.
    static void Save();

    WorldProgressRewardData() = delete;
};

}  // namespace Zuzeze::WorldMap
