/*
 * Derives visibility on demand from component and object state.
 */
#include "services/InGameAdsStatsOverlay.h"

#include "engine/GameObject.h"

namespace services {

bool InGameAdsStatsOverlay::drawn() const { return enabled() && game_object().active_in_hierarchy(); }

}  // namespace services
