/*
 * Plays sounds as bookkeeping on the unscaled clock: no samples are touched, and a source counts
 * as playing purely from its start time, its clip's length and the loop flag. Both play calls go
 * through start_at, which sets started_ and start_; is_playing and time derive their answers from
 * those on demand. simulate clears the start once a one-off clip has run out.
 */
#include "engine/world/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
std::string clip_name(const std::shared_ptr<AudioClip>& c) { return c ? c->name : std::string("<none>"); }
}  // namespace

void AudioSource::set_volume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::set_priority(int p) { priority_ = std::clamp(p, 0, 256); }

// The call is recorded before the checks, so refused plays show up in calls() too. A refusal for a
// missing clip leaves an earlier start as it was.
bool AudioSource::start_at(double delay, const char* what) {
    calls_.push_back(std::string(what) + ":" + clip_name(clip));
    if (!is_active_and_enabled()) {
        log(LogType::Warning, "AudioSource: cannot play a disabled source on " + game_object().name());
        return false;
    }
    if (!clip) {
        log(LogType::Warning, "AudioSource: no clip to play on " + game_object().name());
        return false;
    }
    started_ = true;
    // A negative delay counts as none, so the start never lies in the past.
    start_ = time::unscaled_time_as_double() + (delay > 0.0 ? delay : 0.0);
    if (WorldRegistry* world = WorldRegistry::existing()) world->wake(WorldKind::Audio, *this);
    return true;
}

void AudioSource::play() { start_at(0.0, "play"); }

void AudioSource::play_delayed(float seconds) { start_at(seconds, "play_delayed"); }

void AudioSource::stop() {
    calls_.push_back("stop");
    started_ = false;
}

bool AudioSource::is_playing() const {
    if (!started_ || !clip) return false;
    const double now = time::unscaled_time_as_double();
    if (now + kEpsilon < start_) return false;
    // A 2 s clip started at 10 plays until just before 12; a looping one ignores its length.
    return loop || now - start_ < static_cast<double>(clip->length) - kEpsilon;
}

double AudioSource::time() const {
    if (!started_ || !clip) return 0.0;
    const double into = time::unscaled_time_as_double() - start_;
    if (into <= 0.0) return 0.0;
    // Five seconds into a looping 2 s clip gives 1. A zero length must skip fmod, which would
    // return NaN.
    if (loop && clip->length > 0.0f) return std::fmod(into, static_cast<double>(clip->length));
    return std::min(into, static_cast<double>(clip->length));
}

void AudioSource::play_one_shot(std::shared_ptr<AudioClip> shot, float /*volume_scale*/) {
    calls_.push_back("one_shot:" + clip_name(shot));
}

void AudioSource::on_create() {
    WorldRegistry& world = WorldRegistry::current();
    world.enroll(WorldKind::Audio, *this);
    // A play made before creation is woken here, once the source is enrolled.
    if (started_) world.wake(WorldKind::Audio, *this);
}

void AudioSource::on_enable() {
    if (play_on_create) play();
}

void AudioSource::on_disable() { started_ = false; }

void AudioSource::simulate() {
    // A finished one-off sound forgets its start, so a later loop flag does not revive it.
    if (started_ && !loop && clip && !is_playing() && time::unscaled_time_as_double() + kEpsilon >= start_)
        started_ = false;
}

}  // namespace engine
