// Spot detection on hand-made spots: the cone's edges (radius, half-angle,
// height), activity, the nearest spot, the per-frame cache and what is left
// once the area is gone or the spots are reset.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/boosts/BoostFixtures.h"
#include "engine/Engine.h"
#include "game/boosts/PointLayer.h"
#include "game/boosts/RVCoolTimeHelper.h"
#include "support/RuntimeFixture.h"

namespace {

using boosttest::FixedArea;
using engine::Handle;
using engine::Vector3;
using Zuzeze::RV::PointLayer;

// Feeds PointLayer with spots made on the fly and measures them from a FixedArea with a position,
// a forward direction, a radius and a half-angle. Detect fills the list that GetPoints returns,
// and GetNearPoint is a separate question to the same spots that ignores radius, angle and
// activity. Detect works once per frame, so a test that changes the scene calls step() before it
// detects again. The last fixture covers the bag from which RVCoolTimeHelper draws its random
// weights.
class PointLayerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    // Spots enter the tree in the order of these calls, and that order decides which of two
    // equally near spots is returned.
    Handle<engine::GameObject> Spot(PointLayer& layer, Vector3 at, bool active = true)
    {
        Handle<engine::GameObject> spot = rt().create_object("Spot");
        spot->transform().set_position(at);
        spot->set_active(active);
        layer.Tree().Add(spot);
        return spot;
    }
};

// spot is measured from an area at the origin that looks along +z; halfAngle is in degrees to
// either side of that axis.
struct ConeCase {
    const char* name;
    Vector3 spot;
    float radius;
    float halfAngle;
    bool qualifies;
};

class ConeTest : public PointLayerTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(ConeTest, QualifiesExactlyInsideTheCone)
{
    const ConeCase& c = GetParam();
    PointLayer layer("RVPlatform_Money");
    FixedArea area({0, 0, 0}, {0, 0, 1}, c.radius, c.halfAngle);
    layer.SetDetectArea(&area);
    Spot(layer, c.spot);
    layer.Detect();
    // There is a single spot, so the list size is a plain yes or no.
    EXPECT_EQ(layer.GetPoints().size(), c.qualifies ? 1u : 0u);
}

