#include "game/ads/InterstitialController.h"

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Shop {

namespace {

struct State {
    bool paused = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void InterstitialController::Initialize() { Kavendro::Util::CallJournal::Record("InterstitialController.Initialize"); }

void InterstitialController::PuaseInterstitial()
{
    Kavendro::Util::CallJournal::Record("InterstitialController.PuaseInterstitial");
    state().paused = true;
}

void InterstitialController::ResumeInterstitial()
{
    Kavendro::Util::CallJournal::Record("InterstitialController.ResumeInterstitial");
    state().paused = false;
}

bool InterstitialController::IsPaused() { return state().paused; }

}  // namespace Zuzeze::Shop
