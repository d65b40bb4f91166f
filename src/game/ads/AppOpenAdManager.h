#pragma once
// App-open ads, offered once when the loading screen finishes. They do not
// go through the ad manager: the manager owns its own adapter, always the
// app-open ad service's `AdmobAdapter`. One manager per runtime, made on
// first use. Beside it, the audio-ad placeholder: no adapter exists, so it
// answers false and never calls back.

#include <functional>
#include <memory>

namespace Kavendro::Ads {

namespace AppOpenAdapter {

class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;
    [[nodiscard]] virtual bool IsAdAvailable() = 0;
    [[nodiscard]] virtual bool IsShowingAd() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

}  // namespace AppOpenAdapter

class AppOpenAdManager {
public:
    static constexpr const char* PREF_KEY_ENABLE_OPEN_APP_ADS = "AppOpenAdManager_IsEnableOpenAppAds";

    [[nodiscard]] static AppOpenAdManager& Instance();

    [[nodiscard]] bool IsAdAvailable() const;
    [[nodiscard]] bool IsShowingAd() const;
    void LoadAd();
    /// Nothing while the test lab has ads off.
    void ShowAdIfAvailable();

    /// A stored switch that nothing in the game reads: a new value is saved at once.
    [[nodiscard]] bool IsEnableOpenAppAds() const { return _isEnableOpenAppAds; }
    void IsEnableOpenAppAds(bool value);

    [[nodiscard]] AppOpenAdapter::IAppOpenAdapter* Adapter() const { return _adapter.get(); }

private:
    AppOpenAdManager();
    friend struct AppOpenAdManagerMaker;

    std::unique_ptr<AppOpenAdapter::IAppOpenAdapter> _adapter;
    bool _isEnableOpenAppAds = false;
};

namespace AudioAdapter {

class IAudioAdapter {
public:
    virtual ~IAudioAdapter() = default;
    [[nodiscard]] virtual bool IsInitialized() = 0;
    [[nodiscard]] virtual bool IsAdAvailable() = 0;
    [[nodiscard]] virtual bool IsShowingAd() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable(const std::function<void(bool)>& callback) = 0;
};

}  // namespace AudioAdapter

class AudioAdManager {
public:
    [[nodiscard]] static AudioAdManager& Instance();
    [[nodiscard]] bool IsShowingAd() const { return _adapter != nullptr && _adapter->IsShowingAd(); }
    [[nodiscard]] bool IsAdAvailable() const { return _adapter != nullptr && _adapter->IsAdAvailable(); }
    void LoadAd() {}
    /// No adapter: the callback is never called.
    void ShowAdIfAvailable(const std::function<void(bool)>&) {}
    void InitAdapter() {}

private:
    std::unique_ptr<AudioAdapter::IAudioAdapter> _adapter;
};

}  // namespace Kavendro::Ads
