/*
 * Takes an in-game ad surface through its life: hidden in on_create, prepared and shown by a
 * routine begun in on_start, released in on_destroy. The routine and the playback callback hold a
 * handle and resolve it when they run, because the controller may be destroyed in the meantime.
 * Started controllers sit in a per-runtime set that SetState walks.
 */
#include "game/ads/AnzuControllerForKavendro.h"

#include <string>
#include <unordered_set>

#include "app/BuildSetting.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "services/InGameAdsPlacement.h"
#include "services/InGameAdsStatsOverlay.h"

namespace Kavendro::AnzuHelper {

namespace {

constexpr const char* kStartPrefix = "[Kavendro.AnzuControllerForKavendro.Start] ";

struct State {
    std::unordered_set<engine::Handle<AnzuControllerForKavendro>> hash;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void AnzuControllerForKavendro::SetState(bool on)
{
    // A copy: switching an overlay never changes the set, but a destroyed
    // controller's handle reads null and is skipped.
    const std::unordered_set<engine::Handle<AnzuControllerForKavendro>> live = state().hash;
    for (const engine::Handle<AnzuControllerForKavendro>& controller : live) {
        if (AnzuControllerForKavendro* c = controller.get()) {
            if (services::InGameAdsStatsOverlay* stats = c->_stats.get()) {
                stats->set_enabled(on);
            }
        }
    }
}

std::size_t AnzuControllerForKavendro::LiveCount() { return state().hash.size(); }

void AnzuControllerForKavendro::on_create()
{
    if (services::InGameAdsPlacement* ad = _ad.get()) {
        ad->game_object().set_active(false);
    }
}

void AnzuControllerForKavendro::on_start() { start_routine(Co_Start(self<AnzuControllerForKavendro>())); }

engine::Routine AnzuControllerForKavendro::Co_Start(engine::Handle<AnzuControllerForKavendro> self)
{
    AnzuControllerForKavendro* c = self.get();
    if (c == nullptr) {
        co_return;
    }
    // Joined here and not in on_create, so SetState does not reach a controller before its start.
    state().hash.insert(self);
    using Statics::RemoteConfig;
    // Without the key, IsEnabled keeps its default of true and nothing is logged.
    if (Statics::DataBase::ContainsKey<RemoteConfig>(std::string(REMOTECONFIG_ENABLE_KEY))) {
        const std::string value = RemoteConfig::ValueOr(REMOTECONFIG_ENABLE_KEY, "");
        c->IsEnabled = Util::CollectionExtensions::IntValue(value, 0) == 1;
        engine::log(engine::LogType::Log, engine::compat::format(std::string(kStartPrefix) + "name: {0},  enabled: {1}",
                                                                 c->name(), c->IsEnabled));
    }
    // This is only the starting state; a later SetState(true) turns the overlay on in any build.
    if (c->_stats.alive() && !BuildTools::BuildSetting::IS_DEV()) {
        engine::log(engine::LogType::Log, std::string(kStartPrefix) + "name: " + c->name() + ",  turn-off Anzu.Stats");
        c->_stats->set_enabled(false);
    }
    if (services::InGameAdsPlacement* ad = c->_ad.get()) {
        c->_playbackToken = ad->subscribe_playback_started([self] {
            if (AnzuControllerForKavendro* live = self.get()) {
                live->OnPlaybackStarted();
            }
        });
    }
    // Unscaled, so a paused game (time scale 0) still shows its surfaces.
    const double shownAt = engine::time::unscaled_time_as_double() + SHOW_DELAY_SECONDS;
    // Measured against a fixed end time: a start at 12.4 shows the surface at the first check at
    // or after 13.4.
    const engine::PredicateWait delay =
        engine::wait_until([shownAt] { return engine::time::unscaled_time_as_double() >= shownAt; });
    co_await delay;
    // Resolved again because the controller may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    c = self.get();
    if (c == nullptr) {
        co_return;
    }
    if (services::InGameAdsPlacement* ad = c->_ad.get()) {
        ad->game_object().set_active(true);
    }
}

void AnzuControllerForKavendro::OnPlaybackStarted()
{
    if (_scaleChangesFollowers.empty()) {
        return;
    }
    const services::InGameAdsPlacement* ad = _ad.get();
    if (ad == nullptr) {
        return;
    }
    // Both scales are local, so the scales of the parents are not taken into account.
    const engine::Vector3 surface = ad->transform().local_scale();
    for (const ScaleChangesFollower& follower : _scaleChangesFollowers) {
        engine::GameObject* target = follower._followerTransform.get();
        if (target == nullptr) {
            continue;
        }
        const engine::Vector3 own = target->transform().local_scale();
        // Computed from the surface each time, so margins do not add up over repeated playbacks. A
        // surface of (2, 3, 1) with margin (0.5, 0.5, 0) and Y locked gives a follower whose own y
        // is 4 the scale (2.5, 4, 1).
        target->transform().set_local_scale({follower._lockedX ? own.x : surface.x + follower._margin.x,
                                             follower._lockedY ? own.y : surface.y + follower._margin.y,
                                             follower._lockedZ ? own.z : surface.z + follower._margin.z});
    }
}

void AnzuControllerForKavendro::on_destroy()
{
    // The surface may already be gone, and then there is nothing to unsubscribe from.
    if (services::InGameAdsPlacement* ad = _ad.get()) {
        ad->unsubscribe_playback_started(_playbackToken);
    }
    _playbackToken = {};
    // A controller destroyed before its start was never in the set, and erasing it does nothing.
    state().hash.erase(self<AnzuControllerForKavendro>());
}

void AnzuControllerForKavendro::visit_refs(engine::RefVisitor& v)
{
    v(_ad);
    v(_stats);
    // The follower handles sit inside plain structs, so they are visited one by one; a handle
    // added to the struct or the class has to be visited here too.
    for (ScaleChangesFollower& follower : _scaleChangesFollowers) {
        v(follower._followerTransform);
    }
}

}  // namespace Kavendro::AnzuHelper
