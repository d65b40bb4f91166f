#pragma once
// The single front through which the game asks for interstitials, rewarded
// videos and banners. It picks one ad-network adapter at start-up, gates
// every request on its enable switch and the test harness's ad switch,
// decides whether a conditional interstitial may run (switch, start stage,
// cool-down and a per-window cap), and hands every result back on the main
// thread at its next per-frame update after the adapter reported it, never
// inside the report: rewarded results first. Refused requests answer inside
// the call. A request that takes over a waiting slot does not leave the
// earlier caller hanging: that caller is answered (FAIL or false) at the next
// delivery, before any later result. There is one manager per runtime; a
// second component destroys its own object. State belongs to the runtime.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Event.h"
#include "game/ads/AdTypes.h"
#include "game/ads/IAdapter.h"

namespace Kavendro::Ads {

class AdManager final : public engine::Behaviour {
public:
    using Code = Ads::Code;
    using RevenuePaidInfo = Ads::RevenuePaidInfo;
    using Callback = std::function<void()>;
    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(Code)>;
    using RevenuePaidListener = engine::compat::Event<const RevenuePaidInfo&>;

    static constexpr const char* DEFAULT_PLACEMENT = "levelend";
    static constexpr const char* KEY_FIRST_INTERSTITIAL = "kv_am_is_ifi";
    static constexpr const char* OBJECT_NAME = "AdManager";
    /// The time-out every unconditional interstitial is given.
    static constexpr float INTERSTITIAL_TIME_OUT = 5.0f;
    static constexpr double MIN_INTERVAL_SECONDS = 5.0;

    /// Creates the manager once; `done` is called before this returns, every time.
    static void Init(const Callback& done);
    [[nodiscard]] static AdManager* singleton();
    [[nodiscard]] static bool IsInited() { return singleton() != nullptr; }
    [[nodiscard]] static Adapter::IAdapter* adapter();

    [[nodiscard]] static bool Enable();
    static void Enable(bool value);
    /// Whether an interstitial may be offered on coming back from the background.
    [[nodiscard]] static bool EnablePauseAd();
    static void EnablePauseAd(bool value);
    [[nodiscard]] static bool IsVisibleBanner();
    static void IsVisibleBanner(bool value);

    [[nodiscard]] static bool IsRewardedAdReady();
    static void ShowRewardedVideo(const RewardedCallback& callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut);
    static void ShowHighestRevenueAd(const RewardedCallback& callback, const std::string& placement,
                                     bool waitUntilLoaded, float timeOut);

    [[nodiscard]] static bool IsInterstitialReady();
    static void LoadInterstitial();
    /// The caller's time-out is not used: the adapter gets INTERSTITIAL_TIME_OUT.
    static void ShowInterstitial(const InterstitialCallback& callback, const std::string& placement,
                                 bool waitUntilLoaded, float timeOut);
    /// The callback runs exactly once in every case. An empty placement
    /// stands for DEFAULT_PLACEMENT.
    static void ShowInterstitialByCondition(const Callback& callback, const std::string& placement,
                                            bool checkInterstitial);
    static void ShowInterstitialByCondition(const InterstitialCallback& callback, const std::string& placement,
                                            bool checkInterstitial);
    /// The exposure rules; sends their decision steps.
    [[nodiscard]] static bool CheckInterstitial(int stage, bool checkInterstitial);
    [[nodiscard]] static bool IsIntervalOver();
    [[nodiscard]] static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    static void CancelInterstitial();
    static void HideInterstitial();

    static void LoadBanner(BannerPosiiton position, std::optional<float> width = std::nullopt);
    static void ShowBanner();
    static void HideBanner();
    [[nodiscard]] static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

    [[nodiscard]] static RevenuePaidListener& OnRevenuePaid();
    /// Raises the revenue event for a non-empty record.
    static void InvokeRevenuePaid(const RevenuePaidInfo& info);

    [[nodiscard]] static int CurrentAdCounter();
    /// Start of the current frequency window; none before the first window.
    [[nodiscard]] static std::optional<engine::compat::DateTime> PrevTime();

    /// Puts `adapter` in place of the chosen one (a test's scripted network).
    static void UseAdapterForTests(std::unique_ptr<Adapter::IAdapter> adapter);

    void on_create() override;
    void on_destroy() override;
    void update() override;
    void on_app_pause(bool paused) override;

private:
    static void InvokeCallback_ShowRewardedVideo(Code code);
    static void InvokeCallback_Interstitial(bool shown);
};

}  // namespace Kavendro::Ads
