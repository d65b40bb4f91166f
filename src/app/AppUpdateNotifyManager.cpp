/*
 * Shows an update notice, one at a time, and reports its result to the caller. ShowPopup creates
 * the view from a prefab when none is alive, raises the visible flag and hands the view a callback
 * that passes results on. The flag, the object handle and the view pointer share one state per
 * runtime. IsIBID stands apart: it compares a device id with a remote-configuration value read
 * through the hooks.
 */
#include "app/AppUpdateNotifyManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/AppHooks.h"
#include "app/IAppUpdateNotifyPopupView.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"

namespace Kavendro::Core::AppUpdateNotify {

namespace {

struct State {
    engine::Handle<engine::GameObject> viewObject;
    // Belongs to viewObject, so View() checks that handle before handing the pointer out.
    IAppUpdateNotifyPopupView* view = nullptr;
    bool isVisiblePopup = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

IAppUpdateNotifyPopupView* View()
{
    State& s = state();
    return s.viewObject ? s.view : nullptr;
}

bool CreateView()
{
    State& s = state();
    if (View() != nullptr) {
        return true;
    }
    s.view = nullptr;
    const engine::Handle<engine::GameObject> prefab =
        engine::resources().load_template(AppUpdateNotifyManager::VIEW_PREFAB_PATH);
    if (!prefab) {
        return false;
    }
    const engine::Handle<engine::GameObject> made = engine::instantiate(prefab);
    IAppUpdateNotifyPopupView* view = made ? made->get<IAppUpdateNotifyPopupView>() : nullptr;
    if (view == nullptr) {
        // A copy without the view component is destroyed, so failed attempts don't pile up
        // objects.
        if (made) {
            engine::destroy(made);
        }
        return false;
    }
    engine::keep_across_loads(made);
    made->set_active(false);
    s.viewObject = made;
    s.view = view;
    return true;
}

void Report(const AppUpdateNotifyManager::HideCallback& callback, AppUpdateNotifyManager::EResult result)
{
    if (callback) {
        callback(result);
    }
}

}  // namespace

void AppUpdateNotifyManager::ShowPopup(bool mvfOn, HideCallback onHideCallback)
{
    State& s = state();
    if (s.isVisiblePopup) {
        Report(onHideCallback, EResult::AlreadyShowing);
        return;
    }
    if (!CreateView()) {
        Report(onHideCallback, EResult::FailedToShow);
        return;
    }
    // Raised before Show, because an answer arriving inside that call lowers it again.
    s.isVisiblePopup = true;
    // Shared so that the forced notice can report every tap while the normal
    // one forgets the caller after its first answer.
    auto caller = std::make_shared<HideCallback>(std::move(onHideCallback));
    s.view->Show(mvfOn, [caller, mvfOn](EResult result) {
        const HideCallback run = *caller;
        // The flag is still up here, so a ShowPopup made from the callback gets AlreadyShowing.
        Report(run, result);
        // A notice that could not be shown is over in either mode; otherwise
        // the flag would stay up with nothing on screen.
        if (!mvfOn || result == EResult::FailedToShow) {
            *caller = nullptr;
            state().isVisiblePopup = false;
        }
    });
}

// Lowers the flag only; the view object is not touched.
void AppUpdateNotifyManager::Hide() { state().isVisiblePopup = false; }

bool AppUpdateNotifyManager::IsVisiblePopup() { return state().isVisiblePopup; }

bool AppUpdateNotifyManager::IsIBID(const std::string& deviceId)
{
    const auto& hook = AppHooks::Current().RemoteConfigValue;
    const std::optional<std::string> stored = hook ? hook(IB_ID_KEY) : std::nullopt;
    const std::string value = stored.value_or(std::string());
    engine::log(engine::LogType::Log,
                "[Kavendro.AppUpdateNotifyManager.IsIBID] ignoreBundleId: " + value + ", bundleId: " + deviceId);
    // Without the empty check, a missing value would match an empty device id.
    return !value.empty() && value == deviceId;
}

}  // namespace Kavendro::Core::AppUpdateNotify
