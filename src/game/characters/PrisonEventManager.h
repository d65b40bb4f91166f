#pragma once
// The prison events (riot, break-out, brawl), as far as the game scene and
// the world's save use them yet: the per-stage start and the events running
// by room when the world is saved (none until the events exist).

#include <map>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::PrisonEvent {

class PrisonEventManager {
public:
    static void Init(int stage);
    [[nodiscard]] static int Stage();
    /// Running event type by room platform id.
    [[nodiscard]] static std::map<int, int> GetCurrentRunEvent();
    /// Where the current running event is; none while none runs (none can
    /// yet, unless a test scripts one).
    [[nodiscard]] static engine::Handle<engine::GameObject> GetTrPrisonEvent();
    static void ScriptTrPrisonEvent(const engine::Handle<engine::GameObject>& at);

    PrisonEventManager() = delete;
};

}  // namespace Zuzeze::PrisonEvent
