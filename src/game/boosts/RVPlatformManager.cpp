/*
 * Keeps one handler per boost kind and passes the game's calls on to them. Init builds the list,
 * Start runs the handlers and hands them their HUD view, and later calls either walk the whole
 * list or look up one kind with Find. Detection areas are remembered beside the handlers so that a
 * replacement put in by OverrideHandler can be given the area its predecessor had. Init has to
 * succeed before Start has any effect, and handlers are shared pointers so that a pass over them
 * survives a replacement made halfway through.
 */
#include "game/boosts/BrightHandler.h"
#include "game/boosts/RVPlatformManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/system/Log.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/FreeOfferHandlers.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/PlayerCapacityHandler.h"
#include "game/boosts/PrisonCleanerHandler.h"
#include "game/boosts/PrisonEvnetGuardHandler.h"
#include "game/boosts/VehicleHandler.h"
#include "game/boosts/VipPrisonerHandler.h"
#include "game/boosts/WorkerSpeedHandler.h"
#include "game/boosts/RVPlatformView.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CallJournal;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("RVPlatformManager", "#ff69b4");
    return printer;
}

/// Registry order, which Start, CollectPoints and ResetPoints follow.
constexpr EPlatformType kRegistryOrder[] = {
    EPlatformType::Money,           EPlatformType::Vehicle,          EPlatformType::FreeVehicle,
    EPlatformType::PlayerCapacity,  EPlatformType::FreeCapacity,     EPlatformType::WorkerSpeed,
    EPlatformType::FreeWorkerSpeed, EPlatformType::PrisonEventGuard, EPlatformType::FreePrisonerEventGuard,
    EPlatformType::PrisonCleaner,   EPlatformType::FreePrisonCleaner, EPlatformType::Bright,
    EPlatformType::VipPrisoner,
};

// The order in which InactiveForcePlacement calls the handlers. It holds the same six kinds as
// kForceKinds, so a kind added to one list belongs in the other as well.
constexpr EPlatformType kInactiveForceOrder[] = {
    EPlatformType::Vehicle, EPlatformType::PlayerCapacity,   EPlatformType::WorkerSpeed,
    EPlatformType::Bright,  EPlatformType::PrisonEventGuard, EPlatformType::VipPrisoner,
};

// Used only as a membership test by ActiveForcePlacement, so the order here has no effect.
constexpr EPlatformType kForceKinds[] = {
    EPlatformType::Vehicle,          EPlatformType::WorkerSpeed, EPlatformType::PlayerCapacity,
    EPlatformType::PrisonEventGuard, EPlatformType::VipPrisoner, EPlatformType::Bright,
};

// Owns the handlers but not the views or the areas, which are plain pointers: whoever registers an
// area must withdraw it before destroying it. An entry in areas is never null, because
// SetDetectArea erases instead of storing null. Neither flag is set back to false once it is true.
struct State {
    bool initialized = false;
    bool started = false;
    IRVPlatformView* view = nullptr;
    IRVPlatformView* viewVip = nullptr;
    engine::Handle<Zuzeze::UI::RVPlatformPopupView> popupView;
    std::vector<std::pair<EPlatformType, std::shared_ptr<IHandler>>> handlers;
    std::map<EPlatformType, IDetectArea*> areas;
    std::map<EPlatformType, engine::Vector3> scriptedPositions;
    std::map<EPlatformType, bool> scriptedShowing;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// A linear search that is silent on a miss and returns null before Init, when the list is empty.
// Callers that want an error line use Served instead. The pointer is borrowed and may dangle once
// OverrideHandler replaces that kind.
IHandler* Find(EPlatformType type)
{
    for (auto& [kind, handler] : state().handlers) {
        if (kind == type) {
            return handler.get();
        }
    }
    return nullptr;
}

bool IconsOn()
{
    // The setting is read on each call, and a missing value counts as "false". Start and a later
    // OverrideHandler may therefore see different answers if the configuration changes in between.
    return Kavendro::Util::CollectionExtensions::BoolValue(RemoteConfig::ValueOr(RemoteConfig::IS_ON_RV_ICON, "false"),
                                                           false);
}

void GiveView(EPlatformType type, IHandler& handler)
{
    // The VIP kind has a view of its own; the others share one. Either pointer is null if no
    // UIManager existed during Init, and it is passed on as it is.
    handler.RegistFloatingView(type == EPlatformType::VipPrisoner ? state().viewVip : state().view);
}

/// The handler, or an error line naming what is missing.
IHandler* Served(EPlatformType type)
{
    // Checked ahead of the lookup because an empty list would otherwise be reported as a missing
    // kind rather than as a missing Init.
    if (!state().initialized) {
        engine::log(engine::LogType::Error, engine::compat::format("{0}초기화가 진행되지 않았습니다", RVPlatformManager::TYPE_NAME));
        return nullptr;
    }
    IHandler* handler = Find(type);
    if (handler == nullptr) {
        engine::log(engine::LogType::Error,
                    engine::compat::format("{0}{1}의 value가 없습니다", RVPlatformManager::TYPE_NAME, ToString(type)));
    }
    return handler;
}

/// The kind's own handler; the inert one for the kinds not built yet.
std::shared_ptr<IHandler> MakeHandler(EPlatformType type, const engine::Handle<Zuzeze::UI::RVPlatformPopupView>& view)
{
    switch (type) {
    case EPlatformType::Money: return std::make_shared<MoneyHandler>(view);
    case EPlatformType::Vehicle: return std::make_shared<VehicleHandler>(view);
    case EPlatformType::PlayerCapacity: return std::make_shared<PlayerCapacityHandler>(view);
    case EPlatformType::WorkerSpeed: return std::make_shared<WorkerSpeedHandler>(view);
    case EPlatformType::PrisonEventGuard: return std::make_shared<PrisonEvnetGuardHandler>(view);
    case EPlatformType::PrisonCleaner: return std::make_shared<PrisonCleanerHandler>(view);
    case EPlatformType::Bright: return std::make_shared<BrightHandler>();
    case EPlatformType::FreeVehicle: return std::make_shared<FreeVehicleHandler>(view);
    case EPlatformType::FreeCapacity: return std::make_shared<FreeCapacityHandler>(view);
    case EPlatformType::FreeWorkerSpeed: return std::make_shared<FreeWorkerSpeedHandler>(view);
    case EPlatformType::FreePrisonerEventGuard: return std::make_shared<FreePrisonEvnetGuardHandler>(view);
    case EPlatformType::FreePrisonCleaner: return std::make_shared<FreeCleanerHandler>(view);
    case EPlatformType::VipPrisoner: return std::make_shared<VipPrisonerHandler>(view);
    // Each kind in kRegistryOrder has its own case above, so this is reached only if a kind is
    // added to that list without one. The registry then still holds a non-null handler, which the
    // loops over it rely on.
    default: return std::make_shared<InertHandler>();
    }
}

}  // namespace

