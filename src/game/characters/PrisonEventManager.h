#pragma once
// The prison events (riot, break-out, brawl) of the current stage: whether
// one may start (the gate), its start, the camera visit and the alert popup,
// the reward and the timers when it ends, the rotation over running events
// for the HUD and the guard, and the save and restore of running events.
//
// All of its state belongs to the current runtime; Init rebuilds the
// stage's part of it at every stage load.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Kavendro::Statics {
class PrisonEventData;
}

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace Zuzeze::UI {
class PrisonEventNotifyPopupView;
class PrisonEventClearPopupView;
}

namespace Zuzeze::PrisonEvent {

class IEventState;
enum class JailerType : int;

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

    using Transform = engine::Handle<engine::GameObject>;
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;
    using JailerHandle = engine::Handle<Zuzeze::Jailer::JailerBase>;
    using EventableList = std::vector<PrisonerHandle>;

    static constexpr float Update_Duration = 1.0f;
    static constexpr float GLOBAL_PRE_INTERVAL = 180.0f;
    static constexpr float GLOBAL_POST_INTERVAL = 60.0f;
    static constexpr int EVENT_3_MINIMUM_PRISONERS = 2;
    static constexpr float EVENT_CAMERA_WAIT_TIME = 1.5f;
    static constexpr float EVENT_CAMERA_STAY_TIME = 2.5f;
    static constexpr int MAX_RECURSION = 10;

    /// The arrow shown over the first event of each kind in each stage.
    class SimpleIndicator {
    public:
        static constexpr float UP_TO_BUBBLE_ICON = 2.3f;

        void OnIndicator(EPrisonEvnetType type, const Transform& tr);
        void OffIndicator();
        void UpdateIndicator();
        [[nodiscard]] bool HasIndicator() const { return static_cast<bool>(_indicator); }

        EPrisonEvnetType _eventType = EPrisonEvnetType::None;
        Transform _indicator;
    };

    /// Per stage load: the stage's rows, the popups and arrows (made once)
    /// and the one-second update on the stage host.
    static void Init(int stage);
    /// Forgets the stage's rows, counters, registries and events.
    static void Release();
    [[nodiscard]] static int Stage();

    /// While set no event starts (popups and views set it while open).
    [[nodiscard]] static bool BlockEvent();
    static void BlockEvent(bool block);
    /// The next riot, break-out or brawl skips the timers, duplicates, levels
    /// and draw; the cell's own rules still hold. Every start clears them.
    [[nodiscard]] static bool Force_Event_1();
    static void Force_Event_1(bool force);
    [[nodiscard]] static bool Force_Event_2();
    static void Force_Event_2(bool force);
    [[nodiscard]] static bool Force_Event_3();
    static void Force_Event_3(bool force);

    /// The cell `roomId` seats or loses a prisoner that takes part in events.
    static void RegistEventer(int roomId, const PrisonerHandle& prisoner);
    static void UnregistEventer(int roomId, const PrisonerHandle& prisoner);
    static void RegistEventerbleJailer(const JailerHandle& jailer);
    static void UnregistEventerblaJailer(const JailerHandle& jailer);
    /// The cell's list of eventable prisoners; none when the cell has none.
    [[nodiscard]] static std::shared_ptr<EventableList> Eventers(int roomId);
    [[nodiscard]] static std::vector<JailerHandle> EventableJailers();

    /// The gate and start of an event led by the prisoner; false: none started.
    static bool OnPrisonEvent(Zuzeze::Prisoner::PrisonerBase& prisoner, EPrisonEvnetType type,
                              Zuzeze::Jailer::JailerBase* jailer);
    /// The restore of a saved event led by the prisoner: no gate, arrow or
    /// start analytics.
    static void LoadEvent(Zuzeze::Prisoner::PrisonerBase& prisoner, EPrisonEvnetType type, int jailerType);

