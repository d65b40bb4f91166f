#pragma once
// A sound asset as data: a name, a length, and whether its samples are
// loaded. Loading always succeeds here; the counts let tests check trims.

#include <string>

namespace engine {

enum class AudioLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}

    std::string name;
    float length = 0.0f;  ///< seconds

    [[nodiscard]] AudioLoadState load_state() const noexcept { return state_; }
    bool load_audio_data() {
        ++load_calls_;
        state_ = AudioLoadState::Loaded;
        return true;
    }
    bool unload_audio_data() {
        ++unload_calls_;
        state_ = AudioLoadState::Unloaded;
        return true;
    }
    [[nodiscard]] int load_calls() const noexcept { return load_calls_; }
    [[nodiscard]] int unload_calls() const noexcept { return unload_calls_; }

private:
    AudioLoadState state_ = AudioLoadState::Loaded;
    int load_calls_ = 0;
    int unload_calls_ = 0;
};

}  // namespace engine
