/*
 * Shows the pre-permission popup and passes its closing on to the caller. ShowPopup makes or
 * reuses the view, sets the visible flag and gives the view a callback that runs the caller's code
 * and then clears the flag. When nothing can be shown, the caller's callback runs straight away.
 */
#include "app/ATTPrePopupManager.h"

#include <string>
#include <utility>

#include "app/IATTPrePopupView.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"

namespace Kavendro::Core::ATTPrePopup {

namespace {

struct State {
    engine::Handle<engine::GameObject> viewObject;
    // Points to a component of viewObject, so it is used only after the handle has been checked.
    IATTPrePopupView* view = nullptr;
    bool isVisiblePopup = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void Info(const std::string& text) { engine::log(engine::LogType::Log, text); }

// Returns true when a usable view is in the state. The state is filled only after all steps
// succeed, so a failed attempt can be repeated by the next show.
bool CreateView()
{
    State& s = state();
    Info("[ATTPrePopupManager] CreateView called");
    if (s.view != nullptr && s.viewObject) {
        Info("[ATTPrePopupManager] View already exists");
        return true;
    }
    // The pointer is cleared here because its object may be gone, and a failure below must not
    // leave it behind.
    s.view = nullptr;
    Info(std::string("[ATTPrePopupManager] Loading prefab from path: ") + ATTPrePopupManager::VIEW_PREFAB_PATH);
    const engine::Handle<engine::GameObject> prefab =
        engine::resources().load_template(ATTPrePopupManager::VIEW_PREFAB_PATH);
    if (!prefab) {
        engine::log(engine::LogType::Error, std::string("[ATTPrePopupManager] Failed to load prefab from path: ") +
                                                ATTPrePopupManager::VIEW_PREFAB_PATH);
        return false;
    }
    Info("[ATTPrePopupManager] Prefab loaded, instantiating");
    const engine::Handle<engine::GameObject> made = engine::instantiate(prefab);
    IATTPrePopupView* view = made ? made->get<IATTPrePopupView>() : nullptr;
    if (view == nullptr) {
        // An instance that lacks the view component is destroyed, or it would stay in the scene
        // with nothing referring to it.
        if (made) {
            engine::destroy(made);
        }
        engine::log(engine::LogType::Error, "[ATTPrePopupManager] Failed to instantiate view");
        return false;
    }
    Info("[ATTPrePopupManager] View instantiated successfully");
    engine::keep_across_loads(made);
    // Kept inactive until a show asks for it.
    made->set_active(false);
    s.viewObject = made;
    s.view = view;
    return true;
}

}  // namespace

void ATTPrePopupManager::ShowPopup(std::function<void()> onHideCallback)
{
    Info("[ATTPrePopupManager] ShowPopup called");
    State& s = state();
    if (s.isVisiblePopup) {
        Info("[ATTPrePopupManager] Already visible, skipping");
        if (onHideCallback) {
            onHideCallback();
        }
        return;
    }
    if (!CreateView()) {
        Info("[ATTPrePopupManager] CreateView failed");
        if (onHideCallback) {
            onHideCallback();
        }
        return;
    }
    Info("[ATTPrePopupManager] CreateView success, showing view");
    // Set before Show, so that a view calling back immediately still ends with the flag cleared.
    s.isVisiblePopup = true;
    s.view->Show([callback = std::move(onHideCallback)]() mutable {
        Info("[ATTPrePopupManager] View hidden callback");
        // The callback is moved out and emptied before it runs, because a moved-from std::function
        // has no guaranteed content; a second hide notice then finds nothing to run.
        std::function<void()> run = std::move(callback);
        callback = nullptr;
        if (run) {
            run();
        }
        // Cleared after the caller's code, so IsVisiblePopup is still true inside it. The state is
        // looked up again instead of capturing s, which may not outlive the runtime.
        state().isVisiblePopup = false;
    });
}

void ATTPrePopupManager::Hide() { state().isVisiblePopup = false; }

bool ATTPrePopupManager::IsVisiblePopup() { return state().isVisiblePopup; }

}  // namespace Kavendro::Core::ATTPrePopup
