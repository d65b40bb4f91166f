/*
 * Models an app-open ad as a load with a delay followed by a single show. LoadAd sets the time
 * from which the ad counts as available, and ShowAdIfAvailable uses it up, so another load is
 * needed before the next show. The manager is replaced when the runtime changes, which also resets
 * its counters.
 */
#include "ads/AppOpenAdManager.h"

#include <cstdint>
#include <memory>

#include "engine/Runtime.h"

namespace Kavendro::Ads {

AppOpenAdManager& AppOpenAdManager::Instance()
{
    struct Slot {
        std::uint32_t runtime_serial = 0;
        std::unique_ptr<AppOpenAdManager> manager;
    };
    static Slot slot;
    const std::uint32_t serial = engine::runtime().serial();
    if (slot.manager == nullptr || slot.runtime_serial != serial) {
        slot.runtime_serial = serial;
        slot.manager.reset(new AppOpenAdManager());
    }
    return *slot.manager;
}

void AppOpenAdManager::LoadAd()
{
    ++_loadCount;
    // A negative delay stands for a failed load: the attempt is counted, and an ad loaded earlier
    // is dropped too.
    if (_loadDelaySeconds < 0.0) {
        _loaded = false;
        return;
    }
    _loaded = true;
    // With a delay of 2 and a load at second 10, the ad is available from second 12; a delay of 0
    // makes it available at once.
    _availableAt = engine::time::realtime_since_startup() + _loadDelaySeconds;
}

bool AppOpenAdManager::IsAdAvailable() const
{
    return _loaded && engine::time::realtime_since_startup() >= _availableAt;
}

void AppOpenAdManager::ShowAdIfAvailable()
{
    if (!IsAdAvailable()) {
        engine::log(engine::LogType::Log, "[Kavendro.AppOpenAdManager.ShowAdIfAvailable] STOP | no ad available");
        return;
    }
    ++_showCount;
    _loaded = false;
    engine::log(engine::LogType::Log, "[Kavendro.AppOpenAdManager.ShowAdIfAvailable] Show");
}

}  // namespace Kavendro::Ads
