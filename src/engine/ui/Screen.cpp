/*
 * Reads and writes the screen record that UiRegistry holds, so callers share one state and nothing
 * is cached here. The record keeps two sizes: the device display and the rendering size.
 * set_device writes both, while set_resolution writes only the rendering size.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
UiRegistry::ScreenState& state() { return UiRegistry::get().screen; }
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::set_orientation(ScreenOrientation o) { state().orientation = o; }
bool Screen::full_screen() { return state().full_screen; }

void Screen::set_resolution(int width, int height, bool full_screen) {
    if (width < 1 || height < 1) {
        log(LogType::Error, "Screen.set_resolution ignored a size of " + std::to_string(width) + "x" +
                                std::to_string(height));
        return;
    }
    auto& s = state();
    s.width = width;
    s.height = height;
    s.full_screen = full_screen;
}

Resolution Screen::current_resolution() {
    const auto& s = state();
    // The refresh rate is a fixed 60, not part of the stored state.
    return {s.device_width, s.device_height, 60};
}

Rect Screen::safe_area() {
    const auto& s = state();
    if (s.safe_area) return *s.safe_area;
    // The fallback follows the rendering size: after set_resolution(540, 960) on a 1080x1920
    // device it is 540x960. A custom area is returned as set, without scaling.
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::set_device(int width, int height, float dpi) {
    if (width < 1 || height < 1) {
        log(LogType::Error, "Screen.set_device ignored a size of " + std::to_string(width) + "x" +
                                std::to_string(height));
        return;
    }
    auto& s = state();
    s.device_width = s.width = width;
    s.device_height = s.height = height;
    s.dpi = dpi;
    s.safe_area.reset();
    // A square display counts as Portrait, because only width > height gives LandscapeLeft.
    s.orientation = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::set_safe_area(Rect area) { state().safe_area = area; }

}  // namespace engine
