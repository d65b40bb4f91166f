/*
 * Keeps the playback clock of an emitter. play() starts it and wakes the emitter in the registry,
 * whose simulation phase calls simulate_frame() until the clock runs out or stop() clears the
 * flag. play(), stop() and clear() go through each(), while simulate() just records its arguments.
 */
#include "engine/world/ParticleEmitter.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

template <class F>
void ParticleEmitter::each(bool with_children, F&& f) {
    if (!with_children) {
        f(*this);
        return;
    }
    for (ParticleEmitter* e : game_object().get_all_in_children<ParticleEmitter>(true)) f(*e);
}

void ParticleEmitter::play(bool with_children) {
    each(with_children, [](ParticleEmitter& e) {
        ++e.play_calls_;
        // A play on a running emitter is counted but does not restart its clock.
        if (e.playing_) return;
        e.playing_ = true;
        e.elapsed_ = 0.0;
        e.started_frame_ = time::frame_count();
        // The registry drops idle emitters from its awake list, so a start has to put this one
        // back.
        if (WorldRegistry* world = WorldRegistry::existing()) world->wake(WorldKind::Particles, e);
    });
}

void ParticleEmitter::stop(bool with_children) {
    each(with_children, [](ParticleEmitter& e) { e.playing_ = false; });
}

void ParticleEmitter::clear(bool with_children) {
    each(with_children, [](ParticleEmitter& e) { ++e.clear_calls_; });
}

void ParticleEmitter::simulate(float dt, bool with_children, bool restart) {
    simulate_calls_.push_back({dt, with_children, restart});
}

void ParticleEmitter::on_create() {
    WorldRegistry& world = WorldRegistry::current();
    world.enroll(WorldKind::Particles, *this);
    // A play before the object first became active waited for the listing.
    if (playing_) world.wake(WorldKind::Particles, *this);
}

void ParticleEmitter::on_enable() {
    if (main.play_on_create) play(false);
}

void ParticleEmitter::simulate_frame() {
    const GameObject* o = live_owner();
    if (!playing_ || o == nullptr || !o->active_in_hierarchy()) return;
    // A tick in the same frame as play() adds no time, so the clock starts moving a frame later.
    if (started_frame_ == time::frame_count()) {
        started_frame_ = -1;
        return;
    }
    const double dt = main.use_unscaled_time ? time::unscaled_delta_time() : time::delta_time();
    elapsed_ += dt * static_cast<double>(main.simulation_speed);
    // The 1e-6 absorbs rounding in the summed steps: with duration 5, an elapsed_ of 4.9999995
    // already ends it.
    if (!main.loop && elapsed_ >= static_cast<double>(main.duration) - 1e-6) playing_ = false;
}

}  // namespace engine
