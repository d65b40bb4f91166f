/*
 * Loads app-open ads and runs each show through its notices by script. load hands the caller an ad
 * handle; the handle's show() passes a copy to the service, which holds it as shown_ until it is
 * closed and as last_ beyond that. Handles keep a plain pointer to the service, so the service has
 * to outlive any handle still used for showing.
 */
#include "services/AppOpenAds.h"

#include <utility>

namespace services {

void AppOpenAd::set_callbacks(AppOpenAdCallbacks callbacks) { callbacks_ = std::move(callbacks); }

void AppOpenAds::load(const std::string& unit, Loaded done) {
    record("load", CallArgs().add("unit", unit));
    answer("load", [this, unit, done = std::move(done)](const Outcome& o) {
        if (!done) return;
        if (o.ok()) done(std::make_shared<AppOpenAd>(*this, unit), std::nullopt);
        else done(nullptr, AppOpenAdError{o.code(), o.message()});
    });
}

// The service keeps its own copy of the ad, with the callbacks set so far,
// while the ad is up: the game may drop its handle meanwhile.
void AppOpenAd::show() {
    service_->record("show", CallArgs().add("unit", unit_));
    service_->show(std::make_shared<AppOpenAd>(*this));
}

void AppOpenAds::show(const std::shared_ptr<AppOpenAd>& ad) {
    answer("show", [this, ad](const Outcome& o) {
        const AppOpenAdCallbacks cb = ad->callbacks_;
        if (!o.ok()) {
            if (cb.failed_to_show) cb.failed_to_show(AppOpenAdError{o.code(), o.message()});
            return;
        }
        {
            std::lock_guard lock(mutex_);
            shown_ = ad;
            // Kept past the close so that raise_paid still reaches the ad's callbacks.
            last_ = ad;
        }
        if (cb.opened) cb.opened();
        if (cb.impression) cb.impression();
        const Json& p = o.payload();
        if (p.is_object() && p.contains("micros") && cb.paid) {
            std::optional<std::int64_t> micros;
            // {"micros": 1500000} pays 1500000 in USD; {"micros": null} still raises paid, but
            // with no value.
            if (p["micros"].is_number()) micros = p["micros"].get<std::int64_t>();
            cb.paid(micros, p.value("currency", std::string("USD")));
        }
        if (p.is_object() && p.value("stay_open", false)) return;
        close_shown();
    });
}

bool AppOpenAds::showing() const {
    std::lock_guard lock(mutex_);
    return shown_ != nullptr;
}

void AppOpenAds::close_shown() {
    std::shared_ptr<AppOpenAd> ad;
    {
        std::lock_guard lock(mutex_);
        ad = std::move(shown_);
        shown_.reset();
    }
    // Runs after the ad was taken out and the lock released, so showing() is false inside closed
    // and the handler may show another ad.
    if (ad && ad->callbacks_.closed) ad->callbacks_.closed();
}

void AppOpenAds::raise_paid(std::optional<std::int64_t> micros, const std::string& currency) {
    std::shared_ptr<AppOpenAd> ad;
    {
        std::lock_guard lock(mutex_);
        ad = last_;
    }
    if (ad && ad->callbacks_.paid) ad->callbacks_.paid(micros, currency);
}

void AppOpenAds::reset() {
    FakeService::reset();
    std::lock_guard lock(mutex_);
    shown_.reset();
    last_.reset();
}

}  // namespace services
