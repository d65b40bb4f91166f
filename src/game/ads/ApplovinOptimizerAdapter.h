#pragma once
// The ad-manager adapter that loads several interstitial and rewarded units
// side by side (the ad optimizer, switched on by remote configuration) and
// shows the loaded unit whose ad promises the highest revenue. Banner and
// medium rectangle have one unit each, shared with the single-unit adapter.
//
// Every notice of the mediation service is posted to the main thread's
// dispatcher before it touches the adapter or its units. Once a unit's ad is
// on screen, only that unit's display failure or close answers the pending
// request: other units loading or failing meanwhile change nothing. The
// user's consent handed to the service is the consent flow's outcome.
// Developer builds keep an in-memory log of the adapter's decisions.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LogClassPrinter.h"
#include "engine/compat/DateTime.h"
#include "game/ads/AdOptimizerUnit.h"
#include "game/ads/IAdapter.h"
#include "game/ads/StickyAdViews.h"
#include "game/analytics/AnalyticsRecords.h"

namespace Kavendro::Ads::Adapter {

class ApplovinOptimizerAdapter final : public IAdapter {
public:
    enum class LogType : int { All = 0, R = 1, I = 2 };
    struct LogEntry {
        LogType type = LogType::All;
        std::string log;
    };

    static constexpr const char* AD_OPTIMIZER_AOS_REWARD = "AD_OPTIMIZER_AOS_REWARD";
    static constexpr const char* AD_OPTIMIZER_AOS_INTER = "AD_OPTIMIZER_AOS_INTER";
    static constexpr const char* AD_OPTIMIZER_RETRY_COUNT = "AD_OPTIMIZER_RETRY_COUNT";
    static constexpr const char* AD_OPTIMIZER_RETRY_ATTEMPT_START = "AD_OPTIMIZER_RETRY_ATTEMPT_START";
    static constexpr const char* AD_OPTIMIZER_RETRY_ATTEMPT_MAX = "AD_OPTIMIZER_RETRY_ATTEMPT_MAX";

    ApplovinOptimizerAdapter();
    ~ApplovinOptimizerAdapter() override;
    ApplovinOptimizerAdapter(const ApplovinOptimizerAdapter&) = delete;
    ApplovinOptimizerAdapter& operator=(const ApplovinOptimizerAdapter&) = delete;

    /// The adapter `Init` was last called on; null before.
    [[nodiscard]] static ApplovinOptimizerAdapter* Instance();

