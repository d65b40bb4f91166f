// The jailers on the frame clock: speed, walks, the state table and its
// fallbacks, the boost jailers' set-up, saved trains and the work states'
// decisions.

#include "game/characters/JailerBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/NavSurface.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/JailerSetAniState.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/TestPrisoner.h"
#include "game/characters/states/JailerStates.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/StageTest.h"
#include "world/ReleaseDeskParts.h"

namespace {

using chartest::TestPrisoner;
using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Jailer::CleanerJailer;
using Zuzeze::Jailer::EJailerState;
using Zuzeze::Jailer::FacilityJailer;
using Zuzeze::Jailer::GuardJailer;
using Zuzeze::Jailer::InOutJailer;
using Zuzeze::Jailer::JailerBase;
using Zuzeze::Jailer::JailerFollowPrisoner;
using Zuzeze::Jailer::JailerSearchPrisoner;
using Zuzeze::Jailer::JailerTransportPrisoner;
using Zuzeze::Jailer::Superintend;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerStateHelper;
using Zuzeze::Pool::PoolManager;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::EUpgradeType;

// Times in these tests are frame counts at this rate: 120 frames stand for 2 s, and a jailer at 3
// m/s covers 0.05 m in each. Bounds written as plain numbers, such as 14 or 15 frames for a
// quarter second, assume 60 as well and would not follow a change here.
constexpr int kFps = 60;

// A small bed with a ground surface, the pools, the prisoner registry and fixed abilities, but no
// built stage. Jailers therefore don't set themselves up here; a test calls Init or InitHelper
// itself and can then drive states by hand through ChangeFSM.
class JailerTest : public stagetest::StageTest {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the callback is in place when the
    // base SetUp runs.
    JailerTest()
    {
        // The assignment replaces whatever callback the config held, which is why the normal
        // content is registered here again before the test prisoner is added to it.
        config.register_content = [](engine::Resources& resources) {
            content::register_all(resources);
            chartest::RegisterTestPrisoner(resources);
        };
    }

    // The base set-up has to come first, because the steps after it create objects and use the
    // game's managers. The pool must be ready before Prisoner() spawns from it, and the abilities
    // must be set before a jailer's Init reads them.
    void SetUp() override
    {
        StageTest::SetUp();
        Zuzeze::Data::UserData::LoadData();
        PrisonerStateHelper::Initialize();
        PoolManager::Initialize();
        // Agents need this ground to walk on, yet building it does not count as baking the stage:
        // the last test relies on a jailer staying without a state machine here.
        Make("Ground")->add<engine::NavSurface>()->build();
        for (ECharacterType type : {ECharacterType::Jailer, ECharacterType::Guard, ECharacterType::Cleaner}) {
            // Many expected numbers rest on these two values: 6 m of patrol at speed 3 takes 120
            // frames, and a capacity of 2 makes a train full at two prisoners. Changing either one
            // shifts results throughout the tests.
            CharacterUpgradeManager::SetCharacterAbilityForTests(type, EUpgradeType::Speed, 3.0f);
            CharacterUpgradeManager::SetCharacterAbilityForTests(type, EUpgradeType::Capacity, 2.0f);
        }
    }

    /// A jailer of kind K at `at`, its patrol's far end 6 m along z.
    template <class K>
    Handle<K> MakeJailer(Vector3 at = {}, ECharacterType type = ECharacterType::Jailer)
    {
        // The jailer comes back wired but not initialised, so GetFSM() is still null. It has
        // neither an animator nor a head; tests that read poses or emojis add them before Init.
        // Guards and cleaners need their own type passed in, since the default is Jailer.
        Handle<engine::GameObject> obj = Make("Inout");
        obj->transform().set_position(at);
        Handle<K> jailer = obj->add<K>();
        jailer->_characterType = type;
        jailer->_agent = obj->add<engine::NavAgent>();
        jailer->_collider = obj->add<engine::BoxCollider>();
        // The far end is placed relative to `at`, so a patrol runs along +z from wherever the
        // jailer starts. The start itself becomes the home end once Init records it.
        Handle<engine::GameObject> end = Make("End");
        end->transform().set_position(at + Vector3{0.0f, 0.0f, 6.0f});
        jailer->_endPos = end;
        return jailer;
    }

    /// An animator with the jailer's parameters, playing a spawn clip of
    /// `spawnSeconds` once.
    static Handle<engine::Animator> GiveAnimator(JailerBase& jailer, float spawnSeconds = 1.0f)
    {
        Handle<engine::Animator> animator = jailer.game_object().add<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        // These names must match the parameters the jailer code drives. Tests read them both by
        // name and through the JailerAnimations constants, so the two must mean the same
        // parameter.
        for (const char* bool_parameter : {"is_move", "is_afraid"}) {
            controller->parameters.push_back({bool_parameter, engine::AnimatorParamType::Bool});
        }
        controller->parameters.push_back({"move_value", engine::AnimatorParamType::Float});
        engine::AnimatorLayerDef layer;
        layer.name = "Base";
        layer.default_state = "Spawn";
        // There is one state and no transition out of it, so tests using this animator check
        // parameters and not the current state.
        layer.states = {{"Spawn", spawnSeconds, false}};
        controller->layers.push_back(layer);
        animator->set_controller(controller);
        jailer._animator = animator;
        return animator;
    }

    /// A head anchor, where the jailer's emojis show.
    static Handle<engine::GameObject> GiveHead(JailerBase& jailer)
    {
        // The head is a direct child of the jailer, and tests compare an effect's parent with this
        // very object to tell whose emoji is playing.
        Handle<engine::GameObject> head = jailer.game_object().create_child("Head");
        head->transform().set_local_position({0.0f, 1.8f, 0.0f});
        jailer._jailerParts.TF_Head = head;
        return head;
    }

    /// A copy of the effect plays under `parent`.
    [[nodiscard]] static bool EffectPlaysUnder(Zuzeze::FX::EParticle kind, const Handle<engine::GameObject>& parent)
    {
        // A kind without a pool, or a pool without its list of copies, counts as not playing. A
        // true result therefore proves that the effect exists and that a live copy is running
        // directly under this parent; a copy under a grandchild would not match.
        const auto* pool = Zuzeze::FX::VFXManager::GetPool(kind);
        if (pool == nullptr || !pool->Particle) return false;
        for (const auto& copy : *pool->Particle) {
            if (copy && copy->is_playing() && copy->transform().parent() == &parent->transform()) return true;
        }
        return false;
    }

