#pragma once
// The driver of the dynamic-interval interstitial: whenever the schedule
// (DynamicIntervalManager) declares an interval over, it waits until the
// game's context says an interstitial may be shown, announces it with the
// popup when the interval asks for one and remote configuration ("DISWP_P_A"
// 1) allows popups, has the context show the interstitial, then requests the
// popup's reward and acknowledges the interval.
//
// TPopupView is the popup's component type. The view is made once, at the
// first announced interstitial, from the template at the context's path, at
// the scene root, kept across scene loads and set up with Init once. State
// is per view type and per runtime; Paused is the schedule's, shared by all.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "game/ads/DISContext.h"
#include "game/ads/DISDriver.h"
#include "game/ads/DynamicIntervalManager.h"
#include "game/ads/IPopupView.h"

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup {

template <class T>
concept PopupViewComponent = std::derived_from<T, engine::Component> && std::derived_from<T, IPopupView>;

template <PopupViewComponent TPopupView>
class DISManager {
public:
    static constexpr std::string_view RC_KEY_USE_POPUP = detail::DISDriver::RC_KEY_USE_POPUP;

    /// True when the feature is ready: the schedule loaded and a context
    /// given. A second call answers true at once and changes nothing.
    static bool Init(std::shared_ptr<const DISContext> context, bool useDebugLogScreen)
    {
        return Driver().Init(std::move(context), useDebugLogScreen);
    }
    /// Starts the schedule's timer and the exposure routine; nothing before
    /// a successful Init or while they run.
    static void Start() { Driver().Start(); }
    /// Stops both. A popup already shown stays until closed and a show
    /// already asked of the context is not withdrawn; nothing waits for them.
    static void Stop() { Driver().Stop(); }
    [[nodiscard]] static bool Paused() { return DynamicIntervalManager::Paused(); }
    static void Paused(bool value) { DynamicIntervalManager::Paused(value); }
    /// The command of manual exposure: while the routine waits for one, the
    /// callback gets true after the interstitial; otherwise false at once.
    static void TryShowInterstitial(std::function<void(bool)> doneCallback)
    {
        Driver().TryShowInterstitial(std::move(doneCallback));
    }
    static void ResetInterval() { Driver().ResetInterval(); }
    static bool OverrideGroupID(std::int32_t groupId) { return Driver().OverrideGroupID(groupId); }
    static bool RefreshGroupIDFromRemoteConfig() { return Driver().RefreshGroupIDFromRemoteConfig(); }

    [[nodiscard]] static bool IsInited() { return Driver().IsInited(); }
    [[nodiscard]] static bool EnablePopup() { return Driver().EnablePopup(); }
    [[nodiscard]] static bool IsOnUpdating() { return Driver().IsOnUpdating(); }
    [[nodiscard]] static bool IsWaitingForCommandToShow() { return Driver().IsWaitingForCommandToShow(); }
    /// The popup view once made; empty before.
    [[nodiscard]] static engine::Handle<TPopupView> PopupView() { return state().view; }

    DISManager() = delete;

private:
    struct State {
        detail::DISDriver driver;
        engine::Handle<TPopupView> view;
    };

    static State& state()
    {
        static engine::PerRuntime<State> current;
        return current.get([](State& s) { s.driver.SetViewHooks(&CreatePopupView, &ShowPopupView); });
    }
    static detail::DISDriver& Driver() { return state().driver; }

    static bool CreatePopupView()
    {
        Util::FuncLogPrinter& log = detail::DISDriver::Printer().GetFuncPrinter("CreatePopupView");
        State& s = state();
        if (s.view) {
            log.End("Already created view.");
            return true;
        }
        const DISContext* context = s.driver.Context();
        const std::string path = context != nullptr ? context->GetPopupViewPrefabPath()() : std::string();
        if (path.empty()) {
            log.Error("PopupView path is null or empty");
            return false;
        }
        TPopupView* prefab = engine::resources().load_component<TPopupView>(path);
        if (prefab == nullptr) {
            log.Error("Failed to load resource. path: " + path);
            return false;
        }
        const engine::Handle<engine::GameObject> made = engine::instantiate(prefab->game_object_handle());
        engine::Handle<TPopupView> view = made ? made->template get_handle<TPopupView>() : engine::Handle<TPopupView>{};
        if (!view) {
            log.Error("Failed to instantiate popupView. path: " + path);
            return false;
        }
        engine::keep_across_loads(made);
        s.view = view;
        view->Init();
        log.End();
        return true;
    }

    static void ShowPopupView(std::int32_t rewardAmount, std::function<void()> onHide)
    {
        const engine::Handle<TPopupView> view = state().view;
        if (view) {
            view->Show(rewardAmount, std::move(onHide));
        } else if (onHide) {
            onHide();
        }
    }
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup
