/*
 * Runs one looping routine that waits for the interval to pass and an interstitial to be ready, in
 * manual mode also for the game's command, then shows the popup and the ad, grants the reward and
 * moves to the next interval. Init must succeed before Start does anything, and Stop ends the
 * loop. Interval state lives in DynamicIntervalManager, while the game is reached through the
 * context's delegates. Since those may call Stop from within a step, the routine compares its run
 * id with the current one after handing over control.
 */
#include "game/ads/DISDriver.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CoroutineWaiter.h"
#include "framework/util/ScreenLogPrinter.h"

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::detail {

Util::LogClassPrinter& DISDriver::Printer()
{
    static Util::LogClassPrinter printer("FT.DISWP.Manager", "#e05fff");
    return printer;
}

void DISDriver::Screen(std::string_view text) const
{
    Util::ScreenLogPrinter::Instance().GetPrinterHandler(std::string(DI_IWP)).Log(std::string(text));
}

bool DISDriver::IsOnUpdating() const { return _coUpdate.running(); }

// The initialised flag is set last, so a failed interval manager or a null context leaves Init
// free to be called again. Once it has succeeded, further calls return true and ignore their
// arguments, keeping the first context.
bool DISDriver::Init(std::shared_ptr<const DISContext> context, bool useDebugLogScreen)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    if (_isInited) {
        return true;
    }
    if (!DynamicIntervalManager::Init(useDebugLogScreen)) {
        log.Stop("Failed to init DynamicIntervalManager.");
        return false;
    }
    Util::ScreenLogPrinter& screen = Util::ScreenLogPrinter::Instance();
    screen.GetPrinterHandler(std::string(DI_IWP));
    screen.UseDebugLogScreen(useDebugLogScreen);
    _useDebugLogScreen = useDebugLogScreen;
    if (context == nullptr) {
        log.Stop("Context is null.");
        return false;
    }
    std::string usePopup;
    if (const Statics::RemoteConfig* row = Statics::DataBase::Get<Statics::RemoteConfig>(RC_KEY_USE_POPUP)) {
        usePopup = row->value;
    }
    // Only the value 1 turns the popup on; 2, for example, leaves it off.
    _enablePopup = Util::CollectionExtensions::IntValue(usePopup, 0) == 1;
    _context = std::move(context);
    _isInited = true;
    log.End(_enablePopup ? "EnablePopup: True" : "EnablePopup: False");
    return true;
}

void DISDriver::Start()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Start");
    if (!_isInited) {
        log.Stop("Manager is not initialized.");
        return;
    }
    DynamicIntervalManager::StartUpdate();
    if (IsOnUpdating()) {
        return;
    }
    // Each run gets a fresh id: if run 1 is stopped the id becomes 2 and a restart makes it 3, so
    // a leftover step of run 1 can't pass for the current one.
    const std::uint64_t runId = ++_runId;
    _coUpdate = Core::App::Coroutine(Co_UpdateTimer(runId));
}

void DISDriver::Stop()
{
    if (!_isInited || !IsOnUpdating()) {
        return;
    }
    // Called from inside the routine's own step (a context stopping the
    // feature while asked to show), the engine ends it only at its next
    // wait: the new run id tells it to touch nothing more before that.
    ++_runId;
    Core::App::CancelCoroutine(_coUpdate);
    _coUpdate = {};
    DynamicIntervalManager::StopUpdate();
    // Nothing waits for a command any more: a later command is answered false.
    _isWaitingForCommandToShow = false;
}

// A command is accepted only in manual mode while the routine waits for it; otherwise the callback
// gets false at once. Clearing the flag releases the routine's polling loop and also makes a
// second command before the next wait answer false, so it can't replace the stored callback.
void DISDriver::TryShowInterstitial(std::function<void(bool)> doneCallback)
{
    if (_context != nullptr && !_context->AutoInterstitialExposure() && _isWaitingForCommandToShow) {
        _pendingManualShow = std::move(doneCallback);
        _isWaitingForCommandToShow = false;
        return;
    }
    if (doneCallback) {
        doneCallback(false);
    }
}

void DISDriver::ResetInterval() { DynamicIntervalManager::ResetInterval(); }

bool DISDriver::OverrideGroupID(std::int32_t groupId)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OverrideGroupID");
    if (!_isInited) {
        log.Stop("Manager is not initialized.");
        return false;
    }
    if (DynamicIntervalManager::OverrideGroupID(groupId)) {
        log.End(engine::compat::format("Successfully overrode group ID to {0}", groupId));
        return true;
    }
    log.Stop(engine::compat::format("Failed to override group ID to {0}", groupId));
    return false;
}

