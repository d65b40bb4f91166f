#pragma once
// What App calls beyond the app library: the outside services and the
// subsystems above it (ads, analytics, developer tools). Those libraries sit
// higher than app, so each one fills its slots here when the content wires
// the game together; App skips an empty slot, which lets it run headless and
// lets tests put fakes in. The slots belong to the current runtime: a new
// runtime starts with every slot empty.

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "engine/system/LogType.h"

namespace Kavendro::Core {

struct AppHooks {
    using Done = std::function<void()>;

    // --- developer and QA tools -------------------------------------------------
    /// The performance-test harness: unless already initialised, starts its
    /// routine, which waits for App::IsInitialized on its own.
    std::function<void()> TestLabInitialize;
    /// Developer builds only: the tester registration; calls `done` when finished.
    std::function<void(Done done)> DevTesterInit;
    /// The chat error report of developer builds.
    std::function<void(engine::LogType type, const std::string& text, const std::string& stack)> SlackSend;

    // --- ads ---------------------------------------------------------------------
    /// The user-consent flow; calls `done` once when it ends. Without this slot
    /// the flow counts as ended at once.
    std::function<void(Done done)> RunUMPProc;
    /// Whether an interstitial may be offered on coming back from the background.
    std::function<bool()> EnablePauseAd;
    std::function<void(Done callback, const std::string& placement, bool condition)> ShowInterstitialByCondition;

    // --- analytics -------------------------------------------------------------
    std::function<void()> SessionPause;
    std::function<void()> SessionResume;
    std::function<void()> SessionQuit;
    std::function<void()> PerformancePause;
    std::function<void()> PerformanceResume;
    std::function<void()> PerformanceCleanup;
    /// Starts the frame-rate measurement once start-up is over.
    std::function<void()> PerformanceStart;
    /// Reports that an interstitial is about to be offered for the placement.
    std::function<void(const std::string& placement)> InterstitialPrompt;

    // --- outside services ------------------------------------------------------
    /// Appends one entry to the crash-report service's log.
    std::function<void(const std::string& entry)> CrashLog;
    std::function<bool()> SocialIsInitialized;
    /// Reports app activation to the social-network service.
    std::function<void()> SocialActivateApp;

    // --- start-up ----------------------------------------------------------------
    /// The fixed start-up sequence, run once the consent flow has ended; App
    /// raises its initialised flag when it finishes. Without this slot start-up
    /// ends right after the consent flow.
    std::function<engine::Routine()> StartUpSequence;

    /// The slots of the current runtime.
    [[nodiscard]] static AppHooks& Current();
};

}  // namespace Kavendro::Core
