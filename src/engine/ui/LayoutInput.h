#pragma once
// What a component tells the layout about the rect it sits on: the least
// size, the wanted size and the share of spare room it takes, per axis
// (0 horizontal, 1 vertical). Layout groups, layout elements and images
// with a sprite report sizes; a rect with none of them reports zeros. A
// negative value means "not given" and leaves the axis to others.
//
// When several components of one object report, the highest priority that
// gives a value wins, and among equals the largest value.

namespace engine {

class LayoutInput {
public:
    virtual ~LayoutInput() = default;
    /// Called bottom-up before sizes are read, children first; groups sum
    /// their children here.
    virtual void calculate_layout_input(int /*axis*/) {}
    [[nodiscard]] virtual float min_size(int axis) const = 0;
    [[nodiscard]] virtual float preferred_size(int axis) const = 0;
    [[nodiscard]] virtual float flexible_size(int axis) const = 0;
    [[nodiscard]] virtual int layout_priority() const { return 0; }
};

/// A component that places rects: layout groups place their children, size
/// fitters their own rect. Called top-down, the fitters of an object before
/// its groups.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    /// `force`: write even when the result matches the last one written.
    virtual void set_layout(int axis, bool force) = 0;
    /// Controls its own rect rather than its children.
    [[nodiscard]] virtual bool controls_self() const { return false; }
};

}  // namespace engine
