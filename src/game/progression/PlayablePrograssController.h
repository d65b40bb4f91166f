#pragma once
// The user level's controller, as far as the game scene uses it: refresh,
// release, the level view's visibility, the current level, and the pending
// level-up action that a quit runs before the records are written. The
// level bar and its rewards come with the progression subsystem. State
// belongs to the current runtime.

#include <functional>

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
    /// While true the level bar holds still (a level-up is being shown);
    /// false until the level view exists.
    [[nodiscard]] static bool isLock();
    static void SetLockForTests(bool locked);
    /// The pending level-up action; empty when nothing is pending.
    [[nodiscard]] static LevelUpAction& SaveLevelUpEvent();

    PlayablePrograssController() = delete;
};

}  // namespace Zuzeze::Progress
