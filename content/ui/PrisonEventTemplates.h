#pragma once
// The prison events' alert and clear popups and the arrow over a first event.

namespace engine {
class Resources;
}

void register_prison_event_templates(engine::Resources& resources);