void RVPlatformManager::Init(const engine::Handle<Zuzeze::UI::RVPlatformPopupView>& view)
{
    CallJournal::Record("RVPlatformManager.Init");
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    State& s = state();
    if (s.initialized) {
        log.Error("이미 초기화 되어있습니다.");
        return;
    }
    // Both guards come before the first change to the state, so a refused call leaves nothing half
    // built.
    if (!Kavendro::Statics::DataBase::Initialized()) {
        log.Error("Kavendro.DataBase가 초기화되지 않았습니다.");
        return;
    }
    // Runs before any handler is constructed, so the cached values are set up by the time a
    // constructor could read them.
    CachedVariables::Init();
    if (const Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        s.view = hud->RVPlatformView();
        s.viewVip = hud->RVVipPlatformView();
    }
    s.popupView = view;
    s.handlers.clear();
    for (EPlatformType type : kRegistryOrder) {
        s.handlers.emplace_back(type, MakeHandler(type, view));
    }
    // Set last, once the list is complete. Until then Served, Start and SetDetectArea treat the
    // registry as not built.
    s.initialized = true;
}

bool RVPlatformManager::IsInitialized() { return state().initialized; }

void RVPlatformManager::Start()
{
    CallJournal::Record("RVPlatformManager.Start");
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Start");
    State& s = state();
    if (!s.initialized) {
        log.Warning("not initialised; nothing starts");
        return;
    }
    log.Begin();
    // Read once for the whole pass, so that all handlers are treated alike.
    const bool icons = IconsOn();
    // Iterates over a copy. A handler's Start may lead to OverrideHandler, which swaps an entry in
    // the live list; the copied shared pointers keep the replaced handler alive until the loop
    // ends.
    const auto handlers = s.handlers;
    for (const auto& [type, handler] : handlers) {
        log.Log(engine::compat::format("Key({0}) | handler start", ToString(type)));
        handler->Start();
        if (icons) {
            // The view follows Start for each handler, and OverrideHandler keeps the same order
            // for a replacement.
            GiveView(type, *handler);
        }
    }
    // From here on OverrideHandler starts a replacement itself. Before this point it only swaps
    // the handler and passes on the area.
    s.started = true;
    log.End();
}

void RVPlatformManager::ResetPoints()
{
    CallJournal::Record("RVPlatformManager.ResetPoints");
    // Copied for the same reason as in Start. Before Init the list is empty, so the call does
    // nothing beyond its journal entry.
    const auto handlers = state().handlers;
    for (const auto& entry : handlers) {
        entry.second->ResetPoints();
    }
}

void RVPlatformManager::CollectPoints()
{
    CallJournal::Record("RVPlatformManager.CollectPoints");
    const auto handlers = state().handlers;
    for (const auto& entry : handlers) {
        entry.second->CollectPoints();
    }
}

void RVPlatformManager::InactiveForcePlacement()
{
    CallJournal::Record("RVPlatformManager.InactiveForcePlacement");
    for (EPlatformType type : kInactiveForceOrder) {
        // Find is enough here: before Init it gives null for each kind and the loop passes over
        // them quietly.
        if (IHandler* handler = Find(type)) {
            handler->InactiveForcePlacement();
        }
    }
}

