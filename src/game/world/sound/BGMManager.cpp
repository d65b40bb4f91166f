/*
 * Drives one looping or one-shot music source. Init must run first, since it creates the source;
 * until then the playback calls do nothing. Switching clips and starting playback are separate
 * steps, except in SwapBGM, which does both.
 */
#include "game/world/sound/BGMManager.h"

#include "app/LogClassPrinter.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"

namespace Zuzeze::Sound {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("SoundManager", "#9ad0f5");
    return printer;
}

}  // namespace

void BGMManager::Init()
{
    using Kavendro::Statics::RemoteConfig;
    _bgmAB = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(RemoteConfig::BGM_AB), 0);
    // The source is added once; a repeated Init reuses it and only chooses the clip again.
    if (!_audioSource) {
        _audioSource = game_object().add<engine::AudioSource>();
    }
    // Every variant other than 0 takes the alternate clip, not just NewOne.
    _audioSource->clip = _bgmAB != static_cast<int>(BGM_AB::Original) ? _audioClipAB : _audioClip;
}

void BGMManager::Play(bool isLoop, bool isAwake)
{
    // Loop and play_on_create are left alone while music plays, so new arguments take effect only
    // after a stop.
    if (!_audioSource || _audioSource->is_playing()) {
        return;
    }
    _audioSource->loop = isLoop;
    _audioSource->play_on_create = isAwake;
    _audioSource->play();
}

void BGMManager::SwapBGM(bool isNew)
{
    if (!_audioSource) {
        return;
    }
    _audioSource->stop();
    _audioSource->clip = isNew ? _audioClipAB : _audioClip;
    _audioSource->loop = true;
    _audioSource->play();
}

void BGMManager::Volume(float volume)
{
    if (_audioSource) {
        _audioSource->set_volume(volume);
    }
}

void BGMManager::Stop()
{
    if (_audioSource && _audioSource->is_playing()) {
        _audioSource->stop();
    }
}

bool BGMManager::ChangeAudioSource(int sourceIndex)
{
    // With three clips and index 0 current, 1 and 2 are accepted, while 0, -1 and 3 return false.
    if (sourceIndex == _currentSourceIndex || sourceIndex < 0 ||
        sourceIndex >= static_cast<int>(_audioClips.size())) {
        return false;
    }
    _currentSourceIndex = sourceIndex;
    const std::shared_ptr<engine::AudioClip>& clip = _audioClips[static_cast<std::size_t>(sourceIndex)];
    if (_audioSource) {
        // A source given another clip stops; the play that follows starts the new one.
        _audioSource->stop();
        _audioSource->clip = clip;
    }
    Printer().Warning("ChangeAudioSource",
                      engine::compat::format(SWITCHED, clip ? clip->name : std::string(), sourceIndex));
    return true;
}

}  // namespace Zuzeze::Sound
