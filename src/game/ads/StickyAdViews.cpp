/*
 * Runs the two ad formats that stay on screen, the banner and the medium rectangle (MREC), on top
 * of the mediation service. Start registers the callbacks and creates the MREC at once, while a
 * banner is created on demand by LoadBanner or ShowBanner, after an optional pre-bid. The banner's
 * flags record whether it is being created, exists, should be visible or is to be shown as soon as
 * it exists. A failed MREC load is retried with growing delays, whereas a failed banner load only
 * clears its loaded flag. Service callbacks and the retry check _alive before they touch the
 * object.
 */
#include "game/ads/StickyAdViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/FirebasePerformance.h"
#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "game/ads/AmazonSetting.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AdMediation.h"
#include "services/FakeService.h"
#include "services/HeaderBidding.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::Adapter {

namespace {

using Analytics::AnalyticsSender;

void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

// The hub is asked at each call, so the service in use is the current one. Both services have to
// be set in the hub before these helpers are used, as the pointers are dereferenced directly.
services::AdMediation& Mediation() { return *services::ServiceHub::Current().ad_mediation; }
services::HeaderBidding& Bidding() { return *services::ServiceHub::Current().header_bidding; }

}  // namespace

// Wraps a callback for the main thread and drops it once the views are destroyed. The listeners
// capture a raw `this`, so they depend on this check; a listener registered without the wrapper
// could run on a dead object.
template <class... A, class F>
std::function<void(A...)> StickyAdViews::OnMain(F fn)
{
    std::weak_ptr<int> alive = _alive;
    return services::main_thread<A...>([alive, fn = std::move(fn)](A... args) {
        if (alive.lock()) {
            fn(args...);
        }
    });
}

engine::Routine Co_RetryStickyMREC(std::weak_ptr<int> alive, StickyAdViews* self, double seconds)
{
    co_await engine::wait_seconds(seconds);
    // `self` may dangle after the wait and is touched only if the token is still alive.
    if (alive.lock()) {
        // Cleared before the load, so that a new failure does not find the handle of this routine,
        // which is about to end.
        self->_mrecRetry = {};
        Mediation().load_mrec(StickyAdViews::MRECAdUnitId());
    }
}

StickyAdViews::StickyAdViews(Options options) : _options(options) {}

// A retry still waiting finds the views gone through its `alive` check.
StickyAdViews::~StickyAdViews() = default;

const std::string& StickyAdViews::BannerAdUnitId() { return BuildTools::BuildSetting::BANNER_AD_ID(); }
const std::string& StickyAdViews::MRECAdUnitId() { return BuildTools::BuildSetting::MREC_AD_ID(); }

// Registers the banner's callbacks without creating a banner. A second call replaces the revenue
// handler and these callbacks, but the MREC is not created twice.
void StickyAdViews::Start(BannerRevenueHandler bannerRevenue)
{
    _bannerRevenue = std::move(bannerRevenue);
    services::AdCallbacks banner;
    banner.loaded = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnBannerLoaded(i); });
    banner.load_failed = OnMain<const std::string&, const services::AdError&>(
        [this](const std::string& unit, const services::AdError& e) { OnBannerLoadFailed(unit, e); });
    banner.clicked = OnMain<const services::AdInfo&>(
        [](const services::AdInfo& i) { AnalyticsSender::AdsBannerEvent().Click(i.unit); });
    banner.revenue_paid = OnMain<const services::AdInfo&, double>([this](const services::AdInfo& i, double revenue) {
        // The handler is optional; without one the revenue event is dropped.
        if (_bannerRevenue) {
            _bannerRevenue(i, revenue);
        }
    });
    Mediation().set_banner_callbacks(std::move(banner));
    InitializeMREC();
}

// ---- banner ---------------------------------------------------------------------

std::string StickyAdViews::BannerPositionName(BannerPosiiton position)
{
    switch (position) {
        case BannerPosiiton::TOP: return "top_center";
        case BannerPosiiton::BOTTOM: return "bottom_center";
        case BannerPosiiton::TOP_LEFT: return "top_left";
        case BannerPosiiton::TOP_RIGHT: return "top_right";
        case BannerPosiiton::BOTTOM_LEFT: return "bottom_left";
        case BannerPosiiton::BOTTOM_RIGHT: return "bottom_right";
    }
    return "bottom_center";
}

