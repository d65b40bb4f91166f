#pragma once
// The in-game advertising stand-in's statistics overlay: drawn over its
// surface while the component is enabled, hidden while disabled. The glue
// switches it with set_enabled, as the real service's overlay is switched.

#include "engine/Component.h"

namespace services {

class InGameAdsStatsOverlay final : public engine::Behaviour {
public:
    /// Drawn now: enabled on an object active in the scene.
    [[nodiscard]] bool drawn() const;
};

}  // namespace services
