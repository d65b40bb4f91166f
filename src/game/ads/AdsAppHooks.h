#pragma once

namespace Kavendro::Ads {

/// Puts the ad manager and the consent flow into App's slots for the current runtime.
class AdsAppHooks {
public:
    static void Register();
    AdsAppHooks() = delete;
};

}  // namespace Kavendro::Ads
