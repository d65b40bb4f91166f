/*
 * Loads and shows interstitial and rewarded ads through the mediation service and leaves banners
 * and rectangles to `_views`. Init starts mediation; its completion registers the ad callbacks and
 * then starts the first loads. A show request is stored as callback, placement and flags, and the
 * later hidden, failure or timeout event takes the callback out and answers it. Service events
 * come through OnMain and timed routines run on App's host, and both test `_alive` before they
 * touch the adapter. Closing an ad starts the next load and moves User::LastAdTime, from which the
 * interstitial cooldown is computed.
 */
#include "game/ads/ApplovinAdapter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/FirebasePerformance.h"
#include "app/User.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/TimeSpan.h"
#include "framework/CollectionExtensions.h"
#include "game/ads/AmazonSetting.h"
#include "game/ads/MediationRevenue.h"
#include "game/ads/UMPHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "services/AdMediation.h"
#include "services/FakeService.h"
#include "services/HeaderBidding.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::Adapter {

namespace {

using Analytics::AnalyticsSender;
using Analytics::EErrorFromType;
using Analytics::EInterstitialAdsFunnel;
using engine::compat::DateTime;
using engine::compat::TimeSpan;

DateTime Now() { return DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local); }
std::string Text(const DateTime& t) { return t.format(DateTime::en_us_general); }

void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

void Funnel(EInterstitialAdsFunnel step)
{
    AnalyticsSender::CustomEvent().Send(std::string(Analytics::ToString(step)));
}

// The hub must already hold both services, because these helpers dereference its pointers
// directly.
services::AdMediation& Mediation() { return *services::ServiceHub::Current().ad_mediation; }
services::HeaderBidding& Bidding() { return *services::ServiceHub::Current().header_bidding; }

int RemoteInt(std::string_view key)
{
    return Util::CollectionExtensions::IntValue(Statics::RemoteConfig::ValueOr(key, ""), 0);
}

void StartTrace(const std::string& name, const std::string& unit)
{
    FirebasePerformance::StartTrace(name);
    FirebasePerformance::PutAttribute(name, "AdUnitId", unit);
}

void StopTrace(const std::string& name, const services::AdInfo& info, const std::string* error = nullptr)
{
    // The trailing underscore keeps the values reported with the event apart from those written at
    // the start, such as "AdUnitId", so a trace can show both. Attributes go in before the stop,
    // while the trace is still open.
    FirebasePerformance::PutAttribute(name, "AdUnitId_", info.unit);
    FirebasePerformance::PutAttribute(name, "Network_", info.network);
    FirebasePerformance::PutAttribute(name, "Placement_", info.placement);
    if (error != nullptr) {
        FirebasePerformance::PutAttribute(name, "Error", *error);
    }
    FirebasePerformance::StopTrace(name);
}

void StopFailedLoadTrace(const std::string& name, const std::string& unit, const std::string& error)
{
    FirebasePerformance::PutAttribute(name, "AdUnitId_", unit);
    FirebasePerformance::PutAttribute(name, "Error", error);
    FirebasePerformance::StopTrace(name);
}

// Opened when an ad appears and stopped when it is hidden, so its length is the time the ad was on
// screen.
void StartCompleteTrace(const std::string& name, const services::AdInfo& info)
{
    FirebasePerformance::StartTrace(name);
    FirebasePerformance::PutAttribute(name, "AdUnitId", info.unit);
    FirebasePerformance::PutAttribute(name, "Network", info.network);
    FirebasePerformance::PutAttribute(name, "Placement", info.placement);
}

/// Hands the pre-bid answer to the mediation load as its extra parameter.
void ApplyBid(const std::string& trace, const std::string& unit, const services::BidAnswer& answer)
{
    if (answer.error) {
        FirebasePerformance::PutAttribute(trace, "Error", *answer.error);
    }
    FirebasePerformance::StopTrace(trace);
    // Sets exactly one of the two extras. A response wins over an error, and an answer with
    // neither passes an empty error text. Callers must start the mediation load after this, so
    // that the load can carry the extra.
    if (answer.response) {
        Mediation().set_local_extra(unit, "amazon_ad_response", *answer.response);
    } else {
        Mediation().set_local_extra(unit, "amazon_ad_error", answer.error.value_or(""));
    }
}

}  // namespace