    void OnApplicationPause(bool pauseStatus) override;
    void Init(RevenueHandler revenuePaid) override;
    void LoadBanner(BannerPosiiton position, std::optional<float> width) override { _views.LoadBanner(position, width); }
    void HideBanner() override { _views.HideBanner(); }
    void ShowBanner() override { _views.ShowBanner(); }
    void LoadInterstitial(const std::string& adUnitId) override;
    void ShowInterstitial(InterstitialCallback callback, const std::string& placement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    [[nodiscard]] bool IsInterstitialReady() override;
    [[nodiscard]] bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;
    void ShowHighestRevenueAd(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                              float timeOut) override;
    [[nodiscard]] bool IsMRECReady() override { return _views.IsMRECReady(); }
    void ShowMREC() override { _views.ShowMREC(); }
    void HideMREC() override { _views.HideMREC(); }

    void LoadRewardedAd(const std::string& adUnitId);
    void DispatchInterstitial(bool shown);
    void DispatchRewardedVideo();
    void CancelRewardedVideo(Analytics::EErrorFromType errorFrom, Code code);
    void CancelRewardedVideo(Code code);

    [[nodiscard]] static std::string GetRemoteConfigValue(std::string_view key);
    /// -1 for an empty value or one that is not a 32-bit whole number.
    [[nodiscard]] static int ParseRemoteConfigValue(const std::string& value);
    [[nodiscard]] static std::string RemoveWhitespaceAndNewlines(const std::string& input);
    /// One unit per non-empty entry; an id already in the table is kept once.
    void ConfigureAdOptimizer(const std::vector<std::string>& ids, AdOptimizer::AdOptimizerConfig::AdType type);

    [[nodiscard]] static const std::string& BannerAdUnitId() { return StickyAdViews::BannerAdUnitId(); }
    [[nodiscard]] static const std::string& MRECAdUnitId() { return StickyAdViews::MRECAdUnitId(); }
    [[nodiscard]] static int InterstitialInterval();
    [[nodiscard]] static bool EnabledInterstitialIntervalWithA();
    [[nodiscard]] static int InterstitialStyleAInterval();
    [[nodiscard]] static float RemainingInterstitialCooltime();

    // The developer log: written in developer builds only, newest first.
    static void AddLog(LogType type, const std::string& newLog);
    static void LogClear();
    [[nodiscard]] static std::string GetFilteredLogs(LogType filterType);
    [[nodiscard]] std::string GetInterstitialString() const;
    [[nodiscard]] std::string GetRewardString() const;

    // Reads for tests.
    /// The units in table order (rewarded first); empty before the service started.
    [[nodiscard]] std::vector<AdOptimizer::AdOptimizerUnit*> Units() const;
    [[nodiscard]] AdOptimizer::AdOptimizerUnit* FindUnit(const std::string& unitId) const;
    [[nodiscard]] bool HasUnitTable() const { return _hasUnitTable; }
    [[nodiscard]] const StickyAdViews& Views() const { return _views; }

private:
    template <class... A, class F>
    std::function<void(A...)> OnMain(F fn);

    void OnMediationInitialized();
    [[nodiscard]] AdOptimizer::AdOptimizerUnit* Best(std::optional<AdOptimizer::AdOptimizerConfig::AdType> type) const;
    [[nodiscard]] AdOptimizer::AdOptimizerUnit* UnitOf(const std::string& unitId,
                                                       AdOptimizer::AdOptimizerConfig::AdType type) const;
    /// Whether a notice of `unitId` may answer the pending request: always
    /// while no ad is on screen, else only the shown unit's.
    [[nodiscard]] bool Answers(const std::string& unitId) const;
    void ApplyIntervalStyleA();
    void OnAdRevenuePaid(EAdType adType, const services::AdInfo& adInfo, double revenue);

    void InterstitialAdReadyEvent(const services::AdInfo& info);
    void InterstitialAdLoadFailedEvent(const std::string& unit, const services::AdError& error);
    void InterstitialAdShowFailedEvent(const services::AdInfo& info, const services::AdError& error);
    void InterstitialAdOpenedEvent(const services::AdInfo& info);
    void InterstitialAdClosedEvent(const services::AdInfo& info);
    void OnRewardedAdLoadedEvent(const services::AdInfo& info);
    void OnRewardedAdFailedEvent(const std::string& unit, const services::AdError& error);
    void RewardedVideoAdShowFailedEvent(const services::AdInfo& info, const services::AdError& error);
    void OnRewardedAdDisplayedEvent(const services::AdInfo& info);
    void RewardedVideoAdClosedEvent(const services::AdInfo& info);

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _isInitialized = false;
    Util::LogClassPrinter _logPrinter{"Ads.Adapter.Applovin", "#afeeee"};
    RevenueHandler _revenuePaidCallback;
    bool _hasUnitTable = false;
    std::map<std::string, std::unique_ptr<AdOptimizer::AdOptimizerUnit>> _optimizerUnits;
    std::vector<std::string> _unitOrder;
    std::string _interstitialPlacement;
    bool _interstitialShow = false;
    InterstitialCallback _interstitialCallback;
    RewardedCallback _rewardedVideoCallback;
    bool _rewardedVideoShow = false;
    bool _isRewarded = false;
    std::string _rewardedPlacement;
    engine::compat::DateTime _rvDisplayStartTime;
    /// The unit whose ad is on screen for the pending request; empty when none.
    std::string _interstitialOnScreen;
    std::string _rewardedOnScreen;
    StickyAdViews _views;
};

}  // namespace Kavendro::Ads::Adapter
