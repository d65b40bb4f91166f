#pragma once
// The layer name table and the optional layer collision matrix of the
// current runtime. Layer 0 is "Default"; content names the others.

#include <initializer_list>
#include <string>

#include "engine/world/LayerMask.h"

namespace engine {

class Layers {
public:
    /// -1 for a name no layer carries.
    [[nodiscard]] static int name_to_layer(const std::string& name);
    /// "" for an unnamed layer or one outside 0..31.
    [[nodiscard]] static std::string layer_to_name(int layer);
    static void set_layer_name(int layer, std::string name);
    /// The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static LayerMask get_mask(std::initializer_list<std::string> names);

    /// Every pair of layers interacts until a test or content says otherwise.
    static void set_collision(int a, int b, bool collide);
    [[nodiscard]] static bool collide(int a, int b);
};

}  // namespace engine
