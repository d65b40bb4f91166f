#pragma once
// The game's sound: the music through BGMManager and the short effects
// through SFXManager, honouring the player's music and sound switches. The
// manager is made on first use from its template "SoundManager", named
// after it, and kept across scene loads.
//
// The music runs on while switched off, at volume 0; switching it on sets
// volume 1, whatever volume the game asked for when it started the music.
// State belongs to the current runtime.

#include <memory>

#include "data/save/ISetting.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/world/sound/BGMManager.h"
#include "game/world/sound/ESFX.h"
#include "game/world/sound/SFXManager.h"

namespace Zuzeze::Sound {

class SoundManager final : public engine::Behaviour {
public:
    static constexpr const char* KEY_PATH = "SoundManager";
    static constexpr const char* FAILED_SWITCH = "Failed Change to SoundManager Audio Clip, Check your index :{0}";

    /// The manager, made and initialised on first use; none when its
    /// template is missing (logged), and then every call plays nothing.
    static engine::Handle<SoundManager> Instance();
    /// The shared settings; the game scene gives them before the first sound.
    static void SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting);
    static void Play_BGM(float volume, bool isLoop, bool isAwake);
    /// The same after switching to clip `sourceIndex` − 1 of the clip list;
    /// a refused switch is logged and the music plays on.
    static void Play_BGM(float volume, bool isLoop, bool isAwake, int sourceIndex);
    static void Stop_BGM();
    static void SwapBGM(bool isNew);
    /// Nothing while the sound switch is off.
    static void Play_SFX(ESFX sfxList, float pitch = 1.0f, float volume = 1.0f);
    /// The music switch; on while no settings were given.
    [[nodiscard]] static bool IsOnBGM();

    [[nodiscard]] engine::Handle<BGMManager> BGM() const { return _bgm; }
    [[nodiscard]] engine::Handle<SFXManager> SFX() const { return _sfx; }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override
    {
        v(_bgm);
        v(_sfx);
    }

    /// Set on the template.
    engine::Handle<BGMManager> _bgm;
    engine::Handle<SFXManager> _sfx;

private:
    void Init();
    /// Listens to the settings' music switch.
    static void Listen();
};

}  // namespace Zuzeze::Sound
