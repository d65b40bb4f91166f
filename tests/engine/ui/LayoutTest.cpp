/*
 * Checks where layout groups, grids and size fitters place and size their children. Each test
 * builds a small tree under one canvas, runs a step so that the canvas update applies the layout,
 * and compares the result with positions worked out by hand. Positions are measured from the
 * parent's left and top edges, which keeps the expected numbers independent of pivots and anchors.
 * Changes to settings or children show up after the next step, unless a rebuild is forced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiTest.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

class LayoutTest : public uitest::UiTest {
protected:
    Handle<GameObject> canvas() {
        // Made on first use, so repeated calls within a test share one canvas.
        if (!canvas_) canvas_ = make_canvas();
        return canvas_;
    }
    UiRect& rect(const Handle<GameObject>& o) { return *o->get<UiRect>(); }
    /// Left and top edges of a child inside its parent rect, measured from
    /// the parent's left and top edges.
    static Vector2 left_top(const UiRect& child) {
        const Rect parent = child.parent_rect()->rect();
        const Vector3 p = child.local_position();
        const Rect own = child.rect();
        // The y axis points up, so the top offset is the parent's top minus the child's. A 100 by
        // 50 child centred in a 300 by 500 parent gives x = 0 - 50 + 150 = 100 and y = 250 - 25 =
        // 225.
        return {p.x + own.x - parent.x, parent.y_max() - (p.y + own.y_max())};
    }
    static void expect_at(const UiRect& child, Vector2 left_top_expected, Vector2 size, const std::string& what) {
        const Vector2 lt = left_top(child);
        EXPECT_NEAR(lt.x, left_top_expected.x, 1e-3f) << what << " left";
        EXPECT_NEAR(lt.y, left_top_expected.y, 1e-3f) << what << " top";
        EXPECT_NEAR(child.size().x, size.x, 1e-3f) << what << " width";
        EXPECT_NEAR(child.size().y, size.y, 1e-3f) << what << " height";
    }

    Handle<GameObject> canvas_;
};

TEST_F(LayoutTest, AColumnStacksItsChildrenInSiblingOrderInsideThePadding) {
    auto list = make_widget(canvas(), "list", {300, 500});
    auto group = list->add<VerticalLayoutGroup>();
    // Left, right, top, bottom: the room left for children is 300 - 30 = 270 wide and 500 - 70 =
    // 430 high.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    // With control and expansion off, the children keep the sizes they were made with and the
    // group just positions them.
    group->child_control_width = group->child_control_height = false;
    group->child_force_expand_width = group->child_force_expand_height = false;
    auto a = make_widget(list, "a", {100, 50});
    auto b = make_widget(list, "b", {80, 60});
    auto c = make_widget(list, "c", {120, 70});
    EXPECT_NEAR(left_top(rect(a)).x, 100.0f, 1e-3f) << "nothing moves before the canvas update";
    step();
    expect_at(rect(a), {10, 30}, {100, 50}, "a");
    // 30 of padding + 50 for a + 5 of spacing = 85; adding 60 + 5 puts c at 150.
    expect_at(rect(b), {10, 85}, {80, 60}, "b");
    expect_at(rect(c), {10, 150}, {120, 70}, "c");

    c->set_as_first_sibling();
    step();
    expect_at(rect(c), {10, 30}, {120, 70}, "c first");
    expect_at(rect(a), {10, 105}, {100, 50}, "a second");
    expect_at(rect(b), {10, 160}, {80, 60}, "b last");

    a->set_active(false);
    step();
    expect_at(rect(b), {10, 105}, {80, 60}, "b closes the gap of the hidden a");

    // Centred: the block in the middle of the room, each child across it.
    group->child_alignment = TextAnchor::MiddleCenter;
    step();
    // The visible block is 70 + 5 + 60 = 135 high, so it starts at 30 + 147.5 = 177.5. Each child
    // is centred across the 270 by its own width, which puts c at 85 and b at 105.
    expect_at(rect(c), {10 + (270 - 120) * 0.5f, 30 + (430 - 135) * 0.5f}, {120, 70}, "c centred");
    expect_at(rect(b), {10 + (270 - 80) * 0.5f, 30 + (430 - 135) * 0.5f + 75}, {80, 60}, "b centred");
}

struct ShareCase {
    // Also used as the gtest parameter name, so it must be unique and hold just letters, digits
    // and underscores.
    const char* name;
    float width;
    bool force_expand;
    // False gives the children a flexible width of -1, which counts as having none.
    bool flexible;
    bool reverse;
    TextAnchor alignment;
    std::vector<float> widths;
    // In child order like widths, so a reversed row lists them from right to left.
    std::vector<float> lefts;
};

class RowShares : public LayoutTest, public ::testing::WithParamInterface<ShareCase> {};

// Three children of least/wanted/flexible widths 50/100/0, 50/150/1 and
// 20/50/2, 10 apart: 140 least and 320 wanted in all.
TEST_P(RowShares, ARowSizesItsChildrenFromWhatTheyReport) {
    const ShareCase& k = GetParam();
    auto row = make_widget(canvas(), "row", {k.width, 100});
    auto group = row->add<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->child_control_height = false;
    group->child_force_expand_height = false;
    // Expansion treats a flexible share below 1 as 1, so 0, 1, 2 becomes 1, 1, 2 and a spare 300
    // is split 75, 75, 150.
    group->child_force_expand_width = k.force_expand;
    group->reverse_arrangement = k.reverse;
    group->child_alignment = k.alignment;
    const float sizes[3][3] = {{50, 100, 0}, {50, 150, 1}, {20, 50, 2}};
    std::vector<Handle<GameObject>> kids;
    for (int i = 0; i < 3; ++i) {
        // The width of 10 is a throwaway that the group replaces; the height of 40 stays, as
        // height control is off.
        kids.push_back(make_widget(row, "e" + std::to_string(i), {10, 40}));
        auto e = kids.back()->add<LayoutElement>();
        e->min_width = sizes[i][0];
        e->preferred_width = sizes[i][1];
        e->flexible_width = k.flexible ? sizes[i][2] : -1.0f;
    }
    step();
    for (int i = 0; i < 3; ++i) {
        const std::string what = std::string(k.name) + " e" + std::to_string(i);
        // The top is 30 in each case: a 40 high child in the middle of a 100 high row.
        expect_at(rect(kids[static_cast<std::size_t>(i)]), {k.lefts[static_cast<std::size_t>(i)], 30},
                  {k.widths[static_cast<std::size_t>(i)], 40}, what);
    }
}

// Between 140 and 320 each child grows by the same fraction: 230 is halfway, so 50 to 100 gives
// 75. Above 320 the spare room goes by flexible share: 620 leaves 300, split 0, 100, 200. Below
// 140 the children stay at their least and run past the row's edge.
INSTANTIATE_TEST_SUITE_P(
    Widths, RowShares,
    ::testing::Values(
        ShareCase{"squeezed_to_the_least", 100, false, true, false, TextAnchor::MiddleLeft, {50, 50, 20}, {0, 60, 120}},
        ShareCase{"halfway_to_the_wanted", 230, false, true, false, TextAnchor::MiddleLeft, {75, 100, 35}, {0, 85, 195}},
        ShareCase{"spare_room_by_flexible", 620, false, true, false, TextAnchor::MiddleLeft, {100, 250, 250}, {0, 110, 370}},
        ShareCase{"force_expand_counts_everyone", 620, true, true, false, TextAnchor::MiddleLeft, {175, 225, 200}, {0, 185, 420}},
        ShareCase{"no_flexible_leaves_it_to_the_alignment", 620, false, false, false, TextAnchor::MiddleRight, {100, 150, 50}, {300, 410, 570}},
        ShareCase{"reversed", 620, false, true, true, TextAnchor::MiddleLeft, {100, 250, 250}, {520, 260, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ScrollContentIsAsLongAsItsNestedRowsAndImages) {
    auto view = make_widget(canvas(), "view", {400, 200});
    auto content = make_widget(view, "content", {400, 10});
    UiRect& c = rect(content);
    // Anchors and pivot at the top centre make the content grow downwards, and make its anchored y
    // equal the distance scrolled.
    c.set_anchor_min({0.5f, 1});
    c.set_anchor_max({0.5f, 1});
    c.set_pivot({0.5f, 1});
    auto column = content->add<VerticalLayoutGroup>();
    column->padding = {0, 0, 20, 20};
    column->spacing = 10;
    column->child_force_expand_height = false;
    auto fit = content->add<SizeFitter>();
    // Replaces the initial height of 10 with the height the column asks for.
    fit->vertical_fit = FitMode::PreferredSize;

    auto banner = make_widget(content, "banner");
    banner->add<LayoutElement>()->preferred_height = 100;
    auto row = make_widget(content, "row");
    auto across = row->add<HorizontalLayoutGroup>();
    across->child_force_expand_height = false;
    // The row passes on the larger of the two heights, 120, to the column.
    for (float h : {80.0f, 120.0f}) make_widget(row, "cell")->add<LayoutElement>()->preferred_height = h;
    auto icon = make_widget(content, "icon");
    icon->add<Image>()->sprite = Sprite::create("coin", 64, 64);

    auto scroll = view->add<ScrollView>();
    scroll->content = content->get_handle<UiRect>();
    scroll->horizontal = false;
    step();

    // Padding, banner, row and icon with two gaps add up to 344.
    EXPECT_NEAR(c.size().y, 20 + 100 + 10 + 120 + 10 + 64 + 20, 1e-3f);
    expect_at(rect(banner), {0, 20}, {400, 100}, "banner spans the width");
    expect_at(rect(row), {0, 130}, {400, 120}, "row as tall as its tallest cell");
    expect_at(rect(icon), {0, 260}, {400, 64}, "icon as tall as its sprite");
    // 0 is the bottom end and 1 the top; the 200 high view leaves 344 - 200 = 144 to scroll.
    scroll->set_vertical_normalized_position(0.0f);
    EXPECT_NEAR(c.anchored_position().y, 344 - 200, 1e-3f) << "scrolled to the end of the content";

    icon->set_active(false);
    step();
    // The icon takes its 64 and one gap of 10 with it: 344 - 74 = 270.
    EXPECT_NEAR(c.size().y, 270, 1e-3f) << "the fitter follows the content";
}

TEST_F(LayoutTest, AGridFillsCellsFromItsStartCornerAndReportsItsHeight) {
    auto grid_obj = make_widget(canvas(), "grid", {340, 400});
    auto grid = grid_obj->add<GridLayoutGroup>();
    grid->padding = {10, 10, 10, 0};
    grid->cell_size = {100, 50};
    grid->spacing = {10, 5};
    std::vector<Handle<GameObject>> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(make_widget(grid_obj, "cell" + std::to_string(i), {1, 1}));
    step();
    // 340 wide fits 3 columns of 100 with 10 between inside the padding.
    for (int i = 0; i < 7; ++i)
        expect_at(rect(cells[static_cast<std::size_t>(i)]), {10.0f + 110.0f * static_cast<float>(i % 3), 10.0f + 55.0f * static_cast<float>(i / 3)},
                  {100, 50}, "cell " + std::to_string(i));

    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraint_count = 3;
    // The corner is that of the block of cells, not of the 400 high rect: three rows put its
    // lowest one at 10 + 2 * 55 = 120.
    grid->start_corner = GridCorner::LowerRight;
    grid->start_axis = GridAxis::Vertical;
    step();
    expect_at(rect(cells[0]), {230, 120}, {100, 50}, "first cell in the lower right");
    expect_at(rect(cells[1]), {230, 65}, {100, 50}, "then up the column");
    // Columns of three fill from the right, so index 6 opens the third one, at the left edge and
    // again at the bottom.
    expect_at(rect(cells[6]), {10, 120}, {100, 50}, "last cell");

    grid_obj->add<SizeFitter>()->vertical_fit = FitMode::PreferredSize;
    step();
    // Top padding, three rows of 50 and two gaps of 5 make 170; the bottom padding is 0.
    EXPECT_NEAR(rect(grid_obj).size().y, 10 + 3 * 55 - 5, 1e-3f);
}

TEST_F(LayoutTest, AGridConstraintBelowOneIsOneWithAnError) {
    auto grid_obj = make_widget(canvas(), "grid", {340, 400});
    auto grid = grid_obj->add<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraint_count = 0;
    grid->cell_size = {100, 50};
    make_widget(grid_obj, "a");
    auto b = make_widget(grid_obj, "b");
    run_frames(3);
    // The width would fit three columns, so b in a second row shows that the count was taken as 1.
    expect_at(rect(b), {0, 50}, {100, 50}, "one column");
    EXPECT_EQ(rt().log().count(LogType::Error), 1u) << "said once, not every frame";
    EXPECT_TRUE(logged_fragment("constraint count 0 is below 1"));
}

TEST_F(LayoutTest, AChildMovedByHandKeepsItsPlaceUntilTheLayoutChangesOrIsRebuilt) {
    auto list = make_widget(canvas(), "list", {300, 500});
    auto group = list->add<VerticalLayoutGroup>();
    group->child_force_expand_height = false;
    auto a = make_widget(list, "a");
    a->add<LayoutElement>()->preferred_height = 40;
    auto b = make_widget(list, "b");
    b->add<LayoutElement>()->preferred_height = 40;
    Vector2 seen_at_end_of_frame{};
    // Exists just to own the coroutine.
    struct Host : Behaviour {};
    auto host = create_object("host")->add<Host>();
    // The pointers are passed as parameters because those are copied into the coroutine frame;
    // captures would be gone with the temporary lambda once it suspends. Both targets must outlive
    // the step below.
    start(*host, [](UiRect* r, Vector2* out) -> Routine {
        co_await end_of_frame();
        *out = r->anchored_position();
    }(&rect(b), &seen_at_end_of_frame));
    step();
    // Positions are those of the centre: a spans 0 to 40 and b 40 to 80, hence -20 and -60.
    EXPECT_NEAR(seen_at_end_of_frame.y, -60.0f, 1e-3f) << "laid out before end-of-frame waits";

    const Vector2 moved{123, -456};
    // The group compares what it reads from its children, and their positions are not part of
    // that, so this alone triggers no layout.
    rect(a).set_anchored_position(moved);
    step();
    EXPECT_EQ(rect(a).anchored_position(), moved) << "nothing the layout reads changed";

    Layout::mark_for_rebuild(rect(a));
    EXPECT_EQ(rect(a).anchored_position(), moved) << "a marked rebuild waits for the canvas update";
    step();
    EXPECT_NEAR(rect(a).anchored_position().y, -20.0f, 1e-3f);

    rect(a).set_anchored_position(moved);
    Layout::force_rebuild_immediate(rect(list));
    EXPECT_NEAR(rect(a).anchored_position().y, -20.0f, 1e-3f) << "an immediate rebuild writes now";

    rect(a).set_anchored_position(moved);
    group->spacing = 10;
    step();
    EXPECT_NEAR(rect(a).anchored_position().y, -20.0f, 1e-3f) << "a setting changed";
    // The new gap of 10 moves b from -60 to -70, while a returns to its place.
    EXPECT_NEAR(rect(b).anchored_position().y, -70.0f, 1e-3f);
}

}  // namespace
