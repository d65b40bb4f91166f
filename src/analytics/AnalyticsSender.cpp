/*
 * Holds the analytics sender's state for the current runtime and collects interstitial prompts in
 * memory, in call order. Asking for the interstitial events also marks the sender as initialised.
 */
#include "analytics/AnalyticsSender.h"

#include <cstdint>
#include <memory>

#include "engine/Runtime.h"

namespace Kavendro::Analytics {

namespace {

struct State {
    std::uint32_t runtime_serial = 0;
    bool inited = false;
    AnalyticsSender::InterstitialEventDelegator interstitial;
};

// State is made afresh when the runtime serial differs, which empties the recorded prompts and
// clears the initialised flag.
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

void AnalyticsSender::InterstitialEventDelegator::Prompt(const std::string& placement)
{
    _prompted.push_back(placement);
}

void AnalyticsSender::Init() { state().inited = true; }
bool AnalyticsSender::IsInited() { return state().inited; }

AnalyticsSender::InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent()
{
    // Lets callers report a prompt without calling Init first; repeating it only sets the same
    // flag again.
    Init();
    return state().interstitial;
}

}  // namespace Kavendro::Analytics
