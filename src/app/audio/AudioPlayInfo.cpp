/*
 * Records one started play and later checks the live source to tell whether that same play is
 * still going. The volume methods and Stop ask IsPlaying first, so a record whose source has since
 * been given another clip leaves the newer play alone.
 */
#include "app/audio/AudioPlayInfo.h"

#include "engine/Runtime.h"

namespace Kavendro::Core::Audio {

AudioPlayInfo AudioPlayInfo::Of(const engine::Handle<engine::AudioSource>& source, float delay)
{
    AudioPlayInfo info;
    engine::AudioSource* s = source.get();
    if (s == nullptr || !s->clip) {
        return info;
    }
    info._source = source;
    info._clip = s->clip;
    // A delay of 0 or less starts at once, so it adds nothing.
    const float wait = delay > 0.0f ? delay : 0.0f;
    // At scaled time 100, a 3 second clip delayed by 2 ends at 105; a loop never times out.
    info._finishAt = s->loop ? LOOP_FINISH_AT : engine::time::time() + s->clip->length + wait;
    info._startAt = engine::time::unscaled_time_as_double() + static_cast<double>(wait);
    return info;
}

bool AudioPlayInfo::IsPlaying() const
{
    engine::AudioSource* s = _source.get();
    if (s == nullptr || !_clip || s->clip != _clip || engine::time::time() > _finishAt) {
        return false;
    }
    return s->is_playing() || engine::time::unscaled_time_as_double() < _startAt;
}

float AudioPlayInfo::Volume() const { return IsPlaying() ? _source->volume() : 0.0f; }

void AudioPlayInfo::Volume(float volume) const
{
    if (IsPlaying()) {
        _source->set_volume(volume);
    }
}

void AudioPlayInfo::Stop() const
{
    if (IsPlaying()) {
        _source->stop();
        // Without its clip the source no longer matches _clip, so copies of this record read as
        // ended too.
        _source->clip.reset();
    }
}

}  // namespace Kavendro::Core::Audio
