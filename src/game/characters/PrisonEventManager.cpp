/*
 * Decides when a prison event may start, keeps the books on those that are going on and restores
 * them from a save. All of it works on one State per runtime. A request passes the gate in
 * OnPrisonEvent, then TryAddPrisonEvent makes the event, and StartEvent picks one that is not
 * running, hands it the room's prisoner list and enters it. The event reports its own end to
 * EventDoneCallback, which takes it out of the lists. LoadEvent joins the same path at StartEvent,
 * past the gate. Init has to run first, because no event can be made without the stage's event
 * rows.
 */
#include "game/characters/PrisonEventManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/EStageType.h"
#include "data/sheets/MapData.h"
#include "data/sheets/PrisonEventData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/math/Random.h"
#include "framework/util/CallJournal.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/event/IEventState.h"
#include "game/characters/event/JailerType.h"
#include "game/characters/event/PrisonEvent_Break.h"
#include "game/characters/event/PrisonEvent_Brawl.h"
#include "game/characters/event/PrisonEvent_Riot.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/PrisonEventClearPopupView.h"
#include "game/ui/PrisonEventNotifyPopupView.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::PrisonEvent {

namespace {

using EPrisonEvnetType = PrisonEventManager::EPrisonEvnetType;
using Kavendro::Statics::PrisonEventData;
using Kavendro::Util::CallJournal;
using Zuzeze::Prisoner::PrisonerBase;
using EventList = std::vector<std::shared_ptr<IEventState>>;

constexpr const char* NOTIFY_POPUP_NAME = "PrisonEventNotifyPopupView";
constexpr const char* NOTIFY_POPUP_PATH = "Popup/PrisonEventNotifyPopupView";
constexpr const char* CLEAR_POPUP_NAME = "PrisonEventClearPopupView";
constexpr const char* CLEAR_POPUP_PATH = "Popup/PrisonEventClearPopupView";
constexpr const char* ARROW_NAME = "indiArrow";
constexpr const char* ARROW_PATH = "Onboard/Indicator_Arrow";
// Used as the map id of a stage for which the map sheet gives no type.
constexpr std::int32_t DEFAULT_MAP_ID = 1000;
constexpr EPrisonEvnetType kKinds[] = {EPrisonEvnetType::Event_1, EPrisonEvnetType::Event_2, EPrisonEvnetType::Event_3};

// An event sits in two lists at once: in eventState under its kind and in runEventState in order
// of creation. Both are filled together and emptied together, so a change to one needs the same
// change in the other.
struct State {
    int stage = 0;
    // Room id to the prisoners registered there. The list is shared, so the one handed to an event
    // at its start is the same one that later registrations change.
    std::map<int, std::shared_ptr<PrisonEventManager::EventableList>> dicEventable;
    std::vector<PrisonEventManager::JailerHandle> listEventableJailer;
    std::map<EPrisonEvnetType, EventList> eventState;
    EventList runEventState;

    bool forceEvent1 = false;
    bool forceEvent2 = false;
    bool forceEvent3 = false;
    // Time since the last start and, below, since the last end of an event. Both begin at zero
    // with the stage, so a new stage has to wait them out as well.
    float globalPreInterval = 0.0f;
    float globalPostInterval = 0.0f;
    // Plain pointers to the sheet's rows. The rows carry their own interval, which EventUpdate
    // advances and EventDoneCallback resets.
    std::map<EPrisonEvnetType, PrisonEventData*> prisonEventDatas;
    engine::RoutineHandle coUpdat;
    engine::Handle<Zuzeze::UI::PrisonEventNotifyPopupView> notifyPopup;
    engine::Handle<Zuzeze::UI::PrisonEventClearPopupView> clearPopup;
    std::map<EPrisonEvnetType, PrisonEventManager::SimpleIndicator> simpleIndicators;
    bool blockingEvent = false;
    // Cursor into runEventState, shared by GetTrPrisonEvent and GetTrPrisonEventRoomEnterance, so
    // a call to one moves the other on too. A removal can leave it past the end, so it is wrapped
    // before use.
    std::size_t runEventIndex = 0;
    int maxRecursion = PrisonEventManager::MAX_RECURSION;

