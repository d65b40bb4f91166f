/*
 * Keeps the ad state of the current runtime and answers ad requests without showing an
 * interstitial. Callers still get their callback, synchronously and before the call returns, so
 * game flow that waits for an ad carries on. The last requested placement is recorded and can be
 * read back.
 */
#include "ads/AdManager.h"

#include <cstdint>
#include <memory>

#include "engine/Runtime.h"

namespace Kavendro::Ads {

namespace {

struct State {
    std::uint32_t runtime_serial = 0;
    bool inited = false;
    bool enablePauseAd = false;
    std::string lastPlacement;
};

// Rebuilds the state when the runtime's serial changes, so flags from an earlier runtime don't
// carry over. A reference from here must not be kept across that change.
State& state()
{
    static std::unique_ptr<State> current;
    const std::uint32_t serial = engine::runtime().serial();
    if (current == nullptr || current->runtime_serial != serial) {
        current = std::make_unique<State>();
        current->runtime_serial = serial;
    }
    return *current;
}

}  // namespace

void AdManager::Init(const Callback& done)
{
    State& s = state();
    if (s.inited) {
        engine::log(engine::LogType::Log, "[Kavendro.Admanager.Init] Stop. already inited");
    } else {
        s.inited = true;
    }
    // Runs on repeated calls too, so a caller may wait on done without checking IsInited first.
    if (done) {
        done();
    }
}

bool AdManager::IsInited() { return state().inited; }
bool AdManager::EnablePauseAd() { return state().enablePauseAd; }
void AdManager::EnablePauseAd(bool value) { state().enablePauseAd = value; }
bool AdManager::IsInterstitialReady() { return false; }

void AdManager::ShowInterstitialByCondition(const Callback& callback, const std::string& placement, bool condition)
{
    // Stored before the callback runs, so the callback already sees this request's placement; an
    // empty one is recorded as DEFAULT_PLACEMENT.
    state().lastPlacement = placement.empty() ? std::string(DEFAULT_PLACEMENT) : placement;
    if (callback) {
        callback();
    }
}

const std::string& AdManager::LastRequestedPlacement() { return state().lastPlacement; }

}  // namespace Kavendro::Ads
