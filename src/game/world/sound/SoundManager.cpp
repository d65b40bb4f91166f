/*
 * Offers static sound calls that reach one shared manager, created on demand by Instance. Init
 * prepares the music and effect players and attaches a listener to the settings, so a change of
 * the music switch is heard at once. The manager handle, the settings and the listener's token
 * live in a per-runtime State, and Listen and on_destroy keep the listener in step with it.
 */
#include "game/world/sound/SoundManager.h"

#include <string>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "data/save/UserSetting.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::Sound {

namespace {

using Zuzeze::Data::Setting::ISetting;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("SoundManager", "#9ad0f5");
    return printer;
}

struct State {
    engine::Handle<SoundManager> instance;
    std::shared_ptr<ISetting> setting;
    /// The settings object listened to, and the token of that listener.
    std::shared_ptr<ISetting> listened;
    engine::compat::EventToken token;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Reads the stored handle instead of calling Instance, so a settings change never creates a
// manager. The change is reported to analytics even without one, with stage 0 while no save is
// loaded.
void OnChangeBGM(bool isOn)
{
    const int stage = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 0;
    Zuzeze::Analytics::AnalyticsHelper::SendSound(isOn, stage);
    const engine::Handle<SoundManager> manager = state().instance;
    if (manager && manager->BGM()) {
        manager->BGM()->Volume(isOn ? 1.0f : 0.0f);
    }
}

}  // namespace

engine::Handle<SoundManager> SoundManager::Instance()
{
    State& s = state();
    if (s.instance) {
        return s.instance;
    }
    // The handle is stored before Init runs. When generation fails it stays empty, so the next
    // call tries again.
    s.instance = GenerateManager::GenerateObject<SoundManager>(KEY_PATH, KEY_PATH, {});
    if (!s.instance) {
        return {};
    }
    engine::keep_across_loads(s.instance->game_object_handle());
    s.instance->Init();
    return s.instance;
}

void SoundManager::Init()
{
    State& s = state();
    // Settings given earlier through SetUserSetting are kept; the default object is made only when
    // there are none.
    if (s.setting == nullptr) {
        s.setting = std::make_shared<Zuzeze::Data::Setting::UserSetting>();
    }
    if (_bgm) {
        _bgm->Init();
    }
    if (_sfx) {
        _sfx->Init();
    }
    Listen();
}

void SoundManager::Listen()
{
    State& s = state();
    // The listener is already on this settings object; adding it again would run OnChangeBGM twice
    // for one change.
    if (s.listened == s.setting) {
        return;
    }
    if (s.listened != nullptr) {
        s.listened->ChangeActionEvent().remove(s.token);
    }
    s.listened = s.setting;
    s.token = s.setting != nullptr ? s.setting->ChangeActionEvent().add(OnChangeBGM) : engine::compat::EventToken{};
}

void SoundManager::on_destroy()
{
    State& s = state();
    // Only the registered manager clears the state, so destroying another instance leaves the
    // listener in place. The settings themselves are kept for a manager made later.
    if (s.instance == self<SoundManager>()) {
        if (s.listened != nullptr) {
            s.listened->ChangeActionEvent().remove(s.token);
        }
        s.listened = nullptr;
        s.token = {};
        s.instance = {};
    }
}

void SoundManager::SetUserSetting(std::shared_ptr<ISetting> setting)
{
    state().setting = std::move(setting);
    // Without a manager the settings are only stored, and Init attaches the listener when one is
    // made.
    if (state().instance) {
        Listen();
    }
}

void SoundManager::Play_BGM(float volume, bool isLoop, bool isAwake)
{
    const engine::Handle<SoundManager> manager = Instance();
    if (!manager || !manager->_bgm) {
        return;
    }
    // The volume is set before Play, so it also reaches music that is already running, for which
    // Play does nothing.
    manager->_bgm->Volume(IsOnBGM() ? volume : 0.0f);
    manager->_bgm->Play(isLoop, isAwake);
}

void SoundManager::Play_BGM(float volume, bool isLoop, bool isAwake, int sourceIndex)
{
    const engine::Handle<SoundManager> manager = Instance();
    if (!manager || !manager->_bgm) {
        return;
    }
    // Callers count clips from 1 and the list from 0, so 3 selects index 2. A refused switch falls
    // through to the normal play.
    if (!manager->_bgm->ChangeAudioSource(sourceIndex - 1)) {
        Printer().Log("Play_BGM", engine::compat::format(FAILED_SWITCH, sourceIndex));
    }
    Play_BGM(volume, isLoop, isAwake);
}

void SoundManager::Stop_BGM()
{
    const engine::Handle<SoundManager> manager = Instance();
    if (manager && manager->_bgm) {
        manager->_bgm->Stop();
    }
}

void SoundManager::SwapBGM(bool isNew)
{
    const engine::Handle<SoundManager> manager = Instance();
    if (manager && manager->_bgm) {
        manager->_bgm->SwapBGM(isNew);
    }
}

void SoundManager::Play_SFX(ESFX sfxList, float pitch, float volume)
{
    const engine::Handle<SoundManager> manager = Instance();
    if (!manager || !manager->_sfx) {
        return;
    }
    // Read after Instance, whose Init supplies default settings when none were given.
    const std::shared_ptr<ISetting>& setting = state().setting;
    if (setting != nullptr && !setting->SFX()) {
        return;
    }
    manager->_sfx->Play(sfxList, pitch, volume);
}

bool SoundManager::IsOnBGM()
{
    const std::shared_ptr<ISetting>& setting = state().setting;
    return setting == nullptr || setting->BGM();
}

}  // namespace Zuzeze::Sound