    // While set, GetTrPrisonEvent answers with it before it looks at any event.
    engine::Handle<engine::GameObject> scriptedTr;
    bool scriptedStart = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonEventManager", "#ffff55");
    return printer;
}

int TypeCode(EPrisonEvnetType type) { return static_cast<int>(type); }

// Every kind other than Event_2 and Event_3 becomes a riot, and only Event_1 brings the jailer
// along. The isLoad flag reaches the break alone.
std::shared_ptr<IEventState> MakeEvent(EPrisonEvnetType type, const PrisonEventData& row, bool isLoad,
                                       const PrisonEventManager::JailerHandle& jailer)
{
    switch (type) {
    case EPrisonEvnetType::Event_3: return std::make_shared<PrisonEvent_Brawl>(row);
    case EPrisonEvnetType::Event_2: return std::make_shared<PrisonEvent_Break>(row, isLoad);
    default:
        return std::make_shared<PrisonEvent_Riot>(
            row, type == EPrisonEvnetType::Event_1 ? jailer : PrisonEventManager::JailerHandle{});
    }
}

/// The first-show mark of the kind's arrow in the current stage: true when
/// it was shown before; it is marked shown now either way (the mark stores
/// the raw flag, where false is "shown").
bool TakeIndicatorShown(EPrisonEvnetType type)
{
    using Marks = Zuzeze::Data::UserData::PrisonEventIndicator;
    // Stays true for a kind that has no mark, so no arrow is shown for it.
    bool shown = true;
    switch (type) {
    case EPrisonEvnetType::Event_1:
        // The mark is read before it is written; the other way round, the first show would already
        // see the new value.
        shown = Marks::IsRiotIndicator();
        Marks::IsRiotIndicator(false);
        break;
    case EPrisonEvnetType::Event_2:
        shown = Marks::IsBreakIndicator();
        Marks::IsBreakIndicator(false);
        break;
    case EPrisonEvnetType::Event_3:
        shown = Marks::IsBrawlIndicator();
        Marks::IsBrawlIndicator(false);
        break;
    default: break;
    }
    return shown;
}

}  // namespace

// --- indicator --------------------------------------------------------------------------

void PrisonEventManager::SimpleIndicator::OnIndicator(EPrisonEvnetType type, const Transform& tr)
{
    _eventType = type;
    if (TakeIndicatorShown(type)) return;
    if (!_indicator || !tr) return;
    _indicator->set_parent(tr);
    // Set after the parent, from the prisoner's position plus the lift, so the arrow starts above
    // the prisoner wherever it was left last time.
    _indicator->transform().set_position(tr->transform().position() + engine::Vector3{0.0f, UP_TO_BUBBLE_ICON, 0.0f});
    _indicator->set_active(true);
}

void PrisonEventManager::SimpleIndicator::OffIndicator()
{
    if (!_indicator) return;
    // Detached as well as hidden, so the arrow, which is used again for the next event of its
    // kind, no longer hangs on the last prisoner.
    _indicator->set_parent(engine::Handle<engine::GameObject>{});
    _indicator->set_active(false);
}

void PrisonEventManager::SimpleIndicator::UpdateIndicator()
{
    // The arrow is a child of a prisoner who may turn, so its angles are put back to fixed values
    // on each tick.
    if (_indicator) _indicator->transform().set_euler_angles({0.0f, 90.0f, 0.0f});
}

// --- stage ------------------------------------------------------------------------------

void PrisonEventManager::Init(int stage)
{
    CallJournal::Record("PrisonEventManager.Init", std::to_string(stage));
    // Has to come before the rows are loaded: Release empties the row table and would wipe what
    // was just stored.
    Release();
    State& s = state();
    s.stage = stage;
    Kavendro::Statics::EStageType stageType{};
    const std::int32_t mapId = Kavendro::Statics::MapData::TryGetStageType(stage, stageType)
                                   ? static_cast<std::int32_t>(stageType)
                                   : DEFAULT_MAP_ID;
    for (PrisonEventData* row : PrisonEventData::GetPrisonEventData(mapId)) {
        // When two rows share an event type, the later one wins. A kind without a row cannot be
        // made on this stage, not even by force.
        if (row != nullptr) s.prisonEventDatas[static_cast<EPrisonEvnetType>(row->event_type)] = row;
    }
    // The indicator entries have to exist before GeneratePopupView, which walks them to give each
    // one its arrow.
    InitializeIndicator();
    GeneratePopupView();
    // The earlier routine is stopped first. Two of them running side by side would each add
    // Update_Duration per tick, and the waits would pass in half the time.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(s.coUpdat);
    engine::Routine update = EventUpdate();
    s.coUpdat = Zuzeze::Util::CoroutineUtil::CoroutineStart(std::move(update));
}

