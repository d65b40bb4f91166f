#pragma once

namespace engine {

/// Render quality switches of the current runtime, recorded for tests.
class QualitySettings {
public:
    [[nodiscard]] static bool shadows();
    static void set_shadows(bool on);
};

}  // namespace engine
