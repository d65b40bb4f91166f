/*
 * Runs the start-up screen as one coroutine nested in another. Co_Start picks the logo layout and
 * awaits CO_Loading, which plays the logo, waits for App, loads the next scene and gives the ads
 * the time left on the gauge. Control then returns to Co_Start, which raises the completion event,
 * marks the screen done, offers the ad and destroys the object. The progress flags live in
 * per-runtime state, so other code can read them without holding the component.
 */
#include "app/Loader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/FirebasePerformance.h"
#include "app/LogClassPrinter.h"
#include "app/User.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiInputDispatcher.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"

namespace Kavendro::Core {

namespace {

using engine::Vector2;

// Kept outside the component, so the flags can still be read after the loading screen has
// destroyed itself.
struct State {
    bool isDoneLogoAnim = false;
    bool isDone = false;
    bool quickStart = false;
    std::shared_ptr<engine::compat::Event<>> onLoadComplete = std::make_shared<engine::compat::Event<>>();
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Util::LogClassPrinter& Printer()
{
    static const Util::LogClassPrinter printer("Loader", "#55ccff");
    return printer;
}

void Log(std::string_view func, std::string_view text) { Printer().Log(func, text); }

bool QuickStart() { return state().quickStart; }


constexpr std::string_view kStart = "on_start";

// A hook that is not installed counts as "not ready", so the waits below then run until their time
// is used up.
bool Hook(const std::function<bool()>& hook) { return hook && hook(); }

void Visit(engine::RefVisitor& v, Loader::LogoInfo& info)
{
    v(info._rtfSelf);
    v(info._animator);
    v(info._mainLogo);
    for (auto& h : info._subLogos) {
        v(h);
    }
}

void ShowLayout(const engine::Handle<engine::UiGroup>& group, bool show)
{
    if (!group) {
        return;
    }
    group->alpha = show ? 1.0f : 0.0f;
    group->game_object().set_active(show);
}

void MoveY(const engine::Handle<engine::UiRect>& rect, float dy)
{
    if (rect) {
        const Vector2 p = rect->anchored_position();
        rect->set_anchored_position({p.x, p.y + dy});
    }
}

}  // namespace

bool Loader::IsDone() { return state().isDone; }
bool Loader::IsDoneLogoAnim() { return state().isDoneLogoAnim; }
std::shared_ptr<engine::compat::Event<>>& Loader::OnLoadComplete() { return state().onLoadComplete; }
void Loader::SetQuickStartForTests(bool on) { state().quickStart = on; }

// With 5 s left the result is 0 and with 2 s left it is 0.6. The timer may fall below zero while
// App is still starting, and the clamp then holds the gauge at 1.
float Loader::GaugeFraction(float loadingTimer)
{
    return std::clamp(1.0f - loadingTimer / LOADING_SECONDS, 0.0f, 1.0f);
}

// Each handle field, nested logo structs included, is passed to the visitor, so a new handle field
// needs a line here. The message pictures are shared pointers and are not visited.
void Loader::visit_refs(engine::RefVisitor& v)
{
    v(_canvasScaler);
    v(_bgRtf);
    v(_loadingGauge);
    v(_bar);
    v(_loadingMessage);
    v(_logoKavendroOnly._canvasGroup);
    Visit(v, _logoKavendroOnly._kavendro);
    v(_logoWithParnter._canvasGroup);
    Visit(v, _logoWithParnter._kavendro);
    Visit(v, _logoWithParnter._partner);
}

void Loader::on_enable() { Log("on_enable", ""); }
void Loader::on_disable() { Log("on_disable", ""); }

void Loader::update()
{
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        // The hook runs on every frame in which three or more touches are down, not once per
        // gesture.
        if (engine::Input::touch_count() >= 3) {
            if (const auto& hook = AppHooks::Current().AdTestUICreate) {
                hook();
            }
        }
    }
}

void Loader::on_start() { start_routine(Co_Start()); }

engine::Routine Loader::Co_Start()
{
    // Number and date texts of this game are formatted without the device's
    // culture everywhere, so there is no process culture to switch here.
    FirebasePerformance::StartTrace(TRACE_LOADER);
    Log(kStart, "Begin");
    // CO_Loading loads the next scene halfway through, and this object has to survive that for the
    // coroutine to finish.
    engine::keep_across_loads(game_object_handle());

    const engine::ScreenOrientation o = engine::Screen::orientation();
    const bool hasPartner = BuildTools::BuildSetting::PartnerLogo() != nullptr;
    if (o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight) {
        if (_canvasScaler) {
            _canvasScaler->reference_resolution = {1280.0f, 720.0f};
        }
        if (_bgRtf) {
            _bgRtf->set_offset_min({-300.0f, -600.0f});
            _bgRtf->set_offset_max({300.0f, 600.0f});
        }
        if (hasPartner) {
            // The shifts are added to the positions set in the scene, so they must be applied only
            // once.
            MoveY(_logoWithParnter._kavendro._rtfSelf, -50.0f);
            MoveY(_logoWithParnter._partner._rtfSelf, 50.0f);
        }
    }

    engine::Handle<engine::UiGroup> group;
    std::vector<engine::Handle<engine::Animator>> animators;
    if (!hasPartner) {
        ShowLayout(_logoKavendroOnly._canvasGroup, true);
        ShowLayout(_logoWithParnter._canvasGroup, false);
        group = _logoKavendroOnly._canvasGroup;
        animators.push_back(_logoKavendroOnly._kavendro._animator);
    } else {
        ShowLayout(_logoKavendroOnly._canvasGroup, false);
        ShowLayout(_logoWithParnter._canvasGroup, true);
        const auto& partner = BuildTools::BuildSetting::PartnerLogo();
        const auto show = [&partner](const engine::Handle<engine::Image>& image) {
            if (image) {
                // The build setting hands out a const sprite while the image holds a non-const
                // pointer. The cast shares the same sprite, so it must not be modified through the
                // image.
                image->sprite = std::const_pointer_cast<engine::Sprite>(partner);
                image->set_native_size();
            }
        };
        show(_logoWithParnter._partner._mainLogo);
        for (const auto& sub : _logoWithParnter._partner._subLogos) {
            show(sub);
        }
        group = _logoWithParnter._canvasGroup;
        animators.push_back(_logoWithParnter._kavendro._animator);
        animators.push_back(_logoWithParnter._partner._animator);
    }

    Log(kStart, "Proc Co_Loading");
    co_await CO_Loading(group, animators);

    Log(kStart, "Invoke onload complete");
    State& s = state();
    // The event leaves the shared state before it is raised, so a handler that calls
    // OnLoadComplete gets null instead of the event being run. The local pointer keeps the event
    // alive until its handlers are removed.
    if (std::shared_ptr<engine::compat::Event<>> complete = std::move(s.onLoadComplete)) {
        s.onLoadComplete = nullptr;
        complete->invoke();
        complete->remove_all();
    }
    Log(kStart, "isDone TRUE");
    // Set after the handlers have run, so a handler still reads IsDone as false.
    s.isDone = true;
    FirebasePerformance::StopTrace(TRACE_LOADER);
    // This requests the destruction of the object, so no member should be used after it; the last
    // log line needs only static data.
    AfterProc();
    Log(kStart, "End");
}

void Loader::UpdateGauge(float loadingTimer, Vector2 s, Vector2 e)
{
    if (!_loadingGauge) {
        return;
    }
    const float f = GaugeFraction(loadingTimer);
    // Linear blend between start and full size. With a start width of 15, a full width of 615 and
    // 2 s left, the width is 15 + 600 * 0.6 = 375. The height stays put because both sizes share
    // the same y.
    _loadingGauge->set_size_delta({s.x + (e.x - s.x) * f, s.y + (e.y - s.y) * f});
}

engine::Routine Loader::CO_Loading(engine::Handle<engine::UiGroup> group,
                                   std::vector<engine::Handle<engine::Animator>> animators)
{
    Log("CO_Loading", "Begin");
    float loadingTimer = LOADING_SECONDS;
    // The full size comes from the scene and has to be read before the first UpdateGauge call
    // overwrites it.
    const Vector2 e = _loadingGauge ? _loadingGauge->size_delta() : Vector2{0.0f, 0.0f};
    const Vector2 s{GAUGE_START_WIDTH, e.y};
    co_await engine::next_frame();

    Log("CO_Loading", "Proc. UI Directing");
    for (const auto& animator : animators) {
        if (animator) {
            animator->play("Logo");
        }
    }
    if (!QuickStart()) {
        co_await engine::wait_seconds(1.0);
    }

    Log("CO_Loading", "Proc. UI Alpha Directing");
    float p = 0.0f;
    // Starting at 5 makes the first pass log at once, and later passes log about every 5 s of
    // unscaled time. The fade itself uses scaled time, so at time scale 0 it stands still while
    // the log goes on showing the scale.
    float tempTimer = 5.0f;
    while (!QuickStart()) {
        if (tempTimer >= 5.0f) {
            tempTimer -= 5.0f;
            Log("Co_Loading.DirectingWhile", engine::compat::format("timescale: {0}", engine::time::time_scale()));
        }
        tempTimer += engine::time::unscaled_delta_time();
        p += engine::time::delta_time();
        if (group) {
            group->alpha = 1.0f - p;
        }
        co_await engine::next_frame();
        if (p > 1.0f) {
            break;
        }
    }

    state().isDoneLogoAnim = true;
    Log("CO_Loading", "Proc. Bar Show");
    if (_bar) {
        _bar->set_active(true);
    }
    // Hidden first, so the message stays hidden when the chosen list is empty or the picked entry
    // is null.
    if (_loadingMessage) {
        _loadingMessage->game_object().set_active(false);
    }
    const engine::SystemLanguage language = App::Language();
    // An empty Japanese or Korean list does not fall back to the general one.
    const auto& pictures = language == engine::SystemLanguage::Japanese ? _loadingMessageSprites_jp
                           : language == engine::SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                                        : _loadingMessageSprites;
    if (!pictures.empty()) {
        const int pick = engine::random().range_int(0, static_cast<int>(pictures.size()));
        const auto& picture = pictures[static_cast<std::size_t>(pick)];
        if (picture != nullptr && _loadingMessage) {
            _loadingMessage->sprite = picture;
            _loadingMessage->game_object().set_active(true);
        }
    }
    // The fade can stop slightly past 1, and quick start skips it altogether, so the final alpha
    // is set here for both.
    if (group) {
        group->alpha = 0.0f;
    }
    p = 0.0f;

    // This wait has no time limit. If App needs 7 s, the timer reaches -2, the gauge rests at full
    // and both ad waits below are skipped.
    while (!App::IsInitialized()) {
        loadingTimer -= engine::time::delta_time();
        UpdateGauge(loadingTimer, s, e);
        co_await engine::next_frame();
    }

    if (engine::UiInputDispatcher* events = engine::UiInputDispatcher::current()) {
        events->set_enabled(false);
        engine::load_scene(NextSceneIdx);
        engine::destroy(events->game_object_handle());
    } else {
        engine::load_scene(NextSceneIdx);
    }
    if (QuickStart()) {
        // Zero ends the two ad waits and the drain before their first pass.
        loadingTimer = 0.0f;
    }
    float adLoadTimer = AD_LOAD_SECONDS;
    Log("CO_Loading", "Proc. APP_OPEN_ADS");

    AppHooks& hooks = AppHooks::Current();
    // Both ad waits draw on the same two timers, so the second gets only what the first left.
    // Entering with 4 s on the gauge and spending 3 s here leaves 1 s for the interstitial. The
    // hook is looked up on every pass, so one installed meanwhile is used.
    while (!Hook(hooks.AppOpenIsAdAvailable) && loadingTimer > 0.0f && adLoadTimer > 0.0f) {
        loadingTimer -= engine::time::delta_time();
        adLoadTimer -= engine::time::delta_time();
        UpdateGauge(loadingTimer, s, e);
        co_await engine::next_frame();
    }
    Log("CO_Loading", "Proc. AD_MONETIZATION");
    while (!Hook(hooks.IsInterstitialReady) && loadingTimer > 0.0f && adLoadTimer > 0.0f) {
        loadingTimer -= engine::time::delta_time();
        adLoadTimer -= engine::time::delta_time();
        UpdateGauge(loadingTimer, s, e);
        co_await engine::next_frame();
    }
    Log("CO_Loading", "Proc. finish timer");
    while (loadingTimer > 0.0f) {
        // At five times the speed, 2 s left on the timer are gone in about 0.4 s.
        loadingTimer -= DRAIN_SPEED * engine::time::delta_time();
        UpdateGauge(loadingTimer, s, e);
        co_await engine::next_frame();
    }
    if (_loadingGauge) {
        _loadingGauge->set_size_delta(e);
    }
    // Gives the full gauge one frame before Co_Start raises completion and removes the screen.
    co_await engine::next_frame();
    Log("CO_Loading", "End.");
}

void Loader::ShowAppOpenAdIfAvailable()
{
    if (User::NoAds()) {
        Log("ShowAppOpenAdIfAvailable", "return. Has NoAds");
        return;
    }
    // Stage 1 passes only with the open-app ads flag on, while stage 2 and above pass either way.
    if (User::Stage() <= 1 && !User::IsOnOpenAppAds()) {
        Log("ShowAppOpenAdIfAvailable", "return. Invalid stage or Off open app ads");
        return;
    }
    AppHooks& hooks = AppHooks::Current();
    if (hooks.RemoteConfigValue) {
        // Only the exact text "0" switches the ad off; an absent key or another value leaves it
        // on.
        if (const auto value = hooks.RemoteConfigValue("AOA_ENABLE"); value.has_value() && *value == "0") {
            Log("ShowAppOpenAdIfAvailable", "return. Disabled A/B value");
            return;
        }
    }
    Log("ShowAppOpenAdIfAvailable", "Try show.");
    if (hooks.AppOpenShowAdIfAvailable) {
        hooks.AppOpenShowAdIfAvailable();
    }
}

void Loader::AfterProc()
{
    ShowAppOpenAdIfAvailable();
    engine::destroy(game_object_handle());
}

}  // namespace Kavendro::Core