void PrisonEventManager::Release()
{
    // The force and block switches and the scripted answers are not reset here, and the update
    // routine runs on until Init replaces it.
    State& s = state();
    s.prisonEventDatas.clear();
    s.globalPreInterval = 0.0f;
    s.globalPostInterval = 0.0f;
    s.dicEventable.clear();
    s.runEventState.clear();
    s.listEventableJailer.clear();
    // The events of the stage left behind are never done: dropped here, they
    // are not reported to a later save of that stage.
    s.eventState.clear();
    s.runEventIndex = 0;
    if (s.notifyPopup) s.notifyPopup->Hide();
}

int PrisonEventManager::Stage() { return state().stage; }

void PrisonEventManager::InitializeIndicator()
{
    State& s = state();
    for (EPrisonEvnetType type : kKinds) {
        if (!s.simpleIndicators.contains(type)) s.simpleIndicators[type]._eventType = type;
    }
}

void PrisonEventManager::GeneratePopupView()
{
    State& s = state();
    // Popups and arrows are made once and kept: a later Init finds the handle still set and makes
    // nothing. New ones start inactive.
    if (!s.notifyPopup) {
        s.notifyPopup = Zuzeze::GenerateManager::GenerateObject<Zuzeze::UI::PrisonEventNotifyPopupView>(
            NOTIFY_POPUP_NAME, NOTIFY_POPUP_PATH, {});
        if (s.notifyPopup) s.notifyPopup->game_object().set_active(false);
    }
    if (!s.clearPopup) {
        s.clearPopup = Zuzeze::GenerateManager::GenerateObject<Zuzeze::UI::PrisonEventClearPopupView>(
            CLEAR_POPUP_NAME, CLEAR_POPUP_PATH, {});
        if (s.clearPopup) s.clearPopup->game_object().set_active(false);
    }
    for (auto& [type, indicator] : s.simpleIndicators) {
        if (indicator.HasIndicator()) continue;
        indicator._indicator = Zuzeze::GenerateManager::GenerateObject(ARROW_NAME, ARROW_PATH, {});
        if (indicator._indicator) indicator._indicator->set_active(false);
    }
}

engine::Routine PrisonEventManager::EventUpdate()
{
    for (auto& [type, indicator] : state().simpleIndicators) indicator.UpdateIndicator();
    // One full wait comes before the first count, so the counters do not run ahead of the time
    // that has passed.
    co_await engine::wait_seconds(Update_Duration);
    while (true) {
        State& s = state();
        // The intervals advance on every tick, also while an event is running or new ones are
        // blocked.
        for (auto& [type, row] : s.prisonEventDatas) {
            if (row != nullptr) row->IntervalUpdate(Update_Duration);
        }
        s.globalPreInterval += Update_Duration;
        s.globalPostInterval += Update_Duration;
        if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
            Printer().Log("EventUpdate", engine::compat::format("GlobalPreInterval: {0}, GlobalPostInterval: {1}",
                                                                s.globalPreInterval, s.globalPostInterval));
        }
        for (auto& [type, indicator] : s.simpleIndicators) indicator.UpdateIndicator();
        co_await engine::wait_seconds(Update_Duration);
    }
}

// --- switches ---------------------------------------------------------------------------

bool PrisonEventManager::BlockEvent() { return state().blockingEvent; }
// Stops new requests in OnPrisonEvent only; running events and LoadEvent are not affected.
void PrisonEventManager::BlockEvent(bool block) { state().blockingEvent = block; }
bool PrisonEventManager::Force_Event_1() { return state().forceEvent1; }
void PrisonEventManager::Force_Event_1(bool force) { state().forceEvent1 = force; }
bool PrisonEventManager::Force_Event_2() { return state().forceEvent2; }
void PrisonEventManager::Force_Event_2(bool force) { state().forceEvent2 = force; }
bool PrisonEventManager::Force_Event_3() { return state().forceEvent3; }
void PrisonEventManager::Force_Event_3(bool force) { state().forceEvent3 = force; }

// Asks about this one kind. The interval gate in OnPrisonEvent asks whether any kind is forced, so
// with Event_1 forced a request for Event_2 also passes that gate, but then meets the full checks
// in TryAddPrisonEvent.
bool PrisonEventManager::IsForced(EPrisonEvnetType type)
{
    const State& s = state();
    switch (type) {
    case EPrisonEvnetType::Event_1: return s.forceEvent1;
    case EPrisonEvnetType::Event_2: return s.forceEvent2;
    case EPrisonEvnetType::Event_3: return s.forceEvent3;
    default: return false;
    }
}

// --- registries -------------------------------------------------------------------------

