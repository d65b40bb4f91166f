/*
 * Counts the starts of one clip and remembers which sources were started with it, pruning that
 * chain only when asked whether it is still in use.
 */
#include "app/audio/ClipInfo.h"

namespace Kavendro::Core::Audio {

ClipInfo::ClipInfo(std::string path, std::shared_ptr<engine::AudioClip> clip)
    : _path(std::move(path)), _clip(std::move(clip))
{
}

void ClipInfo::AddChain(const engine::Handle<engine::AudioSource>& source)
{
    _chain.push_back(source);
    ++_priority;  // wraps like the unsigned counter it is
}

bool ClipInfo::HasValidChain()
{
    _chain.remove_if([this](const engine::Handle<engine::AudioSource>& source) {
        const engine::AudioSource* s = source.get();
        // A source that is busy with another clip must not keep this one marked as playing.
        return s == nullptr || !s->is_playing() || s->clip != _clip;
    });
    return !_chain.empty();
}

void ClipInfo::Clear()
{
    if (_clip) {
        _clip->unload_audio_data();
    }
    _clip.reset();
    _priority = 0;
    _chain.clear();
}

}  // namespace Kavendro::Core::Audio
