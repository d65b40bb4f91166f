#include "engine/ui/UiRegistry.h"

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/ui/RenderTexture.h"

namespace engine {

// One runtime exists at a time, so only the current runtime's registry is
// kept; one of an ended runtime is dropped on the next lookup.
UiRegistry& UiRegistry::get() {
    static PerRuntime<UiRegistry> registry;
    return registry.get();
}

int UiRegistry::frame() { return runtime().clock().frame_count; }

int UiRegistry::next_frame() { return frame() + 1; }

}  // namespace engine
