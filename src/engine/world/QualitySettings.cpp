/*
 * Forwards the shadow switch to the current registry, so a new runtime's registry starts afresh.
 */
#include "engine/world/QualitySettings.h"

#include "engine/world/WorldRegistry.h"

namespace engine {

bool QualitySettings::shadows() { return WorldRegistry::current().shadows(); }

void QualitySettings::set_shadows(bool on) { WorldRegistry::current().set_shadows(on); }

}  // namespace engine
