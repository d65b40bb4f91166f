#pragma once
// The world map's model and entry: one WorldInfo per stage (name, played
// or not, progress, staff, prisoner capacity, opened facilities), kept
// current as purchases complete; the pin map, the stage info panel and the
// reward gift it makes once and keeps for the run; the unlock of the next
// stage and the travel to another one. Another stage's info is read from
// its own world file at Init and changes only when it is the current stage
// again. State belongs to the current runtime.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "game/progression/WorldInfo.h"
#include "game/progression/WorldProgressRewardData.h"

namespace Zuzeze::Data {
class SimpleSaveData_Building;
}

namespace Zuzeze::WorldMap {

class WorldMapPopupView;
class MapInfoPopupView;
class PrisonWorldmapRewardPopupView;

class WorldMapManager {
public:
    static constexpr int ID_WEIGHT = 1000;
    static constexpr int ROOM_SIZE_M = 3;
    static constexpr int ROOM_SIZE_L = 4;
    /// The first room id of the last group, whose rooms are numbered a hundred apart.
    static constexpr int ROOM_5_BASE = 5010000;

    enum class FacilityType : int { Mine = 400, Restaurant = 500, PlayGround = 600, Hospital = 700, Visitation = 800 };
    enum class CharacterType : int { Mine = 2, Restaurant = 3, PlayGround = 4, Hospital = 5, Visitation = 6 };
    enum class JailerType : int {
        ReleaseStaff = 151,
        CounterStaff = 152,
        Inout_1 = 153,
        Inout_2 = 154,
        Inout_3 = 155,
        Mine_1 = 451,
        Mine_2 = 452,
        Restaurant_1 = 551,
        Restaurant_2 = 552,
        PlayGorund_1 = 651,
        PlayGorund_2 = 652,
        Hospital_1 = 751,
        Hospital_2 = 752,
        Visit_1 = 851,
        Visit_2 = 852,
    };
    static constexpr std::array<int, 15> JAILER_CODES = {151, 152, 153, 154, 155, 451, 452, 551,
                                                         552, 651, 652, 751, 752, 851, 852};
    /// `ERoom`: Room_1 301 to Room_11 311.
    static constexpr int ROOM_FIRST = 301;
    static constexpr int ROOM_COUNT = 11;
    /// `ERoom_5`: Room_1 101 to Room_9 901.
    static constexpr int ROOM_5_STEP = 100;
    static constexpr int ROOM_5_COUNT = 9;

    static constexpr const char* WORLD_VIEW_PATH = "Popup/WorldMapPopupView";
    static constexpr const char* WORLD_VIEW_NAME = "PrisonWorldMapView";
    static constexpr const char* INFO_VIEW_PATH = "Popup/MapInfoPopupView";
    static constexpr const char* INFO_VIEW_NAME = "MapInfoPopupView";
    static constexpr const char* REWARD_VIEW_PATH = "Popup/PrisonWorldmapRewardPopupView";
    static constexpr const char* REWARD_VIEW_NAME = "PrisonWorldmapRewardPopupView";

    /// Once per run: the infos, the views, the two purchase callbacks, the
    /// refresh of every unlocked stage (the current one last).
    static void Init();
    /// Opens the pin map; `done` is not used. The first opening sends the
    /// funnel step and shows the story dialog.
    static void ShowWorldMap(const std::function<void()>& done = {});
    static void HideWorldMap();
    /// Opens the info panel of `stage`; `done` is not used.
    static void ShowWorldInfo(int stage, const std::function<void()>& done = {});
    /// Opens the map and the pin of `stage`; nothing past the last stage.
    static void UnlockNextWorld(int stage);
    /// Another stage shows the transition screen, whose done callback hides
    /// it and then releases the world towards that stage; the map closes at
    /// once in every case, so choosing the current stage only closes it.
    static void SelectStageButtonEvent(int StageNumber);
    /// The current stage's info, the HUD marks, the pins of the unlocked stages.
    static void UpdateWorldMapInfos();
    /// The current stage's progress (0..1 and above) and its reward states.
    [[nodiscard]] static std::optional<std::pair<float, std::vector<int>>> GetProgressAndRewards();
    /// A purchase callback: the gift when a reward became claimable since it last showed.
    static void ShowRewardPopup();
    /// The info panel's reward callback.
    static void OnClickWorldRewarded(int rewardId);
    /// Refreshes one stage's info from its record (the live one for the current stage).
    static void UpdateWorldInfos(int stage);

    // --- counts of a building table ----------------------------------------------
    [[nodiscard]] static int CountJailers(const Zuzeze::Data::SimpleSaveData_Building& building, int group);
    [[nodiscard]] static int CountCapacity(const Zuzeze::Data::SimpleSaveData_Building& building, int group);
    /// Purchased levels over the stage's unlock rows; 0 (warned once) without rows.
    [[nodiscard]] static float CountProgress(const Zuzeze::Data::SimpleSaveData_Building& building, int stage);
    static void CollectFacilities(const Zuzeze::Data::SimpleSaveData_Building& building, int stage, WorldInfo& info);

    // --- what a test or a report reads -------------------------------------------
    [[nodiscard]] static bool IsInited();
    [[nodiscard]] static const std::map<int, WorldInfo>& WorldInfos();
    [[nodiscard]] static const WorldInfo* Info(int stage);
    [[nodiscard]] static engine::Handle<WorldMapPopupView> WorldView();
    [[nodiscard]] static engine::Handle<MapInfoPopupView> InfoView();
    [[nodiscard]] static engine::Handle<PrisonWorldmapRewardPopupView> RewardPopupView();

    WorldMapManager() = delete;
};

}  // namespace Zuzeze::WorldMap
