/*
 * Takes one full-screen ad unit through load, show and reload, timing each step with a performance
 * trace. Load sets a wait and sees to it that a Co_LoadUnit routine is counting it down; the
 * routine ends in IssueLoad, which asks the mediation service for an ad, the first time by way of
 * a bid if a slot is set. Notices close the circle: a failed load returns to Load with a back-off,
 * while a closed ad or a failed show returns to it forced. The two derived kinds supply the
 * readiness check, requests and slot, and call Start from their constructors.
 */
#include "game/ads/AdOptimizerUnit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/FirebasePerformance.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Stopwatch.h"
#include "game/ads/AmazonSetting.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "services/AdMediation.h"
#include "services/FakeService.h"
#include "services/HeaderBidding.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::AdOptimizer {

namespace {

using Adapter::ApplovinOptimizerAdapter;

constexpr int PREBID_VIDEO_WIDTH = 320;
constexpr int PREBID_VIDEO_HEIGHT = 480;
constexpr const char* REQUESTING_NETWORK = "mediation";
// Both limits are exponents of two, not seconds. A far unit that starts at attempt 4 waits 2^5 =
// 32 s after its first failure, and the default bound of 6 stops the back-off at 64 s.
constexpr int FIRST_UNIT_ATTEMPT_CAP = 4;
constexpr int DEFAULT_MAX_ATTEMPT = 6;

// The hub is asked on every call and no reference is kept, so a unit follows whichever hub is
// current.
services::AdMediation& Mediation() { return *services::ServiceHub::Current().ad_mediation; }
services::HeaderBidding& Bidding() { return *services::ServiceHub::Current().header_bidding; }

// Keys ending in an underscore hold what is known when a step ends, next to the plain keys written
// when its trace starts. Call this before StopTrace, while the trace is still open.
void PutShown(const char* trace, const std::string& unit, const services::AdInfo& info)
{
    FirebasePerformance::PutAttribute(trace, "AdUnitId_", unit);
    FirebasePerformance::PutAttribute(trace, "Network_", info.network);
    FirebasePerformance::PutAttribute(trace, "Placement_", info.network_placement);
}

}  // namespace

AdOptimizerConfig AdOptimizerConfig::ForPosition(AdType type, std::string unitId, int position, int retryCount,
                                                 int startRetryAttempt, int maxRetryAttempt)
{
    AdOptimizerConfig c;
    c.Type(type);
    c.UnitId(std::move(unitId));
    // For the first unit the three retry arguments are ignored: -1 as retry count switches off the
    // limit in Load, and the service's own retries stay enabled.
    if (position == 0) {
        c.StartInterval(0);
        c.AutoRetries(true);
        c.RetryCount(-1);
        c.StartRetryAttempt(-1);
        c.MaxRetryAttempt(-1);
        return c;
    }
    c.StartInterval(position);
    c.AutoRetries(false);
    c.RetryCount(retryCount);
    // With the setting missing (-1), position 2 starts at attempt 2 and position 7 at min(7, 4) =
    // 4. A given value is taken as it is, without the cap.
    c.StartRetryAttempt(startRetryAttempt != -1 ? startRetryAttempt : std::min(position, FIRST_UNIT_ATTEMPT_CAP));
    c.MaxRetryAttempt(maxRetryAttempt != -1 ? maxRetryAttempt : DEFAULT_MAX_ATTEMPT);
    return c;
}

// ---- the load routine: counts the wait down in 100 ms steps, then loads --------------

engine::Task Co_LoadUnit(std::weak_ptr<int> alive, AdOptimizerUnit* self)
{
    self->Log(engine::compat::format("Wait Time, {0}, {1}", self->AdConfig.UnitId(), self->_waitTimeMilliseconds));
    engine::Stopwatch stopwatch = engine::Stopwatch::start_new(engine::clock());
    while (self->_waitTimeMilliseconds > 0.0f) {
        co_await engine::delay_ms(100);
        // The unit may have been destroyed during the delay, so this test has to come before any
        // use of `self`.
        if (!alive.lock()) {
            co_return;
        }
        // The measured time is subtracted, not a flat 100, so late wake-ups don't stretch the
        // wait.
        self->_waitTimeMilliseconds -= static_cast<float>(stopwatch.elapsed_ms());
        stopwatch.restart();
    }
    self->IssueLoad();
}

// AdConfig is declared before _startInterval and so is already filled when the seconds are turned
// into milliseconds: position 3 gives 3000.
AdOptimizerUnit::AdOptimizerUnit(AdOptimizerConfig config)
    : AdConfig(std::move(config)), _startInterval(static_cast<float>(AdConfig.StartInterval() * 1000))
{
}

