#pragma once
// A timeline director: a clock from 0 to its duration, advanced with the
// scaled delta in the data-simulation phase while its object is active and
// it is enabled. Reaching the duration stops it (time back to 0) and raises
// `stopped`, unless it holds or loops.

#include "engine/Component.h"
#include "engine/compat/Event.h"

namespace engine {

enum class DirectorWrap { None, Hold, Loop };

class TimelineDirector : public Behaviour {
public:
    double duration = 0.0;
    DirectorWrap wrap = DirectorWrap::None;
    bool play_on_create = false;

    void play();
    void pause();
    /// Time back to 0; raises `stopped` when it was playing or paused.
    void stop();
    [[nodiscard]] bool is_playing() const noexcept { return state_ == State::Playing; }
    [[nodiscard]] double time() const noexcept { return time_; }
    void set_time(double t) noexcept { time_ = t < 0.0 ? 0.0 : t; }
    [[nodiscard]] int play_calls() const noexcept { return play_calls_; }

    compat::Event<TimelineDirector&> played;
    compat::Event<TimelineDirector&> stopped;

    void on_create() override;
    void simulate();

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    double time_ = 0.0;
    int started_frame_ = -1;
    int play_calls_ = 0;
};

}  // namespace engine
