/*
 * Forwards app-open ad calls to one adapter and keeps a stored enable flag that none of these
 * calls consult. The per-runtime instance builds the adapter and reads the flag in its
 * constructor, so both exist before the first call.
 */
#include "game/ads/AppOpenAdManager.h"

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/system/Prefs.h"
#include "game/ads/AdmobAdapter.h"
#include "game/devtools/TestLabManager.h"

namespace Kavendro::Ads {

// The header makes this struct a friend, which lets the lambda in Instance reach the private
// constructor through it.
struct AppOpenAdManagerMaker {
    static AppOpenAdManager* Make() { return new AppOpenAdManager(); }
};

AppOpenAdManager& AppOpenAdManager::Instance()
{
    // Held by pointer: only this class may call its constructor.
    static engine::PerRuntime<std::unique_ptr<AppOpenAdManager>> manager;
    return *manager.get([](std::unique_ptr<AppOpenAdManager>& made) { made.reset(AppOpenAdManagerMaker::Make()); });
}

AppOpenAdManager::AppOpenAdManager()
    : _adapter(std::make_unique<AppOpenAdapter::AdmobAdapter>()),
      _isEnableOpenAppAds(engine::prefs().get_int(PREF_KEY_ENABLE_OPEN_APP_ADS, 0) == 1)
{
}

bool AppOpenAdManager::IsAdAvailable() const { return _adapter != nullptr && _adapter->IsAdAvailable(); }
bool AppOpenAdManager::IsShowingAd() const { return _adapter != nullptr && _adapter->IsShowingAd(); }

void AppOpenAdManager::LoadAd()
{
    if (_adapter != nullptr) {
        _adapter->LoadAd();
    }
}

void AppOpenAdManager::ShowAdIfAvailable()
{
    // Only showing depends on the test lab; LoadAd still goes to the adapter while ads are off.
    if (DevTools::TestLabManager::IsDisableAds() || _adapter == nullptr) {
        return;
    }
    _adapter->ShowAdIfAvailable();
}

void AppOpenAdManager::IsEnableOpenAppAds(bool value)
{
    if (value == _isEnableOpenAppAds) {
        return;
    }
    _isEnableOpenAppAds = value;
    engine::prefs().set_int(PREF_KEY_ENABLE_OPEN_APP_ADS, value ? 1 : 0);
    engine::prefs().save();
}

AudioAdManager& AudioAdManager::Instance()
{
    static engine::PerRuntime<AudioAdManager> manager;
    return manager.get();
}

}  // namespace Kavendro::Ads
