#pragma once
// The app-open adapter over the app-open ad service: a load for the build's
// app-open unit, a held ad, and its show with the open-ad events. Every
// notice of the service is posted to the main thread before it touches the
// adapter. A closed or failed ad is followed by a new load; a failed load
// waits for the next `LoadAd`.

#include <memory>
#include <optional>
#include <string>

#include "game/ads/AppOpenAdManager.h"

namespace services {
class AppOpenAd;
struct AppOpenAdError;
}  // namespace services

namespace Kavendro::Ads::AppOpenAdapter {

class AdmobAdapter final : public IAppOpenAdapter {
public:
    static constexpr const char* PLACEMENT = "app_open";

    [[nodiscard]] static const std::string& AD_UNIT_ID();

    [[nodiscard]] bool IsAdAvailable() override { return _appOpenAd != nullptr; }
    [[nodiscard]] bool IsShowingAd() override { return _isShowingAd; }
    void LoadAd() override;
    void ShowAdIfAvailable() override;

private:
    void OnAdOpened();
    void OnAdClosed();
    void OnAdFailedToShow(const std::optional<services::AppOpenAdError>& error);
    void OnAdPaid(std::optional<std::int64_t> micros, const std::string& currency);

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::shared_ptr<services::AppOpenAd> _appOpenAd;
    bool _isShowingAd = false;
};

}  // namespace Kavendro::Ads::AppOpenAdapter
