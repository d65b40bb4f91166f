#pragma once
// Sizes its own rect on each fitted axis to the least or the wanted size
// that the rect's components report (a layout group's children, an image's
// sprite, a layout element), keeping the anchors: a scroll view's content
// with a group and a fitter is as long as its items. Like the groups it
// writes only when the fitted size changed, or on a forced rebuild.

#include <limits>

#include "engine/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class SizeFitter : public Behaviour, public LayoutController {
public:
    FitMode horizontal_fit = FitMode::Unconstrained;
    FitMode vertical_fit = FitMode::Unconstrained;

    void set_layout(int axis, bool force) override;
    [[nodiscard]] bool controls_self() const override { return true; }

    void on_enable() override;
    void on_disable() override;

private:
    float written_[2] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
};

}  // namespace engine
