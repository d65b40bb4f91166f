#include "game/ads/AdManager.h"

#include <cstdint>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Ads {

namespace {

struct State {
    bool inited = false;
    bool enablePauseAd = false;
    std::string lastPlacement;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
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
    state().lastPlacement = placement.empty() ? std::string(DEFAULT_PLACEMENT) : placement;
    if (callback) {
        callback();
    }
}

const std::string& AdManager::LastRequestedPlacement() { return state().lastPlacement; }

}  // namespace Kavendro::Ads
