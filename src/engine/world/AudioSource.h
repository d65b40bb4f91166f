#pragma once
// An audio source on the unscaled clock: it is playing from the (delayed)
// start until its clip's length has elapsed in unscaled time, or until
// stop() when it loops, so pausing game time does not cut sounds short.
// Disabling the source or deactivating its object stops it.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioMixerGroup.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    float spatial_blend = 0.0f;
    float doppler_level = 1.0f;
    float spread = 0.0f;
    AudioRolloffMode rolloff_mode = AudioRolloffMode::Logarithmic;
    float min_distance = 1.0f;
    float max_distance = 500.0f;
    bool play_on_create = false;
    std::shared_ptr<AudioMixerGroup> output_group;

    [[nodiscard]] float volume() const noexcept { return volume_; }
    /// Clamped to 0..1.
    void set_volume(float v);
    [[nodiscard]] int priority() const noexcept { return priority_; }
    /// Clamped to 0..256.
    void set_priority(int p);

    /// Restarts the clip; a disabled source or one without a clip logs a
    /// warning and stays silent.
    void play();
    void play_delayed(float seconds);
    void stop();
    [[nodiscard]] bool is_playing() const;
    /// Whether a play has started (or is waiting out its delay) and not been
    /// stopped or forgotten since; is_playing() also asks the clip and clock.
    [[nodiscard]] bool is_started() const noexcept { return started_; }
    /// Seconds into the clip (unscaled); 0 when not started.
    [[nodiscard]] double time() const;
    /// Recorded only: one-shots never count as playing.
    void play_one_shot(std::shared_ptr<AudioClip> shot, float volume_scale = 1.0f);
    /// "play:<clip>", "play_delayed:<clip>", "stop", "one_shot:<clip>".
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void simulate();

private:
    bool start_at(double delay, const char* what);
    float volume_ = 1.0f;
    int priority_ = 128;
    bool started_ = false;
    double start_ = 0.0;  ///< unscaled time of the (delayed) start
    std::vector<std::string> calls_;
};

}  // namespace engine
