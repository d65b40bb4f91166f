#pragma once
// The haptics package: preset vibrations. A recorder only: every "play" is
// logged with its preset's name, and nothing answers.

#include "services/FakeService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services {

enum class HapticPreset : std::int32_t { Selection = 0, LightImpact = 1, MediumImpact = 2 };

class Haptics : public FakeService {
public:
    Haptics() : FakeService("Haptics") {}

    void play(HapticPreset preset);
    /// The presets played so far, by name, in order.
    [[nodiscard]] std::vector<std::string> played() const;
};

[[nodiscard]] const char* preset_name(HapticPreset preset);

}  // namespace services
