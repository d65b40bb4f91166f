#include "game/analytics/AnalyticsSender.h"

#include <cstdint>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Analytics {

namespace {

struct State {
    bool inited = false;
    AnalyticsSender::InterstitialEventDelegator interstitial;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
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
    Init();
    return state().interstitial;
}

}  // namespace Kavendro::Analytics