void PrisonEventManager::RegistEventer(int roomId, const PrisonerHandle& prisoner)
{
    CallJournal::Record("PrisonEventManager.RegistEventer",
                        std::to_string(roomId) + " " + (prisoner ? prisoner->name() : std::string("none")));
    if (!prisoner) return;
    prisoner->SetPrisonEvent(true);
    auto& list = state().dicEventable[roomId];
    // For a new room the lookup above has just inserted an empty pointer, which gets its list
    // here.
    if (!list) list = std::make_shared<EventableList>();
    // A prisoner is listed once per room, so registering twice does not raise the head count that
    // Event_3 needs.
    if (std::find(list->begin(), list->end(), prisoner) == list->end()) list->push_back(prisoner);
}

void PrisonEventManager::UnregistEventer(int roomId, const PrisonerHandle& prisoner)
{
    CallJournal::Record("PrisonEventManager.UnregistEventer",
                        std::to_string(roomId) + " " + (prisoner ? prisoner->name() : std::string("none")));
    if (!prisoner) return;
    // Cleared before the room is looked up, so a prisoner whose room is unknown still loses the
    // event flag.
    prisoner->SetPrisonEvent(false);
    const auto found = state().dicEventable.find(roomId);
    if (found == state().dicEventable.end() || !found->second) {
        Printer().Log("UnregistEventer", engine::compat::format("UnregistEventer Fail, object id {0}, prisoner:{1}",
                                                                roomId, prisoner->name()));
        return;
    }
    auto& list = *found->second;
    // An emptied list stays in the map, so an event started on this room and later registrations
    // still share the same list.
    list.erase(std::remove(list.begin(), list.end(), prisoner), list.end());
}

void PrisonEventManager::RegistEventerbleJailer(const JailerHandle& jailer)
{
    if (!jailer) return;
    auto& list = state().listEventableJailer;
    // Listed once, in order of registration, which is also the order in which GetFirstJailer
    // searches.
    if (std::find(list.begin(), list.end(), jailer) == list.end()) list.push_back(jailer);
}

void PrisonEventManager::UnregistEventerblaJailer(const JailerHandle& jailer)
{
    auto& list = state().listEventableJailer;
    // A jailer that is not listed, such as one GetFirstJailer has already taken out, changes
    // nothing here.
    list.erase(std::remove(list.begin(), list.end(), jailer), list.end());
}

std::shared_ptr<PrisonEventManager::EventableList> PrisonEventManager::Eventers(int roomId)
{
    const auto found = state().dicEventable.find(roomId);
    // Null means nobody was ever registered in the room on this stage; a room that everybody has
    // left gives an empty list instead.
    return found == state().dicEventable.end() ? nullptr : found->second;
}

std::vector<PrisonEventManager::JailerHandle> PrisonEventManager::EventableJailers()
{
    return state().listEventableJailer;
}

// --- gate and start ---------------------------------------------------------------------

bool PrisonEventManager::OnPrisonEvent(PrisonerBase& prisoner, EPrisonEvnetType type, Zuzeze::Jailer::JailerBase* jailer)
{
    CallJournal::Record("PrisonEventManager.OnPrisonEvent", std::to_string(TypeCode(type)));
    State& s = state();
    if (s.scriptedStart) return true;
    if (s.blockingEvent) return false;
    // Without any force flag both counters must lie above their limits. A counter that has exactly
    // reached its limit still refuses.
    if (!s.forceEvent1 && !s.forceEvent2 && !s.forceEvent3) {
        if (!(s.globalPreInterval > GLOBAL_PRE_INTERVAL && s.globalPostInterval > GLOBAL_POST_INTERVAL)) return false;
    }
    const int roomId = prisoner.GetRoomID();
    const std::shared_ptr<EventableList> room = Eventers(roomId);
    // A single VIP in the room rules out a break. A room without a list has nobody to ask and
    // passes.
    if (type == EPrisonEvnetType::Event_2 && room) {
        for (const auto& p : *room) {
            if (p && p->isVipPrionser()) return false;
        }
    }
    if (type == EPrisonEvnetType::Event_3) {
        // A handle that has gone empty stays in the list until it is removed, so only valid ones
        // are counted: three entries with one gone count as two.
        const std::size_t count =
            room ? static_cast<std::size_t>(std::count_if(room->begin(), room->end(), [](const auto& p) { return bool(p); }))
                 : 0U;
        if (count < static_cast<std::size_t>(EVENT_3_MINIMUM_PRISONERS)) return false;
    }
    // A refused request leaves the counters and the force flags as they were, so the next request
    // may try again at once.
    if (!TryAddPrisonEvent(type, false, jailer)) return false;
    const auto events = s.eventState.find(type);
    if (events == s.eventState.end()) return false;
    // A copy, because an event that ends while StartEvent is still running removes itself from the
    // stored list.
    const EventList list = events->second;
    const std::shared_ptr<IEventState> started = StartEvent(list, roomId, prisoner, type);
    if (!started) return false;
    // An event that found nobody to watch is done already: no arrow to leave behind.
    const bool listed = std::find(s.runEventState.begin(), s.runEventState.end(), started) != s.runEventState.end();
    if (auto found = s.simpleIndicators.find(type); listed && found != s.simpleIndicators.end()) {
        found->second.OnIndicator(type, prisoner.game_object_handle());
    }
    Zuzeze::Analytics::AnalyticsHelper::SendBlockerEventStart(Zuzeze::Data::UserData::Stage(),
                                                              Zuzeze::Data::UserStageData::Level(), TypeCode(type));
    return true;
}

