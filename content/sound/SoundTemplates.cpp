/*
 * Registers one template that builds the sound manager with a music child and an effects child.
 * The music clips are written out with their lengths, while the effect clips are made in a loop
 * over the effect enum, from each effect's name and its length here.
 */
#include "sound/SoundTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/world/AudioClip.h"
#include "game/world/sound/SoundManager.h"

namespace content {

namespace {

using Zuzeze::Sound::ESFX;

// An effect without a case of its own gets 0.3, so a new enum value still yields a clip, only a
// short one.
float Length(ESFX sfx)
{
    switch (sfx) {
    case ESFX::LevelUp:
    case ESFX::LevelUp_Complete:
    case ESFX::ActivePrisonEvent:
        return 1.8f;
    case ESFX::Unlock_Place:
    case ESFX::UnlockSound:
    case ESFX::Character_Upgrade:
    case ESFX::RvPopupShow:
    case ESFX::RvPopupRewardwd:
        return 1.2f;
    case ESFX::ToiletSplash:
    case ESFX::ToiletCleanUp:
    case ESFX::playerCleaning:
        return 0.8f;
    default:
        return 0.3f;
    }
}

std::shared_ptr<engine::AudioClip> Clip(std::string name, float length)
{
    return std::make_shared<engine::AudioClip>(std::move(name), length);
}

}  // namespace

void register_sound_templates(engine::Resources& resources)
{
    resources.register_template(Zuzeze::Sound::SoundManager::KEY_PATH, [](engine::GameObject& root) {
        engine::Handle<Zuzeze::Sound::SoundManager> manager = root.add<Zuzeze::Sound::SoundManager>();
        engine::Handle<engine::GameObject> music = root.create_child("BGM");
        manager->_bgm = music->add<Zuzeze::Sound::BGMManager>();
        manager->_bgm->_audioClip = Clip("BGM_Prison", 96.0f);
        manager->_bgm->_audioClipAB = Clip("BGM_Prison_B", 104.0f);
        // The first entry has the name and length of _audioClip but is a separate object, so
        // comparing the pointers would tell them apart.
        manager->_bgm->_audioClips = {Clip("BGM_Prison", 96.0f), Clip("BGM_Yard", 88.0f), Clip("BGM_Night", 92.0f)};
        engine::Handle<engine::GameObject> effects = root.create_child("SFX");
        manager->_sfx = effects->add<Zuzeze::Sound::SFXManager>();
        // The cast relies on the effect values running from 0 to kESFXCount - 1 without gaps.
        for (int i = 0; i < Zuzeze::Sound::kESFXCount; ++i) {
            const auto sfx = static_cast<ESFX>(i);
            manager->_sfx->_sfxs.push_back({sfx, Clip("SFX_" + std::string(Zuzeze::Sound::ESFXName(sfx)), Length(sfx))});
        }
    });
}

}  // namespace content
