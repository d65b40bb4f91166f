/*
 * Checks how a CanvasScaleRule sets the scale and logical size of a root canvas, and that a nested
 * canvas ignores it. Tests change the device or the rule's fields, then read the results back from
 * the canvas and its rect.
 */
#include <gtest/gtest.h>

#include "support/UiTest.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

class CanvasScaleRuleTest : public uitest::UiTest {};

struct ScaleCase {
    const char* name;
    CanvasScaleMode mode;
    float match;
    float constant;
    float dpi;
    float expected;
};

TEST_F(CanvasScaleRuleTest, RootCanvasTakesItsScaleFromTheRule) {
    // The width ratio is 1080 / 1280 = 0.84375 and the height ratio 1920 / 720 = 2.667. A match of
    // 0.5 blends their logarithms, giving sqrt(2.25) = 1.5, where a plain average would give about
    // 1.755.
    const ScaleCase cases[] = {
        {"follow width", CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.0f, 420.0f, 1080.0f / 1280.0f},
        {"follow height", CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.0f, 420.0f, 1920.0f / 720.0f},
        {"log mix", CanvasScaleMode::ScaleWithScreenSize, 0.5f, 1.0f, 420.0f, 1.5f},
        {"constant pixels", CanvasScaleMode::ConstantPixelSize, 0.5f, 3.0f, 420.0f, 3.0f},
        {"physical", CanvasScaleMode::ConstantPhysicalSize, 0.0f, 1.0f, 192.0f, 2.0f},
    };
    auto canvas = make_canvas();
    auto rule = canvas->add<CanvasScaleRule>();
    rule->reference_resolution = {1280.0f, 720.0f};
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::set_device(1080, 1920, c.dpi);
        rule->mode = c.mode;
        rule->match_width_or_height = c.match;
        rule->scale_factor = c.constant;
        const float s = canvas->get<Canvas>()->scale_factor();
        EXPECT_NEAR(s, c.expected, 1e-4f);
        // The logical size is device pixels divided by scale: at 1.5 it is 720 by 1280.
        const Vector2 size = canvas->get<UiRect>()->size();
        EXPECT_NEAR(size.x, 1080.0f / c.expected, 1e-2f);
        EXPECT_NEAR(size.y, 1920.0f / c.expected, 1e-2f);
    }
}

TEST_F(CanvasScaleRuleTest, NestedCanvasIgnoresARuleAndFollowsItsParentRect) {
    auto root = make_canvas();
    root->get<Canvas>()->set_scale_factor(2.0f);
    auto inner = make_widget(root, "popup", {300, 200});
    inner->add<Canvas>()->sorting_order = 3500;
    inner->add<CanvasScaleRule>()->scale_factor = 5.0f;
    EXPECT_FALSE(inner->get<Canvas>()->is_root());
    EXPECT_EQ(inner->get<Canvas>()->root_canvas(), root->get<Canvas>());
    EXPECT_FLOAT_EQ(inner->get<Canvas>()->scale_factor(), 1.0f);
    EXPECT_EQ(inner->get<UiRect>()->size(), (Vector2{300, 200}));
    // The root's factor of 2 reaches the nested canvas through its pose, while its own size and
    // scale factor stay unscaled.
    EXPECT_EQ(inner->get<UiRect>()->world_pose().scale, (Vector3{2, 2, 2}));
}

}  // namespace
