#pragma once
// The layout of UI rects: layout groups place the children of their rect,
// size fitters size their own (LayoutInput.h). It runs at the canvas update
// of each frame, after the late updates and before end-of-frame waits: every
// layout root (a rect with a group or fitter whose parent has no group) is
// worked out from the current state, and what changed since it was last
// written is written. So sibling order, added, removed, shown or hidden
// children, sizes and group settings show in the frame they change, and a
// child moved by hand keeps its place until something the layout depends on
// changes.
//
// A rebuild request makes the next canvas update write the request's root
// even when nothing changed; an immediate one lays out the rect's subtree
// now. Requests are also recorded, so tests can see that code asked.

#include <vector>

#include "engine/ui/LayoutRebuild.h"

namespace engine {

class Behaviour;
class UiRect;

class Layout {
public:
    static void mark_for_rebuild(const UiRect& rect);
    static void force_rebuild_immediate(const UiRect& rect);
    [[nodiscard]] static std::vector<LayoutRebuild> rebuilds();
    [[nodiscard]] static int rebuild_count(const UiRect& rect);

    /// The sizes the rect's components report on an axis (0 horizontal,
    /// 1 vertical), 0 when none does; the wanted size is at least the least.
    [[nodiscard]] static float min_size(const UiRect& rect, int axis);
    [[nodiscard]] static float preferred_size(const UiRect& rect, int axis);
    [[nodiscard]] static float flexible_size(const UiRect& rect, int axis);

    /// The canvas update; the runtime calls it once a layout component exists.
    static void update_canvases();

    /// Layout groups and size fitters while enabled.
    static void add_controller(Behaviour& controller);
    static void remove_controller(Behaviour& controller);
};

}  // namespace engine
