/*
 * Loads the endpoint settings on first use and keeps one copy per runtime, falling back to an
 * object with empty addresses so that callers always get a valid reference.
 */
#include "game/devtools/TestLabEndpoints.h"

#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::DevTools {

const TestLabEndpoints& TestLabEndpoints::Instance()
{
    static engine::PerRuntime<std::shared_ptr<TestLabEndpoints>> asset;
    return *asset.get([](std::shared_ptr<TestLabEndpoints>& loaded) {
        loaded = engine::resources().load<TestLabEndpoints>(RESOURCE_PATH);
        if (loaded == nullptr) {
            loaded = std::make_shared<TestLabEndpoints>();
        }
    });
}

}  // namespace Kavendro::DevTools
