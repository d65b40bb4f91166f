// Stage 1's in-game ad surface in the shipped game: one surface, shown a
// second after the stage starts, with its overlay and a frame that follows
// its scale; the other stages have none.

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "game/ads/AnzuControllerForKavendro.h"
#include "game/world/World.h"
#include "services/InGameAdsPlacement.h"
#include "services/InGameAdsService.h"
#include "services/InGameAdsStatsOverlay.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "world/AdSurfaceContent.h"
#include "world/StageLayout.h"
#include "world/StageTemplates.h"
#include "engine/world/Camera.h"

namespace {

using Kavendro::AnzuHelper::AnzuControllerForKavendro;
using Kavendro::Statics::DataBase;
namespace Statics = Kavendro::Statics;

// Runs the game past the show delay and checks the one live controller: its place in the stage
// world, its shown surface, the overlay on the same object and the frame that follows the
// surface's scale. The second test starts no stage of its own choosing but loads the world
// template of every later stage and looks for a controller inside it.
class AdSurfaceContentTest : public testsupport::GameTest {};

TEST_F(AdSurfaceContentTest, StageOneShowsOneSurfaceWithItsOverlayAndAFollowingFrame)
{
    rt();
    // The extra tenth of a second takes the run past the delay, so the surface is checked after it
    // was due and not right on the edge.
    run_for(AnzuControllerForKavendro::SHOW_DELAY_SECONDS + 0.1);
    EXPECT_EQ(AnzuControllerForKavendro::LiveCount(), 1u);
    auto* glue = engine::find_first_of_type<AnzuControllerForKavendro>();
    ASSERT_NE(glue, nullptr);
    EXPECT_EQ(glue->name(), content::kAdSurfaceName);
    EXPECT_NE(glue->game_object().get_in_parent<Zuzeze::World>(), nullptr) << "part of the stage world";
    ASSERT_TRUE(glue->_ad.alive());
    EXPECT_TRUE(glue->_ad->game_object().active_in_hierarchy()) << "shown after a second";
    ASSERT_TRUE(glue->_stats.alive());
    EXPECT_EQ(&glue->_stats->game_object(), &glue->_ad->game_object()) << "the overlay sits on its surface";
    ASSERT_EQ(glue->_scaleChangesFollowers.size(), 1u);
    // front() relies on the size check above, which ends the test when there is no follower.
    const Kavendro::AnzuHelper::ScaleChangesFollower& follower = glue->_scaleChangesFollowers.front();
    ASSERT_TRUE(follower._followerTransform.alive());
    EXPECT_NE(follower._followerTransform->get_in_parent<AnzuControllerForKavendro>(), nullptr)
        << "the frame is the world's copy, not the template's";

    // The scale is copied before playback starts, because a follower with a locked z is expected
    // to keep this value.
    const engine::Vector3 before = follower._followerTransform->transform().local_scale();
    glue->_ad->raise_playback_started();
    const engine::Vector3 surface = glue->_ad->transform().local_scale();
    const engine::Vector3 after = follower._followerTransform->transform().local_scale();
    // The margin is added to the surface's scale, not multiplied: a surface 4 wide with a margin
    // of 0.5 needs a frame scale of 4.5.
    EXPECT_FLOAT_EQ(after.x, surface.x + follower._margin.x);
    EXPECT_FLOAT_EQ(after.y, surface.y + follower._margin.y);
    EXPECT_FLOAT_EQ(after.z, follower._lockedZ ? before.z : surface.z + follower._margin.z);
    EXPECT_TRUE(services::ServiceHub::Current().in_game_ads->active_camera().alive())
        << "the surface's tracker handed the main camera over";
}

TEST_F(AdSurfaceContentTest, OnlyStageOneHasASurface)
{
    rt();
    // Stage numbers start at 1 and serve as the row keys, so starting at 2 leaves out just the
    // stage that has a surface.
    for (int stage = 2; stage <= content::kStageCount; ++stage) {
        const Statics::MapData* row = DataBase::Get<Statics::MapData>(stage);
        ASSERT_NE(row, nullptr);
        auto* world = rt().resources().load_component<Zuzeze::World>(row->stage_path);
        ASSERT_NE(world, nullptr) << row->stage_path;
        EXPECT_EQ(world->game_object().get_in_children<AnzuControllerForKavendro>(true), nullptr) << "stage " << stage;
    }
}

}  // namespace
