/*
 * Keeps one event per runtime and raises it on request, doing nothing while the event has no
 * listeners.
 */
#include "uikit/drawline/DrawLineManager.h"

#include "engine/PerRuntime.h"

namespace Kavendro::UI::DrawLine {

engine::compat::Event<>& DrawLineManager::DrawLineEvent()
{
    static engine::PerRuntime<engine::compat::Event<>> event;
    return event.get();
}

void DrawLineManager::UpdateDrawLine()
{
    engine::compat::Event<>& e = DrawLineEvent();
    if (!e.empty()) {
        e.invoke();
    }
}

}  // namespace Kavendro::UI::DrawLine