bool DISDriver::RefreshGroupIDFromRemoteConfig()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("RefreshGroupIDFromRemoteConfig");
    if (!_isInited) {
        log.Stop("Manager is not initialized.");
        return false;
    }
    if (DynamicIntervalManager::RefreshGroupIDFromRemoteConfig()) {
        log.End("Successfully refreshed group ID from RemoteConfig");
        return true;
    }
    log.Stop("Failed to refresh group ID from RemoteConfig");
    return false;
}

engine::Routine DISDriver::Co_UpdateTimer(std::uint64_t runId)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_UpdateTimer");
    while (true) {
        log.Proc("Waiting Interval");
        Screen("Waiting Interval");
        while (!DynamicIntervalManager::IsIntervalOver()) {
            co_await engine::wait_seconds(DynamicIntervalManager::POLL_SECONDS);
        }

        log.Proc("Waiting IS ready");
        Screen("Waiting IS ready");
        while (!_context->IsInterstitialReady()()) {
            co_await engine::wait_seconds(DynamicIntervalManager::POLL_SECONDS);
        }
        // The readiness delegate is game code and may have called Stop, so the id is checked
        // before any further step.
        if (!Current(runId)) {
            co_return;
        }

        if (!_context->AutoInterstitialExposure()) {
            log.Proc("Waiting command to show");
            Screen("Waiting command to show");
            _isWaitingForCommandToShow = true;
            while (_isWaitingForCommandToShow) {
                co_await engine::wait_seconds(DynamicIntervalManager::POLL_SECONDS);
            }
        }

        log.Proc("Show Popup");
        Screen("Showing popup");
        // One copy serves the whole round, so popup and reward agree on the amount even if the
        // group changes while either view is on screen.
        const IntervalData intervalData = DynamicIntervalManager::CurrentIntervalData().value_or(IntervalData{});
        if (_enablePopup && intervalData.NeedPopupExposure) {
            engine::Routine popup = Co_PopupViewProc(intervalData);
            co_await popup;
            if (!Current(runId)) {
                co_return;
            }
        }

        log.Proc("Show IS");
        Screen("Showing Interstitial");
        engine::Routine show = Co_ShowInterstitial();
        co_await show;
        if (!Current(runId)) {
            co_return;
        }

        if (_pendingManualShow) {
            // Emptied before the call because the callback may re-enter the driver, and a
            // moved-from std::function has no guaranteed state. True means the show step has
            // finished, not that an ad was seen.
            std::function<void(bool)> callback = std::move(_pendingManualShow);
            _pendingManualShow = nullptr;
            callback(true);
            if (!Current(runId)) {
                co_return;
            }
        }

        log.Proc(engine::compat::format("Request reward. reward: {0}", intervalData.RewardAmount));
        // A reward needs a popup round: an amount of 50 with the popup switched off grants
        // nothing.
        if (intervalData.RewardAmount > 0 && intervalData.NeedPopupExposure && _enablePopup) {
            _context->RequestRewardDistribution()(intervalData.RewardAmount);
            Screen("Rewarded");
            if (!Current(runId)) {
                co_return;
            }
        }

        log.Proc("increase view count");
        Screen("Increase view count");
        // Comes last, so a round stopped earlier doesn't move on to the next interval.
        DynamicIntervalManager::MoveNextInterval();
    }
}

engine::Routine DISDriver::Co_PopupViewProc(IntervalData intervalData)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_PopupViewProc");
    // Without hooks or a view this ends at once and the caller goes on to the interstitial.
    if (_createView == nullptr || _showView == nullptr || !_createView()) {
        co_return;
    }
    log.Proc("Show Popup");
    Util::CoroutineWaiter waiter;
    // The callback holds a copy of the waiter while this routine waits on the local one, so copies
    // must share their signal.
    _showView(intervalData.RewardAmount, [waiter]() mutable { waiter.Signal(); });
    engine::Routine hidden = waiter.Wait();
    co_await hidden;
    log.Proc("Hide Popup");
}

engine::Routine DISDriver::Co_ShowInterstitial()
{
    Util::CoroutineWaiter waiter;
    _context->TryShowInterstitial()([waiter]() mutable { waiter.Signal(); });
    engine::Routine done = waiter.Wait();
    co_await done;
}

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::detail
