#pragma once
// The app-open ad stand-in: loads an ad for an ad unit and shows a loaded
// one with its five notices (opened, impression, paid, closed, failed to
// show). Scripted calls: "load" (succeed: an ad; fail: the error) and
// "show" (succeed: opened, impression, then paid with the payload's
// {"micros": m, "currency": c} when it has them, then closed unless the
// payload says {"stay_open": true}, which leaves the ad up until
// close_shown(); fail: failed to show with the error). Every notice comes on
// the outcome's delivery.

#include "services/FakeService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

struct AppOpenAdError {
    int code = 0;
    std::string message;
};

/// The notices of one shown ad. Any may be empty.
struct AppOpenAdCallbacks {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(std::optional<AppOpenAdError>)> failed_to_show;
    std::function<void()> impression;
    /// Micro-units (none when the service sent no value) and currency code.
    std::function<void(std::optional<std::int64_t> micros, std::string currency)> paid;
};

class AppOpenAds;

class AppOpenAd {
public:
    AppOpenAd(AppOpenAds& service, std::string unit) : service_(&service), unit_(std::move(unit)) {}
    [[nodiscard]] const std::string& unit() const { return unit_; }
    void set_callbacks(AppOpenAdCallbacks callbacks);
    void show();

private:
    friend class AppOpenAds;
    AppOpenAds* service_;
    std::string unit_;
    AppOpenAdCallbacks callbacks_;
};

class AppOpenAds : public FakeService {
public:
    using Loaded = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AppOpenAdError>)>;

    AppOpenAds() : FakeService("AppOpenAds") {}

    void load(const std::string& unit, Loaded done);

    // Controls.
    /// An ad is up (shown and not closed yet).
    [[nodiscard]] bool showing() const;
    /// Closes the ad that is up, on the calling thread. Nothing when none is up.
    void close_shown();
    /// The paid notice of the ad that is up (or was shown last), on the calling thread.
    void raise_paid(std::optional<std::int64_t> micros, const std::string& currency);
    void reset() override;

private:
    friend class AppOpenAd;
    void show(const std::shared_ptr<AppOpenAd>& ad);

    mutable std::mutex mutex_;
    std::shared_ptr<AppOpenAd> shown_;
    std::shared_ptr<AppOpenAd> last_;
};

}  // namespace services
