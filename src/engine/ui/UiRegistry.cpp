#include "engine/ui/UiRegistry.h"

#include "engine/Runtime.h"
#include "engine/ui/RenderTexture.h"

namespace engine {

namespace {
// One runtime exists at a time, so the registry keeps only the entry of the
// current serial; an entry of an ended runtime is dropped on the next lookup.
struct Slot {
    std::uint32_t serial = 0;
    std::unique_ptr<UiRegistry> state;
};
Slot& slot() {
    static Slot s;
    return s;
}
}  // namespace

UiRegistry& UiRegistry::get() {
    Runtime& rt = runtime();
    Slot& s = slot();
    if (!s.state || s.serial != rt.serial()) {
        s.state = std::make_unique<UiRegistry>();
        s.serial = rt.serial();
    }
    return *s.state;
}

int UiRegistry::frame() { return runtime().clock().frame_count; }

int UiRegistry::next_frame() { return frame() + 1; }

}  // namespace engine
