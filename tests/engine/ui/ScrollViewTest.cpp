#include <gtest/gtest.h>

#include <vector>

#include "support/UiTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

class ScrollViewTest : public uitest::UiTest {
protected:
    /// A 400 x 400 viewport with 400 x 1400 content anchored to its top.
    void build() {
        auto canvas = make_canvas();
        view = make_image(canvas, "shop", {400, 400});
        auto content = make_widget(view, "content", {400, 1400});
        UiRect& c = *content->get<UiRect>();
        c.set_anchor_min({0.5f, 1});
        c.set_anchor_max({0.5f, 1});
        c.set_pivot({0.5f, 1});
        scroll = view->add<ScrollView>();
        scroll->content = content->get_handle<UiRect>();
        scroll->horizontal = false;
        scroll->on_value_changed.add([this](Vector2 p) { seen.push_back(p.y); });
    }
    Handle<GameObject> view;
    Handle<ScrollView> scroll;
    std::vector<float> seen;
};

TEST_F(ScrollViewTest, NormalisedPositionFollowsAndMovesTheContent) {
    build();
    EXPECT_FLOAT_EQ(scroll->vertical_normalized_position(), 1.0f) << "content top at the viewport top";
    scroll->set_vertical_normalized_position(0.0f);
    EXPECT_NEAR(scroll->content->anchored_position().y, 1000.0f, 1e-3f);
    scroll->set_vertical_normalized_position(0.5f);
    EXPECT_NEAR(scroll->content->anchored_position().y, 500.0f, 1e-3f);
    scroll->set_vertical_normalized_position(0.5f);
    EXPECT_EQ(seen.size(), 2u) << "no notification without a change";
}

TEST_F(ScrollViewTest, DragMovesContentOnEnabledAxesAndStopMovementClearsVelocity) {
    build();
    rt().step();
    ASSERT_TRUE(Pointer::press(view, {500, 1000}));
    Pointer::drag({520, 1100});
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(scroll->content->anchored_position().x, 0.0f, 1e-3f) << "horizontal is off";
    EXPECT_NEAR(scroll->content->anchored_position().y, 100.0f, 1e-3f);
    EXPECT_NEAR(scroll->vertical_normalized_position(), 0.9f, 1e-4f);
    EXPECT_GT(scroll->velocity.y, 0.0f);
    Pointer::release({520, 1100});
    EXPECT_FALSE(scroll->dragging());
    scroll->stop_movement();
    EXPECT_EQ(scroll->velocity, Vector2{});

    scroll->movement = ScrollMovement::Clamped;
    Pointer::drag_path(view, {{500, 1000}, {500, 900}});
    EXPECT_FLOAT_EQ(scroll->vertical_normalized_position(), 1.0f) << "clamped at the top";
}

}  // namespace
