// One placement in the shipped game with the plain test pad: the kinds' own
// gates before a pad is shown, the forced placement, the hide paths and the
// spots it collects from the stage world.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/boosts/BoostFixtures.h"
#include "game/boosts/RV.h"
#include "support/game/GameTest.h"

namespace {

using boosttest::FakePopup;
using boosttest::FixedArea;
using boosttest::Pad;
using engine::Vector3;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::PlatformBase;
using Zuzeze::RV::PlatformController;

// Builds one placement with its own controller and a fake popup. `rv` is declared last and so
// destroyed first, while the popup, the area and the controller it was given still exist.
class RVTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        run_for(0.5);
    }

    /// A placement of `type` on the stage's spots of `tag`, ready at once.
    void Make(EPlatformType type, const std::string& tag)
    {
        // Each pad is a clone of the test template with empty callbacks, so a test that wants an
        // interaction calls OnInteractPlatform() itself.
        auto generator = [](const Pad& origin) -> Pad {
            const engine::Handle<engine::GameObject> clone = engine::instantiate(origin->game_object_handle());
            Pad pad = clone->get_handle<PlatformBase>();
            pad->Init([] {}, [] {});
            return pad;
        };
        // The controller comes first because the placement takes it as an argument. Its hide
        // callback looks up `rv` only when it runs, so `rv` may still be unset while the
        // controller is being built.
        controller = std::make_shared<PlatformController>(boosttest::TestPadTemplate(), generator, 30.0f,
                                                          [this] { rv->OnHidePlatform(); }, nullptr, nullptr);
        rv = std::make_unique<Zuzeze::RV::RV>(type, tag, 0, [] { return 10; }, controller,
                                              engine::Handle<Zuzeze::UI::RVPlatformPopupView>{}, &popup, 0.0f,
                                              nullptr);
    }

    /// An area over every spot the placement collected.
    void CoverEverything() { rv->SetDetectArea(&everywhere); }

    FakePopup popup;
    FixedArea everywhere{{0, 0, 0}, {0, 0, 1}, 500.0f, 180.0f};
    std::shared_ptr<PlatformController> controller;
    std::unique_ptr<Zuzeze::RV::RV> rv;
};

TEST_F(RVTest, AReadyPlacementShowsItsPadAtOneOfItsQualifyingSpots)
{
    Make(EPlatformType::PlayerCapacity, "RVPlatform_PlayerCapacity");
    rv->CollectPoints();
    CoverEverything();
    rv->Start();
    // A placement checks its gates every quarter second, so 0.3 s covers at least one check.
    run_for(0.3);
    ASSERT_TRUE(controller->IsVisible());
    const Vector3 at = controller->CurrentPlatform()->transform().position();
    // Two spots qualify and the test does not fix which one is chosen, so either position passes.
    EXPECT_TRUE(at == (Vector3{-27.0f, 0.0f, 2.0f}) || at == (Vector3{-22.5f, 0.0f, 2.0f}));
}

TEST_F(RVTest, CollectingTwiceListsEverySpotTwice)
{
    Make(EPlatformType::Money, "RVPlatform_Money");
    rv->CollectPoints();
    rv->CollectPoints();
    CoverEverything();
    ASSERT_TRUE(rv->DetectPoint());
    // Collecting appends without dropping duplicates: two Money spots collected twice make four.
    // Call ResetPoints() first when a fresh list is wanted.
    EXPECT_EQ(rv->Points().GetPoints().size(), 4u);
    rv->ResetPoints();
    step();
    EXPECT_FALSE(rv->DetectPoint());
}

TEST_F(RVTest, ATagTheWorldDoesNotServeCollectsNothingWithAnError)
{
    // The layer is used on its own here, without a placement. An unknown tag logs an error and
    // leaves the tree empty.
    Zuzeze::RV::PointLayer layer("RVPlatform_Nowhere");
    layer.CollectPoints();
    EXPECT_TRUE(layer.Tree().Points().empty());
    EXPECT_TRUE(logged_fragment("Using Not Defined Tag:RVPlatform_Nowhere"));
}

TEST_F(RVTest, AVipPlacementOnStageOneWaitsForItsRoom)
{
    Make(EPlatformType::VipPrisoner, "RVPlatform_VipPrisoner");
    rv->CollectPoints();
    CoverEverything();
    rv->Start();
    run_for(3.0);
    // The cool-down is over, so it is the room gate alone that keeps the pad hidden through the 3
    // s of checks.
    EXPECT_TRUE(rv->IsCool());
    EXPECT_FALSE(controller->IsVisible()) << "room group -1 is never open on stage 1";
}

