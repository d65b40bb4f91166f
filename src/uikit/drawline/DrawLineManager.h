#pragma once
// A hub that announces path updates to whoever listens; one per runtime.

#include "engine/compat/Event.h"

namespace Kavendro::UI::DrawLine {

class DrawLineManager {
public:
    DrawLineManager() = delete;
    [[nodiscard]] static engine::compat::Event<>& DrawLineEvent();
    /// Raises DrawLineEvent when it has listeners.
    static void UpdateDrawLine();
};

}  // namespace Kavendro::UI::DrawLine
