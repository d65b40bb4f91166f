#pragma once
// Sizes given by hand to the rect it sits on, for the layout groups above
// it: any value below 0 is left to the object's other components. Its
// priority (1) outranks the sizes a group or an image reports.

#include "engine/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class LayoutElement : public Behaviour, public LayoutInput {
public:
    /// The parent's group leaves this rect alone.
    bool ignore_layout = false;
    float min_width = -1.0f;
    float min_height = -1.0f;
    float preferred_width = -1.0f;
    float preferred_height = -1.0f;
    float flexible_width = -1.0f;
    float flexible_height = -1.0f;
    int priority = 1;

    [[nodiscard]] float min_size(int axis) const override { return axis == 0 ? min_width : min_height; }
    [[nodiscard]] float preferred_size(int axis) const override { return axis == 0 ? preferred_width : preferred_height; }
    [[nodiscard]] float flexible_size(int axis) const override { return axis == 0 ? flexible_width : flexible_height; }
    [[nodiscard]] int layout_priority() const override { return priority; }
};

}  // namespace engine