template <class... A, class F>
std::function<void(A...)> ApplovinAdapter::OnMain(F fn)
{
    // The token is tested when the wrapped function runs, not when it is made. A service may keep
    // the function longer than the adapter lives; the call then does nothing and the `this`
    // captured in `fn` is not touched.
    std::weak_ptr<int> alive = _alive;
    return services::main_thread<A...>([alive, fn = std::move(fn)](A... args) {
        if (alive.lock()) {
            fn(args...);
        }
    });
}

// --- timed routines (on App's host; each checks the adapter after resuming) ----

engine::Routine Co_InterstitialTimeOut(std::weak_ptr<int> alive, ApplovinAdapter* self, float seconds)
{
    co_await engine::wait_seconds(seconds);
    if (alive.lock()) {
        // The handle is emptied first because it refers to this running routine:
        // CancelInterstitial cancels whatever the handle holds. The other routines empty their
        // handles before acting for the same reason, so new work can store a new handle.
        self->_interstitialTimeOut = {};
        self->CancelInterstitial();
    }
}

engine::Routine Co_RetryInterstitial(std::weak_ptr<int> alive, ApplovinAdapter* self, double seconds)
{
    co_await engine::wait_seconds(seconds);
    if (alive.lock()) {
        self->_interstitialRetry = {};
        self->LoadInterstitial("");
    }
}

engine::Routine Co_DelayedRewardedLoad(std::weak_ptr<int> alive, ApplovinAdapter* self, float seconds)
{
    co_await engine::wait_seconds(seconds);
    if (alive.lock()) {
        self->_rewardedLoadDelay = {};
        self->LoadRewardedNow();
    }
}

engine::Routine Co_WaitRewarded(std::weak_ptr<int> alive, ApplovinAdapter* self, float timeOut)
{
    // Readiness is tested before time is taken off, so even a timeout of 0 gets one check. With a
    // timeout of 1 second and frames of 0.25, the rest falls to 0.75, 0.5, 0.25 and 0; as 0 is not
    // below zero, a fifth check follows before the request ends with TIME_OUT. The loop condition
    // is also the check for a destroyed adapter after each frame.
    float remaining = timeOut;
    while (alive.lock()) {
        if (self->IsRewardedVideoReady()) {
            self->_rewardedWait = {};
            self->ShowRewardedNow("[Kavendro.ApplovinAdapter.ShowRewardedVideo] after try load");
            co_return;
        }
        remaining -= engine::time::delta_time();
        if (remaining < 0.0f) {
            self->_rewardedWait = {};
            self->CancelRewardedVideo(EErrorFromType::MaxSdk, Code::TIME_OUT);
            co_return;
        }
        co_await engine::next_frame();
    }
}

engine::Routine Co_DispatchRewarded(std::weak_ptr<int> alive, ApplovinAdapter* self)
{
    // `_isRewarded` is read only after this delay, so a reward event that arrives shortly after
    // the hidden event still counts.
    co_await engine::wait_seconds(ApplovinAdapter::DISPATCH_DELAY);
    if (alive.lock()) {
        self->DispatchRewardedVideo();
    }
}

// --- set-up ---------------------------------------------------------------------

ApplovinAdapter::ApplovinAdapter() : _rvDisplayStartTime(Now()) {}

// Routines still running find the adapter gone through their `alive` check.
ApplovinAdapter::~ApplovinAdapter() = default;

const std::string& ApplovinAdapter::InterstitialAdUnitId() { return BuildTools::BuildSetting::INTERSTITIAL_AD_ID(); }
const std::string& ApplovinAdapter::RewardedAdUnitId() { return BuildTools::BuildSetting::REWARDED_AD_ID(); }
const std::string& ApplovinAdapter::BannerAdUnitId() { return StickyAdViews::BannerAdUnitId(); }
const std::string& ApplovinAdapter::MRECAdUnitId() { return StickyAdViews::MRECAdUnitId(); }

