#pragma once
// Two adapters that reach no ad service: DummyAdapter has no ads at all and
// EditorAdapter pretends they are always ready. Their full-screen shows
// answer after one second of game time on App's host, as if watched: every
// request, each on its own routine; none while time is stopped.

#include "game/ads/IAdapter.h"

namespace Kavendro::Ads::Adapter {

class DummyAdapter : public IAdapter {
public:
    static constexpr double ANSWER_DELAY = 1.0;

    void OnApplicationPause(bool pauseStatus) override {}
    void Init(RevenueHandler revenuePaid) override {}
    void LoadBanner(BannerPosiiton position, std::optional<float> width) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial(const std::string& adUnitId) override {}
    void ShowInterstitial(InterstitialCallback callback, const std::string& placement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    [[nodiscard]] bool IsInterstitialReady() override { return false; }
    [[nodiscard]] bool IsRewardedVideoReady() override { return false; }
    void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;
    void ShowHighestRevenueAd(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                              float timeOut) override;
    [[nodiscard]] bool IsMRECReady() override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}
};

class EditorAdapter final : public DummyAdapter {
public:
    [[nodiscard]] bool IsInterstitialReady() override { return true; }
    [[nodiscard]] bool IsRewardedVideoReady() override { return true; }
};

}  // namespace Kavendro::Ads::Adapter
