#pragma once
// The registry of the plays the audio manager started, by key, so that a
// caller can stop its plays together. Keys stay once made; stopping empties
// their lists.

#include <cstddef>
#include <list>
#include <map>

#include "app/audio/AudioKey.h"
#include "app/audio/AudioPlayInfo.h"

namespace Kavendro::Core::Audio {

class AudioPlayList {
public:
    /// Appends to the key's list and then prunes every list of plays that
    /// ended; a new key gets a list of its own and nothing is pruned.
    void AddPlayDict(const AudioKey& key, const AudioPlayInfo& info);
    /// Stops every play and empties every list.
    void StopAll();
    /// Stops the key's plays and empties its list; an absent key does nothing.
    void StopKey(const AudioKey& key);

    [[nodiscard]] bool HasKey(const AudioKey& key) const { return _dict.count(key) != 0; }
    /// Records filed under the key (0 for an absent key).
    [[nodiscard]] std::size_t Count(const AudioKey& key) const;
    [[nodiscard]] std::size_t KeyCount() const { return _dict.size(); }

private:
    std::map<AudioKey, std::list<AudioPlayInfo>> _dict;
};

}  // namespace Kavendro::Core::Audio