int ApplovinAdapter::InterstitialInterval() { return RemoteInt(Statics::RemoteConfig::IS_INTERVAL); }

bool ApplovinAdapter::EnabledInterstitialIntervalWithA()
{
    using Statics::RemoteConfig;
    // Both keys must be present and the switch must equal 1; a missing interval turns the style
    // off even when the switch is on.
    return Statics::DataBase::ContainsKey<Statics::RemoteConfig>(RemoteConfig::IS_ITV_A_ON) &&
           Statics::DataBase::ContainsKey<Statics::RemoteConfig>(RemoteConfig::IS_ITV_A) && RemoteInt(RemoteConfig::IS_ITV_A_ON) == 1;
}

int ApplovinAdapter::InterstitialStyleAInterval()
{
    return EnabledInterstitialIntervalWithA() ? RemoteInt(Statics::RemoteConfig::IS_ITV_A) : 0;
}

float ApplovinAdapter::RemainingInterstitialCooltime()
{
    // With an interval of 60 seconds and the last ad 20 seconds ago, the due time is 40 seconds
    // ahead and the result is 40. After 90 seconds the difference is negative and becomes 0.
    const DateTime due = Core::User::LastAdTime() + TimeSpan::from_seconds(InterstitialInterval());
    return static_cast<float>(std::max(0.0, (due - Now()).total_seconds()));
}

void ApplovinAdapter::Init(RevenueHandler revenuePaid)
{
    if (_isInitialized) {
        return;
    }
    _revenuePaidCallback = std::move(revenuePaid);
    _initializedAmazon = false;
    // Raised before mediation answers, so a second Init during start-up returns early too and its
    // revenue handler is ignored.
    _isInitialized = true;
    const std::string& appId = AmazonSetting::AppId();
    // Without an app id header bidding stays off, and both video loaders then go straight to
    // mediation.
    if (!appId.empty()) {
        Bidding().initialize(appId);
        Bidding().set_logging(false);
        Bidding().set_test_mode(false);
        _initializedAmazon = true;
    }
    // The views learn this before mediation is initialized, since its completion is what starts
    // them.
    _views.SetHeaderBiddingOn(_initializedAmazon);
    services::AdMediation& mediation = Mediation();
    mediation.set_sdk_key(AdMediationSetting::Instance()._sdkKey);
    mediation.set_verbose_logging(true);
    mediation.initialize(OnMain<>([this] { OnMediationInitialized(); }));
}

void ApplovinAdapter::OnMediationInitialized()
{
    services::AdMediation& mediation = Mediation();
    // Consent and the do-not-sell choice are passed on before the first load below, so no ad is
    // requested here without them.
    mediation.set_has_user_consent(UMPHelper::HasUserConsent());
    mediation.set_do_not_sell(AdMediationSetting::Instance()._doNotSell);

    services::AdCallbacks interstitial;
    interstitial.loaded = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnInterstitialLoaded(i); });
    interstitial.load_failed = OnMain<const std::string&, const services::AdError&>(
        [this](const std::string& unit, const services::AdError& e) { OnInterstitialLoadFailed(unit, e); });
    interstitial.display_failed = OnMain<const services::AdInfo&, const services::AdError&>(
        [this](const services::AdInfo& i, const services::AdError& e) { OnInterstitialDisplayFailed(i, e); });
    interstitial.hidden = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnInterstitialHidden(i); });
    interstitial.displayed =
        OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnInterstitialDisplayed(i); });
    interstitial.clicked = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnInterstitialClicked(i); });
    interstitial.revenue_paid = OnMain<const services::AdInfo&, double>(
        [this](const services::AdInfo& i, double revenue) { OnAdRevenuePaid(EAdType::Interstitial, i, revenue); });
    // Callbacks are registered before the load. The retry after a failure and the load after a
    // closed ad both start from these events, so an early result that was missed would leave no
    // next load. The rewarded part keeps the same order.
    mediation.set_interstitial_callbacks(std::move(interstitial));
    LoadInterstitial("");

    services::AdCallbacks rewarded;
    rewarded.loaded = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedLoaded(i); });
    rewarded.displayed = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedDisplayed(i); });
    rewarded.load_failed = OnMain<const std::string&, const services::AdError&>(
        [this](const std::string& unit, const services::AdError& e) { OnRewardedLoadFailed(unit, e); });
    rewarded.display_failed = OnMain<const services::AdInfo&, const services::AdError&>(
        [this](const services::AdInfo& i, const services::AdError& e) { OnRewardedDisplayFailed(i, e); });
    rewarded.reward_received =
        OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedReceived(i); });
    rewarded.clicked = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedClicked(i); });
    rewarded.revenue_paid = OnMain<const services::AdInfo&, double>(
        [this](const services::AdInfo& i, double revenue) { OnAdRevenuePaid(EAdType::RewardedVideo, i, revenue); });
    rewarded.hidden = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnRewardedHidden(i); });
    mediation.set_rewarded_callbacks(std::move(rewarded));
    LoadRewardedAd();

    // Revenue from the views comes through this one handler and is reported as Banner, whichever
    // view earned it.
    _views.Start([this](const services::AdInfo& i, double revenue) { OnAdRevenuePaid(EAdType::Banner, i, revenue); });
}

