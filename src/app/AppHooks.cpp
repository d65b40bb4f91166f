/*
 * Keeps the hook table in a function-local static, so every caller shares one per runtime.
 */
#include "app/AppHooks.h"

#include <cstdint>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Core {

AppHooks& AppHooks::Current()
{
    static engine::PerRuntime<AppHooks> hooks;
    return hooks.get();
}

}  // namespace Kavendro::Core
