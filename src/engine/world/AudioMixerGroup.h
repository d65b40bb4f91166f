#pragma once
#include <string>

namespace engine {

/// An output group of the mixer, by name; sources only record which one they use.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name) : name(std::move(name)) {}
    std::string name;
    float volume_db = 0.0f;
};

}  // namespace engine
