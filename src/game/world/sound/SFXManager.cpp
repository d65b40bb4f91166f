/*
 * Plays short effects on a fixed pool of sources. Init has to run before Play, because it fills
 * both the lookup from effect to list index and the pool.
 */
#include "game/world/sound/SFXManager.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Zuzeze::Sound {

void SFXManager::Init()
{
    _sfxDictionary.clear();
    for (std::size_t i = 0; i < _sfxs.size(); ++i) {
        _sfxDictionary.emplace(static_cast<ESFX>(i), i);
    }
    // A second Init rebuilds the lookup but keeps the existing sources, so the pool doesn't grow.
    if (!_audioSources.empty()) {
        return;
    }
    for (int k = 0; k < SOURCE_COUNT; ++k) {
        const engine::Handle<engine::GameObject> child = game_object().create_child(SOURCE_NAME);
        _audioSources.push_back(child->add<engine::AudioSource>());
    }
}

bool SFXManager::Play(ESFX sfx, float pitch, float volume)
{
    const auto entry = _sfxDictionary.find(sfx);
    if (entry == _sfxDictionary.end()) {
        return false;
    }
    for (const engine::Handle<engine::AudioSource>& source : _audioSources) {
        // Busy sources are passed over, so a new effect never cuts off one still playing.
        if (!source || source->is_playing()) {
            continue;
        }
        source->pitch = pitch;
        source->set_volume(std::min(volume, 1.0f));
        source->clip = _sfxs[entry->second].Clip;
        source->play();
        return true;
    }
    return false;
}

}  // namespace Zuzeze::Sound
