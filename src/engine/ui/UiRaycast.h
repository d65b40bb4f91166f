#pragma once
// Which UI object a screen point lands on, decided as the phone's UI input
// decides it.
//
// A candidate is an enabled graphic with raycast_target set, on an object
// active in the hierarchy, whose rect contains the point (a rect scaled to
// zero on either axis contains nothing) and whose governing UI groups all
// block input. It must sit under an enabled root canvas drawn over the
// screen; world canvases take no screen taps. Colour and group alpha play
// no part: a fully transparent full-screen image still takes every tap.
//
// The candidate drawn last is on top. Canvases draw in sort order: overlay
// canvases over camera canvases, then the higher sorting_order, then the
// later one in the hierarchy. Within a canvas the hierarchy is drawn depth
// first, so a child is over its parent and a later sibling over an earlier
// one with all its children. A nested canvas with override_sorting sorts as
// a canvas of its own; any other nested canvas draws in its parent's place.

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class UiRaycast {
public:
    /// Every candidate under the point, topmost first.
    [[nodiscard]] static std::vector<GameObject*> all(Vector2 screen_point);
    /// The topmost candidate under the point, or null.
    [[nodiscard]] static GameObject* top(Vector2 screen_point);
};

}  // namespace engine
