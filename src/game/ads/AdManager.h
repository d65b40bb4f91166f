#pragma once
// The ad manager as far as start-up and the bootstrap use it so far: its
// creation, the pause-ad switch and the interstitial request by condition.
// No ad network is attached yet, so no interstitial is ever ready and every
// request answers at once. State belongs to the current runtime.

#include <functional>
#include <string>

namespace Kavendro::Ads {

class AdManager {
public:
    using Callback = std::function<void()>;

    static constexpr const char* DEFAULT_PLACEMENT = "levelend";

    /// Creates the manager the first time; `done` is called before this returns, every time.
    static void Init(const Callback& done);
    [[nodiscard]] static bool IsInited();
    /// Whether an interstitial may be offered on coming back from the background.
    [[nodiscard]] static bool EnablePauseAd();
    static void EnablePauseAd(bool value);
    [[nodiscard]] static bool IsInterstitialReady();
    /// An empty placement stands for DEFAULT_PLACEMENT. Without a ready
    /// interstitial the callback (when given) runs at once.
    static void ShowInterstitialByCondition(const Callback& callback, const std::string& placement, bool condition);
    /// The placement of the last request, "" before any.
    [[nodiscard]] static const std::string& LastRequestedPlacement();

    AdManager() = delete;
};

}  // namespace Kavendro::Ads
