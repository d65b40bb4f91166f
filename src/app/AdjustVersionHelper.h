#pragma once
// Brings up the attribution service once per run, keeps whether it has
// reported an attribution, and passes the acquisition channel and campaign on
// to the device information. State belongs to the current runtime.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compat/Event.h"

namespace services {
struct AttributionData;
}

namespace Kavendro::Core {

class AdjustVersionHelper {
public:
    /// The five numbers of an app secret written "(id, p1, p2, p3, p4)".
    struct AppSecret {
        std::int64_t id = 0;
        std::int64_t parts[4] = {0, 0, 0, 0};
    };

    static void InitAdjust();
    /// Reads the service's device id, hands it on, logs it and gives it to `callback`.
    static void UpdateAdid(const std::function<void(const std::string&)>& callback);
    static engine::compat::EventToken RegisterOnChangedAttribution(std::function<void()> listener);
    static void UnregisterOnChangedAttribution(engine::compat::EventToken token);
    [[nodiscard]] static bool IsChangedAttribution();
    static void IsChangedAttribution(bool value);

    /// Blanks and brackets removed, split at ","; exactly five 64-bit integers or nothing.
    [[nodiscard]] static std::optional<AppSecret> ParseAppSecret(std::string_view text);
    /// The attribution service's handler.
    static void OnAdjustAttChanged(const services::AttributionData& attribution);

    AdjustVersionHelper() = delete;
};

}  // namespace Kavendro::Core
