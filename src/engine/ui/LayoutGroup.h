#pragma once
// Settings of a row or column layout. Recorded only: nothing is laid out
// automatically; see Layout for rebuild requests.

#include "engine/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class LayoutAxis { Horizontal, Vertical };

class LayoutGroup : public Behaviour {
public:
    LayoutAxis axis = LayoutAxis::Vertical;
    RectOffset padding{};
    float spacing = 0.0f;
    TextAnchor child_alignment = TextAnchor::UpperLeft;
    bool reverse_arrangement = false;
    bool child_control_width = true;
    bool child_control_height = true;
    bool child_force_expand_width = true;
    bool child_force_expand_height = true;
    bool child_scale_width = false;
    bool child_scale_height = false;
};

}  // namespace engine