bool PrisonEventManager::TryAddPrisonEvent(EPrisonEvnetType type, bool /*isForce*/, Zuzeze::Jailer::JailerBase* jailer)
{
    constexpr std::string_view kFunc = "TryAddPrisonEvent";
    State& s = state();
    Printer().Log(kFunc, engine::compat::format("Start Func : {0}", TypeCode(type)));
    // Force skips the duplicate, level and interval checks as well as the roll. Only the switch
    // counts; the isForce argument is ignored.
    if (!IsForced(type)) {
        if (!CheckPrisonEvent(type)) {
            Printer().Log(kFunc, engine::compat::format("CheckPrisonEvent , Make Fail : {0}", TypeCode(type)));
            return false;
        }
        const PrisonEventData* row = EventData(type);
        // The roll has to fall below the row's probability: with 30, a roll of 29 goes on and a
        // roll of 30 ends the attempt. With 0 no roll passes.
        if (engine::random().range_int(0, 100) >= (row != nullptr ? row->probability : 0)) {
            Printer().Log(kFunc, engine::compat::format("CheckEventProbability, Make Fail : {0}", TypeCode(type)));
            return false;
        }
    }
    const PrisonEventData* row = EventData(type);
    if (row == nullptr) {
        // A forced kind the stage has no row for: nothing to make it from.
        Printer().Warning(kFunc, engine::compat::format("no event row for {0} on this stage", TypeCode(type)));
        return false;
    }
    Printer().Log(kFunc, engine::compat::format("Make Envet : {0}", TypeCode(type)));
    const JailerHandle jailerHandle = jailer != nullptr ? jailer->self<Zuzeze::Jailer::JailerBase>() : JailerHandle{};
    const std::shared_ptr<IEventState> event = MakeEvent(type, *row, false, jailerHandle);
    s.eventState[type].push_back(event);
    // Listed before it has started, so from here on it counts in the duplicate checks of other
    // requests.
    AddRunEventState(event);
    Printer().Log(kFunc, engine::compat::format("End Func : {0}", TypeCode(type)));
    return true;
}

bool PrisonEventManager::CheckPrisonEvent(EPrisonEvnetType type)
{
    constexpr std::string_view kFunc = "CheckPrisonEvent";
    const PrisonEventData* row = EventData(type);
    if (row == nullptr) {
        Printer().Log(kFunc, "CheckEventInterval fail");
        return false;
    }
    // A duplicatable_type of 1 lets events of the same kind overlap; any other value needs a run
    // list free of that kind. The duplicatable_event test below is wider: unless it is 1, one
    // listed event of whatever kind is enough to refuse.
    if (!(row->duplicatable_type == 1 || CheckDuplicateTypeEvent(type))) {
        Printer().Log(kFunc, "Duplicate event found: Same type");
        return false;
    }
    if (!(row->duplicatable_event == 1 || CheckDuplicateEvent())) {
        Printer().Log(kFunc, "Duplicate event found: Same event");
        return false;
    }
    if (!CheckUserLevel(*row)) {
        Printer().Log(kFunc, engine::compat::format("Make {0}_Event Fail, UserLevel", TypeCode(type)));
        return false;
    }
    // Two levels have to reach the row's user_level: the saved stage level checked above and the
    // progress controller's level here. With a row at 5, levels of 6 and 4 are refused.
    const int curLevel = Zuzeze::Progress::PlayablePrograssController::GetCurLevel();
    if (curLevel < row->user_level) {
        Printer().Log(kFunc, engine::compat::format("Current UserLevel is {0}, Activate Event Level {1}", curLevel,
                                                    row->user_level));
        return false;
    }
    if (!CheckEventInterval(row)) {
        Printer().Log(kFunc, "CheckEventInterval fail");
        return false;
    }
    Printer().Log(kFunc, "Event added successfully.");
    return true;
}

