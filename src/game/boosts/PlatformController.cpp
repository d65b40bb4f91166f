/*
 * Keeps at most one current pad, taken from a pool, and limits how long it stands. Show places,
 * keeps or moves the pad and starts Co_Show, which counts _curDuration down and then hides it;
 * Hide ends it early. A hidden pad is let go at once and returns itself to the pool after its
 * clip, so the next pad can appear while the old one animates out.
 */
#include "game/boosts/PlatformController.h"

#include <utility>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "game/boosts/IPopup.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Core::App;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PlatformController", "#481969");
    return printer;
}

constexpr float kSameSpotSqr = 1e-10f;

}  // namespace

// The onActive argument is stored as _onActivePlatform, which Show hands to each pad. The
// _onActive that Show calls with a bool is a separate callback and isn't set here.
PlatformController::PlatformController(Pad platform, Generator generator, float duration,
                                       std::function<void()> onInactive, std::function<void(float)> onUpdate,
                                       std::function<void()> onActive)
    : _pool(Kavendro::Util::ObjectPool<PlatformBase>::Create(std::move(platform), std::move(generator),
                                                             POOL_CAPACITY)),
      _duration(duration), _onInactive(std::move(onInactive)), _onActivePlatform(std::move(onActive)),
      _onUpdate(std::move(onUpdate))
{
}

PlatformController::~PlatformController()
{
    // Only in the runtime that started the routine: state of an ended
    // runtime is dropped when the next one first asks for it.
    if (const engine::Runtime* rt = engine::Runtime::current(); rt != nullptr && rt->serial() == _runtimeSerial) {
        App::ReleaseCoroutine(_coShow);
        // A pad still playing its hide clip would hand itself back to this
        // pool once the clip ends: end every pad with the pool.
        _pool->Clear(false);
    }
}

// Pad kinds can override the two Hide forms separately; having an update callback selects the one
// that takes the reward flag.
void PlatformController::HideCurrent()
{
    if (PlatformBase* pad = _currentPlatform.get()) {
        if (_onUpdate) {
            pad->Hide(false);
        } else {
            pad->Hide();
        }
    }
    _currentPlatform = {};
}

void PlatformController::Show(engine::Vector3 position)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Show");
    log.Begin();
    float time = _duration;
    const bool hadPad = static_cast<bool>(_currentPlatform);
    if (PlatformBase* current = _currentPlatform.get()) {
        if ((current->transform().position() - position).sqr_magnitude() < kSameSpotSqr) {
            // Without an update callback, asking for the same spot again refills the time that the
            // running Co_Show counts down. With one, the countdown carries on untouched.
            if (!_onUpdate) {
                _curDuration = _duration;
            }
            return;
        }
        // With this callback set, a move takes the old pad away and leaves the next step to the
        // callback; this call places no pad and doesn't report _onInactive.
        if (_platformUpdate) {
            if (current->IsVisible()) {
                current->Hide();
            }
            _currentPlatform = {};
            _isVisible = false;
            _platformUpdate();
            App::ReleaseCoroutine(_coShow);
            return;
        }
        const float remaining = _curDuration;
        HideCurrent();
        // A moved pad with little time left gets an extension, otherwise the full duration. If the
        // extension were 5 seconds, 3 left would become 8, while 6 left would become _duration.
        time = remaining <= EXTENDED_DURATION ? remaining + EXTENDED_DURATION : _duration;
    }
    if (_onActive) {
        // Passes true for a first pad and false when one is being moved.
        _onActive(!hadPad);
    }
    const Pad pad = _pool->Get(true);
    if (!pad) {
        log.End("no pad could be made");
        return;
    }
    // Set before the routine starts, because Co_Show takes its pad from this field.
    _currentPlatform = pad;
    pad->ReadyPlatform(_onActivePlatform);
    _isVisible = true;
    // Replaces the countdown of the previous pad; two routines would both subtract from
    // _curDuration.
    App::SwapCoroutine(_coShow, Co_Show(position, time));
    log.End();
}

engine::Routine PlatformController::Co_Show(engine::Vector3 position, float duration)
{
    if (PlatformBase* pad = _currentPlatform.get()) {
        pad->Show(position);
    }
    _curDuration = duration;
    while (_curDuration > 0.0f) {
        co_await engine::next_frame();
        const PlatformBase* pad = _currentPlatform.get();
        // Time stands still while the warden is filling the gauge, and _onUpdate is skipped too.
        // The pad drops its ready flag on interaction or exit, which lets the countdown go on.
        if (pad != nullptr && pad->IsReadyInteract()) {
            continue;
        }
        // The last value reported can fall below zero: 0.01 left minus a 0.016 frame gives -0.006.
        _curDuration -= engine::time::delta_time();
        if (_onUpdate) {
            _onUpdate(_curDuration);
        }
    }
    // A visible popup keeps the pad standing after its time is up. OfferPopup reports false here,
    // so that kind never delays the hiding.
    while (_popup != nullptr && _popup->IsVisible()) {
        co_await engine::next_frame();
    }
    _curDuration = 0.0f;
    HideCurrent();
    _isVisible = false;
    // The state and the handle are cleared before the callback, so a Show made from it finds no
    // pad and no countdown to replace.
    _coShow = {};
    if (_onInactive) {
        _onInactive();
    }
}

void PlatformController::Hide()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Hide");
    log.Begin();
    PlatformBase* pad = _currentPlatform.get();
    if (pad == nullptr) {
        log.End("현재 발판이 존재하지 않습니다.");
        return;
    }
    // A pad already on its way out is left alone, so _onInactive isn't reported again.
    if (!pad->IsVisible()) {
        log.End("현재 발판이 보이지 않습니다.");
        return;
    }
    // Stops the countdown first; otherwise it would run out later and report _onInactive a second
    // time.
    App::ReleaseCoroutine(_coShow);
    HideCurrent();
    _curDuration = 0.0f;
    _isVisible = false;
    if (_onInactive) {
        _onInactive();
    }
    log.End();
}

void PlatformController::Hide(bool isRewarded)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Hide");
    log.Begin();
    PlatformBase* pad = _currentPlatform.get();
    if (pad == nullptr) {
        log.End("현재 발판이 존재하지 않습니다.");
        return;
    }
    if (!pad->IsVisible()) {
        log.End("현재 발판이 보이지 않습니다.");
        return;
    }
    App::ReleaseCoroutine(_coShow);
    // Passes the reward flag straight to the pad, whether or not an update callback is set, so
    // kinds with a reward exit can play it.
    pad->Hide(isRewarded);
    _currentPlatform = {};
    _curDuration = 0.0f;
    _isVisible = false;
    if (_onInactive) {
        _onInactive();
    }
    log.End();
}

// Updates the current pad only; pooled pads need nothing here, because PlatformBase::Show
// refreshes a pad before placing it.
void PlatformController::Refresh()
{
    if (PlatformBase* pad = _currentPlatform.get()) {
        pad->Refresh();
    }
}

}  // namespace Zuzeze::RV
