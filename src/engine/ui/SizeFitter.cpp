/*
 * Registers with Layout while enabled; set_layout then fits one axis per call, remembering the
 * last size written to skip repeats.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"

namespace engine {

void SizeFitter::on_enable() { Layout::add_controller(*this); }
void SizeFitter::on_disable() { Layout::remove_controller(*this); }

void SizeFitter::set_layout(int axis, bool force) {
    const FitMode fit = axis == 0 ? horizontal_fit : vertical_fit;
    UiRect* rect = game_object().get<UiRect>();
    if (fit == FitMode::Unconstrained || rect == nullptr) return;
    const float size = fit == FitMode::MinSize ? Layout::min_size(*rect, axis) : Layout::preferred_size(*rect, axis);
    // written_ starts as NaN, which equals nothing, so the first fit is written even without
    // force.
    if (!force && size == written_[axis]) return;
    rect->set_size_with_current_anchors(axis == 0 ? UiRect::Axis::Horizontal : UiRect::Axis::Vertical, size);
    written_[axis] = size;
}

}  // namespace engine