// Both limits are inclusive: distance 5 passes at radius 5, and 5.01 does not. Height counts
// towards the angle: {0, 3, 3} lies about 4.24 away and 45 degrees off the axis, so it passes at
// 50 and fails at 40. Straight behind is 180 degrees and sideways is 90, hence the different
// answers at 110. A spot on the area itself has no direction and still qualifies at half-angle 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, ConeTest,
    ::testing::Values(ConeCase{"AtTheRadius", {0, 0, 5}, 5.0f, 110.0f, true},
                      ConeCase{"JustPastTheRadius", {0, 0, 5.01f}, 5.0f, 110.0f, false},
                      ConeCase{"AtTheAreasOwnPosition", {0, 0, 0}, 5.0f, 0.0f, true},
                      ConeCase{"BehindWithHalfAngle180", {0, 0, -4}, 5.0f, 180.0f, true},
                      ConeCase{"BehindWithTheDefault110", {0, 0, -4}, 5.0f, 110.0f, false},
                      ConeCase{"SidewaysWithTheDefault110", {4, 0, 0}, 5.0f, 110.0f, true},
                      ConeCase{"StraightAheadWithHalfAngle0", {0, 0, 3}, 5.0f, 0.0f, true},
                      ConeCase{"SlightlyOffAxisWithHalfAngle0", {0.1f, 0, 3}, 5.0f, 0.0f, false},
                      ConeCase{"AboveTheForwardPlaneAt45Within50", {0, 3, 3}, 5.0f, 50.0f, true},
                      ConeCase{"AboveTheForwardPlaneAt45Within40", {0, 3, 3}, 5.0f, 40.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointLayerTest, AnInactiveSpotNeverQualifiesButCanBeTheNearest)
{
    PointLayer layer("RVPlatform_Money");
    FixedArea area({0, 0, 0}, {0, 0, 1}, 10.0f, 110.0f);
    layer.SetDetectArea(&area);
    Spot(layer, {0, 0, 1}, false);
    Spot(layer, {0, 0, 4});
    layer.Detect();
    ASSERT_EQ(layer.GetPoints().size(), 1u);
    // The nearer spot at distance 1 is inactive, so only the one at 4 is on offer.
    EXPECT_EQ(layer.GetPoints()[0], (Vector3{0, 0, 4}));
    EXPECT_EQ(layer.GetNearPoint(), (Vector3{0, 0, 1})) << "the nearest spot ignores activity";
}

TEST_F(PointLayerTest, OfTwoEquallyNearSpotsTheFirstCollectedIsTheNearest)
{
    PointLayer layer("RVPlatform_Money");
    // All three spots lie 3 away, outside a radius of 1, so the cone would accept none of them.
    FixedArea area({0, 0, 0}, {0, 0, 1}, 1.0f, 0.0f);
    layer.SetDetectArea(&area);
    Spot(layer, {-3, 0, 0});
    Spot(layer, {3, 0, 0});
    Spot(layer, {0, 0, 3});
    // Detect was never called here: the nearest spot does not depend on the detected list.
    EXPECT_EQ(layer.GetNearPoint(), (Vector3{-3, 0, 0})) << "radius and angle do not matter";
}

TEST_F(PointLayerTest, WithoutAnAreaNothingQualifiesAndTheNearestIsZero)
{
    PointLayer layer("RVPlatform_Money");
    FixedArea area({0, 0, 0}, {0, 0, 1}, 10.0f, 110.0f);
    Spot(layer, {0, 0, 2});
    layer.SetDetectArea(&area);
    // A first detection fills the list, so that its being empty later proves it was cleared.
    layer.Detect();
    ASSERT_EQ(layer.GetPoints().size(), 1u);

    layer.SetDetectArea(nullptr);
    // Without a new frame Detect would answer from its cache and never notice that the area is
    // gone.
    step();
    layer.Detect();
    EXPECT_TRUE(layer.GetPoints().empty()) << "a withdrawn area leaves no old spots on offer";
    EXPECT_TRUE(logged_fragment("현재 등록된 감지영역이 존재하지 않습니다. RVPlatform_Money"));
    EXPECT_EQ(layer.GetNearPoint(), Vector3::zero());
    EXPECT_TRUE(logged_fragment("현재 등록된 감지영역이 존재하지 않습니다."));
}

TEST_F(PointLayerTest, ResetForgetsTheSpotsAndTheLastDetection)
{
    PointLayer layer("RVPlatform_Money");
    FixedArea area({0, 0, 0}, {0, 0, 1}, 10.0f, 110.0f);
    layer.SetDetectArea(&area);
    Spot(layer, {0, 0, 2});
    layer.Detect();
    ASSERT_EQ(layer.GetPoints().size(), 1u);
    // Same frame as the detection, so the reset has to empty the cached list itself and cannot
    // leave that to the next Detect.
    layer.ResetPoints();
    EXPECT_TRUE(layer.GetPoints().empty());
    EXPECT_TRUE(layer.Tree().Points().empty());
    // The area is still set; zero comes from there being no spots left.
    EXPECT_EQ(layer.GetNearPoint(), Vector3::zero());
}

TEST_F(PointLayerTest, OneDetectionPerFrame)
{
    PointLayer layer("RVPlatform_Money");
    FixedArea area({0, 0, 0}, {0, 0, 1}, 10.0f, 110.0f);
    layer.SetDetectArea(&area);
    const Handle<engine::GameObject> spot = Spot(layer, {0, 0, 2});
    layer.Detect();
    // The spot stops qualifying now, but the detection already made in this frame stands until
    // step().
    spot->set_active(false);
    layer.Detect();
    EXPECT_EQ(layer.GetPoints().size(), 1u) << "the same frame answers the cached list";
    step();
    layer.Detect();
    EXPECT_TRUE(layer.GetPoints().empty());
}

TEST_F(PointLayerTest, TheAngleIsLoggedForEveryQualifyingSpot)
{
    PointLayer layer("RVPlatform_Cleaner");
    FixedArea area({0, 0, 0}, {0, 0, 1}, 10.0f, 110.0f);
    layer.SetDetectArea(&area);
    Spot(layer, {4, 0, 0});
    layer.Detect();
    // The spot on +x is at a right angle to the forward axis +z, hence 90. The tag is the string
    // the layer was built with.
    EXPECT_TRUE(logged_fragment("PointTag(RVPlatform_Cleaner), Area HalfAngle(110), Angle(90) | 포인트 감지."));
}

// --- the stagger bag -------------------------------------------------------------

class CoolTimeBagTest : public testsupport::RuntimeTest {};

// Expects no weight to have been drawn from the current bag yet; a partly used one would run out
// early and bring repeats among the nine.
TEST_F(CoolTimeBagTest, NineDrawsGiveNineDistinctFractionsAndTheTenthOpensANewBag)
{
    rt();
    std::set<int> tenths;
    for (int i = 0; i < 9; ++i) {
        const float weight = Zuzeze::RV::RVCoolTimeHelper::GetRandomWeight();
        // Adding 0.5 before the cast rounds to the nearest tenth, so a 0.7 stored slightly too
        // small still counts as 7 and not 6.
        tenths.insert(static_cast<int>(weight * 10.0f + 0.5f));
        EXPECT_GE(weight, 0.0f);
        EXPECT_LE(weight, 0.8f + 1e-6f);
    }
    // A repeated weight would leave the set with fewer than nine entries.
    EXPECT_EQ(tenths, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Count is what remains in the bag, not what was drawn.
    EXPECT_EQ(Zuzeze::RV::RVCoolTimeHelper::Count(), 0);
    (void)Zuzeze::RV::RVCoolTimeHelper::GetFirst();
    // GetFirst draws from the same bag: a refill to nine, less the one taken, leaves eight.
    EXPECT_EQ(Zuzeze::RV::RVCoolTimeHelper::Count(), 8) << "the tenth draw came from a fresh bag of nine";
}

}  // namespace