    /// Room platform id → jailer post code of each running event, for the world save.
    [[nodiscard]] static std::map<int, int> GetCurrentRunEvent();
    /// "Inout" 1, "Mine" 2, "Restaurant" 3, "PlayGorund" 4, "Hospital" 5,
    /// "Visit" 6; any other name (an event without a jailer) 1.
    [[nodiscard]] static int GetJailerType(const std::string& name);
    /// The first registered jailer of that post, taken out of the list; none
    /// when no name matches. A jailer whose name is no post's never answers.
    [[nodiscard]] static JailerHandle GetFirstJailer(int jailerType);
    /// The next running event's cell, in turn; none when none runs or the
    /// one in turn is cleared.
    [[nodiscard]] static Transform GetTrPrisonEvent();
    /// The next running event's cell entrance, for the guard. Events that do
    /// not run are skipped within a budget of ten shared by all calls; the
    /// call that finds it spent answers none and refills it.
    [[nodiscard]] static Transform GetTrPrisonEventRoomEnterance();
    static void RemoveRunEventState(IEventState& event);
    /// Lists an event as made and not yet done, as the gate does for the
    /// events it makes.
    static void AddRunEventState(const std::shared_ptr<IEventState>& event);

    /// The events made and not yet done, in order of creation.
    [[nodiscard]] static std::vector<std::shared_ptr<IEventState>> RunEventStates();
    /// The events of a type made and not yet done.
    [[nodiscard]] static std::vector<std::shared_ptr<IEventState>> EventStates(EPrisonEvnetType type);
    [[nodiscard]] static Kavendro::Statics::PrisonEventData* EventData(EPrisonEvnetType type);
    [[nodiscard]] static float GlobalPreInterval();
    [[nodiscard]] static float GlobalPostInterval();
    static void SetGlobalIntervalsForTests(float pre, float post);
    [[nodiscard]] static const SimpleIndicator* Indicator(EPrisonEvnetType type);
    /// The two popups, once made.
    [[nodiscard]] static engine::Handle<Zuzeze::UI::PrisonEventNotifyPopupView> NotifyPopup();
    [[nodiscard]] static engine::Handle<Zuzeze::UI::PrisonEventClearPopupView> ClearPopup();

    /// A test's answer for GetTrPrisonEvent while set (an empty handle clears it).
    static void ScriptTrPrisonEvent(const engine::Handle<engine::GameObject>& at);
    /// While set, the gate answers true at once and starts nothing: for tests
    /// of the callers only.
    static void ScriptOnPrisonEvent(bool starts);

    PrisonEventManager() = delete;

private:
    static void InitializeIndicator();
    static void GeneratePopupView();
    static engine::Routine EventUpdate();
    static bool TryAddPrisonEvent(EPrisonEvnetType type, bool isForce, Zuzeze::Jailer::JailerBase* jailer);
    static bool CheckPrisonEvent(EPrisonEvnetType type);
    static bool CheckDuplicateTypeEvent(EPrisonEvnetType type);
    static bool CheckDuplicateEvent();
    static bool CheckUserLevel(const Kavendro::Statics::PrisonEventData& row);
    static bool CheckEventInterval(const Kavendro::Statics::PrisonEventData* row);
    static void ForceMakeEvent(EPrisonEvnetType type, int jailerType);
    static std::shared_ptr<IEventState> StartEvent(const std::vector<std::shared_ptr<IEventState>>& events, int roomId,
                                                   Zuzeze::Prisoner::PrisonerBase& prisoner, EPrisonEvnetType type);
    static void PrisonEventCameraTraking(const Transform& target, EPrisonEvnetType type);
    static void ShowPopup(bool isPrisonBreak);
    static void ShowClearPopup();
    static void EventDoneCallback(IEventState& event);
    [[nodiscard]] static bool IsForced(EPrisonEvnetType type);
};

}  // namespace Zuzeze::PrisonEvent
