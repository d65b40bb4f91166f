#pragma once

namespace engine {
class Resources;
}

/// Registers the prisoners' head-bubble icons under "Sprites/Icons/": one per
/// need or status (In, Out, Hungry, Sick, Health, Room, Mine, Visitor), the
/// prison-event alert (Alert) and the cell repair (Fix).
void register_prisoner_icon_assets(engine::Resources& resources);
