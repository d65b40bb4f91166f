/*
 * Keeps one overlay on/off value per runtime beside a set of handles to the started switches.
 * Starting a switch registers it and applies the value, a write passes the new value to the
 * registered overlays, and destruction takes the handle out.
 */
#include "game/ads/AnzuStatsSwitch.h"

#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/system/Prefs.h"
#include "services/InGameAdsStatsOverlay.h"

namespace {

struct State {
    std::unordered_set<engine::Handle<AnzuStatsSwitch>> _switchSet;
    bool _isOnStats = true;
    bool _isfirst = true;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

bool AnzuStatsSwitch::IsOnStats()
{
    State& s = state();
    if (s._isfirst) {
        s._isfirst = false;
        s._isOnStats = engine::prefs().get_int(CACHE_KEY, 0) == 1;
    }
    return s._isOnStats;
}

void AnzuStatsSwitch::IsOnStats(bool value)
{
    State& s = state();
    // A write settles the value as well, so a later read skips the preference.
    s._isfirst = false;
    s._isOnStats = value;
    engine::prefs().set_int(CACHE_KEY, value ? 1 : 0);
    // Loops over a copy, since a switch starting or ending inside set_enabled would change the set
    // under the loop.
    const std::unordered_set<engine::Handle<AnzuStatsSwitch>> live = s._switchSet;
    for (const engine::Handle<AnzuStatsSwitch>& handle : live) {
        if (const AnzuStatsSwitch* sw = handle.get()) {
            if (services::InGameAdsStatsOverlay* stats = sw->_stats.get()) {
                stats->set_enabled(value);
            }
        }
    }
}

void AnzuStatsSwitch::on_start()
{
    services::InGameAdsStatsOverlay* stats = game_object().get<services::InGameAdsStatsOverlay>();
    if (stats == nullptr) {
        return;
    }
    _stats = stats->self<services::InGameAdsStatsOverlay>();
    state()._switchSet.insert(self<AnzuStatsSwitch>());
    stats->set_enabled(IsOnStats());
}

void AnzuStatsSwitch::on_destroy() { state()._switchSet.erase(self<AnzuStatsSwitch>()); }
