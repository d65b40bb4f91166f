#include "app/AdjustEvents.h"

#include <cstdint>

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Core {

const AdjustEvents& AdjustEvents::singleton()
{
    struct Slot {
        std::uint32_t runtime_serial = 0;
        std::shared_ptr<AdjustEvents> asset;
    };
    static Slot slot;
    const std::uint32_t serial = engine::runtime().serial();
    if (slot.asset == nullptr || slot.runtime_serial != serial) {
        slot.runtime_serial = serial;
        slot.asset = engine::resources().load<AdjustEvents>(RESOURCE_PATH);
        if (slot.asset == nullptr) {
            slot.asset = std::make_shared<AdjustEvents>();
        }
    }
    return *slot.asset;
}

}  // namespace Kavendro::Core
