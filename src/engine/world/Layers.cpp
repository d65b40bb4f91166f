/*
 * Forwards layer names and collision settings to whichever registry is current at each call, so no
 * state is kept here.
 */
#include "engine/world/Layers.h"

#include "engine/world/WorldRegistry.h"

namespace engine {

int Layers::name_to_layer(const std::string& name) { return WorldRegistry::current().layer_of(name); }

std::string Layers::layer_to_name(int layer) { return WorldRegistry::current().layer_name(layer); }

void Layers::set_layer_name(int layer, std::string name) {
    WorldRegistry::current().set_layer_name(layer, std::move(name));
}

LayerMask Layers::get_mask(std::initializer_list<std::string> names) {
    LayerMask mask;
    // Names on layers 0 and 3 give 1 | 8 = 9; an unknown name's -1 becomes an empty mask.
    for (const std::string& n : names) mask |= LayerMask::of_layer(name_to_layer(n));
    return mask;
}

void Layers::set_collision(int a, int b, bool collide) { WorldRegistry::current().set_layers_collide(a, b, collide); }

bool Layers::collide(int a, int b) { return WorldRegistry::current().layers_collide(a, b); }

}  // namespace engine
