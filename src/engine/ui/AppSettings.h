#pragma once
// Application-wide switches the game sets at boot; recorded only.

namespace engine {

class AppSettings {
public:
    [[nodiscard]] static int target_frame_rate();
    static void set_target_frame_rate(int fps);
    [[nodiscard]] static int vsync_count();
    static void set_vsync_count(int count);
    [[nodiscard]] static bool run_in_background();
    static void set_run_in_background(bool value);
};

}  // namespace engine
