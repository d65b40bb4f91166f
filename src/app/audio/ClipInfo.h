#pragma once
// One cached clip: its path, the clip, how often it was started through the
// cache (its priority in a trim) and the chain of sources started with it.

#include <list>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"

namespace Kavendro::Core::Audio {

class ClipInfo {
public:
    ClipInfo(std::string path, std::shared_ptr<engine::AudioClip> clip);

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& Clip() const { return _clip; }
    /// Starts through the cache, so far.
    [[nodiscard]] unsigned int Priority() const { return _priority; }

    /// Files a source started with this clip and counts the start.
    void AddChain(const engine::Handle<engine::AudioSource>& source);
    /// Prunes the chain (sources gone, stopped, or now playing another clip),
    /// then tells whether any source is left.
    [[nodiscard]] bool HasValidChain();
    /// Unloads the clip's sample data and forgets the clip, the count and the chain.
    void Clear();

private:
    std::string _path;
    std::shared_ptr<engine::AudioClip> _clip;
    unsigned int _priority = 0;
    std::list<engine::Handle<engine::AudioSource>> _chain;
};

}  // namespace Kavendro::Core::Audio
