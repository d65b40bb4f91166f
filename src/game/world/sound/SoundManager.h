#pragma once
// The game's sound, as far as the game scene and the purchase loop use it
// yet: the shared settings record, the music start, the music switch and the
// short effects. The music and effect players come with effects and sound;
// each call is recorded.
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
    /// Nothing while the sound switch is off.
    static void Play_SFX(ESFX sfxList, float pitch = 1.0f, float volume = 1.0f);
    /// The music switch; on while no settings were given.
    [[nodiscard]] static bool IsOnBGM();

    SoundManager() = delete;
};

}  // namespace Zuzeze::Sound