    // Looks in the list of one condition only, by handle. A prisoner listed under a different
    // condition counts as not listed.
    [[nodiscard]] static bool Listed(EPrisonerCondition condition, const Handle<TestPrisoner>& p)
    {
        // Held in a local so that both iterators of the search below come from the same list.
        const auto list = PrisonerStateHelper::Prisoners(condition);
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    // Takes a prisoner from the pool and gives it its condition, but makes no AddPrisoner call. A
    // test that wants the search to find the prisoner has to list it itself.
    Handle<TestPrisoner> Prisoner(Vector3 at, EPrisonerCondition condition)
    {
        Handle<TestPrisoner> p = PoolManager::SpawnObject<TestPrisoner>(chartest::kTestPool, at);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions can be used only in
        // functions returning void.
        EXPECT_TRUE(p);
        p->Spawn(chartest::kTestPool, {}, at);
        p->ChangeCondition(condition);
        return p;
    }

    // Compares the running state with the object this jailer's own table holds for the key. The
    // null check on the current state matters: without it, a jailer in no state would seem to be
    // in a state its table lacks if both lookups gave null.
    [[nodiscard]] static bool In(const JailerBase& jailer, EJailerState key)
    {
        return jailer.GetFSM() != nullptr && jailer.GetFSM()->CurrentState() != nullptr &&
               jailer.GetFSM()->CurrentState() == jailer.GetState(key);
    }

    /// Frames until `pred` holds; -1 when not within `limit` frames.
    int FramesUntil(const std::function<bool()>& pred, int limit = 20 * kFps)
    {
        // The condition is tested before the first frame runs, so 0 means it already held. Callers
        // asserting a result above 0 thus demand that it took at least one frame, and that it did
        // not run out, which gives -1. With limit 60 the condition is tested 61 times.
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            rt().run_frames(1);
        }
        return -1;
    }
};

TEST_F(JailerTest, MoveSpeedIsHeldWithinOneAndEightAndBoostsQuickenTheAnimation)
{
    struct Case {
        float base, cheat, rv, stage, world;
        float moveSpeed, animatorSpeed;
    };
    // The five speeds are added and the sum is held within 1 to 8; the animation plays at 2 minus
    // base over the held sum. For the first row 3 + 7 = 10 is held at 8, giving 2 - 3/8 = 1.625.
    // For the last, 3 + 1 + 1 + 1 = 6 gives 2 - 3/6 = 1.5.
    const Case cases[] = {
        {3.0f, 0.0f, 0.0f, 0.0f, 7.0f, 8.0f, 2.0f - 3.0f / 8.0f},  // 10 held at the top
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 2.0f},                // nothing held at the bottom
        {3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 1.0f},                // the plain speed plays at 1
        {3.0f, 1.0f, 1.0f, 1.0f, 0.0f, 6.0f, 1.5f},
    };
    for (const Case& c : cases) {
        Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
        jailer->_animator = jailer->game_object().add<engine::Animator>();
        // The train is set up by hand because Init, which does this elsewhere, is not called.
        // Without Init the speeds set below are the sole inputs to the sum.
        jailer->FollowingSystem().Init(1.0f, 2);
        jailer->SetSpeed(c.base);
        jailer->SetCheatSpeed(c.cheat);
        jailer->SetRvSpeed(c.rv);
        jailer->SetStageSpeed(c.stage);
        jailer->SetWorldSpeed(c.world);
        EXPECT_FLOAT_EQ(jailer->MoveSpeed(), c.moveSpeed) << "base " << c.base << ", world " << c.world;
        // The agent does the walking, so the held value has to reach it too and not just the
        // getter. It is read after the last setter, when all five parts are in.
        EXPECT_FLOAT_EQ(jailer->Agent()->speed, c.moveSpeed);
        EXPECT_FLOAT_EQ(jailer->JailerAnimator()->speed, c.animatorSpeed) << "base " << c.base;
    }
}

