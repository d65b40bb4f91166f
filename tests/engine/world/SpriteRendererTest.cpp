/*
 * Compares the world-space bounds of a 2 x 1 sprite with boxes worked out by hand for several
 * rotations and scales, under a parent with its own position and scale.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/world/SpriteRenderer.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class SpriteRendererTest : public testsupport::RuntimeTest {};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST_F(SpriteRendererTest, BoundsFollowRotationAndLossyScale)
{
    rt();
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 scale;
        Vector3 parentScale;
        // Half sizes of the axis-aligned box in world space.
        Vector3 extents;
    };
    // A 2 x 1 sprite.
    const Case cases[] = {
        {"upright", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1.0f, 0.5f, 0.0f}},
        {"laid flat on the ground", {90, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1.0f, 0.0f, 0.5f}},
        {"flat and turned a quarter about its own z", {90, 0, 90}, {1, 1, 1}, {1, 1, 1}, {0.5f, 0.0f, 1.0f}},
        {"stretched along x, then a quarter turn about z", {0, 0, 90}, {2, 1, 1}, {1, 1, 1}, {0.5f, 2.0f, 0.0f}},
        {"an eighth turn about z", {0, 0, 45}, {1, 1, 1}, {1, 1, 1}, {0.75f * 1.41421356f, 0.75f * 1.41421356f, 0.0f}},
        {"the parent's scale counts", {0, 0, 0}, {1, 1, 1}, {3, 2, 1}, {3.0f, 1.0f, 0.0f}},
        {"a mirroring scale keeps the box", {0, 0, 0}, {-2, 1, 1}, {1, 1, 1}, {2.0f, 0.5f, 0.0f}},
    };
    // The scaled half sizes are turned, and their absolute parts along an axis add up. Unscaled
    // they are 1 and 0.5, so an eighth turn gives (1 + 0.5) * 0.7071 = 1.06 on x and y. With {90,
    // 0, 90} the z turn comes first: it takes the width to y, and the x turn then takes it to z.
    for (const Case& c : cases) {
        auto parent = create_object("Parent");
        parent->transform().set_local_scale(c.parentScale);
        parent->transform().set_position({1.0f, 2.0f, 3.0f});
        auto child = parent->create_child("Sprite");
        child->transform().set_local_position({1.0f, 0.0f, 0.0f});
        child->transform().set_local_euler_angles(c.euler);
        child->transform().set_local_scale(c.scale);
        auto sprite = child->add<SpriteRenderer>();
        sprite->size = {2.0f, 1.0f};
        const Bounds b = sprite->bounds();
        ExpectNear(b.extents, c.extents, c.what);
        // The parent's scale moves the child too: with {3, 2, 1} the local offset of 1 becomes 3,
        // and the centre is {4, 2, 3}.
        ExpectNear(b.center, child->transform().position(), c.what);
        ExpectNear(b.max() - b.min(), b.size(), c.what);
        destroy_immediate(parent.get());
    }
}

}  // namespace