// A routine still waiting finds the unit gone through its `alive` check.
AdOptimizerUnit::~AdOptimizerUnit() = default;

void AdOptimizerUnit::Start()
{
    const std::string disable = AdConfig.AutoRetries() ? "false" : "true";
    Log("disable_auto_retries, " + AdConfig.UnitId() + ", " + disable);
    // The service's parameter is the inverse of AutoRetries, and it is set before the first
    // request goes out.
    Mediation().set_extra_parameter(AdConfig.UnitId(), "disable_auto_retries", disable);
    Load(true);
}

void AdOptimizerUnit::Log(const std::string& text) const
{
    ApplovinOptimizerAdapter::AddLog(IsRewarded() ? ApplovinOptimizerAdapter::LogType::R
                                                  : ApplovinOptimizerAdapter::LogType::I,
                                     text);
}

void AdOptimizerUnit::Load(bool force)
{
    if (IsLoaded()) {
        return;
    }
    // The retry limit comes first: a unit that used its retries stays idle
    // for the run, forced or not.
    if (AdConfig.RetryCount() != -1 && _retryAttempt - AdConfig.StartRetryAttempt() > AdConfig.RetryCount()) {
        // With a retry count of 3 and a start attempt of 2, failures raise the counter to 3, 4 and
        // 5 and are retried; the fourth makes it 6, and 6 - 2 > 3 ends the loading.
        return;
    }
    if (force) {
        // The start interval is used up by the first forced load; later ones wait 0 ms. The
        // attempt counter also goes back to its start, so the back-off begins afresh.
        _waitTimeMilliseconds = _startInterval;
        _retryAttempt = AdConfig.StartRetryAttempt();
        _startInterval = 0.0f;
    } else {
        // A unit starting at attempt 2 with a bound of 6 waits 8, 16, 32 and then 64 s for each
        // further failure. The first unit's bound of -1 makes every back-off 2^-1 = 0.5 s.
        const double seconds = std::pow(2.0, std::min(AdConfig.MaxRetryAttempt(), _retryAttempt));
        _waitTimeMilliseconds = static_cast<float>(seconds) * 1000.0f;
    }
    // A routine that is still waiting is not doubled: it reads the changed wait at its next step,
    // so a forced call can cut a long back-off short.
    if (!_loadTask.valid() || _loadTask.finished()) {
        _loadTask = Co_LoadUnit(_alive, this);
    }
}

void AdOptimizerUnit::IssueLoad()
{
    const std::string unit = AdConfig.UnitId();
    const std::string& slot = SlotId();
    // Despite its name, _isFirstLoad is false until the first request and true from then on. The
    // bid is therefore skipped on later loads, and on all loads when the slot is empty.
    if (_isFirstLoad || slot.empty()) {
        Log("Load, " + unit);
        FirebasePerformance::StartTrace(LoadTrace());
        FirebasePerformance::PutAttribute(LoadTrace(), "AdUnitId", unit);
        RequestLoad();
        _isFirstLoad = true;
        return;
    }
    std::weak_ptr<int> alive = _alive;
    FirebasePerformance::StartTrace(PreBidTrace());
    FirebasePerformance::PutAttribute(PreBidTrace(), "AdUnitId", slot);
    Bidding().request_bid(
        slot, PREBID_VIDEO_WIDTH, PREBID_VIDEO_HEIGHT, REQUESTING_NETWORK,
        services::main_thread<const services::BidAnswer&>([alive, this, unit](const services::BidAnswer& answer) {
            // The answer can arrive after the unit is gone; `this` may be used only past this
            // test.
            if (!alive.lock()) {
                return;
            }
            if (answer.error) {
                FirebasePerformance::PutAttribute(PreBidTrace(), "Error", *answer.error);
            }
            FirebasePerformance::StopTrace(PreBidTrace());
            FirebasePerformance::StartTrace(LoadTrace());
            FirebasePerformance::PutAttribute(LoadTrace(), "AdUnitId", unit);
            // The bid result must be attached before RequestLoad so that this load can use it. A
            // failed bid doesn't stop the load; its error is handed over instead.
            if (answer.response) {
                Mediation().set_local_extra(unit, "amazon_ad_response", *answer.response);
            } else {
                Mediation().set_local_extra(unit, "amazon_ad_error", answer.error.value_or(""));
            }
            RequestLoad();
        }));
    _isFirstLoad = true;
}

