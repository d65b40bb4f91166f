// The shipped-game fixture itself: how it starts the game and how it
// restarts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Loader.h"
#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/MapData.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "engine/Engine.h"
#include "support/game/GameTest.h"

namespace {

using testsupport::StartUp;

std::vector<std::string>* g_calls = nullptr;

/// Kept across loads, as the game's managers are; notes the app callbacks.
struct QuitProbe : engine::Behaviour {
    void on_app_pause(bool paused) override { note(paused ? "pause" : "unpause"); }
    void on_app_quit() override { note("quit"); }
    static void note(const char* what) {
        if (g_calls != nullptr) g_calls->push_back(what);
    }
};

class GameTestFixtureTest : public testsupport::GameTest {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override {
        GameTest::TearDown();
        g_calls = nullptr;
    }
    void plant_probe() {
        auto probe = engine::create_object("probe");
        probe->add<QuitProbe>();
        engine::keep_across_loads(probe);
    }
    std::vector<std::string> calls;
};

TEST_F(GameTestFixtureTest, StartsTheGameWithOrWithoutTheLoadingScreensTimer) {
    struct Case {
        const char* name;
        StartUp start_up;
        int min_frame, max_frame;  ///< the frame in which the game scene has started
    };
    // App's start-up ends in frame 33. As shipped, the logo takes 2 s; the
    // stand-in network has an interstitial loaded within a few frames of the
    // ad manager's start, so the gauge's rest then fills at five times the
    // speed instead of running out its 5 s.
    const Case cases[] = {
        {"quick", StartUp::Quick, 33, 36},
        {"shipped", StartUp::Shipped, 175, 195},
    };
    keep_opening = true;  // the frame of the start itself, not of the opening after it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_up = c.start_up;
        restart();
        EXPECT_TRUE(game_started());
        EXPECT_EQ(rt().active_scene_name(), "Game");
        EXPECT_TRUE(Kavendro::Core::Loader::IsDone());
        EXPECT_GE(rt().clock().frame_count, c.min_frame);
        EXPECT_LE(rt().clock().frame_count, c.max_frame);
        EXPECT_TRUE(log().lines_of(engine::LogType::Error).empty());
    }
}

TEST_F(GameTestFixtureTest, AChosenStageIsTheOneTheGameStartsOnAndKeepsOverARestart) {
    stage = 3;
    rt();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 3);
    EXPECT_GE(Zuzeze::Data::UserData::UnLockStageLevel(), 3);
    const auto* map = Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(3);
    ASSERT_NE(map, nullptr);
    const std::string path = map->stage_path;  // the sheets go with the runtime
    ASSERT_NE(Zuzeze::WorldManager::Instance().CurrentWorld(), nullptr);
    EXPECT_EQ(Zuzeze::WorldManager::Instance().CurrentWorld()->name(), path);
    EXPECT_TRUE(log().lines_of(engine::LogType::Error).empty());
    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 3);
    EXPECT_EQ(Zuzeze::WorldManager::Instance().CurrentWorld()->name(), path);
}

TEST_F(GameTestFixtureTest, BootedStopsBeforeTheFirstFrame) {
    start_up = StartUp::Booted;
    EXPECT_EQ(rt().clock().frame_count, 0);
    EXPECT_EQ(rt().active_scene_name(), "Loader");
    EXPECT_FALSE(game_started());
}

TEST_F(GameTestFixtureTest, GracefulRestartRunsPauseAndQuitAndSavesPrefs) {
    rt();
    plant_probe();
    engine::prefs().set_int("probe", 7);
    graceful_restart();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(game_started()) << "the new runtime is started again";
    EXPECT_EQ(engine::prefs().get_int("probe", 0), 7);
    const std::vector<std::string> files = saved_files();
    EXPECT_NE(std::find(files.begin(), files.end(), "prefs.json"), files.end());
    const auto prefs = saved_text("prefs.json");
    ASSERT_TRUE(prefs.has_value());
    EXPECT_NE(prefs->find("probe"), std::string::npos);
    EXPECT_FALSE(saved_text("no such file").has_value());
}

TEST_F(GameTestFixtureTest, KillRestartRunsNoCallbacksAndLosesUnsavedPrefs) {
    rt();
    plant_probe();
    engine::prefs().set_int("probe", 7);
    restart();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(game_started());
    EXPECT_EQ(engine::prefs().get_int("probe", 0), 0);
}

}  // namespace