TEST_F(JailerTest, InitSetsUpTheTrainSpeedHomeAndEntersSearch)
{
    // A start away from the origin lets the SpawnVector check tell a recorded home from a vector
    // left at zero.
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>({1.0f, 0.0f, 2.0f});
    jailer->Init();
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
    EXPECT_EQ(jailer->FollowingSystem().MaxCount(), 2);
    EXPECT_FLOAT_EQ(jailer->MoveSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(jailer->Agent()->speed, 3.0f);
    EXPECT_EQ(jailer->SpawnVector(), (Vector3{1.0f, 0.0f, 2.0f}));
    // The size of an intake jailer's state table. Adding or removing a state for this kind means
    // changing this number.
    EXPECT_EQ(jailer->StateDic().size(), 7u);
}

TEST_F(JailerTest, AMissingStateFallsBackToSearchAndWithoutSearchTheStateStays)
{
    // An intake jailer has no Support, a facility jailer no Release.
    Handle<InOutJailer> intake = MakeJailer<InOutJailer>();
    intake->Init();
    // Take is entered first so that the fallback shows as a move to Search. From Search itself,
    // falling back could not be told from staying put.
    intake->ChangeFSM(EJailerState::Take, {}, {});
    // Clearing the captured log ties the message checked below to the next call. The text must
    // stay the same as what the jailer logs, state name included.
    rt().log().clear_capture();
    intake->ChangeFSM(EJailerState::Support, {}, {});
    EXPECT_TRUE(logged("딕셔너리에 Support 등록이 안되어있습니다."));
    EXPECT_TRUE(In(*intake, EJailerState::Search));

    Handle<FacilityJailer> facility = MakeJailer<FacilityJailer>();
    facility->Init();
    // This change succeeds, which shows that Support is in the facility kind's table, and it again
    // puts the jailer somewhere other than Search before the fallback.
    facility->ChangeFSM(EJailerState::Support, {}, {});
    rt().log().clear_capture();
    facility->ChangeFSM(EJailerState::Release, {}, {});
    EXPECT_TRUE(logged("딕셔너리에 Release 등록이 안되어있습니다."));
    EXPECT_TRUE(In(*facility, EJailerState::Search));

    // The boost jailers hold their one state; the retired kind holds none.
    Handle<GuardJailer> guard = MakeJailer<GuardJailer>({}, ECharacterType::Guard);
    // A guard gets its states from InitHelper; its own Init leaves it without a state machine.
    guard->InitHelper();
    ASSERT_TRUE(In(*guard, EJailerState::RV_Guard));
    rt().log().clear_capture();
    guard->ChangeFSM(EJailerState::Search, {}, {});
    EXPECT_TRUE(logged("딕셔너리에 Search 등록이 안되어있습니다."));
    EXPECT_TRUE(In(*guard, EJailerState::RV_Guard)) << "nothing to fall back to: the state stays";

    Handle<CleanerJailer> cleaner = MakeJailer<CleanerJailer>({}, ECharacterType::Cleaner);
    cleaner->Init();
    ASSERT_TRUE(In(*cleaner, EJailerState::RV_Guard)) << "the cleaner's Init is its boost set-up";
    // Two lookups fail here: Take is not in the table, and neither is Search, the fallback. The
    // running state must survive both.
    cleaner->ChangeFSM(EJailerState::Take, {}, {});
    EXPECT_TRUE(In(*cleaner, EJailerState::RV_Guard));

    rt().log().clear_capture();
    Handle<Superintend> retired = MakeJailer<Superintend>();
    // Init builds the state machine and then tries to enter Search, which this kind does not hold.
    // Hence two messages, a machine that exists and no current state, so code reading
    // CurrentState() has to allow for null.
    retired->Init();
    EXPECT_TRUE(logged("해당 클래스를 사용하는 직원이 있을경우 제거"));
    EXPECT_TRUE(logged("딕셔너리에 Search 등록이 안되어있습니다."));
    EXPECT_EQ(retired->GetFSM()->CurrentState(), nullptr);
}

TEST_F(JailerTest, AWalkStopsWhenTheSquaredDistanceReachesTheMinimumPlusAHair)
{
    struct Case {
        float minimum;
        float stopsAt;
    };
    // The minimum is compared as a squared distance with 0.05 added, and stopsAt is the root of
    // that sum: sqrt(0.05) is about 0.224, sqrt(0.15) about 0.387 and sqrt(1.05) about 1.025. A
    // minimum of 0.1 therefore stops the walk near 0.39 m, not at 0.1 m.
    for (const Case c : {Case{0.0f, 0.224f}, Case{0.1f, 0.387f}, Case{1.0f, 1.025f}}) {
        Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
        jailer->Init();
        // Move takes no destination of its own; it walks to the one given with the last state
        // change. This state serves to set it 5 m away along x.
        jailer->ChangeFSM(EJailerState::Event_Afraid, {}, {5.0f, 0.0f, 0.0f});
        bool done = false;
        jailer->Move(c.minimum, false, [&done] { done = true; });
        ASSERT_GT(FramesUntil([&] { return done; }), 0) << "minimum " << c.minimum;
        // The jailer advances in steps, so it can end up to one step inside the limit. The lower
        // bound allows that 0.05 m and 0.01 m more: for a minimum of 1 the remainder must lie
        // between 0.965 and 1.026.
        const float left = (Vector3{5.0f, 0.0f, 0.0f} - jailer->transform().position()).magnitude();
        // One frame's step at 3 m/s is 0.05 m.
        EXPECT_LE(left, c.stopsAt + 0.001f) << "minimum " << c.minimum;
        EXPECT_GT(left, c.stopsAt - 0.06f) << "minimum " << c.minimum;
        EXPECT_FALSE(jailer->IsMoveRunning());
        // The next jailer starts at the same origin, so this one is taken out of play first.
        jailer->game_object().set_active(false);
    }
}

TEST_F(JailerTest, APrisonerIsPickedUpWithinFiveUnitsAndNotBeyond)
{
    // The two distances sit on either side of KEY_DISTANCE, and the limit itself still counts as
    // within reach.
    for (const float distance : {5.0f, 5.01f}) {
        Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
        jailer->Init();
        Handle<TestPrisoner> p = Prisoner({distance, 0.0f, 0.0f}, EPrisonerCondition::Hungry);
        jailer->SetTargetPrisoner(p);
        jailer->ChangeFSM(EJailerState::Following, p->game_object_handle(), p->transform().position());
        ASSERT_TRUE(In(*jailer, EJailerState::Following));
        // Entering Following sets the jailer walking. Stopping it at once keeps the gap at the
        // chosen distance, so that Execute, called by hand, decides on exactly 5.0 or 5.01.
        jailer->Stop();
        auto* following = dynamic_cast<JailerFollowPrisoner*>(jailer->GetState(EJailerState::Following));
        following->Execute(*jailer);
        if (distance <= JailerFollowPrisoner::KEY_DISTANCE) {
            EXPECT_TRUE(following->IsTimeOutRunning()) << distance;
            EXPECT_TRUE(In(*jailer, EJailerState::Following)) << distance;
            // The fill takes 60 frames and five more are allowed. Success must also end the
            // time-out, or it would go off later for a prisoner who already follows.
            rt().run_frames(kFps + 5);
            EXPECT_TRUE(p->IsFollowing) << "filled for 1 s, then it follows";
            EXPECT_EQ(jailer->FollowingSystem().CurrentCount(), 1);
            EXPECT_FALSE(following->IsTimeOutRunning());
        } else {
            // Out of reach, the jailer drops the job and goes back to searching; it does not walk
            // closer and try again.
            EXPECT_TRUE(In(*jailer, EJailerState::Search)) << distance;
            EXPECT_FALSE(p->IsFollowing);
            EXPECT_EQ(jailer->FollowingSystem().CurrentCount(), 0);
        }
        jailer->game_object().set_active(false);
    }
}

TEST_F(JailerTest, ATargetThatNeverFollowsIsPutBackIntoTheRegistryAfterElevenSeconds)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    jailer->Init();
    Handle<TestPrisoner> p = Prisoner({2.0f, 0.0f, 0.0f}, EPrisonerCondition::Hungry);
    jailer->SetTargetPrisoner(p);
    jailer->ChangeFSM(EJailerState::Following, p->game_object_handle(), p->transform().position());
    // With the walk stopped 2 m away, within reach, the Execute below starts the pick-up on the
    // spot, and the eleven seconds count from there.
    jailer->Stop();
    auto* following = dynamic_cast<JailerFollowPrisoner*>(jailer->GetState(EJailerState::Following));
    following->Execute(*jailer);
    // The prisoner is gone from the scene before its bubble fills.
    p->game_object().set_active(false);
    const auto listed = [&] {
        const auto list = PrisonerStateHelper::Prisoners(EPrisonerCondition::Hungry);
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    // This runs 650 of the 660 frames, so the two checks below catch a time-out that fires early.
    // The wait after them may take up to 12 frames more, which puts the return between frames 650
    // and 662.
    rt().run_frames(11 * kFps - 10);
    EXPECT_FALSE(listed());
    EXPECT_TRUE(In(*jailer, EJailerState::Following)) << "still waiting";
    const int more = FramesUntil(listed, kFps);
    // FramesUntil gives -1 on running out, which the upper bound alone would accept.
    EXPECT_GE(more, 0);
    EXPECT_LE(more, 12) << "back in the registry 11 s after the pick-up began";
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
}

TEST_F(JailerTest, TakeGoesOnByTheFirstFollowersCondition)
{
    struct Case {
        EPrisonerCondition condition;
        EJailerState next;
    };
    // Release leads to the desk and Room to the cells. The five plain facility conditions lead to
    // Support, while a prisoner coming back from a facility, with a Release_ condition, goes to a
    // cell.
    const Case cases[] = {
        {EPrisonerCondition::Release, EJailerState::Release},
        {EPrisonerCondition::Room, EJailerState::FindEmptyRoom},
        {EPrisonerCondition::Hungry, EJailerState::Support},
        {EPrisonerCondition::Mining, EJailerState::Support},
        {EPrisonerCondition::Sick, EJailerState::Support},
        {EPrisonerCondition::Health, EJailerState::Support},
        {EPrisonerCondition::Visit, EJailerState::Support},
        {EPrisonerCondition::Release_Hungry, EJailerState::FindEmptyRoom},
        {EPrisonerCondition::Release_Mining, EJailerState::FindEmptyRoom},
        {EPrisonerCondition::Release_Visit, EJailerState::FindEmptyRoom},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JailerTransportPrisoner::NextState(c.condition), c.next) << static_cast<int>(c.condition);
    }
    // Counted before the odd values are tried, so it covers the ten rows above: a condition in the
    // table must not log an error.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    // Outside the table: back to the search, logged, instead of standing still.
    for (EPrisonerCondition odd : {EPrisonerCondition::Event_1, EPrisonerCondition::Arrest, EPrisonerCondition::None}) {
        // Cleared for each value, so the count of exactly one below belongs to that value alone.
        rt().log().clear_capture();
        EXPECT_EQ(JailerTransportPrisoner::NextState(odd), EJailerState::Search);
        EXPECT_EQ(rt().log().count(engine::LogType::Error), 1u);
    }
}

