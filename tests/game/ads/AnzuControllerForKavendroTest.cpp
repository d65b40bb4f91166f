// The glue beside an in-game ad surface: the surface hidden at creation and
// shown one second of unscaled time after the start, whatever the remote
// switch says; the overlay switched off in release builds only; the
// followers' scale; the switch of every live overlay.

#include "game/ads/AnzuControllerForKavendro.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "services/InGameAdsPlacement.h"
#include "services/InGameAdsStatsOverlay.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::AnzuHelper::AnzuControllerForKavendro;
using Kavendro::AnzuHelper::ScaleChangesFollower;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using services::InGameAdsPlacement;
using services::InGameAdsStatsOverlay;

/// A surface as a scene holds it: the glue on the root, the placement with
/// its overlay on a child, and an optional follower beside it.
struct Surface {
    Handle<GameObject> root;
    // The object the tests watch for visibility; it holds both the placement and the overlay, so
    // hiding it hides the two together.
    Handle<GameObject> board;
    Handle<GameObject> follower;
    Handle<AnzuControllerForKavendro> glue;
    Handle<InGameAdsPlacement> ad;
    // Empty when Make is called with withStats false; tests must not dereference it then.
    Handle<InGameAdsStatsOverlay> stats;
};

// Runs the glue on the plain runtime, with surfaces built by hand. A test that needs the remote
// switch calls Sheet before Make, so the value is there when the glue starts. Most then advance
// frames, since the start routine and its delay run there and not in Make.
class AnzuControllerForKavendroTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    /// The remote-configuration sheet with one row, or none.
    static void Sheet(const std::optional<std::string>& anzuOnA)
    {
        // The array stays open here and is closed in the Parse call, so the optional row can go in
        // between. A value of "0" adds a row with id 2 after OTHER. The value is inserted
        // unescaped and so must hold no quotes or backslashes.
        std::string json = R"([{"key":""},{"id":1,"key":"OTHER","value":"1"})";
        if (anzuOnA) {
            json += R"(,{"id":2,"key":"ANZU_ON_A","value":")" + *anzuOnA + "\"}";
        }
        DataBase::Parse<RemoteConfig>(json + "]");
    }

    /// Built inactive, as a template is, then switched on: the glue's
    /// creation sees its fields set.
    static Surface Make(const std::string& name = "Billboard", bool withStats = true)
    {
        Surface s;
        s.root = engine::create_object(name);
        // The objects have to be inactive before the glue is added and active only after its
        // fields are set; otherwise its creation would run with an empty _ad and could not hide
        // the board.
        s.root->set_active(false);
        s.board = s.root->create_child("Placement");
        s.board->transform().set_local_scale({2.0f, 1.0f, 3.0f});
        s.ad = s.board->add<InGameAdsPlacement>();
        if (withStats) {
            s.stats = s.board->add<InGameAdsStatsOverlay>();
        }
        s.follower = s.root->create_child("Frame");
        // Board (2, 1, 3) and follower (5, 7, 9) differ on every axis, so a swapped axis or an
        // untouched follower shows in the numbers.
        s.follower->transform().set_local_scale({5.0f, 7.0f, 9.0f});
        s.glue = s.root->add<AnzuControllerForKavendro>();
        s.glue->_ad = s.ad;
        s.glue->_stats = s.stats;
        s.root->set_active(true);
        return s;
    }
};

