#include "game/world/util/Haptic.h"

#include <utility>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "services/Haptics.h"
#include "services/ServiceHub.h"

namespace Zuzeze::Util {

namespace {

struct State {
    std::shared_ptr<Data::Setting::ISetting> _setting;
    /// Unscaled time until which vibrations are locked out; none yet.
    double _lockedUntil = -1.0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void Haptic::SetUserSetting(std::shared_ptr<Data::Setting::ISetting> setting) { state()._setting = std::move(setting); }

bool Haptic::IsPlaying()
{
    // The engine's wait tolerance: a lock of 0.1 s ends on the frame 0.1 s later.
    constexpr double kEpsilon = 1e-6;
    return engine::time::unscaled_time_as_double() < state()._lockedUntil - kEpsilon;
}

void Haptic::Play(EHapticType type)
{
    State& s = state();
    if (s._setting == nullptr || !s._setting->Haptic() || IsPlaying()) {
        return;
    }
    // A stamp rather than a routine that releases the lock: a stage release
    // stops the stage's routines, and a lock released by one would then stay.
    s._lockedUntil = engine::time::unscaled_time_as_double() + DELAY_SECONDS;
    switch (type) {
    case EHapticType::Selection:
        services::ServiceHub::Current().haptics->play(services::HapticPreset::Selection);
        break;
    case EHapticType::LightImpact:
        services::ServiceHub::Current().haptics->play(services::HapticPreset::LightImpact);
        break;
    case EHapticType::MediumImpact:
        services::ServiceHub::Current().haptics->play(services::HapticPreset::MediumImpact);
        break;
    }
}

}  // namespace Zuzeze::Util