// ---- banner and medium rectangle ---------------------------------------------------

void ApplovinAdapter::LoadBanner(BannerPosiiton position, std::optional<float> width)
{
    _views.LoadBanner(position, width);
}

void ApplovinAdapter::ShowBanner() { _views.ShowBanner(); }

void ApplovinAdapter::HideBanner() { _views.HideBanner(); }

void ApplovinAdapter::OnAdRevenuePaid(EAdType adType, const services::AdInfo& adInfo, double revenue)
{
    ReportPaidImpression(adType, adInfo, revenue, _revenuePaidCallback);
}

void ApplovinAdapter::OnApplicationPause(bool pauseStatus)
{
    // A stored callback stands for a rewarded request in progress, so a pause outside one, or
    // during one made without a callback, is not reported.
    if (_rewardedVideoCallback) {
        AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
    }
}

// --- interstitial ---------------------------------------------------------------

void ApplovinAdapter::LoadInterstitial(const std::string&)
{
    const std::string& unit = InterstitialAdUnitId();
    if (unit.empty()) {
        Log("[ApplovinAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
        return;
    }
    const std::string& slot = AmazonSetting::InterstitialSlotId();
    // A bid is requested only for the first load. The flag goes up before the request, so a load
    // that starts while the bid is still open, like later loads and retries, goes to mediation
    // directly.
    if (_loadedAmazonInterstitial || slot.empty() || !_initializedAmazon) {
        LoadInterstitialNow();
        return;
    }
    _loadedAmazonInterstitial = true;
    StartTrace("KV_IS_LOAD_AZ", slot);
    // The mediation load waits for the bid answer and follows it whether the bid succeeded or
    // failed. `unit` is captured by value, so the callback does not depend on the local reference.
    Bidding().request_bid(slot, PREBID_VIDEO_WIDTH, PREBID_VIDEO_HEIGHT, REQUESTING_NETWORK,
                          OnMain<const services::BidAnswer&>([this, unit](const services::BidAnswer& answer) {
                              ApplyBid("KV_IS_LOAD_AZ", unit, answer);
                              LoadInterstitialNow();
                          }));
}

void ApplovinAdapter::LoadInterstitialNow()
{
    StartTrace("KV_IS_LOAD", InterstitialAdUnitId());
    Mediation().load_interstitial(InterstitialAdUnitId());
}

void ApplovinAdapter::ShowInterstitial(InterstitialCallback callback, const std::string& placement,
                                       bool waitUntilLoaded, float timeOut)
{
    ShowInterstitialStep(std::move(callback), placement, waitUntilLoaded, timeOut, false);
}

// Runs once for a new request and a second time, with `isWaitingRequest` set, when the ad it
// waited for has loaded. Such a request therefore sends funnel steps 7 to 9 twice.
void ApplovinAdapter::ShowInterstitialStep(InterstitialCallback callback, const std::string& placement,
                                           bool waitUntilLoaded, float timeOut, bool isWaitingRequest)
{
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    // A new request is refused with false while another interstitial or a rewarded callback is
    // pending. A resumed request must pass the first test, because the pending interstitial
    // callback is its own.
    if ((_interstitialCallback && !isWaitingRequest) || _rewardedVideoCallback) {
        if (callback) {
            callback(false);
        }
        return;
    }
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_8_ID);
    const std::string& unit = InterstitialAdUnitId();
    if (unit.empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // For a resumed request this stops its own timer, which could otherwise answer false while the
    // ad is being shown.
    Core::App::CancelCoroutine(_interstitialTimeOut);
    _interstitialTimeOut = {};
    _interstitialWaiting = false;
    _interstitialPlacement = placement;
    _interstitialCallback = std::move(callback);
    // Marks that a caller expects an answer. OnInterstitialLoadFailed dispatches false only when
    // it is set, so a failed background load answers nobody.
    _interstitialShow = true;
    Funnel(EInterstitialAdsFunnel::ADFN_ISC_9_READY);
    if (Mediation().is_interstitial_ready(unit)) {
        Funnel(EInterstitialAdsFunnel::ADFN_ISC_10_CALL);
        // Measures from the show call until the ad appears or fails to: the displayed and
        // display-failed events stop it.
        FirebasePerformance::StartTrace("KV_IS_SHOW");
        FirebasePerformance::PutAttribute("KV_IS_SHOW", "Placement", placement);
        FirebasePerformance::PutAttribute("KV_IS_SHOW", "AdUnitId", unit);
        Mediation().show_interstitial(unit, placement);
        return;
    }
    if (waitUntilLoaded) {
        // The waiting flag and the timer are in place before the load starts, so a result that
        // comes back at once finds a complete request to resume or to end.
        _interstitialWaiting = true;
        _interstitialTimeOut = Core::App::Coroutine(Co_InterstitialTimeOut(_alive, this, timeOut));
        LoadInterstitial("");
        return;
    }
    // Neither ready nor allowed to wait: the caller gets false at once, and no load is started
    // from here.
    DispatchInterstitial(false);
}

void ApplovinAdapter::DispatchInterstitial(bool shown)
{
    // The callback is moved out and the state cleared before the call. The callback may then
    // request another interstitial from inside without being refused as busy, and nothing
    // afterwards erases that new request. The rewarded functions follow the same order.
    InterstitialCallback callback = std::move(_interstitialCallback);
    _interstitialCallback = nullptr;
    _interstitialShow = false;
    _interstitialWaiting = false;
    if (callback) {
        callback(shown);
    }
}

void ApplovinAdapter::CancelInterstitial()
{
    Core::App::CancelCoroutine(_interstitialTimeOut);
    _interstitialTimeOut = {};
    DispatchInterstitial(false);
}

// Forgets the pending request without answering it, where CancelInterstitial would call back with
// false. Mediation is not told, so an ad already on screen stays, and its hidden event later finds
// no callback.
void ApplovinAdapter::HideInterstitial()
{
    Core::App::CancelCoroutine(_interstitialTimeOut);
    _interstitialTimeOut = {};
    _interstitialCallback = nullptr;
    _interstitialShow = false;
    _interstitialWaiting = false;
}

bool ApplovinAdapter::IsInterstitialReady() { return Mediation().is_interstitial_ready(InterstitialAdUnitId()); }

void ApplovinAdapter::OnInterstitialLoaded(const services::AdInfo& info)
{
    StopTrace("KV_IS_LOAD", info);
    if (_interstitialWaiting) {
        // Copied rather than moved, so the request stays marked as pending until the step stores
        // the copy in its place. The step is told not to wait again: if the ad turns out not to be
        // ready, the answer is false, and the timeout passed here goes unused.
        InterstitialCallback callback = _interstitialCallback;
        ShowInterstitialStep(std::move(callback), _interstitialPlacement, false, WAITING_INTERSTITIAL_TIME_OUT, true);
    }
    _retryAttempt = 0;
}

void ApplovinAdapter::OnInterstitialLoadFailed(const std::string& unit, const services::AdError& error)
{
    StopFailedLoadTrace("KV_IS_LOAD", unit, error.message);
    // A background load has no placement of its own; the event carries that of the latest show
    // request.
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MaxSdk, error.code,
                                                         error.message);
    if (_interstitialShow) {
        Core::App::CancelCoroutine(_interstitialTimeOut);
        _interstitialTimeOut = {};
        DispatchInterstitial(false);
    }
    ++_retryAttempt;
    // The counter is raised first, so failures in a row wait 2, 4, 8 seconds and so on until the
    // exponent reaches its cap. OnInterstitialLoaded sets the counter back to 0, and the next
    // failure waits 2 seconds again.
    const double delay = std::pow(2.0, std::min(RETRY_MAX_EXPONENT, _retryAttempt));
    Core::App::SwapCoroutine(_interstitialRetry, Co_RetryInterstitial(_alive, this, delay));
}

