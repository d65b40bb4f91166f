#include "game/world/sound/SoundManager.h"

#include <string>

#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Sound {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void SoundManager::SetUserSetting(std::shared_ptr<Zuzeze::Data::Setting::ISetting> setting)
{
    CallJournal::Record("SoundManager.SetUserSetting");
    state().setting = std::move(setting);
}

void SoundManager::Play_BGM(float volume, bool isLoop, bool isAwake)
{
    CallJournal::Record("SoundManager.Play_BGM", engine::compat::to_text(volume) + ", " + (isLoop ? "True" : "False") +
                                                     ", " + (isAwake ? "True" : "False"));
}

void SoundManager::Play_SFX(ESFX sfxList, float pitch, float volume)
{
    const auto& setting = state().setting;
    if (setting != nullptr && !setting->SFX()) {
        return;
    }
    CallJournal::Record("SoundManager.Play_SFX", std::string(ESFXName(sfxList)) + ", " + engine::compat::to_text(pitch) +
                                                     ", " + engine::compat::to_text(volume));
}

bool SoundManager::IsOnBGM()
{
    const auto& setting = state().setting;
    return setting == nullptr || setting->BGM();
}

}  // namespace Zuzeze::Sound
