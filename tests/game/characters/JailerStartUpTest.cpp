// A jailer's start-up in the shipped stage, whose walkable surface is baked:
// it waits for its spawn clip to reach 0.95 of its length before it goes to
// work, unless it is a guard or a riot placed it before it started, and a
// riot's placement brings it up afraid at that spot, once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/NavAgent.h"
#include "game/characters/JailerBase.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Jailer::EJailerState;
using Zuzeze::Jailer::JailerBase;

constexpr int kFps = 60;

/// Counts its set-ups on top of the kind's own.
template <class Kind>
class Counted final : public Kind {
public:
    void Init() override
    {
        ++inits;
        initFrame = engine::time::frame_count();
        Kind::Init();
    }
    int inits = 0;
    int initFrame = -1;
};

class JailerStartUpTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        ASSERT_TRUE(Zuzeze::WorldManager::Instance().IsBaked());
        home = Zuzeze::Playable::PlayableCharacter::Instance()->transform().position() + Vector3{2.0f, 0.0f, 0.0f};
    }

    /// A jailer of `Kind` beside the warden, with an agent, a collider, and a
    /// spawn clip of `spawnSeconds` unless 0.
    template <class Kind>
    Handle<Counted<Kind>> Jailer(ECharacterType type, float spawnSeconds)
    {
        Handle<engine::GameObject> obj = rt().create_object("Inout");
        obj->transform().set_position(home);
        Handle<Counted<Kind>> jailer = obj->add<Counted<Kind>>();
        jailer->_characterType = type;
        jailer->_agent = obj->add<engine::NavAgent>();
        jailer->_collider = obj->add<engine::BoxCollider>();
        if (spawnSeconds > 0.0f) {
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->parameters = {{"is_move", engine::AnimatorParamType::Bool},
                                      {"is_afraid", engine::AnimatorParamType::Bool},
                                      {"move_value", engine::AnimatorParamType::Float}};
            engine::AnimatorLayerDef layer;
            layer.name = "Base";
            layer.default_state = "Spawn";
            layer.states = {{"Spawn", spawnSeconds, false}};
            controller->layers.push_back(layer);
            jailer->_animator = obj->add<engine::Animator>();
            jailer->_animator->set_controller(controller);
        }
        startFrame = engine::time::frame_count();
        return jailer;
    }

    /// Frames from the jailer's making until its first set-up; -1 when none
    /// within `limit`.
    template <class J>
    int FramesToInit(const Handle<J>& jailer, int limit = 5 * kFps)
    {
        if (!rt().run_until([&] { return jailer->inits > 0; }, limit)) return -1;
        return jailer->initFrame - startFrame;
    }

    [[nodiscard]] static bool In(const JailerBase& jailer, EJailerState key)
    {
        return jailer.GetFSM() != nullptr && jailer.GetFSM()->CurrentState() == jailer.GetState(key);
    }

    Vector3 home;
    int startFrame = 0;
};

struct WaitCase {
    const char* name;
    float spawnSeconds;
    int expectedFrames;  ///< frames to the set-up, within 2
};

class JailerSpawnWaitTest : public JailerStartUpTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(JailerSpawnWaitTest, AWorkingJailerWaitsForItsSpawnClipToReachNinetyFivePercent)
{
    const auto jailer = Jailer<Zuzeze::Jailer::InOutJailer>(ECharacterType::Jailer, GetParam().spawnSeconds);
    const int frames = FramesToInit(jailer);
    ASSERT_GE(frames, 0) << "it never went to work";
    EXPECT_NEAR(frames, GetParam().expectedFrames, 2);
    EXPECT_EQ(jailer->inits, 1);
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
}

INSTANTIATE_TEST_SUITE_P(Clips, JailerSpawnWaitTest,
                         ::testing::Values(WaitCase{"TwoSecondClip", 2.0f, 114},
                                           WaitCase{"OneSecondClip", 1.0f, 57},
                                           WaitCase{"NoAnimator", 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JailerStartUpTest, AGuardStartsAtOnceAndItsOwnInitLeavesItIdle)
{
    const auto guard = Jailer<Zuzeze::Jailer::GuardJailer>(ECharacterType::Guard, 2.0f);
    EXPECT_LE(FramesToInit(guard), 2) << "no wait for the spawn clip";
    EXPECT_EQ(guard->inits, 1);
    EXPECT_EQ(guard->GetFSM(), nullptr) << "a guard works only once the stage sets it up";
}

TEST_F(JailerStartUpTest, ARiotPlacingAJailerBeforeItStartsBringsItUpAfraidThereOnce)
{
    const auto jailer = Jailer<Zuzeze::Jailer::InOutJailer>(ECharacterType::Jailer, 2.0f);
    const Vector3 riotSpot = home + Vector3{1.0f, 0.0f, 1.5f};
    jailer->SetJailerPosition(riotSpot);
    EXPECT_LE(FramesToInit(jailer), 2) << "no wait for the spawn clip";
    ASSERT_TRUE(In(*jailer, EJailerState::Event_Afraid)) << "the placement chose the first state";
    EXPECT_LT((jailer->transform().position() - riotSpot).magnitude(), 0.01f);
    EXPECT_EQ(jailer->GetFSM()->Target(), jailer->game_object_handle());
    EXPECT_LT((jailer->GetFSM()->Destination() - riotSpot).magnitude(), 0.01f);
    EXPECT_TRUE(jailer->JailerAnimator()->get_bool(Zuzeze::Jailer::JailerAnimations::ANIM_AFRAID));

    // The riot's end sends it to work; the placement is spent, so a later
    // set-up goes to the search too.
    jailer->IsEventDone();
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
    EXPECT_FALSE(jailer->JailerAnimator()->get_bool(Zuzeze::Jailer::JailerAnimations::ANIM_AFRAID));
    jailer->Init();
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
}

TEST_F(JailerStartUpTest, ARiotPlacingAJailerAtWorkMovesItButLeavesItsStateAlone)
{
    const auto jailer = Jailer<Zuzeze::Jailer::InOutJailer>(ECharacterType::Jailer, 0.0f);
    ASSERT_GE(FramesToInit(jailer), 0);
    ASSERT_TRUE(In(*jailer, EJailerState::Search));
    const Vector3 riotSpot = home + Vector3{-1.0f, 0.0f, 1.0f};
    jailer->SetJailerPosition(riotSpot);
    rt().run_frames(2);
    EXPECT_TRUE(In(*jailer, EJailerState::Search)) << "in play the placement's action is not run";
    EXPECT_EQ(jailer->inits, 1);
}

}  // namespace