void ApplovinAdapter::OnInterstitialDisplayed(const services::AdInfo& info)
{
    StopTrace("KV_IS_SHOW", info);
    StartCompleteTrace("KV_IS_COMPLETE", info);
}

void ApplovinAdapter::OnInterstitialDisplayFailed(const services::AdInfo& info, const services::AdError& error)
{
    StopTrace("KV_IS_SHOW", info, &error.message);
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MaxSdk, error.code,
                                                         error.message);
    if (_interstitialShow) {
        DispatchInterstitial(false);
    }
}

void ApplovinAdapter::OnInterstitialHidden(const services::AdInfo& info)
{
    StopTrace("KV_IS_COMPLETE", info);
    Log("Interstitial dismissed");
    DispatchInterstitial(true);
    LoadInterstitial("");
    // Restarts the full cooldown from the moment of closing. It is written after the callback has
    // run, so the callback still sees the earlier time, and a value it wrote itself would be
    // replaced.
    Core::User::LastAdTime() = Now();
}

void ApplovinAdapter::OnInterstitialClicked(const services::AdInfo& info)
{
    AnalyticsSender::AdsInterstitialEvent().Click(info.unit);
}

// --- rewarded -------------------------------------------------------------------

void ApplovinAdapter::LoadRewardedAd()
{
    const std::string& unit = RewardedAdUnitId();
    if (unit.empty()) {
        Log("[ApplovinAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");
        return;
    }
    const std::string& slot = AmazonSetting::RewardedVideoSlotId();
    // As with interstitials, a bid precedes only the first load; afterwards the loader goes
    // directly to LoadRewardedStep.
    if (_initializedAmazon && !slot.empty() && !_isLoadedAmazonRewardedVideo) {
        _isLoadedAmazonRewardedVideo = true;
        StartTrace("KV_RV_LOAD_AZ", slot);
        Bidding().request_bid(slot, PREBID_VIDEO_WIDTH, PREBID_VIDEO_HEIGHT, REQUESTING_NETWORK,
                              OnMain<const services::BidAnswer&>([this, unit](const services::BidAnswer& answer) {
                                  ApplyBid("KV_RV_LOAD_AZ", unit, answer);
                                  LoadRewardedStep();
                              }));
        return;
    }
    LoadRewardedStep();
}

