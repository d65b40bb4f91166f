/*
 * Keeps one app-open ad ready and shows it on request. LoadAd fills _appOpenAd, ShowAdIfAvailable
 * hooks up the notices and shows the ad, and a close or failed show drops it and calls LoadAd
 * again. Service notices pass through OnMain, which ties them to the adapter's lifetime. Paid
 * impressions go on to the attribution service.
 */
#include "game/ads/AdmobAdapter.h"

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AppOpenAds.h"
#include "services/AttributionService.h"
#include "services/FakeService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::AppOpenAdapter {

namespace {

using Analytics::AnalyticsSender;

Util::LogClassPrinter& Printer()
{
    static engine::PerRuntime<std::unique_ptr<Util::LogClassPrinter>> printer;
    return *printer.get([](std::unique_ptr<Util::LogClassPrinter>& made) {
        made = std::make_unique<Util::LogClassPrinter>("AppOpenAdapter.AdmobAdapter", "#8b4513");
    });
}

Util::FuncLogPrinter& Func(const std::string& op) { return Printer().GetFuncPrinter(op); }

services::AppOpenAds& Service() { return *services::ServiceHub::Current().app_open_ads; }

/// Runs `fn` on the main thread while the adapter lives.
template <class... A, class F>
std::function<void(A...)> OnMain(const std::shared_ptr<int>& token, F fn)
{
    // Only a weak reference is captured: a shared one would keep the token alive and the test
    // below would always pass. The test runs when the notice is delivered, so an adapter destroyed
    // in the meantime is never touched.
    std::weak_ptr<int> alive = token;
    return services::main_thread<A...>([alive, fn = std::move(fn)](A... args) {
        if (alive.lock()) {
            fn(args...);
        }
    });
}

}  // namespace

const std::string& AdmobAdapter::AD_UNIT_ID() { return BuildTools::BuildSetting::APPOPEN_AD_ID(); }

void AdmobAdapter::LoadAd()
{
    Util::FuncLogPrinter& p = Func("LoadAd");
    p.Begin();
    p.Call("AppOpenAd.Load");
    Service().load(AD_UNIT_ID(),
                   OnMain<std::shared_ptr<services::AppOpenAd>, std::optional<services::AppOpenAdError>>(
                       _alive, [this](std::shared_ptr<services::AppOpenAd> ad,
                                      std::optional<services::AppOpenAdError> error) {
                           Util::FuncLogPrinter& f = Func("LoadAd");
                           f.Callback("AppOpenAd.Load", engine::compat::format("result: {0}", !error.has_value()));
                           // A missing ad counts as a failure even without an error, and the
                           // reason is then logged empty. An ad already held stays in place.
                           if (error || !ad) {
                               f.Stop("Failed to load ad. reason: " + (error ? error->message : std::string()));
                               return;
                           }
                           _appOpenAd = std::move(ad);
                       }));
}

void AdmobAdapter::ShowAdIfAvailable()
{
    Util::FuncLogPrinter& p = Func("ShowAdIfAvailable");
    if (!IsAdAvailable()) {
        p.Stop("is not ad available");
        return;
    }
    // The ad is held until it closes or fails, so IsAdAvailable stays true while it is on screen.
    // This second test is what refuses a repeated show then.
    if (_isShowingAd) {
        p.Stop("Is showing ad");
        return;
    }
    services::AppOpenAdCallbacks callbacks;
    callbacks.opened = OnMain<>(_alive, [this] { OnAdOpened(); });
    callbacks.closed = OnMain<>(_alive, [this] { OnAdClosed(); });
    callbacks.failed_to_show = OnMain<std::optional<services::AppOpenAdError>>(
        _alive, [this](std::optional<services::AppOpenAdError> e) { OnAdFailedToShow(e); });
    callbacks.impression = OnMain<>(_alive, [] { Func("OnAdImpressionRecorded").Log("impression recorded"); });
    callbacks.paid = OnMain<std::optional<std::int64_t>, std::string>(
        _alive, [this](std::optional<std::int64_t> micros, std::string currency) { OnAdPaid(micros, currency); });
    // The callbacks are attached before the show so that no early notice is lost.
    _appOpenAd->set_callbacks(std::move(callbacks));
    _appOpenAd->show();
    // Sent after the show is asked for, under the load event's name.
    AnalyticsSender::AdsAppOpen().Load(PLACEMENT);
}

void AdmobAdapter::OnAdOpened()
{
    _isShowingAd = true;
    AnalyticsSender::AdsAppOpen().Show(PLACEMENT);
}

void AdmobAdapter::OnAdClosed()
{
    // The old ad is dropped and the flag lowered before the reload, so IsAdAvailable answers false
    // until the new ad arrives.
    _appOpenAd.reset();
    _isShowingAd = false;
    LoadAd();
    AnalyticsSender::AdsAppOpen().Complete(PLACEMENT);
}

void AdmobAdapter::OnAdFailedToShow(const std::optional<services::AppOpenAdError>& error)
{
    // Without an error the analytics event carries an empty message, while the log says "unknown".
    // State is cleared and reloaded just as after a close, since this ad won't get a closed notice
    // to do it.
    const std::string message = error ? error->message : std::string();
    Func("OnAdFailedToShow").Log("reason: " + (error ? error->message : std::string("unknown")));
    _appOpenAd.reset();
    _isShowingAd = false;
    LoadAd();
    AnalyticsSender::AdsAppOpen().FailedToShow(PLACEMENT, Analytics::EErrorFromType::Admob, 0, message);
}

void AdmobAdapter::OnAdPaid(std::optional<std::int64_t> micros, const std::string& currency)
{
    Util::FuncLogPrinter& p = Func("OnAdPaid");
    p.Log(engine::compat::format("currency: {0},  value: {1}", currency.empty() ? std::string("unknown") : currency,
                                 micros ? std::to_string(*micros) : std::string("null")));
    // A missing value is not the same as zero: null is logged as an error and not tracked, while 0
    // is reported as 0.0.
    if (!micros) {
        p.Error("value is null");
        return;
    }
    // The amount comes in millionths of the currency unit: 12500 becomes 0.0125. The cast comes
    // before the division, as integer division would cut that to 0.
    services::ServiceHub::Current().attribution->track_ad_revenue(
        "admob_sdk", static_cast<double>(*micros) / 1000000.0, currency, "ADMOB", "", "APP_OPEN");
}

}  // namespace Kavendro::Ads::AppOpenAdapter
