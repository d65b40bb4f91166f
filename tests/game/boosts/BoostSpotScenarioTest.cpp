// Stage 1 from a fresh install with a money placement on the plain test
// pad: after its staggered cool-down a pad appears at the money spot its
// area covers, and the warden walking there and standing still (thumb off
// the joystick) opens the offer once per visit.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "game/boosts/BoostFixtures.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/facilities/StageOneScenario.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"

namespace {

using boosttest::TestMoneyHandler;
using engine::Vector3;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;

// Follows one money pad through its whole life: cool-down, appearance, count-down, a first visit
// and a second one. The constructor sets the level and the shorter cool-down before the body runs;
// the test then swaps in a recording handler and drives the game with RunUntil, step, WalkTo and
// run_for. Each phase starts from the state the previous one left, so the checks depend on their
// order.
class BoostSpotScenarioTest : public scenario::StageOneScenario {
protected:
    // The remote value set in the constructor gives the same time in milliseconds, so the two must
    // change together.
    static constexpr double kCoolDownSeconds = 10.0;

    BoostSpotScenarioTest()
    {
        user_level = 3;
        set_remote_default("RV_P_M_CT_MS", "10000");
    }
};

TEST_F(BoostSpotScenarioTest, APadAppearsAfterItsCoolDownAndStandingOnItOpensTheOfferOncePerVisit)
{
    const auto handler = std::make_shared<TestMoneyHandler>();
    ASSERT_TRUE(RVPlatformManager::OverrideHandler(EPlatformType::Money, handler));
    // Read before a frame has run, so it is the head start already on the cool-down. With a
    // stagger of 3 seconds the pad would be due after about 7.
    const float stagger = handler->rv->GetCoolTime();
    EXPECT_FALSE(handler->controller->IsVisible());

    const double started = engine::time::time_as_double();
    // The limit lies a second above the full cool-down, so a stagger of zero still fits.
    ASSERT_TRUE(RunUntil([&] { return handler->controller->IsVisible(); }, kCoolDownSeconds + 1.0))
        << "a pad once the cool-down has run";
    const double waited = engine::time::time_as_double() - started;
    EXPECT_NEAR(waited, kCoolDownSeconds - stagger, 0.4) << "the first cool-down starts at its stagger";
    EXPECT_TRUE(handler->IsCoolTime());
    EXPECT_TRUE(RVPlatformManager::IsShowingPlatfrom(EPlatformType::Money));

    const Vector3 pad = handler->controller->CurrentPlatform()->transform().position();
    const auto& spots = Zuzeze::WorldManager::Instance().CurrentWorld()->GetRvPlatformWithTag("RVPlatform_Money");
    EXPECT_TRUE(std::any_of(spots.begin(), spots.end(), [&pad](const auto& spot) {
        return spot->transform().position() == pad;
    })) << "the pad stands on a money spot";
    const auto* area = RVPlatformManager::GetDetectArea(EPlatformType::Money);
    ASSERT_NE(area, nullptr);
    EXPECT_LE((pad - area->Position()).magnitude(), area->Radius()) << "within the money area";

    // Away from the warden the pad counts down between the loop's refreshes.
    double lowest = handler->controller->CurDuration();
    // A refresh can lift the count again, so the last reading alone could be back at full; the
    // lowest of thirty frames keeps the drop.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        lowest = std::min<double>(lowest, handler->controller->CurDuration());
    }
    EXPECT_LT(lowest, handler->controller->Duration() - 0.1);
    EXPECT_EQ(handler->interactions, 0);

    WalkTo(pad, 60.0);
    ASSERT_TRUE(handler->controller->IsVisible());
    EXPECT_EQ(handler->interactions, 0) << "not while steering onto it";
    run_for(0.7);
    EXPECT_EQ(handler->interactions, 1) << "half a second standing still";
    EXPECT_TRUE(handler->popup.visible) << "the offer opened";
    run_for(2.0);
    EXPECT_EQ(handler->interactions, 1) << "once per visit";

    // The recorded popup is marked closed by hand, then four units away and back makes the second
    // visit.
    handler->popup.visible = false;
    WalkTo(pad + Vector3{4.0f, 0.0f, 0.0f});
    WalkTo(pad);
    run_for(0.7);
    EXPECT_EQ(handler->interactions, 2) << "a new visit opens it again";
}

}  // namespace
