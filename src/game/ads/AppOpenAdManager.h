#pragma once
// App-open ads as far as start-up and the loading screen use them: a load,
// whether an ad is available, and the offer. No ad network is attached yet:
// a load makes an ad available after a set delay (at once by default, never
// when the delay is negative), and an offer uses the ad up. One manager per
// runtime.

#include <string>

namespace Kavendro::Ads {

class AppOpenAdManager {
public:
    [[nodiscard]] static AppOpenAdManager& Instance();

    void LoadAd();
    [[nodiscard]] bool IsAdAvailable() const;
    void ShowAdIfAvailable();

    /// Seconds of real time from a load until its ad is available; negative: never.
    void SetLoadDelaySeconds(double seconds) { _loadDelaySeconds = seconds; }
    [[nodiscard]] int LoadCount() const { return _loadCount; }
    [[nodiscard]] int ShowCount() const { return _showCount; }

private:
    AppOpenAdManager() = default;

    double _loadDelaySeconds = 0.0;
    bool _loaded = false;
    double _availableAt = 0.0;
    int _loadCount = 0;
    int _showCount = 0;
};

}  // namespace Kavendro::Ads
