// The per-object overlay switches of the in-game ad statistics: the
// remembered switch "az_atss" and the visibility follower.

#include "game/ads/AnzuStatsSwitch.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "game/ads/AnzuController.h"
#include "services/InGameAdsStatsOverlay.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using Kavendro::AnzuController;
using services::InGameAdsStatsOverlay;

// Covers two ways of switching the statistics overlays. AnzuStatsSwitch keeps its value in the
// preferences and applies it to its own overlay at the start, while a write reaches the live ones
// at once. AnzuController listens to a shared change event and applies the current visibility at
// creation.
class AnzuStatsSwitchTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    static Handle<InGameAdsStatsOverlay> Overlay(const std::string& name)
    {
        return engine::create_object(name)->add<InGameAdsStatsOverlay>();
    }
};

TEST_F(AnzuStatsSwitchTest, AFreshInstallReadsOffAndTheSwitchTurnsItsOverlayOff)
{
    EXPECT_FALSE(rt().prefs().has_key(AnzuStatsSwitch::CACHE_KEY));
    const Handle<InGameAdsStatsOverlay> overlay = Overlay("Surface");
    overlay->game_object().add<AnzuStatsSwitch>();
    EXPECT_TRUE(overlay->enabled()) << "as set in the scene until the start";
    step();
    EXPECT_FALSE(AnzuStatsSwitch::IsOnStats());
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(AnzuStatsSwitchTest, AWriteSwitchesEveryLiveOverlayAndIsReadBackAfterARestart)
{
    const Handle<InGameAdsStatsOverlay> a = Overlay("A");
    a->game_object().add<AnzuStatsSwitch>();
    const Handle<InGameAdsStatsOverlay> b = Overlay("B");
    b->game_object().add<AnzuStatsSwitch>();
    // This switch has no overlay beside it, so a write that goes through the live switches must
    // pass over it.
    const Handle<GameObject> bare = engine::create_object("NoOverlay");
    bare->add<AnzuStatsSwitch>();
    step();
    AnzuStatsSwitch::IsOnStats(true);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(rt().prefs().get_int(AnzuStatsSwitch::CACHE_KEY, -1), 1);
    engine::destroy(b->game_object_handle());
    step();
    AnzuStatsSwitch::IsOnStats(false);
    EXPECT_FALSE(a->enabled());

    // Off is what a fresh install reads, so on is the value that proves the restart kept it.
    AnzuStatsSwitch::IsOnStats(true);
    graceful_restart();
    EXPECT_TRUE(AnzuStatsSwitch::IsOnStats());
    const Handle<InGameAdsStatsOverlay> later = Overlay("Later");
    // Turned off by hand, so that the overlay being on after the start can come only from the
    // remembered value.
    later->set_enabled(false);
    later->game_object().add<AnzuStatsSwitch>();
    step();
    EXPECT_TRUE(later->enabled()) << "a new surface starts as remembered";
}

TEST_F(AnzuStatsSwitchTest, VisibilityFollowersApplyTheSwitchAtCreationAndFollowEachChange)
{
    const Handle<GameObject> first = engine::create_object("First");
    const Handle<InGameAdsStatsOverlay> overlay = first->add<InGameAdsStatsOverlay>();
    // Inactive while the controller is added, so that stats is set before its creation runs and
    // applies the switch.
    first->set_active(false);
    const Handle<AnzuController> follower = first->add<AnzuController>();
    follower->stats = overlay;
    first->set_active(true);
    EXPECT_FALSE(AnzuController::IsVisible());
    EXPECT_FALSE(overlay->enabled()) << "hidden until the switch is set";

    int raised = 0;
    AnzuController::onChanged().add([&raised](bool) { ++raised; });
    AnzuController::SetVisible(true);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(AnzuController::onChanged().size(), 2u) << "one listener per follower, and the test's";

    const Handle<GameObject> bare = engine::create_object("Bare");
    // A follower without an overlay has to take the change event without failing.
    bare->add<AnzuController>();
    engine::destroy(first);
    step();
    AnzuController::SetVisible(false);
    EXPECT_EQ(raised, 2);
    // The event has no listener left over: the first follower and the test made two, and now it is
    // the bare one and the test.
    EXPECT_EQ(AnzuController::onChanged().size(), 2u) << "the destroyed follower left, the bare one joined";
}

}  // namespace
