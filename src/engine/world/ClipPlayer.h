#pragma once
// The legacy clip player: named clips with lengths, one playing at a time.
// A clip plays from play() until its length has elapsed in scaled time
// (time advances in the data-simulation phase while the object is active),
// or until stop() when it loops.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
};

class ClipPlayer : public Behaviour {
public:
    /// Adds or replaces the clip of that name; the first clip added becomes
    /// the default unless one is named.
    void add_clip(AnimationClip clip);
    [[nodiscard]] const AnimationClip* get_clip(const std::string& name) const;
    [[nodiscard]] int clip_count() const noexcept { return static_cast<int>(clips_.size()); }

    std::string default_clip;
    /// Plays the default clip on every enable.
    bool play_automatically = false;

    bool play();
    /// False, and nothing changes, for an unknown clip.
    bool play(const std::string& name);
    void stop();
    [[nodiscard]] bool is_playing() const noexcept { return playing_; }
    [[nodiscard]] bool is_playing(const std::string& name) const noexcept { return playing_ && current_ == name; }
    [[nodiscard]] const std::string& current_clip() const noexcept { return current_; }
    /// Seconds since the current clip started.
    [[nodiscard]] double time() const noexcept { return elapsed_; }
    /// "play:<name>", "play-missing:<name>", "stop", in call order.
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }

    void on_create() override;
    void on_enable() override;
    /// One advance (phase 7).
    void simulate();

private:
    std::vector<AnimationClip> clips_;
    std::vector<std::string> calls_;
    std::string current_;
    double elapsed_ = 0.0;
    int started_frame_ = -1;
    bool playing_ = false;
};

}  // namespace engine
