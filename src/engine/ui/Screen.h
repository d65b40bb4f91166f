#pragma once
// The device screen of the current runtime. Tests configure the device with
// set_device; game code may change the rendering size with set_resolution.

#include "engine/ui/Rect.h"
#include "engine/ui/ScreenOrientation.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refresh_rate = 60;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;

    /// Rendering size in pixels.
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static float dpi();
    [[nodiscard]] static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    [[nodiscard]] static bool full_screen();
    /// Changes the rendering size (not the device's display). Sizes below 1
    /// are logged and ignored.
    static void set_resolution(int width, int height, bool full_screen);
    /// The device display; set_resolution leaves it alone, so scaling it down
    /// twice gives the same result.
    [[nodiscard]] static Resolution current_resolution();
    /// The whole screen unless a test set a safe area.
    [[nodiscard]] static Rect safe_area();

    // --- test side -----------------------------------------------------------
    /// Sets the display and the rendering size together; drops a custom safe area.
    static void set_device(int width, int height, float dpi = kDefaultDpi);
    static void set_safe_area(Rect area);
};

}  // namespace engine