// True means that no duplicate was found. With one Event_2 listed, the answer is false for Event_2
// and true for Event_3.
bool PrisonEventManager::CheckDuplicateTypeEvent(EPrisonEvnetType type)
{
    const EventList& run = state().runEventState;
    return std::none_of(run.begin(), run.end(), [type](const auto& e) { return e && e->GetEvnetType() == type; });
}

// Here too true is the free case: nothing at all is listed.
bool PrisonEventManager::CheckDuplicateEvent() { return state().runEventState.empty(); }

bool PrisonEventManager::CheckUserLevel(const PrisonEventData& row)
{
    return Zuzeze::Data::UserStageData::Level() >= row.user_level;
}

bool PrisonEventManager::CheckEventInterval(const PrisonEventData* row) { return row != nullptr && row->IsIntervalDone(); }

std::shared_ptr<IEventState> PrisonEventManager::StartEvent(const EventList& events, int roomId, PrisonerBase& prisoner,
                                                            EPrisonEvnetType type)
{
    std::shared_ptr<IEventState> event;
    // The first event that is not running is taken, which need not be the one made last. When all
    // are running the result is null and nothing has been changed.
    for (const auto& candidate : events) {
        if (candidate && !candidate->IsRun()) {
            event = candidate;
            break;
        }
    }
    if (!event) return nullptr;
    State& s = state();
    std::shared_ptr<EventableList> room = Eventers(roomId);
    // The new list is stored as well, so prisoners registered in this room later land in the list
    // the event was given.
    if (!room) {
        room = std::make_shared<EventableList>();
        s.dicEventable[roomId] = room;
    }
    // The event needs its room and its end callback before Enter, which may find nobody to watch
    // and end the event at once. EventDoneCallback then runs inside this function, and the shared
    // pointer held here keeps the event alive for the return.
    event->Init(room, roomId, [](IEventState& done) { EventDoneCallback(done); });
    prisoner.OnPrisonEvent(type, {});
    event->Enter();
    // The block panel goes up here and comes down in ShowPopup, so every way through
    // PrisonEventCameraTraking has to lead to that call.
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) hud->SetActiveBlockPanel(true);
    Transform target;
    // The room is found through its first valid prisoner. With none, the target stays empty and is
    // passed on like that.
    for (const auto& p : *room) {
        if (p) {
            target = p->GetRoomTransform();
            break;
        }
    }
    PrisonEventCameraTraking(target, type);
    // The wait between starts counts from here. One start, a restored one included, uses up all
    // three force flags, whichever kind was forced.
    s.globalPreInterval = 0.0f;
    s.forceEvent1 = false;
    s.forceEvent2 = false;
    s.forceEvent3 = false;
    return event;
}

void PrisonEventManager::PrisonEventCameraTraking(const Transform& target, EPrisonEvnetType type)
{
    const bool isBreak = type == EPrisonEvnetType::Event_2;
    // While the guard boost has time left, the popup comes up at once and the camera move gets no
    // callback. Otherwise the popup is left to the camera's callback.
    if (Zuzeze::Buff::BuffManager::GetBuffCurrentDuration(Zuzeze::Buff::EBuffType::PrisonEventGuard) > 0.0f) {
        ShowPopup(isBreak);
        Zuzeze::CameraController::ChangeTarget(target, EVENT_CAMERA_WAIT_TIME, EVENT_CAMERA_STAY_TIME, {}, false);
        return;
    }
    Zuzeze::CameraController::ChangeTarget(
        target, EVENT_CAMERA_WAIT_TIME, EVENT_CAMERA_STAY_TIME, [isBreak] { ShowPopup(isBreak); }, false);
}

void PrisonEventManager::ShowPopup(bool isPrisonBreak)
{
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) hud->SetActiveBlockPanel(false);
    if (const auto popup = state().notifyPopup) popup->Show({}, isPrisonBreak);
}

void PrisonEventManager::ShowClearPopup()
{
    if (const auto popup = state().clearPopup) popup->Show({});
}