void ApplovinAdapter::LoadRewardedStep()
{
    // Zero means the next load may start at once; OnRewardedLoaded restores it. Starting such a
    // load sets the delay, so a retry after a failure waits REWARDED_LOAD_DELAY each time, without
    // the growing pauses of interstitials. The exact comparison works because only 0 and that
    // constant are assigned here.
    if (_dealyedLoadTimeRewardedVideo == 0.0f) {
        _dealyedLoadTimeRewardedVideo = REWARDED_LOAD_DELAY;
        LoadRewardedNow();
        return;
    }
    Core::App::SwapCoroutine(_rewardedLoadDelay,
                             Co_DelayedRewardedLoad(_alive, this, _dealyedLoadTimeRewardedVideo));
}

void ApplovinAdapter::LoadRewardedNow()
{
    StartTrace("KV_RV_LOAD", RewardedAdUnitId());
    Mediation().load_rewarded(RewardedAdUnitId());
}

bool ApplovinAdapter::IsRewardedVideoReady()
{
    const std::string& unit = RewardedAdUnitId();
    return !unit.empty() && Mediation().is_rewarded_ready(unit);
}

void ApplovinAdapter::ShowRewardedVideo(RewardedCallback callback, const std::string& placement,
                                        bool waitUntilLoaded, float timeOut)
{
    // Without an ad unit the caller gets FAIL before any state changes, so a request already
    // waiting is left as it was.
    if (RewardedAdUnitId().empty()) {
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    // One slot holds the rewarded request: a newer one ends the wait of the earlier one and takes
    // its place.
    Core::App::CancelCoroutine(_rewardedWait);
    _rewardedWait = {};
    _rewardedPlacement = placement;
    _rewardedVideoCallback = std::move(callback);
    _rewardedVideoShow = true;
    // Cleared so that a reward left from an earlier ad cannot count for this one.
    _isRewarded = false;
    if (IsRewardedVideoReady()) {
        ShowRewardedNow("[Kavendro.ApplovinAdapter.ShowRewardedVideo] adReady");
        return;
    }
    if (waitUntilLoaded) {
        // Only waits and starts no load, unlike the interstitial path. It relies on the loads that
        // start-up, a closed ad or a failure have already set going.
        _rewardedWait = Core::App::Coroutine(Co_WaitRewarded(_alive, this, timeOut));
        return;
    }
    CancelRewardedVideo(EErrorFromType::MaxSdk, Code::LOAD_FAIL);
}

void ApplovinAdapter::ShowRewardedNow(const std::string& logHead)
{
    AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
    // Kept for ApplyIntervalStyleA, which needs the time at which the video started once it has
    // closed.
    _rvDisplayStartTime = Now();
    // `logHead` becomes part of the format string, so it must not contain braces of its own.
    Log(engine::compat::format(logHead + " | startTime: {0}, is cooltime: {1}", Text(_rvDisplayStartTime),
                               RemainingInterstitialCooltime()));
    FirebasePerformance::StartTrace("KV_RV_SHOW");
    FirebasePerformance::PutAttribute("KV_RV_SHOW", "Placement", _rewardedPlacement);
    FirebasePerformance::PutAttribute("KV_RV_SHOW", "AdUnitId", RewardedAdUnitId());
    Mediation().show_rewarded(RewardedAdUnitId(), _rewardedPlacement);
}

void ApplovinAdapter::ShowHighestRevenueAd(RewardedCallback, const std::string&, bool, float)
{
    // Throws before anything is stored, so the callback passed in is not called.
    throw std::logic_error("ApplovinAdapter.ShowHighestRevenueAd is not supported.");
}

void ApplovinAdapter::CancelRewardedVideo(EErrorFromType errorFrom, Code code)
{
    // Adds the analytics event to the plain cancel. OnRewardedDisplayFailed uses the plain one, as
    // it has already sent the event with the service's own error.
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, errorFrom, static_cast<int>(code), "");
    CancelRewardedVideo(code);
}

