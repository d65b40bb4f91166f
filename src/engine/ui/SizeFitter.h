#pragma once
// Fits a rect to its content; recorded only (see LayoutGroup).

#include "engine/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class SizeFitter : public Behaviour {
public:
    FitMode horizontal_fit = FitMode::Unconstrained;
    FitMode vertical_fit = FitMode::Unconstrained;
};

}  // namespace engine
