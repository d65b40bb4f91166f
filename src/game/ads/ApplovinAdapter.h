#pragma once
// The ad-manager adapter over the ad-mediation service (interstitials and
// rewarded videos), with one header-bidding pre-bid per kind per run, load
// retries on fixed schedules, a bounded wait for an ad that is not loaded
// yet, the interstitial cool-down moved after rewarded videos (interval
// style A), performance traces and the ad-event reports.
//
// Every notice of the mediation and header-bidding services is posted to the
// main thread's dispatcher before it touches the adapter, the analytics
// handlers, the preferences or the profile: the services deliver some of
// them on threads of their own. Its timed routines run on App's host. The
// SDK key and the ad ids are settings and are never logged. The user's
// consent handed to the service is the consent flow's outcome.

#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/compat/DateTime.h"
#include "game/ads/IAdapter.h"
#include "game/ads/StickyAdViews.h"
#include "game/analytics/AnalyticsRecords.h"

namespace services {
struct AdInfo;
struct AdError;
struct BidAnswer;
}  // namespace services

namespace Kavendro::Ads::Adapter {

class ApplovinAdapter final : public IAdapter {
public:
    static constexpr float REWARDED_LOAD_DELAY = 5.0f;
    static constexpr int RETRY_MAX_EXPONENT = 6;
    static constexpr double DISPATCH_DELAY = 0.5;
    static constexpr float WAITING_INTERSTITIAL_TIME_OUT = 5.0f;
    static constexpr int PREBID_VIDEO_WIDTH = 320;
    static constexpr int PREBID_VIDEO_HEIGHT = 480;
    static constexpr const char* REQUESTING_NETWORK = "mediation";

    ApplovinAdapter();
    ~ApplovinAdapter() override;
    ApplovinAdapter(const ApplovinAdapter&) = delete;
    ApplovinAdapter& operator=(const ApplovinAdapter&) = delete;

    void OnApplicationPause(bool pauseStatus) override;
    void Init(RevenueHandler revenuePaid) override;
    void LoadBanner(BannerPosiiton position, std::optional<float> width) override;
    void HideBanner() override;
    void ShowBanner() override;
    void LoadInterstitial(const std::string& adUnitId) override;
    void ShowInterstitial(InterstitialCallback callback, const std::string& placement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    [[nodiscard]] bool IsInterstitialReady() override;
    [[nodiscard]] bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;
    /// Not supported: throws std::logic_error.
    void ShowHighestRevenueAd(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                              float timeOut) override;
    [[nodiscard]] bool IsMRECReady() override { return _views.IsMRECReady(); }
    void ShowMREC() override { _views.ShowMREC(); }
    void HideMREC() override { _views.HideMREC(); }
    /// The service's banner position for ours; bottom centre for any other value.
    [[nodiscard]] static std::string BannerPositionName(BannerPosiiton position)
    {
        return StickyAdViews::BannerPositionName(position);
    }
    [[nodiscard]] int MRECRetryAttempt() const { return _views.MRECRetryAttempt(); }

    void LoadRewardedAd();
    void DispatchInterstitial(bool shown);
    void DispatchRewardedVideo();
    void CancelRewardedVideo(Analytics::EErrorFromType errorFrom, Code code);
    void CancelRewardedVideo(Code code);
    void PrintWaterfallInfo() {}

    [[nodiscard]] static const std::string& InterstitialAdUnitId();
    [[nodiscard]] static const std::string& RewardedAdUnitId();
    [[nodiscard]] static const std::string& BannerAdUnitId();
    [[nodiscard]] static const std::string& MRECAdUnitId();
    [[nodiscard]] static int InterstitialInterval();
    [[nodiscard]] static bool EnabledInterstitialIntervalWithA();
    [[nodiscard]] static int InterstitialStyleAInterval();
    [[nodiscard]] static float RemainingInterstitialCooltime();

    // Reads for tests.
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    [[nodiscard]] bool IsInterstitialInProgress() const { return _interstitialShow; }
    [[nodiscard]] bool IsRewardedInProgress() const { return _rewardedVideoShow; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsHeaderBiddingOn() const { return _initializedAmazon; }

private:
    template <class... A, class F>
    std::function<void(A...)> OnMain(F fn);

    void OnMediationInitialized();
    void ShowInterstitialStep(InterstitialCallback callback, const std::string& placement, bool waitUntilLoaded,
                              float timeOut, bool isWaitingRequest);
    void LoadInterstitialNow();
    void LoadRewardedStep();
    void LoadRewardedNow();
    void ShowRewardedNow(const std::string& logHead);
    void ApplyIntervalStyleA();

    void OnInterstitialLoaded(const services::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const services::AdError& error);
    void OnInterstitialDisplayed(const services::AdInfo& info);
    void OnInterstitialDisplayFailed(const services::AdInfo& info, const services::AdError& error);
    void OnInterstitialHidden(const services::AdInfo& info);
    void OnInterstitialClicked(const services::AdInfo& info);
    void OnRewardedLoaded(const services::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const services::AdError& error);
    void OnRewardedDisplayed(const services::AdInfo& info);
    void OnRewardedDisplayFailed(const services::AdInfo& info, const services::AdError& error);
    void OnRewardedReceived(const services::AdInfo& info);
    void OnRewardedHidden(const services::AdInfo& info);
    void OnRewardedClicked(const services::AdInfo& info);
    /// A paid impression: the family's revenue event (with the configuration's
    /// country code), then the record for the ad manager.
    void OnAdRevenuePaid(EAdType adType, const services::AdInfo& adInfo, double revenue);

    friend engine::Routine Co_InterstitialTimeOut(std::weak_ptr<int> alive, ApplovinAdapter* self, float seconds);
    friend engine::Routine Co_RetryInterstitial(std::weak_ptr<int> alive, ApplovinAdapter* self, double seconds);
    friend engine::Routine Co_DelayedRewardedLoad(std::weak_ptr<int> alive, ApplovinAdapter* self, float seconds);
    friend engine::Routine Co_WaitRewarded(std::weak_ptr<int> alive, ApplovinAdapter* self, float timeOut);
    friend engine::Routine Co_DispatchRewarded(std::weak_ptr<int> alive, ApplovinAdapter* self);

    std::shared_ptr<int> _alive = std::make_shared<int>(0);

    bool _initializedAmazon = false;
    bool _isInitialized = false;
    RevenueHandler _revenuePaidCallback;
    std::string _interstitialPlacement;
    bool _interstitialShow = false;
    bool _interstitialWaiting = false;
    InterstitialCallback _interstitialCallback;
    engine::RoutineHandle _interstitialTimeOut;
    engine::RoutineHandle _interstitialRetry;
    int _retryAttempt = 0;

    // The banner and the medium rectangle, in this adapter's form: the
    // banner's pre-bid only with header bidding on, its failures and its
    // show and hide logged.
    StickyAdViews _views{StickyAdViews::Options{}};
    bool _loadedAmazonInterstitial = false;
    RewardedCallback _rewardedVideoCallback;
    bool _rewardedVideoShow = false;
    bool _isRewarded = false;
    std::string _rewardedPlacement;
    float _dealyedLoadTimeRewardedVideo = 0.0f;
    engine::compat::DateTime _rvDisplayStartTime;
    engine::RoutineHandle _rewardedWait;
    engine::RoutineHandle _rewardedLoadDelay;
    bool _isLoadedAmazonRewardedVideo = false;
};

}  // namespace Kavendro::Ads::Adapter
