#pragma once
// A developer panel for trying the ad optimizer on a device (developer
// builds only): placed in a scene, it draws itself with the immediate-mode
// interface over the whole screen. A scrolling view of the optimizer's
// developer log, buttons asking the ad manager for an interstitial and a
// rewarded video (captioned with the loaded units and their revenue), the
// log filter and a button that clears the log.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "game/ads/ApplovinOptimizerAdapter.h"

namespace engine {
class Texture2D;
}

class SampleAds : public engine::Behaviour {
public:
    using LogType = Kavendro::Ads::Adapter::ApplovinOptimizerAdapter::LogType;

    int numberOfButtons = 8;
    std::string interstitialText;
    std::string rewardedText;
    LogType logType = LogType::All;
    engine::Vector2 scrollPosition{};
    float scrollSpeed = 20.0f;
    std::shared_ptr<engine::Texture2D> backgroundTexture;
    float lastUpdateTime = 0.0f;
    float updateInterval = 0.5f;

    /// The optimizer's log under the current filter.
    [[nodiscard]] std::string GetLog() const;
    /// The wheel and a moving first touch scroll; the offset stays within 0..max(0, content - view).
    void HandleScroll(float contentHeight, float viewHeight);
    /// "All", "R" or "I".
    [[nodiscard]] static const char* LogTypeName(LogType type);

    void on_start() override;
    void update() override;
    void on_gui() override;
};