void ApplovinAdapter::CancelRewardedVideo(Code code)
{
    _rewardedVideoShow = false;
    RewardedCallback callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    if (callback) {
        callback(code);
    }
}

void ApplovinAdapter::DispatchRewardedVideo()
{
    Log(engine::compat::format("DispatchRewardedVideo _isRewarded: {0}", _isRewarded));
    if (_isRewarded) {
        AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    }
    // Decided before the flag is cleared below. REWARED means that the reward event came; SUCCESS
    // means that the ad was closed without one.
    const Code code = _isRewarded ? Code::REWARED : Code::SUCCESS;
    RewardedCallback callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    _rewardedVideoShow = false;
    _isRewarded = false;
    if (callback) {
        callback(code);
    }
}

void ApplovinAdapter::OnRewardedLoaded(const services::AdInfo& info)
{
    StopTrace("KV_RV_LOAD", info);
    _dealyedLoadTimeRewardedVideo = 0.0f;
}

void ApplovinAdapter::OnRewardedLoadFailed(const std::string& unit, const services::AdError& error)
{
    StopFailedLoadTrace("KV_RV_LOAD", unit, error.message);
    AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, EErrorFromType::MaxSdk, error.code,
                                                          error.message);
    // A waiting request is not answered here: Co_WaitRewarded keeps polling until a retry brings
    // an ad or its time runs out.
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedDisplayed(const services::AdInfo& info)
{
    StopTrace("KV_RV_SHOW", info);
    StartCompleteTrace("KV_RV_COMPLETE", info);
}