TEST_F(AnzuControllerForKavendroTest, TheSurfaceShowsOneUnscaledSecondAfterItsStartWhateverTheSwitchHolds)
{
    struct Case {
        std::optional<std::string> value;
        const char* logged;  ///< the switch's line, or null when none is written
    };
    for (const Case& c : {Case{"1", "name: Billboard,  enabled: True"}, Case{"0", "name: Billboard,  enabled: False"},
                          Case{"on", "name: Billboard,  enabled: False"}, Case{std::nullopt, nullptr}}) {
        SCOPED_TRACE(c.value.value_or("<no row>"));
        // Each case needs a fresh runtime: the last one expects no "enabled:" line at all, and the
        // three before it write one.
        restart();
        Sheet(c.value);
        const Surface s = Make();
        EXPECT_FALSE(s.board->active_self()) << "hidden at creation";
        step();  // the start routine's first step
        const double started = engine::time::unscaled_time_as_double();
        rt().run_until([&s] { return s.board->active_self(); }, 200);
        ASSERT_TRUE(s.board->active_self());
        // The delay is noticed only when a frame runs, so the surface may appear up to one frame
        // of 1/60 s late; the tiny extra term covers rounding.
        EXPECT_NEAR(engine::time::unscaled_time_as_double() - started, 1.0, 1.0 / 60.0 + 1e-9);
        if (c.logged != nullptr) {
            EXPECT_TRUE(logged(std::string("[Kavendro.AnzuControllerForKavendro.Start] ") + c.logged));
            // Only "1" reads as enabled; "on" gives false just as "0" does. The flag does not
            // decide whether the board appears, which it has done by now in each case.
            EXPECT_EQ(s.glue->IsEnabled, *c.value == "1");
        } else {
            EXPECT_FALSE(logged_fragment("enabled:")) << "no row, no line";
            // Without a row the flag stays true, so a missing setting and a setting of "0" are
            // different states.
            EXPECT_TRUE(s.glue->IsEnabled);
        }
    }
}

TEST_F(AnzuControllerForKavendroTest, APausedGameStillShowsItsSurfaces)
{
    Sheet("0");
    const Surface s = Make();
    // Stops game time while unscaled time runs on. The board must still be hidden after 0.95 s and
    // visible after 1.05 s, with game time at 0 throughout.
    engine::time::set_time_scale(0.0);
    run_for(0.95);
    EXPECT_FALSE(s.board->active_self());
    run_for(0.1);
    EXPECT_TRUE(s.board->active_self()) << "unscaled time counts, not game time";
    EXPECT_EQ(engine::time::time(), 0.0f);
}

TEST_F(AnzuControllerForKavendroTest, ReleaseBuildsSwitchTheOverlayOffAtTheStart)
{
    ASSERTS_RELEASE_ANSWER();
    const Surface s = Make();
    EXPECT_TRUE(s.stats->enabled()) << "as set in the scene until the start";
    step();
    EXPECT_FALSE(s.stats->enabled());
    EXPECT_TRUE(logged("[Kavendro.AnzuControllerForKavendro.Start] name: Billboard,  turn-off Anzu.Stats"));
    // The start switches the overlay off once and does not lock it, so a later SetState wins even
    // in a release build.
    AnzuControllerForKavendro::SetState(true);
    EXPECT_TRUE(s.stats->enabled()) << "the overlay switch can bring it back";
}

TEST_F(AnzuControllerForKavendroTest, DeveloperBuildsKeepTheOverlayAsTheSceneSetsIt)
{
    ASSERTS_DEVELOPER_ANSWER();
    const Surface on = Make("On");
    Surface off = Make("Off");
    off.stats->set_enabled(false);
    // Covers both the start and the one-second delay, so neither moment may touch the overlays,
    // whether they were on or off.
    run_for(1.5);
    EXPECT_TRUE(on.stats->enabled());
    EXPECT_FALSE(off.stats->enabled());
    EXPECT_FALSE(logged_fragment("turn-off Anzu.Stats"));
}

TEST_F(AnzuControllerForKavendroTest, SetStateSwitchesEveryLiveOverlayAndSkipsTheRest)
{
    const Surface a = Make("A");
    const Surface b = Make("B");
    const Surface bare = Make("Bare", false);
    step();
    // The controller without an overlay counts as well, so SetState meets an empty handle on its
    // way and has to pass over it.
    EXPECT_EQ(AnzuControllerForKavendro::LiveCount(), 3u);
    AnzuControllerForKavendro::SetState(true);
    EXPECT_TRUE(a.stats->enabled());
    EXPECT_TRUE(b.stats->enabled());
    engine::destroy(b.root);
    // The destroyed controller is expected to be gone only after a frame. SetState walks the live
    // ones, so b must have left before the next call.
    step();
    EXPECT_EQ(AnzuControllerForKavendro::LiveCount(), 2u) << "a destroyed controller leaves the set";
    AnzuControllerForKavendro::SetState(false);
    EXPECT_FALSE(a.stats->enabled());
    EXPECT_TRUE(bare.root.alive());
}

