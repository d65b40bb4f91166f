#pragma once
// A stand-in "Buff/BuffView" while the HUD's boost list is not authored: an
// object that carries the view interface and shows nothing, so the boosts
// start, save and load as shipped. An authored template keeps its place.
// Register after every real UI template.

namespace engine {
class Resources;
}

void register_buff_view_placeholder(engine::Resources& resources);
