/*
 * Tracks which named clip is playing and for how long, in scaled time. play resets the clock and
 * wakes the player in the registry; simulate then adds each frame's delta and ends a clip that
 * does not loop. While the player is disabled or its object inactive, the clock just stands still
 * and playing_ is kept.
 */
#include "engine/world/ClipPlayer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}

void ClipPlayer::add_clip(AnimationClip clip) {
    // The name is copied before the clip is moved from below.
    if (default_clip.empty()) default_clip = clip.name;
    for (AnimationClip& c : clips_) {
        if (c.name == clip.name) {
            // Replacing the clip that is playing keeps its elapsed time; the new length and loop
            // flag count from the next simulate.
            c = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClip* ClipPlayer::get_clip(const std::string& name) const {
    // The pointer goes into clips_, so a later add_clip may leave it dangling.
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool ClipPlayer::play() { return play(default_clip); }

bool ClipPlayer::play(const std::string& name) {
    if (get_clip(name) == nullptr) {
        calls_.push_back("play-missing:" + name);
        return false;
    }
    calls_.push_back("play:" + name);
    current_ = name;
    elapsed_ = 0.0;
    playing_ = true;
    // A play before this frame's simulation starts at this frame's clock,
    // so that phase must not count the frame's delta again.
    started_frame_ = time::frame_count();
    if (WorldRegistry* world = WorldRegistry::existing()) world->wake(WorldKind::ClipPlayer, *this);
    return true;
}

void ClipPlayer::stop() {
    calls_.push_back("stop");
    playing_ = false;
}

void ClipPlayer::on_create() {
    WorldRegistry& world = WorldRegistry::current();
    world.enroll(WorldKind::ClipPlayer, *this);
    // A play before the object first became active waited for the listing.
    if (playing_) world.wake(WorldKind::ClipPlayer, *this);
}

void ClipPlayer::on_enable() {
    if (play_automatically && !default_clip.empty()) play();
}

void ClipPlayer::simulate() {
    const GameObject* o = live_owner();
    if (!playing_ || !enabled() || o == nullptr || !o->active_in_hierarchy()) return;
    if (started_frame_ == time::frame_count()) {
        // Clearing the mark makes the skip happen once per play.
        started_frame_ = -1;
        return;
    }
    elapsed_ += time::delta_time();
    const AnimationClip* clip = get_clip(current_);
    if (clip == nullptr) {
        playing_ = false;
        return;
    }
    // elapsed_ is left as it is, so time() still reports the end position after a clip finishes.
    if (!clip->loop && elapsed_ >= static_cast<double>(clip->length) - kEpsilon) playing_ = false;
}

}  // namespace engine
