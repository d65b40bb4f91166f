/*
 * Holds one visibility flag with its change event per runtime, and has each controller pass the
 * flag on to its overlay between on_create and on_destroy.
 */
#include "game/ads/AnzuController.h"

#include "engine/PerRuntime.h"
#include "services/InGameAdsStatsOverlay.h"

namespace Kavendro {

namespace {

struct State {
    bool IsVisible = false;
    engine::compat::Event<bool> onChanged;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

bool AnzuController::IsVisible() { return state().IsVisible; }

void AnzuController::SetVisible(bool value)
{
    State& s = state();
    // Stored before the event, so a listener that reads IsVisible gets the new value.
    s.IsVisible = value;
    s.onChanged.invoke(value);
}

engine::compat::Event<bool>& AnzuController::onChanged() { return state().onChanged; }

void AnzuController::on_create()
{
    // Removed first, so one controller never listens twice.
    onChanged().remove<&AnzuController::OnChanged>(this);
    onChanged().add<&AnzuController::OnChanged>(this);
    // The event reports only later changes, so the current value is applied here by hand.
    OnChanged(IsVisible());
}

void AnzuController::on_destroy() { onChanged().remove<&AnzuController::OnChanged>(this); }

void AnzuController::OnChanged(bool visible)
{
    if (services::InGameAdsStatsOverlay* overlay = stats.get()) {
        overlay->set_enabled(visible);
    }
}

}  // namespace Kavendro
