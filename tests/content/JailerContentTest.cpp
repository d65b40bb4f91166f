// Stage 1's jailers as shipped: the intake posts' jailers ("Inout", taking
// prisoners in and out) and the mine post's ("Mine"), each with what it
// serves, its agent, body collider, animator and patrol end; bought, each
// starts to search once its spawn clip has played. The desk posts' jailers
// stay figures that man their desks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"
#include "engine/world/BoxCollider.h"
#include "game/characters/JailerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/MineFacility.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/JailerPost.h"
#include "game/world/WorldManager.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Statics::DataBase;
using Zuzeze::Jailer::EJailerState;
using Zuzeze::Jailer::FacilityJailer;
using Zuzeze::Jailer::InOutJailer;
using Zuzeze::Jailer::JailerBase;
using Zuzeze::Prisoner::EPrisonerCondition;

// Looks up stage 1's posts by number in the running game and checks the jailer each one holds,
// from its shipped parts to its first state. Post() turns a local number into a platform and
// JailerOf() goes from the platform to the character; both answer null when a link is absent, so
// each test asserts the result before using it. Further tests compare the delivery locations with
// the zones that receive prisoners, and walk the whole platform table to check the kind of
// building on each post.
class JailerContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    // Platform ids are the map's object group times 1000 plus the local number: were the group 3,
    // local 153 would be platform 3153. The map is always that of stage 1, and a missing sheet row
    // gives null.
    [[nodiscard]] static Zuzeze::Building::BuildingPlatform* Post(int local)
    {
        const auto* map = DataBase::Get<Kavendro::Statics::MapData>(1);
        return map == nullptr ? nullptr : Zuzeze::WorldManager::Instance().GetPlatform(map->object_data_group * 1000 + local);
    }

    // Common::Jailer is the post's building, and the JailerBase in its _jailer is the character
    // who works there. A null post, an absent building or a building of another kind all come out
    // as null.
    [[nodiscard]] static JailerBase* JailerOf(Zuzeze::Building::BuildingPlatform* post)
    {
        auto* building = post != nullptr ? dynamic_cast<Zuzeze::Common::Jailer*>(post->Building().get()) : nullptr;
        return building != nullptr ? building->_jailer.get() : nullptr;
    }
};

// What one post must carry. The facility flag selects which of the two jailer classes is expected,
// and the conditions are compared as a list, so their order counts.
struct WorkingPostCase {
    int local;
    const char* name;
    bool facility;
    std::vector<EPrisonerCondition> conditions;
};

