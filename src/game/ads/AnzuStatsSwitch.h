#pragma once
// A per-object switch of the in-game ad statistics overlay on its own
// object, remembered across runs in the preference "az_atss" (1 = on). The
// first read in a run loads the preference (absent: off); a write stores it
// and switches the overlay of every live switch at once. State belongs to
// the current runtime; main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace services {
class InGameAdsStatsOverlay;
}  // namespace services

class AnzuStatsSwitch final : public engine::Behaviour {
public:
    static constexpr const char* CACHE_KEY = "az_atss";

    [[nodiscard]] static bool IsOnStats();
    static void IsOnStats(bool value);

    void on_start() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override { v(_stats); }

private:
    engine::Handle<services::InGameAdsStatsOverlay> _stats;
};
