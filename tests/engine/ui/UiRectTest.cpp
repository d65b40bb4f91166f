#include <gtest/gtest.h>

#include <string>

#include "support/UiTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

class UiRectTest : public uitest::UiTest {};

void expect_near(Vector3 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what << " x";
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what << " y";
}

TEST_F(UiRectTest, RootScreenCanvasCoversTheScreen) {
    auto canvas = make_canvas();
    const UiRect& r = *canvas->get<UiRect>();
    EXPECT_EQ(r.rect(), (Rect{-500.0f, -1000.0f, 1000.0f, 2000.0f}));
    expect_near(r.position(), {500.0f, 1000.0f}, "centre");
    canvas->get<Canvas>()->set_scale_factor(2.0f);
    EXPECT_EQ(r.size(), (Vector2{500.0f, 1000.0f}));
    EXPECT_EQ(r.world_pose().scale, (Vector3{2.0f, 2.0f, 2.0f}));
    // A resized screen re-lays the tree without any call on the rects.
    Screen::set_resolution(600, 800, true);
    EXPECT_EQ(r.size(), (Vector2{300.0f, 400.0f}));
    expect_near(r.position(), {300.0f, 400.0f}, "centre after resize");
}

struct Placement {
    const char* name;
    Vector2 anchor_min, anchor_max, pivot, size_delta, anchored;
    Vector2 size, position, bottom_left, top_right;
};

// A size comes down from the nearest screen root, a canvas over the screen
// with no canvas anywhere above it, through every rect between.
TEST_F(UiRectTest, SizesComeDownFromTheScreenRootThroughEveryRect) {
    const auto stretch = [](GameObject& o, Vector2 delta) {
        auto* r = o.get<UiRect>();
        r->set_anchor_min({0.0f, 0.0f});
        r->set_anchor_max({1.0f, 1.0f});
        r->set_size_delta(delta);
    };
    auto root = make_canvas();
    Screen::set_resolution(800, 600, true);
    root->get<Canvas>()->set_scale_factor(2.0f);
    // A chain deeper than a few levels, each 10 by 4 smaller than its parent.
    Handle<GameObject> at = root;
    for (int k = 0; k < 20; ++k) {
        at = make_widget(at, "level" + std::to_string(k));
        stretch(*at, {-10.0f, -4.0f});
    }
    EXPECT_EQ(at->get<UiRect>()->size(), (Vector2{400.0f - 200.0f, 300.0f - 80.0f}));

    // A screen-mode canvas inside the root is no root: it follows its parent.
    auto nested = make_widget(root, "nested");
    nested->add<Canvas>();
    stretch(*nested, {-100.0f, 0.0f});
    EXPECT_EQ(nested->get<UiRect>()->size(), (Vector2{300.0f, 300.0f}));

    // Below an object with no rect the chain ends; a canvas further up still
    // keeps a canvas here from being a root.
    auto bare = root->create_child("no rect");
    auto cut = bare->create_child("cut");
    cut->add<UiRect>();
    cut->add<Canvas>();
    stretch(*cut, {40.0f, 30.0f});
    EXPECT_EQ(cut->get<UiRect>()->size(), (Vector2{40.0f, 30.0f}));
    auto under_cut = make_widget(cut, "under cut", {5.0f, 6.0f});
    EXPECT_EQ(under_cut->get<UiRect>()->size(), (Vector2{5.0f, 6.0f}));

    // A world canvas is sized by its own rect, and so are its children.
    auto world = make_canvas("World");
    world->get<Canvas>()->render_mode = CanvasRenderMode::World;
    world->get<UiRect>()->set_size_delta({120.0f, 80.0f});
    auto in_world = make_widget(world, "in world");
    stretch(*in_world, {-20.0f, 0.0f});
    EXPECT_EQ(in_world->get<UiRect>()->size(), (Vector2{100.0f, 80.0f}));
}