TEST_F(JailerTest, ADeliveryWalkLeftBeforeItsArrivalNoLongerSteersTheJailer)
{
    // A jailer on its way to the release desk is called off (the riot it
    // once cowered at ends late, or a riot starts) after the desk's zone
    // took its follower. The walk of the delivery must not decide anything
    // once the delivery is over: its arrival used to find no condition and
    // send the jailer back to the search from whatever it did by then.
    struct Case {
        const char* name;
        EJailerState leftFor;
    };
    const Case cases[] = {
        {"called back to the search", EJailerState::Search},
        {"afraid of a riot", EJailerState::Event_Afraid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
        jailer->_searchCondition = {EPrisonerCondition::Arrest, EPrisonerCondition::Release};
        jailer->Init();
        ASSERT_TRUE(In(*jailer, EJailerState::Search));
        Handle<TestPrisoner> leaving = Prisoner({0.0f, 0.0f, -1.0f}, EPrisonerCondition::Release);
        // Joined to the train directly, without a pick-up, because Take reads its job from the
        // first follower.
        jailer->FollowingSystem().Follow(leaving);
        // The desk 4 m along the patrol's way: the walk ends about 0.4 m
        // short of wherever the agent is sent.
        jailer->ChangeFSM(EJailerState::Take, {}, {0.0f, 0.0f, 4.0f});
        ASSERT_TRUE(In(*jailer, EJailerState::Take));
        EXPECT_EQ(jailer->CurrentJobCondition(), EPrisonerCondition::Release);
        // Half a second covers 1.5 m of the 4 m, so the delivery walk is still under way when the
        // follower is taken.
        rt().run_frames(kFps / 2);
        // Stands in for the desk's zone taking the prisoner. The train is now empty, so a late
        // arrival would find no condition to act on.
        jailer->FollowingSystem().UnFollow(leaving);
        rt().log().clear_capture();
        if (c.leftFor == EJailerState::Search) {
            jailer->IsEventDone();
        } else {
            // The riot is placed where the jailer already stands.
            jailer->ChangeEventState(jailer->transform().position());
        }
        ASSERT_TRUE(In(*jailer, c.leftFor));

        // What was left of the walk, about 2.5 m, would take less than a second, so an arrival
        // that was still pending would show up well within these four.
        rt().run_frames(4 * kFps);
        EXPECT_EQ(CountLines(engine::LogType::Error, "[JailerTransportPrisoner]"), 0);
        EXPECT_TRUE(In(*jailer, c.leftFor)) << "the state it was sent to still leads it";
        if (c.leftFor == EJailerState::Search) {
            auto* search = dynamic_cast<JailerSearchPrisoner*>(jailer->GetState(EJailerState::Search));
            ASSERT_NE(search, nullptr);
            // The state alone is not enough: the old walk's end could also have stopped the new
            // patrol while leaving the jailer in Search.
            EXPECT_TRUE(search->IsPatrolling());
        }
        jailer->game_object().set_active(false);
    }
}

TEST_F(JailerTest, ACellTripKeepsTheConditionOrderAndAFacilityTripSwapsIt)
{
    using C = EPrisonerCondition;
    Handle<FacilityJailer> jailer = MakeJailer<FacilityJailer>();
    // Two different conditions are needed for a swap to show.
    jailer->_searchCondition = {C::Hungry, C::Release_Hungry};
    jailer->Init();

    // The trip is played as bare state changes. Nobody follows and no frame runs, so what differs
    // between the two trips is the state entered between Take and Search.
    jailer->ChangeFSM(EJailerState::Take, {}, {});
    jailer->ChangeFSM(EJailerState::FindEmptyRoom, {}, {});
    jailer->ChangeFSM(EJailerState::Search, {}, {});
    EXPECT_EQ(jailer->SearchCondition(), (std::vector<C>{C::Hungry, C::Release_Hungry})) << "to the cells";

    // The cell trip left the order alone, so a single swap gives the reversed list. A swap made
    // twice on the way would cancel out and fail the check.
    jailer->ChangeFSM(EJailerState::Take, {}, {});
    jailer->ChangeFSM(EJailerState::Support, {}, {});
    jailer->ChangeFSM(EJailerState::Search, {}, {});
    EXPECT_EQ(jailer->SearchCondition(), (std::vector<C>{C::Release_Hungry, C::Hungry})) << "to the facility";
}

TEST_F(JailerTest, ABoostJailerIsSetUpOnceUntilItIsDismissed)
{
    Handle<GuardJailer> guard = MakeJailer<GuardJailer>({}, ECharacterType::Guard);
    guard->Init();
    EXPECT_EQ(guard->GetFSM(), nullptr) << "the guard's own Init does nothing";
    guard->InitHelper();
    ASSERT_TRUE(guard->IsInitHelper());
    // Zero in spite of the capacity of 2 that SetUp gives guards: the boost set-up does not use
    // that ability.
    EXPECT_EQ(guard->FollowingSystem().MaxCount(), 0) << "a boost jailer carries nobody";
    // The guard is moved between set-ups so that a repeated one would give itself away by
    // recording a new home. ReleaseHelper clears the flag, and the set-up after it does record
    // this spot.
    guard->transform().set_position({2.0f, 0.0f, 0.0f});
    guard->InitHelper();
    EXPECT_EQ(guard->SpawnVector(), (Vector3{})) << "the second set-up does nothing";
    guard->ReleaseHelper();
    EXPECT_FALSE(guard->IsInitHelper());
    guard->InitHelper();
    EXPECT_EQ(guard->SpawnVector(), (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(In(*guard, EJailerState::RV_Guard));
}

TEST_F(JailerTest, ARestoredTrainOnAnInitialisedTrainKeepsItsCapacity)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    jailer->Init();
    ASSERT_EQ(jailer->FollowingSystem().MaxCount(), 2);
    // Raised after Init on purpose: if LoadPrisoner set the train up again, the capacity would
    // read 5 and not 2.
    CharacterUpgradeManager::SetCharacterAbilityForTests(ECharacterType::Jailer, EUpgradeType::Capacity, 5.0f);
    // Loading creates the two prisoners itself and joins them to the train, so they must already
    // follow and carry the saved condition without a frame being run.
    jailer->LoadPrisoner(EPrisonerCondition::Room, 2);
    EXPECT_EQ(jailer->FollowingSystem().MaxCount(), 2);
    ASSERT_EQ(jailer->FollowingSystem().CurrentCount(), 2);
    for (const auto& p : jailer->FollowingSystem().GetPrisoners()) {
        EXPECT_EQ(p->Condition(), EPrisonerCondition::Room);
        EXPECT_TRUE(p->IsFollowing);
    }
    ASSERT_NE(jailer->GetPrisonerBases(), nullptr);
    EXPECT_EQ(jailer->GetPrisonerBases()->size(), 2u);
}

TEST_F(JailerTest, TheAfraidStateRaisesTheFlagForItsLength)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    jailer->_animator = jailer->game_object().add<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* bool_parameter : {"is_move", "is_afraid"}) {
        controller->parameters.push_back({bool_parameter, engine::AnimatorParamType::Bool});
    }
    controller->parameters.push_back({"move_value", engine::AnimatorParamType::Float});
    engine::AnimatorLayerDef layer;
    layer.name = "Base";
    layer.default_state = "Spawn";
    layer.states = {{"Spawn", 1.0f}};
    controller->layers.push_back(layer);
    jailer->_animator->set_controller(controller);
    // The animator and its controller are in place before the set-up, so the states find the
    // parameters they write.
    jailer->Init();
    const int afraid = Zuzeze::Jailer::JailerAnimations::ANIM_AFRAID;
    jailer->ChangeEventState({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(In(*jailer, EJailerState::Event_Afraid));
    EXPECT_TRUE(jailer->JailerAnimator()->get_bool(afraid));
    // Leaving the state must lower the flag as well, otherwise the jailer would go back to work
    // still in the afraid pose.
    jailer->IsEventDone();
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
    EXPECT_FALSE(jailer->JailerAnimator()->get_bool(afraid));
}

/// A copy of the effect plays anywhere.
[[nodiscard]] bool EffectPlays(Zuzeze::FX::EParticle kind)
{
    // Ignores where a copy hangs, for a jailer without a head, where there is no parent to look
    // under. A missing pool counts as not playing.
    const auto* pool = Zuzeze::FX::VFXManager::GetPool(kind);
    if (pool == nullptr || !pool->Particle) return false;
    for (const auto& copy : *pool->Particle) {
        if (copy && copy->is_playing()) return true;
    }
    return false;
}

TEST_F(JailerTest, AnAfraidJailerCallsForHelpOverItsHeadEveryTwoSecondsAndIsTiredAtTheEnd)
{
    using Zuzeze::FX::EParticle;
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    Handle<engine::Animator> animator = GiveAnimator(*jailer);
    const Handle<engine::GameObject> head = GiveHead(*jailer);
    jailer->Init();
    // Raised by hand so that the check after the riot call proves the afraid state lowers it.
    animator->set_bool("is_move", true);
    jailer->ChangeEventState({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(animator->get_bool("is_move")) << "it stands still";
    EXPECT_TRUE(animator->get_bool("is_afraid"));
    EXPECT_TRUE(EffectPlaysUnder(EParticle::FX_Hit, head)) << "the hit mark with the first call";

    // The frames at which a call for help starts over the head.
    std::vector<int> calls;
    // Starts as false, so a call already playing on the first pass is recorded at frame 0. A start
    // is a change from not playing to playing, which means that each call's effect has to finish
    // before the next one begins in order to be counted.
    bool was = false;
    // The loop looks at frames 0 to 300. Calls 120 frames apart fall at 0, 120 and 240, and a
    // fourth at 360 would lie outside, hence exactly three.
    for (int f = 0; f <= 5 * kFps; ++f) {
        const bool now = EffectPlaysUnder(EParticle::Text_Help, head);
        if (now && !was) calls.push_back(f);
        was = now;
        rt().run_frames(1);
    }
    ASSERT_EQ(calls.size(), 3u) << "at 0, 2 and 4 s";
    EXPECT_EQ(calls[0], 0);
    EXPECT_NEAR(calls[1], 2 * kFps, 1);
    EXPECT_NEAR(calls[2], 4 * kFps, 1);

    jailer->IsEventDone();
    EXPECT_TRUE(EffectPlaysUnder(EParticle::Emoji_Tired, head)) << "tired once the riot is over";
    EXPECT_FALSE(animator->get_bool("is_afraid"));
    auto* afraid = dynamic_cast<Zuzeze::Jailer::JailerPrisonerEvent*>(jailer->GetState(EJailerState::Event_Afraid));
    ASSERT_NE(afraid, nullptr);
    EXPECT_FALSE(afraid->IsCallingForHelp());
    // Three seconds is longer than the two between calls, so a repeat left running would have
    // called again by then. It also gives the last call's effect time to finish.
    rt().run_frames(3 * kFps);
    EXPECT_FALSE(EffectPlaysUnder(EParticle::Text_Help, head)) << "no more calls";
}

TEST_F(JailerTest, AnAfraidJailerWithoutAHeadOnlyTakesThePose)
{
    using Zuzeze::FX::EParticle;
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    Handle<engine::Animator> animator = GiveAnimator(*jailer);
    jailer->Init();
    jailer->ChangeEventState({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(animator->get_bool("is_afraid"));
    // Long enough for a second call to fall due, so this covers the repeat as well as the first
    // call. Without a head the effects are left out, while the pose is still raised and lowered.
    rt().run_frames(3 * kFps);
    EXPECT_FALSE(EffectPlays(EParticle::Text_Help));
    EXPECT_FALSE(EffectPlays(EParticle::FX_Hit));
    jailer->IsEventDone();
    EXPECT_FALSE(EffectPlays(EParticle::Emoji_Tired));
    EXPECT_FALSE(animator->get_bool("is_afraid"));
}

TEST_F(JailerTest, AnAfraidJailerGoneDuringItsRiotLeavesNoCallRunning)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    GiveHead(*jailer);
    jailer->Init();
    jailer->ChangeEventState({});
    // Ten frames in, the first call has been made and the next is over a second away, so the
    // jailer is destroyed with the repeat still pending.
    rt().run_frames(10);
    rt().destroy(&jailer->game_object());
    // Runs past the two-second mark at which the next call would fall due. The repeat must not
    // touch the destroyed jailer, whose handle now tests false.
    rt().run_frames(3 * kFps);
    EXPECT_FALSE(jailer);
}

TEST_F(JailerTest, AFullTrainLeavesThePickUpZoneAndTheRestAreLinedUpAgain)
{
    using Zuzeze::Common::FollowZone;
    using Zuzeze::Common::WatingLine;
    Handle<engine::GameObject> obj = Make("PickUpZone");
    obj->transform().set_position({10.0f, 0.0f, 0.0f});
    Handle<WatingLine> line = Make("Line")->add<WatingLine>();
    Handle<engine::GameObject> spot = Make("Spot");
    spot->transform().set_position({10.0f, 0.0f, 0.0f});
    line->_firstLinesTransfoms.push_back(spot);
    line->_axisNewLine = WatingLine::WorldAxis::Forward;
    Handle<FollowZone> zone = obj->add<FollowZone>();
    zone->_watingLine = line;
    zone->_interactionInfo = Make("FootHole")->add<Zuzeze::Common::InteractionFootHoleInfo>();
    std::vector<Handle<TestPrisoner>> waiting;
    // Three prisoners against a capacity of two: the train fills up and exactly one stays behind
    // to be lined up again.
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(Prisoner({10.0f, 0.0f, static_cast<float>(-i)}, EPrisonerCondition::Arrest));
        zone->RegistPrisoner(waiting.back());
    }

    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>({6.0f, 0.0f, 0.0f});
    jailer->Init();
    jailer->SetTargetPrisoner(waiting[0]);
    // Following is asked for, but the target belongs to a zone, so the jailer is led to the zone's
    // own pick-up state instead of collecting a single prisoner.
    jailer->ChangeFSM(EJailerState::Following, waiting[0]->game_object_handle(), waiting[0]->transform().position());
    ASSERT_TRUE(In(*jailer, EJailerState::FindPrisner)) << "a prisoner of the zone sends the jailer to the zone";

    auto* follow = waiting[2]->Counting(Zuzeze::Prisoner::EPrisonerState::Follow);
    ASSERT_NE(follow, nullptr);
    // Taken after registration, which may already have lined the prisoners up, so the later check
    // counts new entries alone.
    const int linedBefore = follow->enters;
    // The train is full after two prisoners, and the jailer heads for the cells without waiting
    // for the third.
    ASSERT_GT(FramesUntil([&] { return In(*jailer, EJailerState::FindEmptyRoom); }), 0);
    EXPECT_EQ(jailer->FollowingSystem().CurrentCount(), 2);
    EXPECT_TRUE(waiting[0]->IsFollowing);
    EXPECT_TRUE(waiting[1]->IsFollowing);
    EXPECT_FALSE(waiting[2]->IsFollowing);
    ASSERT_EQ(zone->FollowPrisoner().size(), 1u);
    EXPECT_EQ(zone->FollowPrisoner().front(), waiting[2]);
    // Exactly one new entry: the one left over is sent to its place once, when the jailer goes,
    // and not for each prisoner taken. It is now first in the zone, so its place is line position
    // 0.
    EXPECT_EQ(follow->enters, linedBefore + 1) << "re-lined when the jailer left";
    EXPECT_EQ(waiting[2]->GetFSM()->Destination(), zone->CurrentLine(0));
}

TEST_F(JailerTest, ADeskJailerTakesItsPoseWhenItStarts)
{
    using Pose = Zuzeze::Jailer::JailerSetAniState::EAnimationType;
    struct Case {
        Pose pose;
        const char* state;
    };
    for (const Case c : {Case{Pose::Idle, "Idle"}, Case{Pose::Sit, "Sit"}, Case{Pose::Typing, "Typing"}}) {
        Handle<engine::GameObject> figure = Make("DeskJailer");
        Handle<engine::Animator> animator = figure->add<engine::Animator>();
        animator->set_controller(content::DeskJailerController());
        Handle<Zuzeze::Jailer::JailerSetAniState> pose = figure->add<Zuzeze::Jailer::JailerSetAniState>();
        pose->_type = c.pose;
        // The pose is set by the component's own start, so frames have to run before the animator
        // can show it.
        rt().run_frames(2);
        EXPECT_EQ(animator->current_state_info(0).name, c.state) << c.state;
        // The trigger and the state share a name. Checking the last write as well shows that the
        // pose was set through the trigger and is not just the controller's default state.
        const auto& writes = animator->parameter_writes();
        ASSERT_FALSE(writes.empty()) << c.state;
        EXPECT_EQ(writes.back().name, c.state) << "the trigger is named after the pose";
    }
    // Without an animator the figure says so and stands as it is.
    Make("Bare")->add<Zuzeze::Jailer::JailerSetAniState>();
    rt().run_frames(1);
    // The log is not cleared in this test, so a count of one also shows that the three figures
    // with an animator gave no such warning.
    EXPECT_EQ(CountLines(engine::LogType::Warning, "has no animator to take its desk pose"), 1);
}

TEST_F(JailerTest, WithNothingToDoTheSearchPatrolsAndRestsASecondAtEachEnd)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    // One condition, and nobody listed under it, so the poll keeps finding nothing and the patrol
    // goes on undisturbed.
    jailer->_searchCondition = {EPrisonerCondition::Hungry};
    Handle<engine::Animator> animator = GiveAnimator(*jailer);
    jailer->Init();
    ASSERT_TRUE(In(*jailer, EJailerState::Search));
    auto* search = dynamic_cast<JailerSearchPrisoner*>(jailer->GetState(EJailerState::Search));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->IsPatrolling());
    EXPECT_TRUE(search->IsPolling()) << "the poll runs beside the patrol";
    EXPECT_FLOAT_EQ(animator->get_float(Zuzeze::Jailer::JailerAnimations::ANIM_MOVE_VALUE),
                    Zuzeze::Jailer::JailerAnimations::MOVE_VALUE_WALK);

    // Frames of each change of "is_move": arrival at an end, then the start back.
    const Vector3 far{0.0f, 0.0f, 6.0f};
    std::vector<int> stops;
    std::vector<int> starts;
    std::vector<Vector3> stopAt;
    bool moving = animator->get_bool(Zuzeze::Jailer::JailerAnimations::ANIM_MOVE);
    ASSERT_TRUE(moving) << "it sets off at once";
    // At 3 m/s the changes come at about frame 120 (stop), 180 (start), 300 (stop), 360 (start)
    // and 480 (stop). Waiting for a third stop, or for 480 frames, makes sure the second start has
    // been seen before the comparisons below.
    for (int f = 1; f <= 8 * kFps && stops.size() < 3; ++f) {
        rt().run_frames(1);
        const bool now = animator->get_bool(Zuzeze::Jailer::JailerAnimations::ANIM_MOVE);
        if (moving && !now) {
            stops.push_back(f);
            stopAt.push_back(jailer->transform().position());
        }
        if (!moving && now) starts.push_back(f);
        moving = now;
    }
    ASSERT_GE(stops.size(), 2u);
    ASSERT_GE(starts.size(), 2u);
    EXPECT_LE((stopAt[0] - far).magnitude(), JailerSearchPrisoner::ARRIVE_DISTANCE + 0.01f) << "first to the far end";
    EXPECT_LE(stopAt[1].magnitude(), JailerSearchPrisoner::ARRIVE_DISTANCE + 0.01f) << "then home";
    EXPECT_NEAR(stops[0], 2 * kFps, 3) << "6 m at 3 m/s";
    EXPECT_NEAR(starts[0] - stops[0], kFps, 1) << "a second's rest at the far end";
    EXPECT_NEAR(starts[1] - stops[1], kFps, 1) << "and at home";
    EXPECT_TRUE(search->IsPatrolling());
    EXPECT_TRUE(In(*jailer, EJailerState::Search));

    // Leaving the search stops both and the next search starts at the far end again.
    jailer->ChangeFSM(EJailerState::Event_Afraid, {}, jailer->transform().position());
    EXPECT_FALSE(search->IsPatrolling());
    EXPECT_FALSE(search->IsPolling());
    // The walking value belongs to the search; leaving it switches back to the running one, so
    // later walks are not played at patrol pace.
    EXPECT_FLOAT_EQ(animator->get_float(Zuzeze::Jailer::JailerAnimations::ANIM_MOVE_VALUE),
                    Zuzeze::Jailer::JailerAnimations::MOVE_VALUE_RUN);
}

TEST_F(JailerTest, TheSearchPollsTheRegistryEveryQuarterSecondAndHandsOverAQuarterSecondLater)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    jailer->_searchCondition = {EPrisonerCondition::Hungry};
    jailer->Init();
    auto* search = dynamic_cast<JailerSearchPrisoner*>(jailer->GetState(EJailerState::Search));
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(search->IsPolling());
    // The poll took its first look as the search began; a prisoner listed a
    // frame later waits for the next look.
    rt().run_frames(1);
    Handle<TestPrisoner> p = Prisoner({2.0f, 0.0f, 8.0f}, EPrisonerCondition::Hungry);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, p);
    ASSERT_TRUE(Listed(EPrisonerCondition::Hungry, p));
    // Looks come 15 frames apart, counted from the start of the search. One frame has already
    // passed, which leaves 14. From this look until the hand-over the prisoner is in neither the
    // registry nor the jailer's target, and just the poll holds on to it.
    const int taken = FramesUntil([&] { return !Listed(EPrisonerCondition::Hungry, p); }, kFps);
    EXPECT_NEAR(taken, 14, 1) << "the next look, a quarter second after the first";
    EXPECT_TRUE(In(*jailer, EJailerState::Search)) << "taken out of the registry, not yet followed";
    const int handed = FramesUntil([&] { return In(*jailer, EJailerState::Following); }, kFps);
    EXPECT_NEAR(handed, 15, 1) << "handed over a quarter second after the look";
    EXPECT_EQ(jailer->TargetPrisoner(), p);
    EXPECT_FALSE(search->IsPatrolling()) << "the patrol stops";
    EXPECT_FALSE(search->IsPolling());
}

