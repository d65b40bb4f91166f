#include "game/ads/AppOpenAdManager.h"

#include <cstdint>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Ads {

AppOpenAdManager& AppOpenAdManager::Instance()
{
    // Held by pointer: only this class may call its constructor.
    static engine::PerRuntime<std::unique_ptr<AppOpenAdManager>> manager;
    return *manager.get([](std::unique_ptr<AppOpenAdManager>& made) { made.reset(new AppOpenAdManager()); });
}

void AppOpenAdManager::LoadAd()
{
    ++_loadCount;
    if (_loadDelaySeconds < 0.0) {
        _loaded = false;
        return;
    }
    _loaded = true;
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
