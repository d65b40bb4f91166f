#include "uikit/FastButton.h"

#include "engine/Runtime.h"

namespace Kavendro::UI {

void FastButton::press(engine::PointerEventData& e)
{
    engine::Button::press(e);
    const double now = engine::time::realtime_since_startup();
    if (now - _lastFireTime < FIRE_INTERVAL) {
        return;
    }
    on_click.invoke();
    _lastFireTime = now;
}

}  // namespace Kavendro::UI