// What a target turns into while the jailer walks to it, and whether the job is dropped for it.
// The name becomes part of the test's name.
struct GiveUpCase {
    const char* name;
    EPrisonerCondition becomes;
    bool givesUp;
};

class JailerGiveUpTest : public JailerTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(JailerGiveUpTest, AFollowedTargetTurningIntoAnEventPrisonerIsGivenUpWithTheSadEmoji)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    const Handle<engine::GameObject> head = GiveHead(*jailer);
    jailer->Init();
    // Ten metres is far enough that after 30 frames, about 1.5 m, the jailer is still walking and
    // well out of pick-up reach. The decision is thus made on the way and not on arrival.
    Handle<TestPrisoner> p = Prisoner({0.0f, 0.0f, 10.0f}, EPrisonerCondition::Hungry);
    jailer->SetTargetPrisoner(p);
    // Set by hand so that the return to None below shows that giving up clears the job.
    jailer->SetCondition(EPrisonerCondition::Hungry);
    jailer->ChangeFSM(EJailerState::Following, p->game_object_handle(), p->transform().position());
    ASSERT_TRUE(In(*jailer, EJailerState::Following));
    rt().run_frames(30);
    ASSERT_TRUE(jailer->IsMoveRunning()) << "on its way";
    p->ChangeCondition(GetParam().becomes);
    // The following state has to notice the change while it runs; ChangeCondition on the prisoner
    // does not tell the jailer directly.
    rt().run_frames(2);
    if (GetParam().givesUp) {
        EXPECT_TRUE(In(*jailer, EJailerState::Search));
        EXPECT_FALSE(jailer->TargetPrisoner());
        EXPECT_EQ(jailer->CurrentJobCondition(), EPrisonerCondition::None);
        EXPECT_TRUE(EffectPlaysUnder(Zuzeze::FX::EParticle::Emoji_Sad, head)) << "the sad emoji over its head";
        // Unlike the time-out, giving up does not list the prisoner again, since a prisoner caught
        // up in an event is no longer work for the search.
        EXPECT_FALSE(Listed(GetParam().becomes, p)) << "given up without putting it back";
        EXPECT_GT((p->transform().position() - jailer->transform().position()).magnitude(), 5.0f);
    } else {
        EXPECT_TRUE(In(*jailer, EJailerState::Following));
        EXPECT_EQ(jailer->TargetPrisoner(), p);
        EXPECT_FALSE(EffectPlaysUnder(Zuzeze::FX::EParticle::Emoji_Sad, head));
    }
}

