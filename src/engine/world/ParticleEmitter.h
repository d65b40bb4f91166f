#pragma once
// A particle emitter as recorded state: no particles are simulated. After
// play() it is playing until stop(), or, when it does not loop, until its
// duration has elapsed (scaled time, or unscaled when the main module says
// so). play/stop/clear reach the emitters below it when asked to.

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Material;

enum class SimulationSpace { Local, World, Custom };
enum class ScalingMode { Hierarchy, Local, Shape };

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    int max_particles = 1000;
    SimulationSpace simulation_space = SimulationSpace::Local;
    ScalingMode scaling_mode = ScalingMode::Local;
    bool use_unscaled_time = false;
    float simulation_speed = 1.0f;
    bool play_on_create = false;
};

struct SimulateCall {
    float dt = 0.0f;
    bool with_children = true;
    bool restart = true;
};

class ParticleEmitter : public Behaviour {
public:
    ParticleMainModule main;
    std::shared_ptr<Material> renderer_material;

    void play(bool with_children = true);
    void stop(bool with_children = true);
    void clear(bool with_children = true);
    [[nodiscard]] bool is_playing() const noexcept { return playing_; }
    [[nodiscard]] bool is_emitting() const noexcept { return playing_; }
    [[nodiscard]] double time() const noexcept { return elapsed_; }
    [[nodiscard]] int play_calls() const noexcept { return play_calls_; }
    [[nodiscard]] int clear_calls() const noexcept { return clear_calls_; }

    /// Recorded only.
    void simulate(float dt, bool with_children = true, bool restart = true);
    [[nodiscard]] const std::vector<SimulateCall>& simulate_calls() const noexcept { return simulate_calls_; }
    /// Nothing is simulated, so there are never live particles.
    [[nodiscard]] int particle_count() const noexcept { return 0; }

    void on_create() override;
    void on_enable() override;
    /// One advance (phase 7).
    void simulate_frame();

private:
    template <class F>
    void each(bool with_children, F&& f);

    std::vector<SimulateCall> simulate_calls_;
    double elapsed_ = 0.0;
    int started_frame_ = -1;
    int play_calls_ = 0;
    int clear_calls_ = 0;
    bool playing_ = false;
};

}  // namespace engine
