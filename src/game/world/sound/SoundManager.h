#pragma once
// The game's sound, as far as the game scene uses it yet: the shared
// settings record, the music start and the music switch. The music and
// effect players come with effects and sound; each call is recorded.
// State belongs to the current runtime.

#include <memory>

#include "data/save/ISetting.h"
#include "game/world/sound/ESFX.h"

namespace Zuzeze::Sound {

class SoundManager {
public:
    static constexpr const char* KEY_PATH = "SoundManager";

    static void SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting);
    static void Play_BGM(float volume, bool isLoop, bool isAwake);
    /// The music switch; on while no settings were given.
    [[nodiscard]] static bool IsOnBGM();
    /// One sound effect; recorded with its name and pitch.
    static void Play_SFX(ESFX sfxList, float pitch = 1.0f, float volume = 1.0f);

    SoundManager() = delete;
};

}  // namespace Zuzeze::Sound
