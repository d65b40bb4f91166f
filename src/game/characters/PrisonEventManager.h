#pragma once
// The prison events (riot, break-out, brawl), as far as the game scene and
// the world's save and the prisoners use them yet: the per-stage start, the
// events running by room when the world is saved (none until the events
// exist), and the gate and restore a prisoner asks, which refuse (recorded)
// until the events exist.

#include <map>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace Zuzeze::PrisonEvent {

class PrisonEventManager {
public:
    enum class EPrisonEvnetType : int {
        None = 0,
        Event_1 = 1,
        Event_2 = 2,
        Event_3 = 3,
        Event_1_sub = 101,
        Event_2_sub = 102,
        Event_3_sub = 103,
        Max = 104,
        Release_Event_1_sub = 105,
    };

    /// The gate and start of an event led by the prisoner; false: none started.
    static bool OnPrisonEvent(Zuzeze::Prisoner::PrisonerBase& prisoner, EPrisonEvnetType type,
                              Zuzeze::Jailer::JailerBase* jailer);
    /// The restore of a saved event led by the prisoner.
    static void LoadEvent(Zuzeze::Prisoner::PrisonerBase& prisoner, EPrisonEvnetType type, int jailerType);

    /// The prisoner can take part in the events of the cell `roomId`; recorded.
    static void RegistEventer(int roomId, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    static void UnregistEventer(int roomId, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);

    static void Init(int stage);
    [[nodiscard]] static int Stage();
    /// Running event type by room platform id.
    [[nodiscard]] static std::map<int, int> GetCurrentRunEvent();
    /// Where the current running event is; none while none runs (none can
    /// yet, unless a test scripts one).
    [[nodiscard]] static engine::Handle<engine::GameObject> GetTrPrisonEvent();
    static void ScriptTrPrisonEvent(const engine::Handle<engine::GameObject>& at);
    /// What the gate answers while the events do not exist (false unless a
    /// test scripts the start of one).
    static void ScriptOnPrisonEvent(bool starts);

    PrisonEventManager() = delete;
};

}  // namespace Zuzeze::PrisonEvent