// Reached from the event itself, possibly while StartEvent is still inside Enter, so it must not
// count on a start that has been completed.
void PrisonEventManager::EventDoneCallback(IEventState& event)
{
    const EPrisonEvnetType type = event.GetEvnetType();
    // The lists may hold the last owner of the event.
    std::shared_ptr<IEventState> keep;
    for (const auto& e : state().runEventState) {
        if (e.get() == &event) keep = e;
    }
    RemoveRunEventState(event);
    State& s = state();
    // Both the kind's own interval and the global one restart at the end of the event, so the full
    // pause follows however long the event lasted.
    if (PrisonEventData* row = EventData(type)) row->ResetCreateInterval();
    s.globalPostInterval = 0.0f;
    if (s.notifyPopup) s.notifyPopup->DecreaseIconValue();
    // The event can still be read here because keep holds it after both lists have let go. One
    // that ended without being cleared gets neither the popup nor the end report.
    if (event.IsCleared()) {
        ShowClearPopup();
        Zuzeze::Analytics::AnalyticsHelper::SendBlockerEventEnd(Zuzeze::Data::UserData::Stage(),
                                                                Zuzeze::Data::UserStageData::Level(), TypeCode(type));
    }
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Instance()) warden->AnimationOnTrigger(false, {});
    // There is one arrow per kind, not one per event.
    if (auto found = s.simpleIndicators.find(type); found != s.simpleIndicators.end()) found->second.OffIndicator();
}

void PrisonEventManager::AddRunEventState(const std::shared_ptr<IEventState>& event)
{
    state().runEventState.push_back(event);
}

void PrisonEventManager::RemoveRunEventState(IEventState& event)
{
    State& s = state();
    // Compares addresses, so other events of the same kind stay in both lists.
    const auto same = [&event](const std::shared_ptr<IEventState>& e) { return e.get() == &event; };
    s.runEventState.erase(std::remove_if(s.runEventState.begin(), s.runEventState.end(), same), s.runEventState.end());
    if (auto found = s.eventState.find(event.GetEvnetType()); found != s.eventState.end()) {
        auto& list = found->second;
        list.erase(std::remove_if(list.begin(), list.end(), same), list.end());
    }
}

// --- rotation ---------------------------------------------------------------------------

PrisonEventManager::Transform PrisonEventManager::GetTrPrisonEvent()
{
    CallJournal::Record("PrisonEventManager.GetTrPrisonEvent");
    State& s = state();
    if (s.scriptedTr) return s.scriptedTr;
    if (s.runEventState.empty()) return {};
    // With two events listed, the calls give index 0, then 1; the cursor then stands at 2 and
    // wraps to 0. The same test catches a list that has shrunk since the last call.
    if (s.runEventIndex >= s.runEventState.size()) s.runEventIndex = 0;
    const std::shared_ptr<IEventState> event = s.runEventState[s.runEventIndex];
    if (!event || event->IsCleared()) return {};
    ++s.runEventIndex;
    return event->GetTransform();
}

PrisonEventManager::Transform PrisonEventManager::GetTrPrisonEventRoomEnterance()
{
    State& s = state();
    // Events that are not running are skipped, and each skip costs one step of the budget. A list
    // in which none is running therefore ends the loop and gives an empty handle.
    while (s.maxRecursion > 0) {
        if (s.runEventState.empty()) return {};
        if (s.runEventIndex >= s.runEventState.size()) s.runEventIndex = 0;
        const std::shared_ptr<IEventState> event = s.runEventState[s.runEventIndex];
        if (event && event->IsRun()) {
            ++s.runEventIndex;
            return event->GetTransformEnterance();
        }
        ++s.runEventIndex;
        --s.maxRecursion;
    }
    s.maxRecursion = MAX_RECURSION;
    return {};
}

// --- save and restore -------------------------------------------------------------------

std::map<int, int> PrisonEventManager::GetCurrentRunEvent()
{
    std::map<int, int> out;
    for (const auto& [type, list] : state().eventState) {
        for (const auto& event : list) {
            // One entry per room: emplace keeps the first, so with two running events in a room
            // the kind that sorts first decides. Events made but not yet running are left out, and
            // a jailer name without a post is stored as Input.
            if (event && event->IsRun()) out.emplace(event->GetRoomId(), GetJailerType(event->GetJailerName()));
        }
    }
    return out;
}

namespace {

/// The posts' jailer names and their codes.
const std::map<std::string, JailerType>& JailerNames()
{
    static const std::map<std::string, JailerType> kNames = {
        {"Inout", JailerType::Input},         {"Mine", JailerType::Mine},         {"Restaurant", JailerType::Restaurant},
        {"PlayGorund", JailerType::PlayGorund}, {"Hospital", JailerType::Hospital}, {"Visit", JailerType::Visit},
    };
    return kNames;
}

}  // namespace