// The event conditions are tried at both ends of their range and at the riot value, along with two
// ordinary conditions that must keep the target.
INSTANTIATE_TEST_SUITE_P(
    Conditions, JailerGiveUpTest,
    ::testing::Values(GiveUpCase{"Visit", EPrisonerCondition::Visit, false},
                      GiveUpCase{"FirstEventValue", EPrisonerCondition::Event_1_Sub, true},
                      GiveUpCase{"Riot", EPrisonerCondition::Event_1, true},
                      GiveUpCase{"LastEventValue", EPrisonerCondition::Event_3, true},
                      GiveUpCase{"BackFromAFacility", EPrisonerCondition::Release_Hungry, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JailerTest, APickUpThatStartsARiotHandsTheJailerToTheRiotUntilItEnds)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    Handle<engine::Animator> animator = GiveAnimator(*jailer);
    jailer->Init();
    Handle<TestPrisoner> p = Prisoner({2.0f, 0.0f, 0.0f}, EPrisonerCondition::Hungry);
    // The prisoner's flag and the manager's scripted answer are both set before the walk begins,
    // because the pick-up decides between a riot and an ordinary follower when the jailer gets
    // there.
    p->SetPrisonEvent(true);
    Zuzeze::PrisonEvent::PrisonEventManager::ScriptOnPrisonEvent(true);
    jailer->SetTargetPrisoner(p);
    jailer->ChangeFSM(EJailerState::Following, p->game_object_handle(), p->transform().position());
    auto* following = dynamic_cast<JailerFollowPrisoner*>(jailer->GetState(EJailerState::Following));
    ASSERT_NE(following, nullptr);
    // Leaving Following is not enough, as the jailer still walks to the cell's centre before it
    // cowers. Waiting until that walk has ended too makes the state check below meaningful.
    ASSERT_GT(FramesUntil([&] { return !jailer->IsMoveRunning() && !In(*jailer, EJailerState::Following); }, 5 * kFps),
              0)
        << "it walks up, and the pick-up starts a riot";
    EXPECT_FALSE(following->IsTimeOutRunning()) << "no time-out for a riot";
    EXPECT_FALSE(p->IsFollowing);
    EXPECT_EQ(jailer->FollowingSystem().CurrentCount(), 0);
    EXPECT_FALSE(jailer->TargetPrisoner());
    EXPECT_EQ(jailer->CurrentJobCondition(), EPrisonerCondition::Event_1);
    EXPECT_TRUE(In(*jailer, EJailerState::Event_Afraid)) << "after its walk to the cell's centre";
    EXPECT_TRUE(animator->get_bool(Zuzeze::Jailer::JailerAnimations::ANIM_AFRAID));

    // Nothing more happens while the riot runs; its end sends it back to work.
    rt().run_frames(12 * kFps);
    EXPECT_TRUE(In(*jailer, EJailerState::Event_Afraid));
    // The riot is ended on the prisoner and not on the jailer, which shows that the end reaches
    // the jailer without a call to its IsEventDone here.
    p->EventDone();
    EXPECT_TRUE(In(*jailer, EJailerState::Search));
    EXPECT_FALSE(animator->get_bool(Zuzeze::Jailer::JailerAnimations::ANIM_AFRAID));
}

TEST_F(JailerTest, APrisonerThePollTookGoesBackWhenTheSearchIsLeftBeforeTheHandOver)
{
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    jailer->_searchCondition = {EPrisonerCondition::Hungry};
    jailer->Init();
    rt().run_frames(1);
    Handle<TestPrisoner> p = Prisoner({2.0f, 0.0f, 8.0f}, EPrisonerCondition::Hungry);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, p);
    // Waits for the look that takes the prisoner out of the registry. The poll then holds it for
    // about 15 frames, and the five run next stay inside that gap.
    ASSERT_GE(FramesUntil([&] { return !Listed(EPrisonerCondition::Hungry, p); }, kFps), 0);
    rt().run_frames(5);
    // A riot sends the jailer off while the poll waits out its quarter second.
    jailer->ChangeEventState(jailer->transform().position());
    // Leaving the search must hand back what the poll holds. Otherwise the prisoner would be in no
    // list and nobody's target, and no jailer could find it again.
    EXPECT_TRUE(Listed(EPrisonerCondition::Hungry, p)) << "back in the registry, not stranded";
    // The hand-over had about ten frames to go, so a second is ample for a poll that had not
    // really been stopped.
    rt().run_frames(kFps);
    EXPECT_TRUE(In(*jailer, EJailerState::Event_Afraid)) << "the stopped poll hands nothing over";
    EXPECT_FALSE(jailer->TargetPrisoner());
    jailer->IsEventDone();
    // No frame runs after IsEventDone, so entering the search looks at the registry and hands over
    // within the same call when someone is already listed.
    EXPECT_TRUE(In(*jailer, EJailerState::Following)) << "the search finds it again";
    EXPECT_EQ(jailer->TargetPrisoner(), p);
}

TEST_F(JailerTest, BeforeTheStageIsBakedAJailerDoesNotGoToWork)
{
    // This bed builds no stage, so its walkable surface is never baked.
    Handle<InOutJailer> jailer = MakeJailer<InOutJailer>();
    // There is no animator and so no spawn clip to wait for; three seconds would be plenty for a
    // jailer that was free to start.
    rt().run_frames(3 * kFps);
    EXPECT_EQ(jailer->GetFSM(), nullptr);
    // A capacity of 0 in spite of the ability of 2 shows that Init has not run. This is why the
    // other tests call the set-up themselves.
    EXPECT_EQ(jailer->FollowingSystem().MaxCount(), 0);
}

}  // namespace
