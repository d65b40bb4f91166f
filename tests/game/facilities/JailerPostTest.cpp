// The jailer post: its start keeps a purchase record and moves each point to
// its pair; its kind and saved prisoners come from its jailer.

#include "game/facilities/JailerPost.h"

#include <gtest/gtest.h>

#include "engine/world/BoxCollider.h"
#include "game/characters/JailerBase.h"
#include "game/facilities/Counter.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/StageTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::Jailer;

// Adds nothing to the stage fixture; it gives these tests a suite name of their own.
class JailerPostTest : public stagetest::StageTest {};

// Pairs are made by index. With three points and two destinations, point 0 goes from (0, 0, 0) to
// (0, 0, 10), point 1 from (1, 0, 0) to (0, 0, 11), and point 2 has no partner and stays at (2, 0,
// 0).
TEST_F(JailerPostTest, ItsStartMovesEachPointToItsPairAndLeavesAnUnpairedOneWhereItIs)
{
    Handle<Jailer> post = Make("Post")->add<Jailer>();
    for (int i = 0; i < 3; ++i) {
        Handle<engine::GameObject> point = Make("Point");
        point->transform().set_position({static_cast<float>(i), 0, 0});
        post->_targets_TR.push_back(point);
    }
    for (int i = 0; i < 2; ++i) {
        Handle<engine::GameObject> to = Make("To");
        to->transform().set_position({0, 0, static_cast<float>(10 + i)});
        post->_moveToWards_TR.push_back(to);
    }
    post->OnInit();
    ASSERT_TRUE(post->Data);
    // A new record starts as not bought. The check after the second start depends on this: a
    // record made anew there would read false again.
    EXPECT_FALSE(post->Data->IsPurchase());
    EXPECT_EQ(post->_targets_TR[0]->transform().position(), (Vector3{0, 0, 10}));
    EXPECT_EQ(post->_targets_TR[1]->transform().position(), (Vector3{0, 0, 11}));
    EXPECT_EQ(post->_targets_TR[2]->transform().position(), (Vector3{2, 0, 0}));
    post->Data->Purchase();
    post->OnInit();
    EXPECT_TRUE(post->Data->IsPurchase()) << "a second start keeps the record";
}

// No jailer is attached, so the kind can only come from the post's own `_jailerType`. Loading with
// a count of 2 must leave the list as empty as it was before.
TEST_F(JailerPostTest, WithoutAJailerItHoldsNoPrisonersAndTellsItsKind)
{
    Handle<Jailer> post = Make("Post")->add<Jailer>();
    post->_jailerType = Kavendro::Statics::ECharacterType::Miner;
    EXPECT_EQ(post->GetCharacterType(), Kavendro::Statics::ECharacterType::Miner);
    EXPECT_TRUE(post->GetPrisonersInPlatform().empty());
    post->LoadPrisoner(3, 2);
    EXPECT_TRUE(post->GetPrisonersInPlatform().empty());
}

// Opening goes through the platform: the test wires post and desk to it and then calls only
// OnInitBuilding, which has to reach both.
TEST_F(JailerPostTest, ABuiltPostBuysItsRecordAndMakesItsDeskAutomatic)
{
    Handle<engine::GameObject> platformObj = Make("CounterStaff");
    Handle<Zuzeze::Building::JailerPlatform> platform = platformObj->add<Zuzeze::Building::JailerPlatform>();
    Handle<engine::GameObject> building = platformObj->create_child("Building");
    Handle<Jailer> post = building->add<Jailer>();
    platform->_building = post;
    Handle<engine::GameObject> deskObj = Make("Desk");
    Handle<Zuzeze::Common::Counter> desk = deskObj->add<Zuzeze::Common::Counter>();
    // The desk needs a trigger of its own here, because the last check reads that it was switched
    // off.
    desk->_triggerCollider = deskObj->add<engine::BoxCollider>();
    platform->_facility = desk;
    platform->OnInitBuilding();
    // An ASSERT, since the next line reads through the record. The test does not call the post's
    // OnInit itself.
    ASSERT_TRUE(post->Data);
    EXPECT_TRUE(post->Data->IsPurchase());
    EXPECT_TRUE(desk->IsAutomatic());
    EXPECT_FALSE(desk->_triggerCollider->enabled());
}

// A post or desk missing from the template is said once, never a crash.
TEST_F(JailerPostTest, AMissingPostOrADeskThatCannotRunAloneIsLogged)
{
    // Capture has to be on before the platform opens, or the message would not be there to search
    // for.
    log().set_capture(true);
    Handle<engine::GameObject> platformObj = Make("CounterStaff");
    Handle<Zuzeze::Building::JailerPlatform> platform = platformObj->add<Zuzeze::Building::JailerPlatform>();
    platform->OnInitBuilding();
    EXPECT_TRUE(logged_fragment("컴포넌트가 존재하지 않습니다.")) << "no building";

    // Both halves look for the same text. Without clearing, the message from the first half would
    // satisfy the second check even if the desk caused none.
    log().clear_capture();
    Handle<Jailer> post = platformObj->create_child("Building")->add<Jailer>();
    platform->_building = post;
    // A plain building stands in the desk's place: it is present, so this is a different case from
    // a missing one, but it is not a Counter.
    platform->_facility = Make("Plain")->add<Zuzeze::Building::BuildingBase>();
    platform->OnInitBuilding();
    ASSERT_TRUE(post->Data);
    EXPECT_TRUE(post->Data->IsPurchase()) << "the post is bought before the desk is looked at";
    EXPECT_TRUE(logged_fragment("컴포넌트가 존재하지 않습니다.")) << "a desk that cannot work alone";
}

}  // namespace