int PrisonEventManager::GetJailerType(const std::string& name)
{
    const auto found = JailerNames().find(name);
    return static_cast<int>(found == JailerNames().end() ? JailerType::Input : found->second);
}

PrisonEventManager::JailerHandle PrisonEventManager::GetFirstJailer(int jailerType)
{
    auto& list = state().listEventableJailer;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Only a jailer of a named post answers for it: the post figures
        // that go by no such name (the counter's, the desk's) would
        // otherwise read as intake jailers and be led into the cell.
        if (*it && JailerNames().count((*it)->GetName()) != 0 && GetJailerType((*it)->GetName()) == jailerType) {
            const JailerHandle found = *it;
            // The jailer leaves the registry with this call, so the next restored event cannot be
            // given the same one. The handle is copied first, since the erase ends the iterator.
            list.erase(it);
            return found;
        }
    }
    return {};
}

// Restores a saved event without asking for the block switch, the waits, the levels or the roll,
// and without an arrow or a start report. It does go through StartEvent, so the camera move and
// the popup follow as for a new event.
void PrisonEventManager::LoadEvent(PrisonerBase& prisoner, EPrisonEvnetType type, int jailerType)
{
    CallJournal::Record("PrisonEventManager.LoadEvent",
                        std::to_string(TypeCode(type)) + ", " + std::to_string(jailerType));
    if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
        Printer().Warning("LoadEvent", engine::compat::format("JailerType : {0}", jailerType));
    }
    ForceMakeEvent(type, jailerType);
    const auto events = state().eventState.find(type);
    // Nothing is found when the stage has no row for the kind, as ForceMakeEvent then adds no
    // event.
    if (events == state().eventState.end()) return;
    const EventList list = events->second;
    (void)StartEvent(list, prisoner.GetRoomID(), prisoner, type);
}

void PrisonEventManager::ForceMakeEvent(EPrisonEvnetType type, int jailerType)
{
    const PrisonEventData* row = EventData(type);
    if (row == nullptr) {
        Printer().Warning("ForceMakeEvent", engine::compat::format("no event row for {0} on this stage", TypeCode(type)));
        return;
    }
    const JailerHandle jailer = GetFirstJailer(jailerType);
    const std::shared_ptr<IEventState> event = MakeEvent(type, *row, true, jailer);
    state().eventState[type].push_back(event);
    AddRunEventState(event);
}

// --- queries ----------------------------------------------------------------------------

std::vector<std::shared_ptr<IEventState>> PrisonEventManager::RunEventStates() { return state().runEventState; }

// Returns a copy, so a caller can walk it while events end and leave the stored list.
std::vector<std::shared_ptr<IEventState>> PrisonEventManager::EventStates(EPrisonEvnetType type)
{
    const auto found = state().eventState.find(type);
    return found == state().eventState.end() ? EventList{} : found->second;
}

PrisonEventData* PrisonEventManager::EventData(EPrisonEvnetType type)
{
    const auto found = state().prisonEventDatas.find(type);
    return found == state().prisonEventDatas.end() ? nullptr : found->second;
}

float PrisonEventManager::GlobalPreInterval() { return state().globalPreInterval; }
float PrisonEventManager::GlobalPostInterval() { return state().globalPostInterval; }

// To open the gate in OnPrisonEvent both values must be above their limits. A running EventUpdate
// goes on adding to them.
void PrisonEventManager::SetGlobalIntervalsForTests(float pre, float post)
{
    state().globalPreInterval = pre;
    state().globalPostInterval = post;
}

// Points into the state's own map; null until Init has made the entries.
const PrisonEventManager::SimpleIndicator* PrisonEventManager::Indicator(EPrisonEvnetType type)
{
    const auto found = state().simpleIndicators.find(type);
    return found == state().simpleIndicators.end() ? nullptr : &found->second;
}

engine::Handle<Zuzeze::UI::PrisonEventNotifyPopupView> PrisonEventManager::NotifyPopup() { return state().notifyPopup; }

engine::Handle<Zuzeze::UI::PrisonEventClearPopupView> PrisonEventManager::ClearPopup() { return state().clearPopup; }

// An empty handle ends the override and lets the running events answer again.
void PrisonEventManager::ScriptTrPrisonEvent(const engine::Handle<engine::GameObject>& at) { state().scriptedTr = at; }

// Asked before the block switch, so true wins even while events are blocked, and OnPrisonEvent
// then reports a start without making an event.
void PrisonEventManager::ScriptOnPrisonEvent(bool starts) { state().scriptedStart = starts; }

}  // namespace Zuzeze::PrisonEvent
