#pragma once
// The stage's user level and experience. Experience comes from purchases and
// collected piles; reaching the threshold raises the level (the surplus is
// added again to the new level), and once the bar's fill has ended the
// level-up popup pays the new levels' money, once or doubled. Every level's
// money is paid exactly once: the paid-up level is kept beside the stage
// record, and levels left unpaid (the popup never closed) are paid once at
// the next creation of the level table.
//
// Made by its first use that needs the table (Refresh at the game scene's
// start, AddEXP), dropped by Release at a stage switch. The level listeners
// belong to the runtime and stay across Release: the stage world's objects
// register while the world is built, and leave when they are destroyed.
// State belongs to the current runtime.

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/compat/Event.h"

namespace Zuzeze::StaticData {
class UserLevelRewardData;
}

namespace Zuzeze::Progress {

class PlayablePrograssView;

class PlayablePrograssController {
public:
    using LevelUpAction = std::function<void()>;

    static constexpr const char* VIEW_PATH = "Prograss/PrograssView";
    static constexpr const char* VIEW_NAME = "PrograssView";

    /// Calls the level listeners, makes the controller and its table when
    /// missing and shows the bar with the level and its threshold.
    static void Refresh();
    /// Destroys the view, drops the table and the controller, and clears the
    /// lock and the pending payment: the owed levels are paid x1 by the next
    /// table of that stage.
    static void Release();
    static void SetActiveView(bool active);
    [[nodiscard]] static bool IsViewActive();
    /// The current stage's user level; 0 before the stage records are loaded.
    [[nodiscard]] static int GetCurLevel();
    /// Adds experience; may level up (see the class comment).
    static void AddEXP(int amount);
    /// Raised with the level after each paid level-up and on Refresh.
    [[nodiscard]] static engine::compat::Event<int>& UpdateLevelEvent();
    /// Switches the stage-progress section of the level-up popup on or off.
    static void SetProgressGorup(bool isOn);
    static void UpdateProgress(float progress, const std::vector<int>& rewardResults);
    /// Pays the pending levels once (x1).
    static void RewardData();
    /// The current experience, truncated.
    [[nodiscard]] static int OnBoardCurrentValue();
    /// From the moment a level-up popup is asked for until its reward is paid.
    [[nodiscard]] static bool isLock();
    [[nodiscard]] static bool IsLock() { return isLock(); }
    static void SetLockForTests(bool locked);
    /// The pending x1 payment; empty when nothing is pending.
    [[nodiscard]] static LevelUpAction& SaveLevelUpEvent();

    /// The bar, or none before the controller exists.
    [[nodiscard]] static PlayablePrograssView* View();
    /// The level table, or none.
    [[nodiscard]] static Zuzeze::StaticData::UserLevelRewardData* Data();

    PlayablePrograssController() = delete;
};

}  // namespace Zuzeze::Progress
