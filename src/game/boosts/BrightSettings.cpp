/*
 * Loads the vendor addresses on the first call to Current and keeps them in a cache per runtime.
 */
#include "game/boosts/BrightSettings.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Zuzeze::Bright {

namespace {

struct Cache {
    bool loaded = false;
    std::shared_ptr<BrightSettings> settings;
};

Cache& cache()
{
    static engine::PerRuntime<Cache> current;
    return current.get();
}

}  // namespace

const BrightSettings& BrightSettings::Current()
{
    Cache& c = cache();
    if (!c.loaded) {
        // Set before the load, so a missing asset is looked up and logged once. Later calls return
        // the same empty settings, and the dereference below never meets null.
        c.loaded = true;
        c.settings = engine::resources().load<BrightSettings>(RESOURCE_PATH);
        if (!c.settings) {
            engine::log(engine::LogType::Warning, std::string("no consent settings at ") + RESOURCE_PATH);
            c.settings = std::make_shared<BrightSettings>();
        }
    }
    return *c.settings;
}

}  // namespace Zuzeze::Bright
