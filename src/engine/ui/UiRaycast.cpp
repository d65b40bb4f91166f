/*
 * Walks the scene from each root object, carrying the sort layer in force, and collects the
 * objects whose rect holds the point. Every object below a drawn canvas is numbered as it is
 * entered, so one sort on layer and number afterwards gives the drawing order reversed. A Walk
 * serves a single query, since its counters and hit list run on across all roots.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

/// A canvas that sorts on its own: a root canvas or a nested one overriding
/// its sorting.
struct SortLayer {
    int overlay = 0;  ///< overlay canvases draw after camera canvases
    int sorting_order = 0;
    int sequence = 0;  ///< order met in the hierarchy
};

struct Candidate {
    GameObject* object;
    SortLayer layer;
    int draw_index;
};

class Walk {
public:
    explicit Walk(Vector2 point) : point_(point) {}

    // A null layer means no root canvas has been met yet. Otherwise it points into this call's or
    // an outer call's stack frame, which is why a Candidate copies the layer instead of keeping
    // the pointer.
    void visit(GameObject& o, const SortLayer* layer) {
        if (!o.active_in_hierarchy() || o.is_template()) return;
        SortLayer own;
        if (const auto* canvas = o.get<Canvas>()) {
            if (layer == nullptr) {
                // The root canvas: nothing below it is drawn unless it is
                // enabled and drawn over the screen.
                if (!canvas->enabled() || canvas->render_mode == CanvasRenderMode::World) return;
                own = {canvas->render_mode == CanvasRenderMode::ScreenOverlay ? 1 : 0, canvas->sorting_order,
                       sequence_++};
                layer = &own;
            } else if (canvas->enabled() && canvas->override_sorting) {
                // The outer overlay value is kept: sorting_order 100 nested under a camera canvas
                // still ranks below an overlay canvas with 0.
                own = {layer->overlay, canvas->sorting_order, sequence_++};
                layer = &own;
            }
        }
        if (layer != nullptr) {
            // Misses use up a number too; only the order counts, so gaps do no harm.
            const int index = draw_index_++;
            if (hit(o)) found_.push_back({&o, *layer, index});
        }
        for (GameObject* child : o.children()) visit(*child, layer);
    }

    std::vector<GameObject*> topmost_first() {
        std::stable_sort(found_.begin(), found_.end(), [](const Candidate& a, const Candidate& b) {
            return std::tie(a.layer.overlay, a.layer.sorting_order, a.layer.sequence, a.draw_index) >
                   std::tie(b.layer.overlay, b.layer.sorting_order, b.layer.sequence, b.draw_index);
        });
        std::vector<GameObject*> out;
        out.reserve(found_.size());
        for (const Candidate& c : found_) out.push_back(c.object);
        return out;
    }

private:
    [[nodiscard]] bool hit(const GameObject& o) const {
        const auto* graphic = o.get<Graphic>();
        if (graphic == nullptr || !graphic->enabled() || !graphic->raycast_target) return false;
        const auto* rect = o.get<UiRect>();
        if (rect == nullptr) return false;
        const UiRect::Pose pose = rect->world_pose();
        // world_to_local() turns a zero scale into coordinate 0, which would lie inside a rect
        // with a centred pivot, so such rects are refused first.
        if (pose.scale.x == 0.0f || pose.scale.y == 0.0f) return false;
        const Vector3 local = rect->world_to_local({point_.x, point_.y, pose.position.z});
        if (!rect->rect().contains({local.x, local.y})) return false;
        return UiGroup::blocks_raycasts(o);
    }

    Vector2 point_;
    std::vector<Candidate> found_;
    int sequence_ = 0;
    int draw_index_ = 0;
};

}  // namespace

std::vector<GameObject*> UiRaycast::all(Vector2 screen_point) {
    Walk walk(screen_point);
    for (GameObject* root : runtime().root_objects()) walk.visit(*root, nullptr);
    return walk.topmost_first();
}

GameObject* UiRaycast::top(Vector2 screen_point) {
    const std::vector<GameObject*> hits = all(screen_point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
