#pragma once
// Layout rebuilds. Nothing is laid out automatically: the code that builds a
// UI sets sizes itself, and rebuild requests are recorded so tests can see
// that game code asked for them.

#include <vector>

#include "engine/ui/LayoutRebuild.h"

namespace engine {

class UiRect;

class Layout {
public:
    static void mark_for_rebuild(const UiRect& rect);
    static void force_rebuild_immediate(const UiRect& rect);
    [[nodiscard]] static std::vector<LayoutRebuild> rebuilds();
    [[nodiscard]] static int rebuild_count(const UiRect& rect);
};

}  // namespace engine