TEST_F(AnzuControllerForKavendroTest, FollowersTakeTheSurfaceScalePlusTheirMarginOnUnlockedAxes)
{
    Surface s = Make();
    // The three flags lock x, y and z in that order: here only y is locked, and the margins of 0.1
    // apply to x and z.
    s.glue->_scaleChangesFollowers.push_back({s.follower, {0.1f, 0.0f, 0.1f}, false, true, false});
    // A follower entry with an empty handle must be skipped when the playback starts, without
    // disturbing the entry before it.
    s.glue->_scaleChangesFollowers.push_back({Handle<GameObject>(), {1.0f, 1.0f, 1.0f}, false, false, false});
    step();
    // One listener serves the controller however many followers it has: there are two entries here
    // and the count is 1.
    EXPECT_EQ(s.ad->playback_listeners(), 1u);
    EXPECT_EQ(s.follower->transform().local_scale(), Vector3(5.0f, 7.0f, 9.0f)) << "nothing before a playback";
    s.ad->raise_playback_started();
    const Vector3 scale = s.follower->transform().local_scale();
    // The board's 2.0 plus the margin of 0.1 gives 2.1, and its 3.0 gives 3.1 on z. On y the
    // follower keeps its 7 and does not take the board's 1.
    EXPECT_FLOAT_EQ(scale.x, 2.1f);
    EXPECT_FLOAT_EQ(scale.y, 7.0f) << "a locked axis keeps the follower's own";
    EXPECT_FLOAT_EQ(scale.z, 3.1f);
}

TEST_F(AnzuControllerForKavendroTest, ADestroyedControllerStopsListeningToItsSurface)
{
    Surface s = Make();
    // With no margin and no locked axis, a listener left behind would set the follower to (2, 1,
    // 3), so the unchanged scale at the end is telling.
    s.glue->_scaleChangesFollowers.push_back({s.follower, {}, false, false, false});
    step();
    ASSERT_EQ(s.ad->playback_listeners(), 1u);
    // The surface outlives the glue: the glue goes alone.
    engine::destroy(s.glue);
    step();
    EXPECT_EQ(s.ad->playback_listeners(), 0u);
    s.ad->raise_playback_started();
    EXPECT_EQ(s.follower->transform().local_scale(), Vector3(5.0f, 7.0f, 9.0f));
}

TEST_F(AnzuControllerForKavendroTest, ATemplateCopyShowsItsOwnSurfaceAndMovesItsOwnFollower)
{
    Surface s = Make();
    s.glue->_scaleChangesFollowers.push_back({s.follower, {1.0f, 1.0f, 1.0f}, false, false, false});
    // Copied before any frame has run, so the copy goes through its own start and delay.
    const Handle<GameObject> copy = engine::instantiate(s.root);
    auto* glue = copy->get<AnzuControllerForKavendro>();
    ASSERT_NE(glue, nullptr);
    ASSERT_NE(glue->_ad.get(), s.ad.get()) << "the copy's references point into the copy";
    run_for(1.1);
    EXPECT_TRUE(glue->_ad->game_object().active_self());
    glue->_ad->raise_playback_started();
    // The copy's board scale (2, 1, 3) plus a margin of 1 on each axis gives (3, 2, 4). Only the
    // copy's surface raised the playback, so the original's follower must not move.
    EXPECT_EQ(copy->find("Frame")->transform().local_scale(), Vector3(3.0f, 2.0f, 4.0f));
    EXPECT_EQ(s.follower->transform().local_scale(), Vector3(5.0f, 7.0f, 9.0f)) << "the original's follower stays";
}

}  // namespace
