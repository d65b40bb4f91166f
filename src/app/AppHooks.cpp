#include "app/AppHooks.h"

#include <cstdint>
#include <memory>

#include "engine/Runtime.h"

namespace Kavendro::Core {

AppHooks& AppHooks::Current()
{
    struct Slot {
        std::uint32_t runtime_serial = 0;
        AppHooks hooks;
    };
    static std::unique_ptr<Slot> slot;
    const std::uint32_t serial = engine::runtime().serial();
    if (slot == nullptr || slot->runtime_serial != serial) {
        slot = std::make_unique<Slot>();
        slot->runtime_serial = serial;
    }
    return slot->hooks;
}

}  // namespace Kavendro::Core
