// Overlap of a capsule with boxes, spheres and other capsules: the quick
// answers (an end within reach, boxes far apart) must agree with the nearest
// points the full search finds, both where they settle the case and where
// only the search can.

#include <gtest/gtest.h>

#include "engine/world/WorldShape.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlap;
};

TEST(WorldShapeTest, ACapsuleOverlapsWhatItsNearestPointReachesAndNothingElse) {
    const WorldShape zone = WorldShape::box({0, 0, 0}, {1, 0.1f, 1});
    const Case cases[] = {
        {"standing in the zone", WorldShape::capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f), zone, true},
        {"lying across it, both ends outside", WorldShape::capsule({-3, 0.3f, 0}, {3, 0.3f, 0}, 0.25f), zone, true},
        {"lying across it, too high", WorldShape::capsule({-3, 0.4f, 0}, {3, 0.4f, 0}, 0.25f), zone, false},
        // Each axis' gap to the corner is within the radius, the corner is not.
        {"beside a corner", WorldShape::capsule({1.3f, -1, 1.3f}, {1.3f, 1, 1.3f}, 0.4f), zone, false},
        {"touching a corner", WorldShape::capsule({1.2f, -1, 1.2f}, {1.2f, 1, 1.2f}, 0.4f), zone, true},
        {"far away", WorldShape::capsule({40, 0.5f, 40}, {40, 1.5f, 40}, 0.5f), zone, false},
        {"a sphere at its middle", WorldShape::capsule({0, 0, -2}, {0, 0, 2}, 0.2f), WorldShape::sphere({0.5f, 0, 0}, 0.35f),
         true},
        {"a sphere short of its middle", WorldShape::capsule({0, 0, -2}, {0, 0, 2}, 0.2f),
         WorldShape::sphere({0.6f, 0, 0}, 0.35f), false},
        {"crossing capsules", WorldShape::capsule({-2, 0, 0}, {2, 0, 0}, 0.1f), WorldShape::capsule({0, 0.15f, -2}, {0, 0.15f, 2}, 0.1f),
         true},
        {"capsules crossing apart", WorldShape::capsule({-2, 0, 0}, {2, 0, 0}, 0.1f),
         WorldShape::capsule({0, 0.3f, -2}, {0, 0.3f, 2}, 0.1f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorldShape::overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(WorldShape::overlap(c.b, c.a), c.overlap) << "either way round";
        EXPECT_EQ(WorldShape::overlap(c.a, c.b), WorldShape::core_distance(c.a, c.b) <= c.a.radius + c.b.radius + 1e-5f)
            << "the nearest points agree";
    }
}

}  // namespace