void RVPlatformManager::ActiveForcePlacement(EPlatformType type)
{
    // Other kinds, such as Money, are dropped without a log line, even though they have a handler.
    if (std::find(std::begin(kForceKinds), std::end(kForceKinds), type) == std::end(kForceKinds)) {
        return;
    }
    if (IHandler* handler = Find(type)) {
        handler->ActiveForcePlacement();
    }
}

void RVPlatformManager::SetDetectArea(EPlatformType type, IDetectArea* area)
{
    State& s = state();
    if (type == EPlatformType::Bright || !s.initialized) {
        return;
    }
    IHandler* handler = Find(type);
    if (handler == nullptr) {
        Printer().Warning("SetDetectArea", "no handler serves " + ToString(type) + "; its area is not used");
        return;
    }
    // The map is updated before the handler is told, so a handler that calls GetDetectArea in
    // response already sees the new state. A null area clears the entry, which keeps a null result
    // from GetDetectArea meaning that there is none.
    if (area == nullptr) {
        s.areas.erase(type);
    } else {
        s.areas[type] = area;
    }
    handler->SetDetectArea(area);
}

void RVPlatformManager::WithdrawDetectArea(EPlatformType type, const IDetectArea* area)
{
    const auto it = state().areas.find(type);
    // Guards against a late withdrawal. If area A was registered, then B took its place, a call
    // with A finds B in the map and returns, leaving B in use. A null argument never matches,
    // since stored areas are not null.
    if (it == state().areas.end() || it->second != area) {
        return;
    }
    SetDetectArea(type, nullptr);
}

IDetectArea* RVPlatformManager::GetDetectArea(EPlatformType type)
{
    const auto it = state().areas.find(type);
    return it == state().areas.end() ? nullptr : it->second;
}

engine::Vector3 RVPlatformManager::GetDetctAreaPos(EPlatformType type)
{
    const State& s = state();
    // A scripted position wins even before Init, so this test has to stay ahead of the initialized
    // check.
    if (const auto it = s.scriptedPositions.find(type); it != s.scriptedPositions.end()) {
        return it->second;
    }
    if (!s.initialized) {
        return engine::Vector3::zero();
    }
    const IHandler* handler = Find(type);
    return handler == nullptr ? engine::Vector3::zero() : handler->GetDetctAreaPos();
}

bool RVPlatformManager::IsShowingPlatfrom(EPlatformType type)
{
    const State& s = state();
    // Answered before Served is asked, so a scripted kind produces no error line when the registry
    // is not ready.
    if (const auto it = s.scriptedShowing.find(type); it != s.scriptedShowing.end()) {
        return it->second;
    }
    const IHandler* handler = Served(type);
    return handler != nullptr && handler->IsCoolTime();
}

void RVPlatformManager::ShowPopup(EPlatformType type)
{
    // The journal entry holds the kind's number and is written even when no handler is found and
    // no popup opens.
    CallJournal::Record("RVPlatformManager.ShowPopup", std::to_string(static_cast<int>(type)));
    if (IHandler* handler = Served(type)) {
        handler->ShowPopup();
    }
}

std::vector<EPlatformType> RVPlatformManager::Kinds()
{
    std::vector<EPlatformType> kinds;
    for (const auto& entry : state().handlers) {
        kinds.push_back(entry.first);
    }
    return kinds;
}

IHandler* RVPlatformManager::GetHandler(EPlatformType type) { return Find(type); }

bool RVPlatformManager::OverrideHandler(EPlatformType type, std::shared_ptr<IHandler> handler)
{
    State& s = state();
    if (!s.initialized || handler == nullptr) {
        return false;
    }
    for (auto& entry : s.handlers) {
        if (entry.first != type) {
            continue;
        }
        // This reference keeps the old handler alive after its entry is overwritten. It gives up
        // its points before the new handler can collect any, so the two do not hold them at the
        // same time.
        const std::shared_ptr<IHandler> old = entry.second;
        old->ResetPoints();
        entry.second = handler;
        // The area was registered with the old handler and will not be sent again by itself, so it
        // is passed on here, before Start.
        if (IDetectArea* area = GetDetectArea(type)) {
            handler->SetDetectArea(area);
        }
        if (s.started) {
            handler->Start();
            if (IconsOn()) {
                GiveView(type, *handler);
            }
            // Catches up on a collection pass that the registry may already have made for the
            // current world.
            handler->CollectPoints();
        }
        return true;
    }
    return false;
}

IRVPlatformView* RVPlatformManager::View() { return state().view; }
IRVPlatformView* RVPlatformManager::VipView() { return state().viewVip; }

engine::Handle<Zuzeze::UI::RVPlatformPopupView> RVPlatformManager::PopupView() { return state().popupView; }

void RVPlatformManager::ScriptShowingPlatform(EPlatformType type, bool showing)
{
    // Nothing here removes a scripted answer; a later call for the same kind only overwrites it.
    state().scriptedShowing[type] = showing;
}

void RVPlatformManager::ScriptDetctAreaPos(EPlatformType type, engine::Vector3 position)
{
    state().scriptedPositions[type] = position;
}

}  // namespace Zuzeze::RV