TEST_F(JailerContentTest, TheWorkingPostsCarryTheirJailersAndEachSearchesOnceItsSpawnClipHasPlayed)
{
    ASSERT_TRUE(game_started());
    run_for(1.0);
    const WorkingPostCase cases[] = {
        {153, "Inout", false, {EPrisonerCondition::Arrest, EPrisonerCondition::Release}},
        {154, "Inout", false, {EPrisonerCondition::Arrest, EPrisonerCondition::Release}},
        {451, "Mine", true, {EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining}},
    };
    for (const WorkingPostCase& c : cases) {
        SCOPED_TRACE(c.local);
        Zuzeze::Building::BuildingPlatform* post = Post(c.local);
        ASSERT_NE(post, nullptr);
        EXPECT_TRUE(post->IsJailerType());
        JailerBase* jailer = JailerOf(post);
        ASSERT_NE(jailer, nullptr);
        EXPECT_EQ(jailer->GetName(), c.name);
        // The two casts are held to opposite answers, so a jailer must be exactly one of the two
        // kinds.
        EXPECT_EQ(dynamic_cast<FacilityJailer*>(jailer) != nullptr, c.facility);
        EXPECT_EQ(dynamic_cast<InOutJailer*>(jailer) != nullptr, !c.facility);
        EXPECT_EQ(jailer->SearchCondition(), c.conditions);
        EXPECT_EQ(jailer->game_object().layer(), content::kStaffLayer) << "the zones count it as staff";
        EXPECT_TRUE(jailer->Agent());
        EXPECT_TRUE(jailer->_collider);
        ASSERT_TRUE(jailer->JailerAnimator());
        const engine::AnimatorController* controller = jailer->JailerAnimator()->controller();
        ASSERT_NE(controller, nullptr);
        // Parameters are found by name, so one renamed in the controller would come back as null
        // here.
        for (const char* parameter : {"is_move", "move_value", "is_afraid", "Attack", "IsInit"}) {
            EXPECT_NE(controller->find_parameter(parameter), nullptr) << parameter;
        }
        ASSERT_FALSE(controller->layers.empty());
        EXPECT_EQ(controller->layers[0].default_state, "Spawn");
        ASSERT_TRUE(jailer->_endPos);
        const engine::Vector3 home = jailer->transform().position();
        const engine::Vector3 end = jailer->FinishVector();
        // Height is left out, as only distance along the ground makes a patrol. An end 3 across, 5
        // up and 1 forward counts as about 3.16 and passes; one 5 up and 2 forward counts as 2 and
        // fails.
        EXPECT_GT((engine::Vector3{end.x - home.x, 0.0f, end.z - home.z}).magnitude(), 3.0f) << "a patrol to walk";

        // Activates and initialises the post directly, with no purchase made. Posts from earlier
        // rounds of the loop stay active and go on running meanwhile.
        post->game_object().set_active(true);
        post->InitBuilding();
        run_for(0.5);
        // The state machine must be absent at 0.5 s and present at 2.0 s, so its creation has to
        // fall between the two.
        EXPECT_EQ(jailer->GetFSM(), nullptr) << "the spawn clip plays first";
        run_for(1.5);
        ASSERT_NE(jailer->GetFSM(), nullptr) << "initialised after the spawn clip";
        // Needed beside the comparison below, which would also hold if the current state and the
        // Search state were both null.
        EXPECT_NE(jailer->GetFSM()->CurrentState(), nullptr);
        EXPECT_EQ(jailer->GetFSM()->CurrentState(), jailer->GetState(EJailerState::Search));
        EXPECT_GE(jailer->MoveSpeed(), 1.0f);
        EXPECT_LE(jailer->MoveSpeed(), 8.0f);
        EXPECT_GE(jailer->FollowingSystem().MaxCount(), 1) << "it can lead a train";
    }
    // Counted once after the loop, so an error raised by any of the three jailers at work fails
    // the test.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

TEST_F(JailerContentTest, TheDeskPostsJailersManTheirDesksWithoutWalking)
{
    ASSERT_TRUE(game_started());
    for (const int local : {151, 152}) {
        SCOPED_TRACE(local);
        JailerBase* jailer = JailerOf(Post(local));
        ASSERT_NE(jailer, nullptr);
        // With no agent it cannot walk, and with no conditions it has nobody to look for.
        EXPECT_FALSE(jailer->Agent());
        EXPECT_TRUE(jailer->SearchCondition().empty());
    }
}

/// A jailer leading a train walks to the world location of its first
/// follower's need; the zone there takes the followers off the train.
TEST_F(JailerContentTest, EachDeliveryLocationLiesInTheZoneThatTakesTheFollowers)
{
    ASSERT_TRUE(game_started());
    run_for(1.0);
    struct Delivery {
        EPrisonerCondition condition;
        int local;
    };
    // Pairs each need with the local number of the platform whose zone should take prisoners who
    // have it.
    for (const Delivery& d : {Delivery{EPrisonerCondition::Release, 102}, Delivery{EPrisonerCondition::Mining, 400},
                              Delivery{EPrisonerCondition::Hungry, 500}}) {
        SCOPED_TRACE(static_cast<int>(d.condition));
        const engine::Handle<engine::GameObject> location = Zuzeze::Prisoner::PrisonerStateHelper::GetWorldLocation(d.condition);
        ASSERT_TRUE(location);
        auto* platform = Post(d.local);
        ASSERT_NE(platform, nullptr);
        ASSERT_TRUE(platform->Building());
        Zuzeze::Common::PrisonerStatusTrigger* zone = nullptr;
        // The two kinds of building keep their zone in different fields, so both casts are tried.
        // If neither fits, zone stays null and the assertion below ends the test.
        if (auto* desk = dynamic_cast<Zuzeze::Common::ReleaseZone*>(platform->Building().get())) zone = desk->_statusTrigger.get();
        if (auto* facility = dynamic_cast<Zuzeze::Common::ForFacility::Facility*>(platform->Building().get())) {
            zone = facility->_statusCollider.get();
        }
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->_condition, d.condition);
        auto* box = zone->game_object().get<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const engine::Vector3 at = location->transform().position();
        // The collider's centre is an offset from its object, so it is added to the position; this
        // gives the world centre for a zone that is neither turned nor scaled.
        const engine::Vector3 centre = zone->transform().position() + box->center();
        // Half the size to either side, edges included: a box 4 wide centred on 10 accepts x from
        // 8 to 12. Height is not compared.
        EXPECT_LE(std::abs(at.x - centre.x), box->size().x / 2.0f) << "x " << at.x << " zone " << centre.x;
        EXPECT_LE(std::abs(at.z - centre.z), box->size().z / 2.0f) << "z " << at.z << " zone " << centre.z;
    }
}

}  // namespace

namespace {

// A post's platform takes the post's purchase through its building's jailer
// post, whoever works it; a post built as anything else logs an error each
// time the stage is built with it bought.
TEST_F(JailerContentTest, EveryPostOfTheStageIsAJailerPostWhoeverWorksIt)
{
    int posts = 0;
    for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
        // The table holds every kind of platform; those that are not posts are passed over and not
        // counted.
        if (dynamic_cast<Zuzeze::Building::JailerPlatform*>(platform.get()) == nullptr) continue;
        ++posts;
        ASSERT_TRUE(platform->Building()) << id;
        EXPECT_NE(dynamic_cast<Zuzeze::Common::Jailer*>(platform->Building().get()), nullptr)
            << id << " " << platform->game_object().name();
    }
    // Without the count, the loop would also pass if it met no post at all.
    EXPECT_EQ(posts, 9) << "stage 1's posts: five jailers' and four staff's";
}

}  // namespace
