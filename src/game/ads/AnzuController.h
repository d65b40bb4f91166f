#pragma once
// A per-object follower of one static visibility switch for the in-game ad
// statistics overlays: at creation it applies IsVisible to its overlay and
// then follows every change raised by SetVisible. State belongs to the
// current runtime; main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"

namespace services {
class InGameAdsStatsOverlay;
}  // namespace services

namespace Kavendro {

class AnzuController final : public engine::Behaviour {
public:
    [[nodiscard]] static bool IsVisible();
    /// Sets the switch, then raises onChanged with the value.
    static void SetVisible(bool value);
    /// Raised by SetVisible with the new value.
    [[nodiscard]] static engine::compat::Event<bool>& onChanged();

    void on_create() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override { v(stats); }

    // Set in the scene.
    engine::Handle<services::InGameAdsStatsOverlay> stats;

private:
    void OnChanged(bool visible);
};

}  // namespace Kavendro
