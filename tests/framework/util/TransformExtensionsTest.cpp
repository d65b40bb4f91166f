#include "framework/util/TransformExtensions.h"

#include <gtest/gtest.h>

#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

struct Rect {
    engine::Vector2 anchor_min{0.3f, 0.3f}, anchor_max{0.6f, 0.6f}, pivot{0.5f, 0.5f};
    engine::Vector2 size_delta{100.0f, 50.0f}, anchored_position{7.0f, 8.0f};
    void set_anchor_min(engine::Vector2 v) { anchor_min = v; }
    void set_anchor_max(engine::Vector2 v) { anchor_max = v; }
    void set_pivot(engine::Vector2 v) { pivot = v; }
    void set_size_delta(engine::Vector2 v) { size_delta = v; }
    void set_anchored_position(engine::Vector2 v) { anchored_position = v; }
};

bool same(engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; }

class TransformExtensionsTest : public testsupport::RuntimeTest {};

TEST_F(TransformExtensionsTest, HeadingOnTheGroundPlane)
{
    rt();
    const auto object = engine::create_object("Walker");
    engine::Transform& tf = object->transform();
    struct Case {
        engine::Vector3 target;
        float degrees;
    };
    const Case cases[] = {
        {{1.0f, 5.0f, 1.0f}, 45.0f}, {{0.0f, 0.0f, -1.0f}, 180.0f}, {{-1.0f, 0.0f, 0.0f}, -90.0f},
        {{0.0f, 3.0f, 0.0f}, 0.0f},  {{0.0f, 0.0f, 2.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(TransformExtensions::LookAngle_OnlyYAxis(tf, c.target), c.degrees, 1e-4f);
    }

    tf.set_euler_angles({30.0f, 0.0f, 20.0f});
    TransformExtensions::LookAt_OnlyYAxis(tf, engine::Vector3{1.0f, 9.0f, 0.0f});
    const engine::Vector3 e = tf.euler_angles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

TEST(TransformExtensionsPresetTest, AnchorsPivotsAndStretch)
{
    Rect rect;
    TransformExtensions::SetAnchor(rect, TransformExtensions::AnchorType::CenterStretch);
    EXPECT_TRUE(same(rect.anchor_min, {0.5f, 0.0f}));
    EXPECT_TRUE(same(rect.anchor_max, {0.5f, 1.0f}));
    EXPECT_TRUE(same(rect.size_delta, {100.0f, 50.0f})) << "anchors only";

    TransformExtensions::SetAnchor(rect, 0.2f, 0.1f, 0.5f, 0.3f);
    EXPECT_TRUE(same(rect.anchor_min, {0.2f, 0.1f}));
    EXPECT_NEAR(rect.anchor_max.x, 0.7f, 1e-6f);
    EXPECT_NEAR(rect.anchor_max.y, 0.4f, 1e-6f);

    TransformExtensions::SetPivot(rect, TransformExtensions::PivotType::RightBottom);
    EXPECT_TRUE(same(rect.pivot, {1.0f, 0.0f}));

    TransformExtensions::SetFullStretch(rect);
    EXPECT_TRUE(same(rect.anchor_min, {0.0f, 0.0f}) && same(rect.anchor_max, {1.0f, 1.0f}));
    EXPECT_TRUE(same(rect.size_delta, {0.0f, 0.0f}) && same(rect.anchored_position, {0.0f, 0.0f}));
    EXPECT_TRUE(same(rect.pivot, {1.0f, 0.0f}));

    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto& row = TransformExtensions::AnchorJob[static_cast<std::size_t>(i)];
        EXPECT_TRUE(same(row.min, row.max)) << "the first nine presets are points";
        EXPECT_TRUE(same(TransformExtensions::PivotJob[static_cast<std::size_t>(i)], row.min));
    }
    EXPECT_THROW(TransformExtensions::SetAnchor(rect, static_cast<TransformExtensions::AnchorType>(16)),
                 std::out_of_range);
}

}  // namespace
}  // namespace Kavendro::Util
