#pragma once
// The game's interstitial controller, as far as the game scene starts it and
// full-screen choices hold it off. Its intervals come with ads and shop; the
// pause is kept per runtime so the interval timer can read it.

namespace Zuzeze::Shop {

class InterstitialController {
public:
    static void Initialize();
    /// Stops the interval interstitial timer from counting until resumed.
    static void PuaseInterstitial();
    /// Lets the interval timer count again; nothing when it is not paused.
    static void ResumeInterstitial();
    [[nodiscard]] static bool IsPaused();
    InterstitialController() = delete;
};

}  // namespace Zuzeze::Shop
