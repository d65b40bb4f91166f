#pragma once

namespace Kavendro::Analytics {

/// Puts the session tracker, the installation information, the frame-rate
/// monitor, the A/B configuration helper and the interstitial prompt into
/// App's slots for the current runtime.
class AnalyticsAppHooks {
public:
    static void Register();
    AnalyticsAppHooks() = delete;
};

}  // namespace Kavendro::Analytics