// Only noted here; the caller hears of it after the ad is hidden, through DispatchRewardedVideo.
void ApplovinAdapter::OnRewardedReceived(const services::AdInfo&) { _isRewarded = true; }

void ApplovinAdapter::OnRewardedDisplayFailed(const services::AdInfo& info, const services::AdError& error)
{
    StopTrace("KV_RV_SHOW", info, &error.message);
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::MaxSdk, error.code,
                                                          error.message);
    CancelRewardedVideo(Code::LOAD_FAIL);
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedHidden(const services::AdInfo& info)
{
    StopTrace("KV_RV_COMPLETE", info);
    _rewardedVideoShow = false;
    Core::App::Coroutine(Co_DispatchRewarded(_alive, this));
    // Works on this video's start time, so it must run before another show overwrites that time.
    ApplyIntervalStyleA();
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedClicked(const services::AdInfo& info)
{
    AnalyticsSender::AdsRewardedVideoEvent().Click(info.unit);
}

void ApplovinAdapter::ApplyIntervalStyleA()
{
    const DateTime now = Now();
    // A reference, so each assignment below changes the stored time at once, and the cooldown in
    // the log lines already reflects it.
    DateTime& lastAdTime = Core::User::LastAdTime();
    if (!EnabledInterstitialIntervalWithA()) {
        // With the style off, a rewarded video restarts the whole interstitial interval.
        lastAdTime = now;
        Log("[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - disabled Style A");
        return;
    }
    const int interval = InterstitialInterval();
    const int styleA = InterstitialStyleAInterval();
    // Measured up to the start of the video, so its length does not count. A last ad time in the
    // future gives 0.
    const double elapsed = std::max(0.0, (_rvDisplayStartTime - lastAdTime).total_seconds());
    if (elapsed > interval * 0.5) {
        // Leaves exactly `styleA` seconds of cooldown. With an interval of 60 and a style value of
        // 20, a video started 40 seconds after the last ad passes the limit of 30; the last ad
        // time becomes 40 seconds ago, and 20 seconds remain.
        lastAdTime = now + TimeSpan::from_seconds(static_cast<double>(styleA - interval));
        Log(engine::compat::format(
            "[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - run Style A | now: {0},  lastAdTime: {1},  "
            "cooltime: {2}",
            Text(now), Text(lastAdTime), RemainingInterstitialCooltime()));
        return;
    }
    const DateTime before = lastAdTime;
    // Moves the last ad time by the length of the video, so the cooldown stands still while it
    // plays. With an interval of 60, a video started 10 seconds after the last ad and closed 30
    // seconds later leaves 50 seconds, as many as at its start.
    lastAdTime = lastAdTime + (now - _rvDisplayStartTime);
    Log(engine::compat::format(
        "[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - run Org Value | now: {0},  before-LastAdTime: {1},  "
        "after-LastAdTime: {2},  cooltime: {3}",
        Text(now), Text(before), Text(lastAdTime), RemainingInterstitialCooltime()));
}

}  // namespace Kavendro::Ads::Adapter
