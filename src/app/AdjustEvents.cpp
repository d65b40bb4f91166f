/*
 * Loads the event settings once per runtime and shares them read-only.
 */
#include "app/AdjustEvents.h"

#include <cstdint>

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Core {

const AdjustEvents& AdjustEvents::singleton()
{
    static engine::PerRuntime<std::shared_ptr<AdjustEvents>> asset;
    return *asset.get([](std::shared_ptr<AdjustEvents>& loaded) {
        loaded = engine::resources().load<AdjustEvents>(RESOURCE_PATH);
        // Falls back to a default-constructed object when loading yields nothing, so the
        // dereference above is valid.
        if (loaded == nullptr) {
            loaded = std::make_shared<AdjustEvents>();
        }
    });
}

}  // namespace Kavendro::Core
