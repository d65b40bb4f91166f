/*
 * Lets a test stand on both sides of the ad manager. ScriptedAdapter takes the network's place: a
 * show request stores its callback, and the test calls that callback to report a result. The
 * recorders sit on the analytics side and append one line of text per event to a vector the test
 * owns. RecordAdEvents puts them on three families that share this vector, so the order of events
 * across families can be checked.
 */
#pragma once
// Shared pieces of the ad tests: an adapter whose answers the test gives by
// hand, and recorders of what reaches the analytics router's ad and custom
// families.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/IAdapter.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/EventHandlers.h"

namespace adtest {

/// Keeps the last callback of each kind and counts the calls.
struct ScriptedAdapter : Kavendro::Ads::Adapter::IAdapter {
    // Filled by a show request, so a test must make the request before calling it. A later request
    // of the same kind replaces it.
    RewardedCallback rewarded;
    InterstitialCallback interstitial;
    // Both kinds start as ready; a test sets false to reach the path where no ad is loaded.
    bool interstitialReady = true;
    bool rewardedReady = true;
    int showBanner = 0;
    int hideBanner = 0;
    int loadInterstitial = 0;
    // Placements of interstitial and rewarded requests together, in the order they were made.
    std::vector<std::string> placements;

    void OnApplicationPause(bool) override {}
    void Init(RevenueHandler) override {}
    void LoadBanner(Kavendro::Ads::BannerPosiiton, std::optional<float>) override {}
    void HideBanner() override { ++hideBanner; }
    void ShowBanner() override { ++showBanner; }
    void LoadInterstitial(const std::string&) override { ++loadInterstitial; }
    // The wait flag and the time limit are ignored, so no timeout fires by itself; the test
    // reports one by calling the callback.
    void ShowInterstitial(InterstitialCallback callback, const std::string& placement, bool, float) override
    {
        interstitial = std::move(callback);
        placements.push_back(placement);
    }
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() override { return interstitialReady; }
    bool IsRewardedVideoReady() override { return rewardedReady; }
    void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool, float) override
    {
        rewarded = std::move(callback);
        placements.push_back(placement);
    }
    void ShowHighestRevenueAd(RewardedCallback callback, const std::string& placement, bool w, float t) override
    {
        // Goes through the rewarded path, so the test answers it with the same stored callback.
        ShowRewardedVideo(std::move(callback), placement, w, t);
    }
    bool IsMRECReady() override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}
};

/// Writes "<prefix>.<operation>:<argument>" for every ad event, and
/// whether it came on the main thread.
struct AdsRecorder : Kavendro::Analytics::IAdsEventHandler {
    // Neither pointer is owned; both targets must outlive the recorder. A null offMain turns the
    // thread check off.
    AdsRecorder(std::vector<std::string>* out, std::string prefix, bool* offMain = nullptr)
        : out(out), prefix(std::move(prefix)), offMain(offMain)
    {
    }
    std::string_view Name() const override { return "AdsRecorder"; }
    void Put(const std::string& what)
    {
        // The flag is set and not cleared here, so one event off the main thread is enough to
        // leave it true.
        if (offMain != nullptr && !engine::is_main_thread()) {
            *offMain = true;
        }
        out->push_back(prefix + "." + what);
    }
    void Prompt(const std::string& p) override { Put("Prompt:" + p); }
    void Start(const std::string& p) override { Put("Start:" + p); }
    void Show(const std::string& p) override { Put("Show:" + p); }
    void Complete(const std::string& p) override { Put("Complete:" + p); }
    void Click(const std::string& u) override { Put("Click:" + u); }
    void FailedToLoad(const std::string& p, Kavendro::Analytics::ErrorInfo e) override
    {
        // Adds the error source as a number and then the code: prefix rv, placement p, source 1
        // and code 7 give rv.FailedToLoad:p:1:7.
        Put("FailedToLoad:" + p + ":" + std::to_string(static_cast<int>(e.ErrorFromType)) + ":" +
            std::to_string(e.ErrorCode));
    }
    void FailedToShow(const std::string& p, Kavendro::Analytics::ErrorInfo e) override
    {
        Put("FailedToShow:" + p + ":" + std::to_string(static_cast<int>(e.ErrorFromType)) + ":" +
            std::to_string(e.ErrorCode) + ":" + e.ErrorStr);
    }
    std::vector<std::string>* out;
    std::string prefix;
    bool* offMain;
};

// Keeps the bare event name without a prefix and drops the parameters, so custom events are easy
// to tell from lines such as is.Start:levelend.
struct CustomRecorder : Kavendro::Analytics::ICustomEventHandler {
    explicit CustomRecorder(std::vector<std::string>* out) : out(out) {}
    std::string_view Name() const override { return "CustomRecorder"; }
    void Send(const std::string& name, const std::vector<Kavendro::Analytics::CustomEventStringParam>*,
              const std::vector<Kavendro::Analytics::CustomEventLongParam>*,
              const std::vector<Kavendro::Analytics::CustomEventDoubleParam>*, bool, bool) override
    {
        out->push_back(name);
    }
    std::vector<std::string>* out;
};

/// Puts recorders on the custom, interstitial and rewarded families.
inline void RecordAdEvents(std::vector<std::string>& out, bool* offMain = nullptr)
{
    using Kavendro::Analytics::AnalyticsSender;
    // The handlers belong to the sender from here on, while the vector stays the caller's and must
    // live as long as events can arrive.
    AnalyticsSender::CustomEvent().AddHandlerForTests(std::make_unique<CustomRecorder>(&out));
    AnalyticsSender::AdsInterstitialEvent().AddHandlerForTests(std::make_unique<AdsRecorder>(&out, "is", offMain));
    AnalyticsSender::AdsRewardedVideoEvent().AddHandlerForTests(std::make_unique<AdsRecorder>(&out, "rv", offMain));
}

}  // namespace adtest
