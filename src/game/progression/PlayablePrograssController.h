#pragma once
// The user level's controller, as far as the game scene and the purchase
// loop use it: refresh, release, the level view's visibility, the current
// level, the experience a purchase or a pile grants, the level-up event,
// the progress group, and the pending level-up action that a quit runs
// before the records are written. The level bar, the level-ups and their
// rewards come with the progression subsystem: until then experience only
// adds up in the stage record. State belongs to the current runtime.

#include <functional>

#include "engine/compat/Event.h"

namespace Zuzeze::Progress {

class PlayablePrograssController {
public:
    using LevelUpAction = std::function<void()>;

    static void Refresh();
    static void Release();
    static void SetActiveView(bool active);
    [[nodiscard]] static bool IsViewActive();
    /// The current stage's user level; 0 before the stage records are loaded.
    [[nodiscard]] static int GetCurLevel();
    /// Adds to the current stage's experience (recorded).
    static void AddEXP(int amount);
    /// Raised with the new level at a level-up.
    [[nodiscard]] static engine::compat::Event<int>& UpdateLevelEvent();
    static void SetProgressGorup(int group);
    /// While true the level bar holds still (a level-up is being shown);
    /// false until the level view exists.
    [[nodiscard]] static bool isLock();
    static void SetLockForTests(bool locked);
    /// The pending level-up action; empty when nothing is pending.
    [[nodiscard]] static LevelUpAction& SaveLevelUpEvent();

    PlayablePrograssController() = delete;
};

}  // namespace Zuzeze::Progress
