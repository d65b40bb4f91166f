// The manual probes of the test scene: Q and W drive the transition screen,
// and the boost-spot probes set up their manager when the scene begins or
// once the loading screen is done.

#include <gtest/gtest.h>

#include "dev/ProbeScene.h"
#include "engine/Engine.h"
#include "engine/ui/Input.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/devtools/dev/TestProbes.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"

namespace {

class TransitionProbeTest : public testsupport::GameTest {
protected:
    void Press(engine::KeyCode key)
    {
        engine::Input::set_key(key, true);
        step();
        engine::Input::set_key(key, false);
        step();
    }
};

TEST_F(TransitionProbeTest, QShowsAndWHidesEachLoggingWhenDoneAndAKeyDuringAClipIsRefused)
{
    rt();
    engine::create_object("Probes")->add<TEST>();
    Press(engine::KeyCode::Q);
    Press(engine::KeyCode::W);  // while the show clip plays
    ASSERT_TRUE(rt().run_until([this] { return logged("Show Done"); }, 60 * 10));
    run_for(3.0);
    EXPECT_FALSE(logged("Hide Done")) << "the hide asked for during the show was refused";
    Press(engine::KeyCode::W);
    ASSERT_TRUE(rt().run_until([this] { return logged("Hide Done"); }, 60 * 10));
    int shown = 0;
    for (const auto& line : log().lines()) shown += line.text == "Show Done" ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

class BoostSpotProbeTest : public testsupport::RuntimeTest {
protected:
    BoostSpotProbeTest() { config.scenes = {content::probe_scene()}; }
};

TEST_F(BoostSpotProbeTest, WithoutALoadingScreenThePointProbeWaitsAndTheSceneProbeIsRefusedWithoutData)
{
    rt();
    run_frames(600);
    EXPECT_FALSE(Zuzeze::RV::RVPlatformManager::IsInitialized()) << "no loading screen, no static data";
    EXPECT_TRUE(logged("[Kavendro.TEST.Start] RVPlatformManager.Init"));
    EXPECT_TRUE(logged_fragment("Kavendro.DataBase가 초기화되지 않았습니다.")) << "the manager refuses without its data";
}

}  // namespace
