/*
 * Files started plays under their key and stops them by key or all together. Ended plays are
 * pruned only when a play joins a key that already exists, so Count can include plays that are
 * over.
 */
#include "app/audio/AudioPlayList.h"

namespace Kavendro::Core::Audio {

void AudioPlayList::AddPlayDict(const AudioKey& key, const AudioPlayInfo& info)
{
    auto it = _dict.find(key);
    if (it == _dict.end()) {
        _dict.emplace(key, std::list<AudioPlayInfo>{info});
        return;
    }
    it->second.push_back(info);
    // The new record is already in its list here, so it is pruned too if it does not read as
    // playing.
    for (auto& [k, plays] : _dict) {
        plays.remove_if([](const AudioPlayInfo& play) { return !play.IsPlaying(); });
    }
}

void AudioPlayList::StopAll()
{
    for (auto& [key, plays] : _dict) {
        for (const AudioPlayInfo& play : plays) {
            play.Stop();
        }
        plays.clear();
    }
}

void AudioPlayList::StopKey(const AudioKey& key)
{
    auto it = _dict.find(key);
    if (it == _dict.end()) {
        return;
    }
    for (const AudioPlayInfo& play : it->second) {
        play.Stop();
    }
    it->second.clear();
}

std::size_t AudioPlayList::Count(const AudioKey& key) const
{
    const auto it = _dict.find(key);
    return it != _dict.end() ? it->second.size() : 0;
}

}  // namespace Kavendro::Core::Audio
