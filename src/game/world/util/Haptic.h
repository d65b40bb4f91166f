#pragma once
// Vibration presets. A vibration locks the next ones out for 0.1 s; the lock
// is a time stamp, so nothing (a stage release stopping routines, a paused
// game) can keep it longer than that.

#include <cstdint>
#include <memory>

#include "data/save/ISetting.h"

namespace Zuzeze::Util {

class Haptic {
public:
    enum class EHapticType : std::int32_t { Selection = 0, LightImpact = 1, MediumImpact = 2 };

    /// Seconds of unscaled time during which a vibration blocks the next.
    static constexpr double DELAY_SECONDS = 0.1;

    /// The player's switches; the game scene gives the object it gives the sound.
    static void SetUserSetting(std::shared_ptr<Data::Setting::ISetting> setting);
    /// Nothing while the switch is off (or no settings were given) or while
    /// locked. Otherwise locks and plays the preset of the same name; a value
    /// outside the presets plays nothing but still locks.
    static void Play(EHapticType type);
    /// Whether a vibration is locked out now.
    [[nodiscard]] static bool IsPlaying();

    Haptic() = delete;
};

}  // namespace Zuzeze::Util