void StickyAdViews::LoadBanner(BannerPosiiton position, std::optional<float> width)
{
    if (BannerAdUnitId().empty()) {
        Log("[ApplovinAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
        return;
    }
    // A banner still waiting for its bid counts as loading, so a second call starts no second bid.
    // The position and width of that second call are ignored, because they are stored only below.
    if (_bannerLoaded || _bannerProcLoading) {
        Log("[ApplovinAdapter.LoadBanner] BEGIN. already loaded banner.");
        return;
    }
    _bannerWidth = width;
    _bannerPosition = position;
    _bannerProcLoading = true;
    CreateMaxBannerWithAmazon();
}

// Every creation asks for a new pre-bid, not only the first.
void StickyAdViews::CreateMaxBannerWithAmazon()
{
    const std::string& slot = AmazonSetting::BannerSlotId();
    // Goes straight to creation when there is no slot to bid for, or when the options tie bidding
    // to header bidding and that is off.
    if (slot.empty() || (_options.bidOnlyWithHeaderBidding && !_headerBiddingOn)) {
        CreateMaxBanner();
        return;
    }
    // A copy, because the answer's callback uses it after this method has returned.
    const std::string unit = BannerAdUnitId();
    FirebasePerformance::StartTrace("KV_BN_LOAD_AZ");
    FirebasePerformance::PutAttribute("KV_BN_LOAD_AZ", "AdUnitId", slot);
    Bidding().request_bid(slot, PREBID_BANNER_WIDTH, PREBID_BANNER_HEIGHT, REQUESTING_NETWORK,
                          OnMain<const services::BidAnswer&>([this, unit](const services::BidAnswer& answer) {
                              if (answer.error) {
                                  FirebasePerformance::PutAttribute("KV_BN_LOAD_AZ", "Error", *answer.error);
                              }
                              FirebasePerformance::StopTrace("KV_BN_LOAD_AZ");
                              // The result, good or bad, is attached to the ad unit before the
                              // banner is created, so the creation can take it into account. A
                              // failed bid does not hold the banner back: the error text, or an
                              // empty one, is passed on and creation follows.
                              if (answer.response) {
                                  Mediation().set_local_extra(unit, "amazon_ad_response", *answer.response);
                              } else {
                                  Mediation().set_local_extra(unit, "amazon_ad_error", answer.error.value_or(""));
                              }
                              CreateMaxBanner();
                          }));
}

void StickyAdViews::CreateMaxBanner()
{
    if (_bannerLoaded) {
        return;
    }
    const std::string& unit = BannerAdUnitId();
    if (_bannerWidth) {
        Mediation().set_banner_width(unit, *_bannerWidth);
    }
    Mediation().create_banner(unit, BannerPositionName(_bannerPosition));
    // Both flags are settled before the reserved show. If _bannerLoaded were still false there,
    // ShowBanner would reserve again and turn back to LoadBanner instead of showing the banner.
    _bannerProcLoading = false;
    _bannerLoaded = true;
    if (_bannerReservedShow) {
        _bannerReservedShow = false;
        ShowBanner();
    }
}

void StickyAdViews::ShowBanner()
{
    if (_options.logBannerShowHide) {
        Log("[KV.ApplovinAdapter.ShowBanner] BEGIN");
    }
    _bannerShow = true;
    if (_bannerLoaded) {
        Mediation().set_banner_background_color(BannerAdUnitId(), BANNER_BACKGROUND);
        Mediation().show_banner(BannerAdUnitId());
    } else {
        // Reserved before loading, because without a pre-bid LoadBanner reaches CreateMaxBanner
        // within this very call. It then finds the reservation, clears it and calls ShowBanner
        // again, this time with the banner loaded.
        _bannerReservedShow = true;
        LoadBanner(_bannerPosition, _bannerWidth);
    }
    if (_options.logBannerShowHide) {
        Log("[KV.ApplovinAdapter.ShowBanner] END");
    }
}

void StickyAdViews::HideBanner()
{
    if (_options.logBannerShowHide) {
        Log("[KV.ApplovinAdapter.HideBanner] BEGIN");
    }
    // Dropping the reservation keeps a banner whose bid is still out from being shown when it is
    // created. With the loaded flag cleared too, the next ShowBanner goes through LoadBanner
    // again, unless a load event has set the flag in between.
    _bannerReservedShow = false;
    _bannerLoaded = false;
    _bannerShow = false;
    Mediation().hide_banner(BannerAdUnitId());
    if (_options.logBannerShowHide) {
        Log("[KV.ApplovinAdapter.HideBanner] END");
    }
}

// Also raised at each refresh of the banner by the service.
void StickyAdViews::OnBannerLoaded(const services::AdInfo& info)
{
    if (_options.printer != nullptr) {
        _options.printer->GetFuncPrinter("BannerAdLoadedEvent").Begin();
    }
    _bannerLoaded = true;
    // A load that arrives while the banner is hidden only sets the flag; the next ShowBanner can
    // then show it without creating one.
    if (_bannerShow) {
        AnalyticsSender::AdsBannerEvent().Show(BannerAdUnitId());
        Mediation().set_banner_background_color(info.unit, BANNER_BACKGROUND);
        Mediation().show_banner(info.unit);
    }
    if (_options.printer != nullptr) {
        _options.printer->GetFuncPrinter("BannerAdLoadedEvent").End();
    }
}

void StickyAdViews::OnBannerLoadFailed(const std::string&, const services::AdError& error)
{
    // No retry is started here; the cleared flag makes the next ShowBanner ask for a load.
    _bannerLoaded = false;
    if (_options.logBannerLoadFailure) {
        Log("[ApplovinAdapter.OnBannerAdLoadFailedEvent] errorCode: " + std::to_string(error.code) +
            ",  errorMsg: " + error.message);
    }
}

// ---- medium rectangle -----------------------------------------------------------

void StickyAdViews::MRECLine(const std::string& operation, const char* tag, const std::string& text) const
{
    // Without a printer the tag is lost and lines with no text are dropped, so a bare BEGIN or END
    // leaves no trace. With a printer, a tag other than BEGIN or STOP is written as an end.
    if (_options.printer == nullptr) {
        if (!text.empty()) {
            Log("[ApplovinAdapter." + operation + "] " + text);
        }
        return;
    }
    Util::FuncLogPrinter& printer = _options.printer->GetFuncPrinter(operation);
    const std::string_view t(tag);
    if (t == "BEGIN") {
        printer.Begin(text);
    } else if (t == "STOP") {
        printer.Stop(text);
    } else {
        printer.End(text);
    }
}

void StickyAdViews::InitializeMREC()
{
    if (_isInitedMREC) {
        MRECLine("InitializeMREC", "END", "Already initialized");
        return;
    }
    const std::string& unit = MRECAdUnitId();
    // An empty unit id leaves _isInitedMREC false, so a later call can still initialize.
    if (unit.empty()) {
        MRECLine("InitializeMREC", "END", "MREC Uint id is null or empty.");
        return;
    }
    _isInitedMREC = true;
    _isLoadedMREC = false;
    services::AdCallbacks mrec;
    mrec.loaded = OnMain<const services::AdInfo&>([this](const services::AdInfo& i) { OnMRECLoaded(i); });
    mrec.load_failed = OnMain<const std::string&, const services::AdError&>(
        [this](const std::string& u, const services::AdError& e) { OnMRECLoadFailed(u, e); });
    mrec.clicked = OnMain<const services::AdInfo&>(
        [this](const services::AdInfo& i) { OnMRECNotice("OnMRecAdClickedEvent", i); });
    mrec.revenue_paid = OnMain<const services::AdInfo&, double>(
        [this](const services::AdInfo& i, double) { OnMRECNotice("OnMRecAdRevenuePaidEvent", i); });
    // The callbacks are in place before creation, so the result of the first load has a listener.
    Mediation().set_mrec_callbacks(std::move(mrec));
    Mediation().create_mrec(unit, MREC_POSITION);
    MRECLine("InitializeMREC", "END", "");
}

void StickyAdViews::OnMRECNotice(const std::string& operation, const services::AdInfo& info)
{
    // The id is passed only when a printer is set; otherwise the empty text keeps these notices
    // out of the plain log.
    MRECLine(operation, "BEGIN", _options.printer != nullptr ? "adUnitId: " + info.unit : "");
    MRECLine(operation, "END", "");
}

void StickyAdViews::OnMRECLoaded(const services::AdInfo& info)
{
    MRECLine("OnMRecAdLoadedEvent", "BEGIN", _options.printer != nullptr ? "adUnitId: " + info.unit : "");
    _isLoadedMREC = true;
    // After a success the delays start over, so the next failure waits 2 seconds again.
    _mrecRetryAttempt = 0;
    MRECLine("OnMRecAdLoadedEvent", "END", "");
}

void StickyAdViews::OnMRECLoadFailed(const std::string& unit, const services::AdError& error)
{
    MRECLine("OnMRecAdLoadFailedEvent", "BEGIN",
             engine::compat::format("adUnitId: {0},  errorCode: {1},  errorMsg: {2}", unit, error.code,
                                    error.message));
    ++_mrecRetryAttempt;
    // The delay doubles with each failure in a row: 2, 4, then 8 seconds for attempts 1 to 3, as
    // long as the exponent is below its cap. From RETRY_MAX_EXPONENT on the delay stays the same,
    // and the retries go on without a limit on their number.
    const double delay = std::pow(2.0, std::min(RETRY_MAX_EXPONENT, _mrecRetryAttempt));
    // The retry is kept in _mrecRetry, the one slot for a waiting retry, and receives the token
    // along with `this`.
    Core::App::SwapCoroutine(_mrecRetry, Co_RetryStickyMREC(_alive, this, delay));
    MRECLine("OnMRecAdLoadFailedEvent", "END", "");
}

void StickyAdViews::ShowMREC()
{
    if (!IsMRECReady()) {
        MRECLine("ShowMREC", "STOP", "is not ready.");
        return;
    }
    // This flag follows the ShowMREC and HideMREC calls, not the loads: a repeated show stops
    // here, and a hide without a show stops at the matching check.
    if (_isShowingMREC) {
        MRECLine("ShowMREC", "STOP", "Already showing.");
        return;
    }
    _isShowingMREC = true;
    Mediation().show_mrec(MRECAdUnitId());
    MRECLine("ShowMREC", "END", "");
}

void StickyAdViews::HideMREC()
{
    if (!IsMRECReady()) {
        MRECLine("HideMREC", "STOP", "is not ready.");
        return;
    }
    if (!_isShowingMREC) {
        MRECLine("HideMREC", "STOP", "is not showing");
        return;
    }
    _isShowingMREC = false;
    Mediation().hide_mrec(MRECAdUnitId());
    MRECLine("HideMREC", "END", "");
}

}  // namespace Kavendro::Ads::Adapter
