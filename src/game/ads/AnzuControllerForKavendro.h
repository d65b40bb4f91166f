#pragma once
// The glue beside each in-game ad surface. At creation the surface hides; in
// its start routine the controller joins the set of live controllers, turns
// the surface's statistics overlay off unless this is a developer build, and
// shows the surface one second of unscaled time later, whatever the remote
// switch "ANZU_ON_A" holds (the switch is only logged). Each time the surface
// starts playing an ad, its followers take the surface's scale plus their
// margins, axis by axis, a locked axis keeping the follower's own value.
// SetState switches the overlay of every live controller at once (the HUD's
// overlay button). Main thread only; the set belongs to the current runtime.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace services {
class InGameAdsPlacement;
class InGameAdsStatsOverlay;
}  // namespace services

namespace Kavendro::AnzuHelper {

/// An object that follows the surface's scale.
struct ScaleChangesFollower {
    engine::Handle<engine::GameObject> _followerTransform;
    engine::Vector3 _margin;
    bool _lockedX = false;
    bool _lockedY = false;
    bool _lockedZ = false;
};

class AnzuControllerForKavendro final : public engine::Behaviour {
public:
    static constexpr std::string_view REMOTECONFIG_ENABLE_KEY = "ANZU_ON_A";
    /// Unscaled seconds from the start routine to the surface showing.
    static constexpr double SHOW_DELAY_SECONDS = 1.0;

    /// Switches the statistics overlay of every live controller that has one.
    static void SetState(bool on);
    /// Controllers that have started and are not destroyed, for the glue's checks.
    [[nodiscard]] static std::size_t LiveCount();

    void on_create() override;
    void on_start() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    engine::Handle<services::InGameAdsPlacement> _ad;
    engine::Handle<services::InGameAdsStatsOverlay> _stats;
    std::vector<ScaleChangesFollower> _scaleChangesFollowers;

    /// The remote switch's value; logged, never obeyed.
    bool IsEnabled = true;

private:
    static engine::Routine Co_Start(engine::Handle<AnzuControllerForKavendro> self);
    void OnPlaybackStarted();

    engine::compat::EventToken _playbackToken;
};

}  // namespace Kavendro::AnzuHelper
