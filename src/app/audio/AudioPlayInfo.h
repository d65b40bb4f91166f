#pragma once
// What a play operation started: the source, the clip it was given and the
// scaled game time at which the play ends. An empty record (no source, no
// clip) means nothing started.
//
// The source itself plays on the unscaled clock while _finishAt counts scaled
// game time, so with time slowed or stopped a record may read as playing
// after its sound has ended, or the reverse. A play waiting for its delayed
// start counts as playing, so that stopping it keeps it from starting later.

#include <limits>
#include <memory>

#include "engine/Handle.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioSource.h"

namespace Kavendro::Core::Audio {

struct AudioPlayInfo {
    /// _finishAt of a looping play.
    static constexpr float LOOP_FINISH_AT = std::numeric_limits<float>::max();

    engine::Handle<engine::AudioSource> _source;
    std::shared_ptr<engine::AudioClip> _clip;
    float _finishAt = 0.0f;
    /// Unscaled time of the (delayed) start.
    double _startAt = 0.0;

    /// The record of `source` as it now stands, started after `delay` seconds.
    [[nodiscard]] static AudioPlayInfo Of(const engine::Handle<engine::AudioSource>& source, float delay);

    [[nodiscard]] bool IsEmpty() const { return _source.empty() && !_clip; }
    /// The source exists, still holds the clip, plays (or waits for its
    /// delayed start), and _finishAt has not passed.
    [[nodiscard]] bool IsPlaying() const;
    /// The source's volume while playing, else 0.
    [[nodiscard]] float Volume() const;
    /// Changes the source's volume only while playing.
    void Volume(float volume) const;
    /// While playing: stops the source and takes its clip away.
    void Stop() const;
};

}  // namespace Kavendro::Core::Audio