TEST_F(UiRectTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    const Placement cases[] = {
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20},
         {200, 100}, {10, 1980}, {10, 1880}, {210, 1980}},
        {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10},
         {960, 1940}, {490, 990}, {10, 20}, {970, 1960}},
        {"centre with right-bottom pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {140, 50}, {0, 0},
         {140, 50}, {500, 1000}, {360, 1000}, {500, 1050}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 80}, {0, 300},
         {900, 80}, {500, 1300}, {50, 1260}, {950, 1340}},
    };
    auto canvas = make_canvas();
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = make_widget(canvas, c.name);
        UiRect& r = *w->get<UiRect>();
        r.set_anchor_min(c.anchor_min);
        r.set_anchor_max(c.anchor_max);
        r.set_pivot(c.pivot);
        r.set_size_delta(c.size_delta);
        r.set_anchored_position(c.anchored);
        EXPECT_EQ(r.size(), c.size);
        expect_near(r.position(), c.position, "pivot");
        const auto corners = r.world_corners();
        expect_near(corners[0], c.bottom_left, "bottom-left");
        expect_near(corners[2], c.top_right, "top-right");
    }
}

TEST_F(UiRectTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    auto canvas = make_canvas();
    UiRect& r = *make_widget(canvas, "panel")->get<UiRect>();
    r.set_anchor_min({0, 0});
    r.set_anchor_max({1, 1});
    r.set_pivot({0.25f, 0.75f});
    r.set_offset_min({10, 20});
    r.set_offset_max({-30, -40});
    EXPECT_EQ(r.offset_min(), (Vector2{10, 20}));
    EXPECT_EQ(r.offset_max(), (Vector2{-30, -40}));
    EXPECT_EQ(r.size_delta(), (Vector2{-40, -60}));
    const auto corners = r.world_corners();
    expect_near(corners[0], {10, 20}, "bottom-left");
    expect_near(corners[2], {970, 1960}, "top-right");

    r.set_size_with_current_anchors(UiRect::Axis::Horizontal, 402.0f);
    EXPECT_FLOAT_EQ(r.size().x, 402.0f);
    EXPECT_FLOAT_EQ(r.size().y, 1940.0f);
}

TEST_F(UiRectTest, ScaledCanvasScalesChildrenAndSetPositionInvertsTheChain) {
    auto canvas = make_canvas();
    canvas->get<Canvas>()->set_scale_factor(2.0f);
    auto panel = make_widget(canvas, "panel", {200, 200});
    auto badge = make_widget(panel, "badge", {100, 50});
    UiRect& b = *badge->get<UiRect>();
    b.set_anchor_min({1, 1});
    b.set_anchor_max({1, 1});
    b.set_pivot({1, 1});
    // panel: 400 x 400 screen pixels around the centre; badge in its top-right.
    const auto corners = b.world_corners();
    expect_near(corners[2], {700, 1200}, "top-right");
    expect_near(corners[0], {500, 1100}, "bottom-left");

    b.set_position({600, 1000, 0});
    expect_near(b.position(), {600, 1000}, "moved");
    EXPECT_EQ(b.anchored_position(), (Vector2{-50, -100}));
}

TEST_F(UiRectTest, RotationAndScaleComeFromTheTransform) {
    auto canvas = make_canvas();
    UiRect& r = *make_widget(canvas, "needle", {100, 20})->get<UiRect>();
    r.set_local_euler_z(90.0f);
    r.set_local_scale({2, 1, 1});
    EXPECT_NEAR(r.local_euler_z(), 90.0f, 1e-3f);
    // Local (50, 0) is the right edge midpoint: scaled to 100, then turned up.
    expect_near(r.local_to_world({50, 0, 0}), {500, 1100}, "turned edge");
}

TEST_F(UiRectTest, LayoutRebuildsAreRecordedPerRect) {
    auto canvas = make_canvas();
    UiRect& list = *make_widget(canvas, "list")->get<UiRect>();
    const Vector2 before = list.size();
    Layout::mark_for_rebuild(list);
    Layout::force_rebuild_immediate(list);
    Layout::force_rebuild_immediate(*canvas->get<UiRect>());
    EXPECT_EQ(Layout::rebuild_count(list), 2);
    ASSERT_EQ(Layout::rebuilds().size(), 3u);
    EXPECT_FALSE(Layout::rebuilds()[0].immediate);
    EXPECT_TRUE(Layout::rebuilds()[1].immediate);
    EXPECT_EQ(list.size(), before) << "a rect without layout components is left as it is";
}

}  // namespace
