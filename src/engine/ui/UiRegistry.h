#pragma once
// The UI, input and screen state of one runtime. Made on first use and
// replaced when a new runtime (a new serial) asks, so every test starts
// from defaults without any set-up call.
//
// Per-frame flags (key down, queued GUI clicks, GUI records) carry the frame
// they belong to instead of being reset by a frame hook: a value set between
// frames belongs to the next frame.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/GuiCall.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/LayoutRebuild.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScreenOrientation.h"
#include "engine/ui/Touch.h"

namespace engine {

class Behaviour;
class GameObject;
class RenderTexture;

class UiRegistry {
public:
    struct ButtonState {
        bool held = false;
        int changed_frame = -1;  ///< frame in which the last change shows
    };

    struct ScreenState {
        int device_width = 1080;
        int device_height = 1920;
        int width = 1080;
        int height = 1920;
        float dpi = 420.0f;
        bool full_screen = true;
        ScreenOrientation orientation = ScreenOrientation::Portrait;
        std::optional<Rect> safe_area;
    };

    struct AppState {
        int target_frame_rate = -1;
        int vsync_count = 1;
        bool run_in_background = false;
    };

    /// The finger of a simulated pointer; its phase ages as frames pass
    /// (Input reads it so).
    struct PointerTouch {
        Touch touch;
        int changed_frame = 0;  ///< frame in which the last change shows
    };

    struct InputState {
        std::vector<Touch> touches;  ///< set by tests, held as set
        std::vector<PointerTouch> pointer_touches;  ///< in press order
        bool multi_touch = true;
        Vector3 mouse_position{};
        Vector2 scroll_delta{};
        std::array<ButtonState, 3> mouse{};
        std::map<KeyCode, ButtonState> keys;
    };

    struct QueuedClick {
        int frame = 0;
        std::optional<std::string> text;
        std::optional<Rect> rect;
    };

    struct GuiState {
        std::vector<GuiCall> calls;   ///< all of one frame
        int calls_frame = -1;
        std::vector<QueuedClick> clicks;
        GuiEvent event{};
        int event_frame = -1;
        std::optional<Vector2> queued_scroll;
        int queued_scroll_frame = -1;
        int scroll_depth = 0;
    };

    /// One press-drag-release gesture of a pointer.
    struct Gesture {
        Handle<GameObject> target;
        Vector2 press_position{};
        Vector2 last_position{};
        bool dragging = false;
    };

    [[nodiscard]] static UiRegistry& get();
    /// The frame a change made now belongs to.
    [[nodiscard]] static int next_frame();
    [[nodiscard]] static int frame();

    ScreenState screen;
    AppState app;
    InputState input;
    GuiState gui;
    std::map<int, Gesture> gestures;  ///< by pointer id
    std::vector<LayoutRebuild> rebuilds;
    /// Enabled layout groups and size fitters, and the roots asked to be
    /// rewritten at the next canvas update.
    std::vector<Handle<Behaviour>> layout_controllers;
    std::vector<std::int32_t> layout_marked;
    bool layout_hooked = false;
    std::shared_ptr<RenderTexture> active_target;
    std::vector<std::string> screenshots;
};

}  // namespace engine
