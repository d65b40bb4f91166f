#pragma once
// The analytics entry of the framework, as far as the bootstrap uses it: the
// router's set-up and the interstitial event delegator's prompt. Handlers
// that send to the outside services come with the rest of the pipeline.

#include <string>
#include <vector>

namespace Kavendro::Analytics {

class AnalyticsSender {
public:
    class InterstitialEventDelegator {
    public:
        /// An interstitial is about to be offered for the placement.
        void Prompt(const std::string& placement);
        /// Placements prompted so far in this runtime, oldest first.
        [[nodiscard]] const std::vector<std::string>& Prompted() const { return _prompted; }

    private:
        std::vector<std::string> _prompted;
    };

    /// Sets the router up once; later calls do nothing.
    static void Init();
    [[nodiscard]] static bool IsInited();
    /// Sets the router up first.
    [[nodiscard]] static InterstitialEventDelegator& AdsInterstitialEvent();

    AnalyticsSender() = delete;
};

}  // namespace Kavendro::Analytics
