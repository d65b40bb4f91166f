#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void Layout::mark_for_rebuild(const UiRect& rect) {
    UiRegistry::get().rebuilds.push_back({rect.instance_id(), false, UiRegistry::frame()});
}

void Layout::force_rebuild_immediate(const UiRect& rect) {
    UiRegistry::get().rebuilds.push_back({rect.instance_id(), true, UiRegistry::frame()});
}

std::vector<LayoutRebuild> Layout::rebuilds() { return UiRegistry::get().rebuilds; }

int Layout::rebuild_count(const UiRect& rect) {
    const auto& r = UiRegistry::get().rebuilds;
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const LayoutRebuild& b) { return b.rect_id == rect.instance_id(); }));
}

}  // namespace engine