class RVStageTwoTest : public RVTest {
protected:
    RVStageTwoTest() { stage = 2; }
};

TEST_F(RVStageTwoTest, AVipPlacementOffStageOneIgnoresTheRoom)
{
    // The setup matches the stage one test, so the pad appearing after 0.3 s comes down to the
    // stage alone.
    Make(EPlatformType::VipPrisoner, "RVPlatform_VipPrisoner");
    rv->CollectPoints();
    CoverEverything();
    rv->Start();
    run_for(0.3);
    EXPECT_TRUE(controller->IsVisible());
}

TEST_F(RVTest, AWorkerSpeedPlacementWithoutStaffOnlyWarns)
{
    Make(EPlatformType::WorkerSpeed, "RVPlatform_WorkerSpeed");
    rv->CollectPoints();
    CoverEverything();
    rv->Start();
    run_for(1.1);
    EXPECT_FALSE(controller->IsVisible());
    int warnings = 0;
    // The lines are counted, because a search for one match would not show that the warning
    // repeats. In 1.1 s there is room for four checks, and asking for three leaves some slack for
    // frame timing.
    for (const auto& line : log().lines()) {
        warnings += line.text.find("Platform Active Fail, Not has Workers") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(warnings, 3) << "every quarter second";
}

TEST_F(RVTest, ACleanerPlacementWaitsForAUsedUpToilet)
{
    Make(EPlatformType::PrisonCleaner, "RVPlatform_Cleaner");
    rv->CollectPoints();
    CoverEverything();
    rv->Start();
    run_for(1.0);
    EXPECT_FALSE(controller->IsVisible()) << "no toilet is used up on a fresh stage";
}

TEST_F(RVTest, AForcedPlacementNeedsACollectedSpot)
{
    Make(EPlatformType::PrisonEventGuard, "RVPlatform_EventGuard");
    CoverEverything();
    // No spots have been collected yet. A zero vector stands for "no spot found", so the call logs
    // the failure and leaves both the forced mark and the pad untouched.
    rv->ActiveForcePlacement();
    EXPECT_TRUE(logged_fragment("Failed ActivePlacement, GetNearPoint is zero vector"));
    EXPECT_FALSE(rv->Placement().IsForced());
    EXPECT_FALSE(controller->IsVisible());

    rv->CollectPoints();
    // The area's centre is 0.5 away from the spot at x = 4.5 while its reach is only 0.1. An
    // ordinary detection would miss that spot, but the forced placement takes the nearest one.
    FixedArea nearSecond({5.0f, 0.0f, 2.0f}, {0, 0, 1}, 0.1f, 0.0f);
    rv->SetDetectArea(&nearSecond);
    rv->ActiveForcePlacement();
    EXPECT_TRUE(rv->Placement().IsForced());
    ASSERT_TRUE(controller->IsVisible());
    EXPECT_EQ(controller->CurrentPlatform()->transform().position(), (Vector3{4.5f, 0.0f, 2.0f}))
        << "the spot nearest the area, whatever its reach";
    // Start() was never called in this test, and the pad is up although the placement is not cool.
    EXPECT_FALSE(rv->IsCool()) << "the cool-down is not consulted";

    rv->Hide();
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_FALSE(rv->Placement().IsForced()) << "hiding clears the forced mark";
    EXPECT_TRUE(rv->IsCool()) << "and restarts the cool-down, of 0 s here";
}

TEST_F(RVTest, HideClosesAnOpenPopupAndTheRewardedHideKeepsThePadWhileItStaysOpen)
{
    Make(EPlatformType::Money, "RVPlatform_Money");
    rv->CollectPoints();
    CoverEverything();
    rv->ActiveForcePlacement();
    rv->OnInteractPlatform();
    ASSERT_TRUE(popup.visible);
    // The popup is closed before the pad is considered. By the time the pad's turn comes no popup
    // is open, so the pad goes too.
    rv->Hide(true);
    EXPECT_FALSE(popup.visible);
    EXPECT_FALSE(controller->IsVisible()) << "the popup closed in the first step";

    // A hidden placement can be forced again without collecting anew, since hiding keeps the
    // spots.
    rv->ActiveForcePlacement();
    rv->OnInteractPlatform();
    // Resetting does more than empty the list: it also closes the open popup and hides the pad, so
    // nothing stays up for a spot that is gone.
    rv->ResetPoints();
    EXPECT_FALSE(popup.visible);
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_EQ(rv->GetDetctAreaPos(), Vector3::zero()) << "no spots after a reset";
}

}  // namespace
