#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class GuiEventType { Repaint, Layout, ScrollWheel, Used };

/// The event of the current GUI pass: a repaint unless a test queued a
/// scroll-wheel movement for this frame.
struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    Vector2 delta{};  ///< scroll-wheel delta

    /// Marks the event consumed: later readers in this pass see Used.
    void use() { type = GuiEventType::Used; }
};

}  // namespace engine
