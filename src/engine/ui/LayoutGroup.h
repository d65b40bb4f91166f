#pragma once
// Base of the layout groups, which place the children of their rect: every
// child that is active, has a rect and is not ignored takes part, in sibling
// order. A group also reports the sizes its children add up to, so groups
// nest and a size fitter can fit a rect to its group.
//
// Groups place children by their top-left corner: the anchors of a placed
// child become the parent's top-left corner on both axes. Layout runs at the
// canvas update of each frame (see Layout): a group writes its children only
// when the result changed since it last wrote them, so code that moves a
// child by hand (a tween, say) keeps its move until something the group
// depends on changes, or a rebuild is forced.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class UiRect;

class LayoutGroup : public Behaviour, public LayoutInput, public LayoutController {
public:
    LayoutGroup() = default;
    /// A copy (an instantiated template) keeps the settings and works out
    /// its own children.
    LayoutGroup(const LayoutGroup& o) : Behaviour(o), padding(o.padding), child_alignment(o.child_alignment) {}
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    RectOffset padding{};
    TextAnchor child_alignment = TextAnchor::UpperLeft;

    [[nodiscard]] float min_size(int axis) const override { return total_min_[axis & 1]; }
    [[nodiscard]] float preferred_size(int axis) const override { return total_preferred_[axis & 1]; }
    [[nodiscard]] float flexible_size(int axis) const override { return total_flexible_[axis & 1]; }
    void calculate_layout_input(int axis) override;
    void set_layout(int axis, bool force) final;

    void on_enable() override;
    void on_disable() override;

protected:
    /// Sums the children along one axis into the group's own sizes.
    virtual void calculate_axis(int axis) = 0;
    /// Works out where the children go along one axis, through place().
    virtual void place_children(int axis) = 0;

    [[nodiscard]] const std::vector<UiRect*>& children() const noexcept { return children_; }
    /// The group's rect, or null (a group needs one to do anything).
    [[nodiscard]] UiRect* own_rect() const;
    [[nodiscard]] float size_on(int axis) const;
    /// 0, 0.5 or 1: where the children sit in spare room on the axis.
    [[nodiscard]] float alignment_on(int axis) const;
    /// The offset from the start edge (left or top) of a block of children
    /// `required` long, spare room shared by the alignment.
    [[nodiscard]] float start_offset(int axis, float required) const;
    [[nodiscard]] static float padding_on(const RectOffset& p, int axis) {
        return static_cast<float>(axis == 0 ? p.horizontal() : p.vertical());
    }
    void set_layout_input(float min, float preferred, float flexible, int axis);

    /// Puts a child `pos` from the start edge along the axis, `size` long
    /// (drawn at `scale`).
    void place(UiRect& child, int axis, float pos, float size, float scale = 1.0f);
    /// The same, keeping the child's own size.
    void place_keeping_size(UiRect& child, int axis, float pos, float scale = 1.0f);
    /// Sets a child's size on both axes without moving it.
    void resize(UiRect& child, Vector2 size);

private:
    struct Placement {
        UiRect* rect = nullptr;
        std::int32_t id = 0;
        std::uint8_t sized = 0;   ///< axis bits whose size is set
        std::uint8_t placed = 0;  ///< axis bits whose position is set
        Vector2 size{};
        Vector2 pos{};
        [[nodiscard]] bool same(const Placement& o) const {
            return id == o.id && sized == o.sized && placed == o.placed && size.x == o.size.x && size.y == o.size.y &&
                   pos.x == o.pos.x && pos.y == o.pos.y;
        }
    };
    Placement& placement_of(UiRect& child);
    void collect_children();

    std::vector<UiRect*> children_;
    float total_min_[2] = {0.0f, 0.0f};
    float total_preferred_[2] = {0.0f, 0.0f};
    float total_flexible_[2] = {0.0f, 0.0f};
    std::vector<Placement> pending_;
    std::vector<Placement> written_[2];
};

}  // namespace engine
