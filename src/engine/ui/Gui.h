#pragma once
// Immediate-mode GUI for on_gui (frame phase 9). Nothing is drawn: every
// call is recorded for the frame it ran in, and a button reports a click
// when a test queued one on its rect or its text for that frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/GuiCall.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/GuiStyle.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

class Gui {
public:
    static void label(Rect rect, const std::string& text, const GuiStyle& style = {});
    /// True once per queued click that matches this rect or this text.
    static bool button(Rect rect, const std::string& text, const GuiStyle& style = {});
    static void draw_texture(Rect rect, std::shared_ptr<Texture> texture);
    /// Returns the scroll position unchanged: there is no user to scroll.
    static Vector2 begin_scroll_view(Rect rect, Vector2 scroll, Rect content);
    static void end_scroll_view();
    /// The event of this frame's pass (see GuiEvent).
    [[nodiscard]] static GuiEvent& current_event();

    // --- test side -----------------------------------------------------------
    /// Clicks for the next frame's pass; a click nobody matched expires after it.
    static void queue_click(const std::string& text);
    static void queue_click(Rect rect);
    /// Makes the next frame's event a scroll-wheel event with this delta.
    static void queue_scroll_wheel(Vector2 delta);
    /// Calls recorded in the latest frame that ran (the current one inside a frame).
    [[nodiscard]] static std::vector<GuiCall> calls();
    /// Texts of that frame's labels, in call order.
    [[nodiscard]] static std::vector<std::string> label_texts();
};

}  // namespace engine
