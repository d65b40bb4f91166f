// The character base's speed parts and the collider registry.

#include "game/world/character/CharacterBase.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "game/characters/PrisonerBase.h"
#include "game/world/StageTest.h"
#include "game/world/character/CharacterColliderData.h"

namespace {

using engine::GameObject;
using engine::Handle;
using Zuzeze::CharacterColliderData;
using Zuzeze::Character::CharacterBase;

/// Counts the speed changes that reached it.
class Walker final : public CharacterBase {
public:
    // The base calls this hook when a speed part changes; counting the calls shows when a change
    // is passed on and when it is merely stored.
    void _ApplySpeed() override { ++applied; }
    int applied = 0;
};

class CharacterBaseTest : public stagetest::StageTest {
protected:
    // Sets the train's parent by hand to the walker's own object. The registry tests never touch
    // the train, so they add a Walker directly.
    Handle<Walker> MakeWalker(const std::string& name)
    {
        Handle<GameObject> obj = Make(name);
        Handle<Walker> walker = obj->add<Walker>();
        walker->_following._parent = obj;
        return walker;
    }
};

TEST_F(CharacterBaseTest, TheMoveSpeedIsTheSumOfItsPartsEachReplacedNeverAdded)
{
    struct Case {
        const char* name;
        float up;
        float base, cheat, rv, stage, world;
        float expected;
    };
    // In the third case 4 * 1.5 = 6, plus 1 and 2, gives 9; a multiplier on the whole sum would
    // give 10.5 instead.
    const Case cases[] = {
        {"nothing set", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"base only", 1.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f, 4.0f},
        {"the multiplier on the base only", 1.5f, 4.0f, 1.0f, 2.0f, 0.0f, 0.0f, 6.0f + 1.0f + 2.0f},
        {"every part", 1.0f, 4.0f, 1.0f, 2.0f, 3.0f, 0.5f, 10.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle<Walker> walker = MakeWalker(c.name);
        // The multiplier is in place before the base speed, so the cases do not depend on a later
        // change to it being picked up.
        walker->UpAblitySpeed = c.up;
        walker->SetSpeed(c.base);
        walker->SetCheatSpeed(c.cheat);
        walker->SetRvSpeed(c.rv);
        walker->SetStageSpeed(c.stage);
        walker->SetWorldSpeed(c.world);
        EXPECT_FLOAT_EQ(walker->MoveSpeed(), c.expected);
        // Setting a part again replaces it.
        walker->SetRvSpeed(c.rv);
        // If the setters added up, the last case would now read 15.5 instead of 10.5.
        walker->SetStageSpeed(c.stage);
        EXPECT_FLOAT_EQ(walker->MoveSpeed(), c.expected);
    }
}

TEST_F(CharacterBaseTest, ASpeedChangeReachesTheTrainAndTheHookOnlyOnceTheTrainIsSetUp)
{
    Handle<Walker> walker = MakeWalker("Jailer");
    Handle<Zuzeze::Prisoner::PrisonerBase> prisoner = Make("Prisoner")->add<Zuzeze::Prisoner::PrisonerBase>();
    walker->SetSpeed(5.0f);
    walker->SetRvSpeed(1.0f);
    EXPECT_EQ(walker->applied, 0) << "before the train exists a change is only stored";
    EXPECT_FLOAT_EQ(walker->FollowingSystem().FollowerMoveSpeed(), 0.0f);

    // Hands over 5 + 1 = 6. The single hook call counted further down also shows that neither Init
    // nor Follow triggers the hook.
    walker->FollowingSystem().Init(walker->MoveSpeed(), 3);
    EXPECT_FLOAT_EQ(walker->FollowingSystem().FollowerMoveSpeed(), 6.0f) << "the train takes the speed at set-up";
    walker->FollowingSystem().Follow(prisoner);
    // The prisoner already follows, so this one change must travel from the character to the train
    // and on to the prisoner: 6 + 2 = 8.
    walker->SetStageSpeed(2.0f);
    EXPECT_EQ(walker->applied, 1);
    EXPECT_FLOAT_EQ(walker->FollowingSystem().FollowerMoveSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(prisoner->AgentTargetSpeed(), 8.0f) << "and every follower";
}

TEST_F(CharacterBaseTest, CapacityPartsGoToTheTrainAndAddUp)
{
    Handle<Walker> walker = MakeWalker("Jailer");
    walker->FollowingSystem().Init(3.0f, 2);
    walker->SetCapacity();
    walker->SetCapacity(1);
    walker->SetStageCapacity(2);
    walker->SetWorldCapacity(3);
    walker->SetRvCapacity(4);
    EXPECT_EQ(walker->FollowingSystem().MaxCount(), 3 + 1 + 2 + 3 + 4);
    // The upgrade replaces the leading 3 of the sum and leaves the other parts alone: 13 becomes
    // 15, not 18.
    walker->SetCapacityForUpgrade(5);
    EXPECT_EQ(walker->FollowingSystem().MaxCount(), 5 + 1 + 2 + 3 + 4);
}

TEST_F(CharacterBaseTest, TheRegistryCachesACollidersCharacterUntilTheStageSwitch)
{
    Handle<GameObject> obj = Make("Jailer");
    Handle<Walker> walker = obj->add<Walker>();
    Handle<engine::BoxCollider> collider = obj->add<engine::BoxCollider>();
    // This first lookup fills the cache, which the steps below rely on.
    EXPECT_EQ(CharacterColliderData::GetCharacter(collider), Handle<CharacterBase>(walker));
    // The character's components change: the cached answer stands.
    Handle<Walker> second = obj->add<Walker>();
    // Destroyed at once rather than at the end of a frame, so the cached handle is already empty
    // at the next lookup. A fresh search would have found the second walker.
    engine::destroy_immediate(walker.get());
    EXPECT_FALSE(CharacterColliderData::GetCharacter(collider)) << "the cached character, now gone";
    // Drops the cached answers, so the next lookup searches the object again and finds the walker
    // that is left.
    CharacterColliderData::Refresh();
    EXPECT_EQ(CharacterColliderData::GetCharacter(collider), Handle<CharacterBase>(second));

    Handle<engine::BoxCollider> wall = Make("Wall")->add<engine::BoxCollider>();
    EXPECT_FALSE(CharacterColliderData::GetCharacter(wall));
    // The one entry is the first collider's, cached again after the refresh.
    EXPECT_EQ(CharacterColliderData::CachedCount(), 1u) << "a collider without a character is not cached";
    EXPECT_FALSE(CharacterColliderData::GetCharacter(Handle<engine::Collider>{}));
}

// There is no Refresh between the rounds. A cache that knew a collider by its address alone could
// answer with the walker of an earlier round, which is already destroyed.
TEST_F(CharacterBaseTest, ADestroyedColliderNeverStandsForTheCharacterOfAColliderMadeAfterIt)
{
    // Made and destroyed in turn, the colliders may well reuse each other's
    // memory; each must still map to its own character.
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        Handle<GameObject> obj = Make("Staff_" + std::to_string(k));
        Handle<Walker> walker = obj->add<Walker>();
        Handle<engine::BoxCollider> collider = obj->add<engine::BoxCollider>();
        ASSERT_EQ(CharacterColliderData::GetCharacter(*collider), Handle<CharacterBase>(walker));
        // Takes the walker and the collider with it, which frees their memory for the next round.
        engine::destroy_immediate(obj.get());
    }
}

}  // namespace