void AdOptimizerUnit::Show(const std::string& placement)
{
    FirebasePerformance::StartTrace(ShowTrace());
    if (!placement.empty()) {
        FirebasePerformance::PutAttribute(ShowTrace(), "Placement", placement);
    }
    FirebasePerformance::PutAttribute(ShowTrace(), "AdUnitId", AdConfig.UnitId());
    RequestShow(placement);
    // The figure belonged to the ad now being shown. At 0 the unit no longer ranks by it until
    // OnLoadSuccess brings the next one.
    Revenue = 0.0;
}

void AdOptimizerUnit::OnLoadSuccess(const services::AdInfo& info)
{
    FirebasePerformance::PutAttribute(LoadTrace(), "AdUnitId_", AdConfig.UnitId());
    FirebasePerformance::PutAttribute(LoadTrace(), "Network_", info.network);
    FirebasePerformance::PutAttribute(LoadTrace(), "Placement_", info.network_placement);
    FirebasePerformance::StopTrace(LoadTrace());
    Revenue = info.revenue;
}

void AdOptimizerUnit::OnLoadFailed(const services::AdError& error)
{
    FirebasePerformance::PutAttribute(LoadTrace(), "AdUnitId_", AdConfig.UnitId());
    FirebasePerformance::PutAttribute(LoadTrace(), "Error", error.message);
    FirebasePerformance::StopTrace(LoadTrace());
    // Counted before Load, because both the retry limit and the back-off read the new value.
    ++_retryAttempt;
    Load(false);
}

void AdOptimizerUnit::OnShowFailed(const services::AdInfo& info, const services::AdError& error)
{
    PutShown(ShowTrace(), AdConfig.UnitId(), info);
    FirebasePerformance::PutAttribute(ShowTrace(), "Error", error.message);
    FirebasePerformance::StopTrace(ShowTrace());
    Load(true);
}

void AdOptimizerUnit::OnDisplayed(const services::AdInfo& info)
{
    PutShown(ShowTrace(), AdConfig.UnitId(), info);
    FirebasePerformance::StopTrace(ShowTrace());
    // The show trace ends when the ad appears, and the complete trace runs from here until
    // OnAdClosed.
    FirebasePerformance::StartTrace(CompleteTrace());
    FirebasePerformance::PutAttribute(CompleteTrace(), "AdUnitId", AdConfig.UnitId());
    FirebasePerformance::PutAttribute(CompleteTrace(), "Network", info.network);
    FirebasePerformance::PutAttribute(CompleteTrace(), "Placement", info.network_placement);
}

void AdOptimizerUnit::OnAdClosed(const services::AdInfo& info)
{
    PutShown(CompleteTrace(), AdConfig.UnitId(), info);
    FirebasePerformance::StopTrace(CompleteTrace());
    Load(true);
}

// ---- the two kinds ------------------------------------------------------------------

AdOptimizerInterstitial_Max::AdOptimizerInterstitial_Max(AdOptimizerConfig config) : AdOptimizerUnit(std::move(config))
{
    // Start reaches IsLoaded, which is pure virtual in the base, so it can't be called from the
    // base constructor.
    Start();
}

bool AdOptimizerInterstitial_Max::IsLoaded() { return Mediation().is_interstitial_ready(AdConfig.UnitId()); }
void AdOptimizerInterstitial_Max::RequestLoad() { Mediation().load_interstitial(AdConfig.UnitId()); }
void AdOptimizerInterstitial_Max::RequestShow(const std::string& placement)
{
    Mediation().show_interstitial(AdConfig.UnitId(), placement);
}
const std::string& AdOptimizerInterstitial_Max::SlotId() const { return AmazonSetting::InterstitialSlotId(); }

AdOptimizerRewarded_Max::AdOptimizerRewarded_Max(AdOptimizerConfig config) : AdOptimizerUnit(std::move(config))
{
    Start();
}

bool AdOptimizerRewarded_Max::IsLoaded() { return Mediation().is_rewarded_ready(AdConfig.UnitId()); }
void AdOptimizerRewarded_Max::RequestLoad() { Mediation().load_rewarded(AdConfig.UnitId()); }
void AdOptimizerRewarded_Max::RequestShow(const std::string& placement)
{
    Mediation().show_rewarded(AdConfig.UnitId(), placement);
}
const std::string& AdOptimizerRewarded_Max::SlotId() const { return AmazonSetting::RewardedVideoSlotId(); }

}  // namespace Kavendro::Ads::AdOptimizer
