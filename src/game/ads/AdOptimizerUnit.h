#pragma once
// One ad unit of the optimizer: a mediation ad unit id and a full-screen
// kind. A unit owns its loading: a start delay growing with its place in its
// list, an exponential back-off after failed loads with an upper bound, an
// optional retry limit, a header-bidding pre-bid on its first load, and a
// performance trace for each step. It remembers the revenue the service
// announced for its loaded ad, which the optimizer ranks units by.
//
// Units are driven on the main thread only: the optimizer posts every
// service notice to the dispatcher before it reaches a unit.

#include <string>

#include "engine/system/AsyncTask.h"

namespace services {
struct AdInfo;
struct AdError;
}  // namespace services

namespace Kavendro::Ads::AdOptimizer {

class AdOptimizerConfig {
public:
    enum class AdType : int { Interstitial = 0, Rewarded = 1 };

    [[nodiscard]] AdType Type() const { return _type; }
    void Type(AdType value) { _type = value; }
    [[nodiscard]] const std::string& UnitId() const { return _unitId; }
    void UnitId(std::string value) { _unitId = std::move(value); }
    [[nodiscard]] int StartInterval() const { return _startInterval; }
    void StartInterval(int value) { _startInterval = value; }
    [[nodiscard]] bool AutoRetries() const { return _autoRetries; }
    void AutoRetries(bool value) { _autoRetries = value; }
    [[nodiscard]] int RetryCount() const { return _retryCount; }
    void RetryCount(int value) { _retryCount = value; }
    [[nodiscard]] int StartRetryAttempt() const { return _startRetryAttempt; }
    void StartRetryAttempt(int value) { _startRetryAttempt = value; }
    [[nodiscard]] int MaxRetryAttempt() const { return _maxRetryAttempt; }
    void MaxRetryAttempt(int value) { _maxRetryAttempt = value; }

    /// The configuration of the unit at `position` in its kind's list; the
    /// retry settings R, S and M are -1 when missing.
    [[nodiscard]] static AdOptimizerConfig ForPosition(AdType type, std::string unitId, int position, int retryCount,
                                                       int startRetryAttempt, int maxRetryAttempt);

private:
    AdType _type = AdType::Interstitial;
    std::string _unitId;
    int _startInterval = 0;
    bool _autoRetries = false;
    int _retryCount = -1;
    int _startRetryAttempt = -1;
    int _maxRetryAttempt = -1;
};

/// Markers of the optimizer family; nothing derives from them.
class AdOptimizerBase {};
class AdOptimizerBase_Max : public AdOptimizerBase {};

class AdOptimizerUnit {
public:
    explicit AdOptimizerUnit(AdOptimizerConfig config);
    virtual ~AdOptimizerUnit();
    AdOptimizerUnit(const AdOptimizerUnit&) = delete;
    AdOptimizerUnit& operator=(const AdOptimizerUnit&) = delete;

    [[nodiscard]] virtual bool IsLoaded() = 0;
    /// Schedules the next load request: at once (after the start interval
    /// the first time) when forced, after the back-off otherwise.
    virtual void Load(bool force);
    virtual void Show(const std::string& placement);

    void OnLoadSuccess(const services::AdInfo& info);
    void OnLoadFailed(const services::AdError& error);
    void OnShowFailed(const services::AdInfo& info, const services::AdError& error);
    void OnDisplayed(const services::AdInfo& info);
    void OnAdClosed(const services::AdInfo& info);

    double Revenue = 0.0;
    const AdOptimizerConfig AdConfig;

    // Reads for tests.
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    [[nodiscard]] float WaitTimeMilliseconds() const { return _waitTimeMilliseconds; }
    [[nodiscard]] bool IsFirstLoad() const { return _isFirstLoad; }

protected:
    /// Call once the derived unit exists: the auto-retry switch and the
    /// forced first load.
    void Start();
    [[nodiscard]] bool IsRewarded() const { return AdConfig.Type() == AdOptimizerConfig::AdType::Rewarded; }
    [[nodiscard]] virtual const char* LoadTrace() const = 0;
    [[nodiscard]] virtual const char* PreBidTrace() const = 0;
    [[nodiscard]] virtual const char* ShowTrace() const = 0;
    [[nodiscard]] virtual const char* CompleteTrace() const = 0;
    virtual void RequestLoad() = 0;
    virtual void RequestShow(const std::string& placement) = 0;
    [[nodiscard]] virtual const std::string& SlotId() const = 0;

private:
    friend engine::Task Co_LoadUnit(std::weak_ptr<int> alive, AdOptimizerUnit* self);
    void Log(const std::string& text) const;
    void IssueLoad();

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _isFirstLoad = false;
    engine::Task _loadTask;
    float _waitTimeMilliseconds = 0.0f;
    int _retryAttempt = 0;
    float _startInterval = 0.0f;
};

class AdOptimizerInterstitial_Max final : public AdOptimizerUnit {
public:
    static constexpr const char* KV_IS_LOAD = "KV_IS_LOAD";
    static constexpr const char* KV_IS_LOAD_AZ = "KV_IS_LOAD_AZ";
    static constexpr const char* KV_IS_SHOW = "KV_IS_SHOW";
    static constexpr const char* KV_IS_COMPLETE = "KV_IS_COMPLETE";

    explicit AdOptimizerInterstitial_Max(AdOptimizerConfig config);
    [[nodiscard]] bool IsLoaded() override;
    void OnAdShowFailed(const services::AdInfo& info, const services::AdError& error) { OnShowFailed(info, error); }
    void OnAdOpened(const services::AdInfo& info) { OnDisplayed(info); }

protected:
    [[nodiscard]] const char* LoadTrace() const override { return KV_IS_LOAD; }
    [[nodiscard]] const char* PreBidTrace() const override { return KV_IS_LOAD_AZ; }
    [[nodiscard]] const char* ShowTrace() const override { return KV_IS_SHOW; }
    [[nodiscard]] const char* CompleteTrace() const override { return KV_IS_COMPLETE; }
    void RequestLoad() override;
    void RequestShow(const std::string& placement) override;
    [[nodiscard]] const std::string& SlotId() const override;
};

class AdOptimizerRewarded_Max final : public AdOptimizerUnit {
public:
    static constexpr const char* KV_RV_LOAD = "KV_RV_LOAD";
    static constexpr const char* KV_RV_LOAD_AZ = "KV_RV_LOAD_AZ";
    static constexpr const char* KV_RV_SHOW = "KV_RV_SHOW";
    static constexpr const char* KV_RV_COMPLETE = "KV_RV_COMPLETE";

    explicit AdOptimizerRewarded_Max(AdOptimizerConfig config);
    [[nodiscard]] bool IsLoaded() override;
    void OnAdDisplayed(const services::AdInfo& info) { OnDisplayed(info); }

protected:
    [[nodiscard]] const char* LoadTrace() const override { return KV_RV_LOAD; }
    [[nodiscard]] const char* PreBidTrace() const override { return KV_RV_LOAD_AZ; }
    [[nodiscard]] const char* ShowTrace() const override { return KV_RV_SHOW; }
    [[nodiscard]] const char* CompleteTrace() const override { return KV_RV_COMPLETE; }
    void RequestLoad() override;
    void RequestShow(const std::string& placement) override;
    [[nodiscard]] const std::string& SlotId() const override;
};

}  // namespace Kavendro::Ads::AdOptimizer
