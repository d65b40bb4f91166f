// The carried column: jumps onto and off the marker, the count, the search
// by kind, the lean, and the canteen food's looks per stage.

#include "game/world/stack/StackingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/save/UserData.h"
#include "data/save/UserSetting.h"
#include "engine/Engine.h"
#include "game/world/StageTest.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/stack/StackTestItems.h"
#include "game/world/util/Haptic.h"
#include "services/Haptics.h"
#include "services/ServiceHub.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using stacktest::kItemHeight;
using Zuzeze::Common::EType;
using Zuzeze::Common::StackableBase;
using Zuzeze::Common::StackingSystem;

class StackingSystemTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        rt();
        Zuzeze::Data::UserData::LoadData();
        // Haptic and SoundManager share one setting object, left at its defaults, under which the
        // sounds and the impact checked below are played.
        const auto setting = std::make_shared<Zuzeze::Data::Setting::UserSetting>();
        Zuzeze::Util::Haptic::SetUserSetting(setting);
        Zuzeze::Sound::SoundManager::SetUserSetting(setting);
        carrier = Make("Warden")->add<Zuzeze::Character::CharacterBase>();
        column = carrier->game_object().create_child("StackRoot");
        column->transform().set_local_position({0.0f, 0.68f, 0.56f});
        // The marker is a child of the column, so a local height of 0 is the bottom of the stack,
        // and a landed item raises it by that item's _nextY_Axis.
        marker = column->create_child("StackTop");
        Stack()._isPlayer = true;
        Stack()._parent = column;
        Stack()._defaultStackTr = marker;
        Stack()._animator = carrier->game_object().add<engine::Animator>();
        // The callback runs when an item has landed, not when StackUp is called, so landings
        // trails the count while items are in the air.
        Stack().Init([this] { ++landings; });
    }

    StackingSystem& Stack() { return carrier->StackingSystem(); }

    [[nodiscard]] static int SoundsOf(const std::string& clip)
    {
        // Counts the sources playing at this moment; a clip that has run out is no longer found,
        // so ask right after the action.
        int n = 0;
        for (const auto& source : Zuzeze::Sound::SoundManager::Instance()->SFX()->Sources()) {
            n += source->is_playing() && source->clip && source->clip->name == clip ? 1 : 0;
        }
        return n;
    }

    // Reads the animator's parameter rather than CurrentCount(), which shows whether the animation
    // was told of a change.
    [[nodiscard]] int Count() const { return Stack()._animator->get_int(StackingSystem::STACK_COUNT); }
    // The const overload still returns a mutable reference, because a const Handle does not make
    // its target const; Count() relies on it.
    [[nodiscard]] StackingSystem& Stack() const { return carrier->StackingSystem(); }

    Handle<Zuzeze::Character::CharacterBase> carrier;
    Handle<GameObject> column;
    Handle<GameObject> marker;
    int landings = 0;
};

// Parent, count, sound and haptic change within StackUp itself, while the marker and the landing
// callback wait for the jump to end, between 0.1 and 0.3 s later.
TEST_F(StackingSystemTest, AnItemJumpsOntoTheMarkerWhichRisesWhenItLands)
{
    const Handle<Zuzeze::Common::Food> food = stacktest::MakeFood("Food_1");
    food->transform().set_position({3.0f, 0.0f, 3.0f});
    const float markerStart = marker->transform().position().y;
    Stack().StackUp(food);
    EXPECT_EQ(food->game_object().parent(), column.get());
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(SoundsOf("SFX_PlayerStacking"), 1);
    EXPECT_EQ(services::ServiceHub::Current().haptics->played(), (std::vector<std::string>{"MediumImpact"}));
    run_for(0.1);
    EXPECT_EQ(landings, 0) << "still in the air";
    EXPECT_GT(food->transform().position().y, 0.0f) << "an arc";
    run_for(0.2);
    EXPECT_EQ(landings, 1);
    // By now the marker has risen by 0.3, so the landing spot is its present position less one
    // item height.
    EXPECT_NEAR((food->transform().position() - (marker->transform().position() - Vector3{0.0f, kItemHeight, 0.0f}))
                    .magnitude(),
                0.0f, 1e-4f)
        << "landed where the marker was";
    EXPECT_NEAR(marker->transform().position().y, markerStart + kItemHeight, 1e-5f);
}

TEST_F(StackingSystemTest, AnItemHiddenInTheAirIsShownAgainOnLandingWithAWarning)
{
    const Handle<Zuzeze::Common::Food> food = stacktest::MakeFood("Food_1");
    Stack().StackUp(food);
    // Hidden after StackUp, so the jump is already under way; it still has to reach its landing,
    // which turns the item on again.
    food->game_object().set_active(false);
    run_for(0.5);
    EXPECT_TRUE(food->game_object().active_self());
    EXPECT_EQ(CountLines(engine::LogType::Warning, "StackPlace Item is Active False"), 1);
}

TEST_F(StackingSystemTest, PuttingDownTakesTheTopmostOfTheKindOrNothingWithoutASound)
{
    // From bottom to top the column is Roll_1, Food_1, Roll_2. Asking for ToiletPaper must give
    // Roll_2, and afterwards Roll_1 must be found although the food lies on top of it.
    const Handle<Zuzeze::Common::Food> food = stacktest::MakeFood("Food_1");
    const Handle<stacktest::Roll> lower = stacktest::MakeRoll("Roll_1");
    const Handle<stacktest::Roll> upper = stacktest::MakeRoll("Roll_2");
    for (const Handle<StackableBase>& item : {Handle<StackableBase>(lower), Handle<StackableBase>(food),
                                              Handle<StackableBase>(upper)}) {
        Stack().StackUp(item);
    }
    run_for(0.5);
    const Handle<GameObject> target = Make("Toilet");
    target->transform().set_position({0.0f, 0.0f, 5.0f});
    const float markerTop = marker->transform().position().y;

    EXPECT_FALSE(Stack().StackDown(target, target, EType::Ore, true)) << "no ore carried";
    EXPECT_EQ(SoundsOf("SFX_PlayerThrow"), 0);
    EXPECT_EQ(Stack().CurrentCount(), 3);

    EXPECT_EQ(Stack().StackDown(target, target, EType::ToiletPaper, true), Handle<StackableBase>(upper));
    EXPECT_EQ(SoundsOf("SFX_PlayerThrow"), 1);
    EXPECT_EQ(Stack().CurrentCount(), 2);
    EXPECT_EQ(Count(), 2);
    // Count and marker drop within the StackDown call, while Return waits until the thrown roll
    // has landed on the target.
    EXPECT_NEAR(marker->transform().position().y, markerTop - kItemHeight, 1e-5f);
    EXPECT_EQ(upper->game_object().parent(), target.get());
    EXPECT_EQ(upper->returns, 0);
    run_for(0.3);
    EXPECT_EQ(upper->returns, 1) << "returned on landing";
    EXPECT_EQ(Stack().SearchStackObject(EType::ToiletPaper), Handle<StackableBase>(lower));

    Stack().RemoveAll();
    EXPECT_EQ(lower->returns, 1);
    EXPECT_FALSE(food->game_object().active_self()) << "food goes back by hiding";
    EXPECT_EQ(Stack().CurrentCount(), 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_NEAR(marker->transform().local_position().y, 0.0f, 1e-5f) << "the marker is back at the bottom";
}

// Release comes 0.1 s into a jump that would otherwise land within 0.3 s. Unlike RemoveAll it
// drops the items without calling Return, and the landing still due neither runs the callback nor
// raises the marker.
TEST_F(StackingSystemTest, ReleaseEmptiesTheColumnAndALateLandingChangesNothing)
{
    const Handle<stacktest::Roll> roll = stacktest::MakeRoll("Roll_1");
    Stack().StackUp(roll);
    run_for(0.1);
    Stack().Release();
    run_for(0.5);
    EXPECT_EQ(Stack().CurrentCount(), 0);
    EXPECT_EQ(landings, 0) << "the landing came after the release";
    EXPECT_EQ(marker->transform().local_position(), Vector3{}) << "the marker stays at its start";
    EXPECT_EQ(roll->returns, 0) << "release returns nothing";
}

TEST_F(StackingSystemTest, TheColumnLeansBackAStepPerItemEasedTowardTheWalkingSpeed)
{
    Stack().SetTiltOption(8.0f, 20.0f, 0.35f);
    for (int k = 1; k <= 3; ++k) {
        Stack().StackUp(stacktest::MakeRoll("Roll_" + std::to_string(k)));
    }
    // The rolls have to land first, so that the jumps no longer move them when the lean sets their
    // positions.
    run_for(0.5);
    Stack().TiltStackOverTime(1.0f);
    // At 60 frames a second the share is 20 / 60 = 0.33, so a single call brings the angle from 0
    // to about 2.67 of the 8 degrees.
    const float share = engine::time::delta_time() * 20.0f;
    EXPECT_NEAR(Stack().CurrentTiltAngle(), 8.0f * share, 1e-4f) << "one frame's share of the way";
    for (int frame = 0; frame < 120; ++frame) {
        step();
        Stack().TiltStackOverTime(1.0f);
    }
    EXPECT_NEAR(Stack().CurrentTiltAngle(), 8.0f, 1e-3f);
    const auto& items = Stack().Items();
    // p climbs the column as the lean should: item i is turned by -8 * i degrees, and the next
    // item sits 0.3 further along that turned up axis. Item 1 is expected at (0, 0.3, 0) and item
    // 2 at about (0, 0.597, -0.042).
    Vector3 p{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Quaternion tilt =
            engine::Quaternion::angle_axis(-8.0f * static_cast<float>(i), Vector3::right());
        EXPECT_NEAR((items[i]->transform().local_position() - p).magnitude(), 0.0f, 1e-3f);
        EXPECT_TRUE(items[i]->transform().local_rotation() == tilt * items[i]->TargetRot);
        p += (tilt * Vector3::up()) * kItemHeight;
    }
    // It takes three items to see this: item 0 is upright, so item 1 stands straight above it and
    // item 2 is the first to move back.
    EXPECT_LT(items[2]->transform().local_position().z, 0.0f) << "it bends backward";
    for (int frame = 0; frame < 120; ++frame) {
        step();
        Stack().TiltStackOverTime(0.0f);
    }
    EXPECT_NEAR(Stack().CurrentTiltAngle(), 0.0f, 1e-3f) << "standing still, it straightens";
}

TEST_F(StackingSystemTest, FoodComesWithoutItsPlateAndAThemedDishOnlyOnTheSpecialStage)
{
    struct Case {
        int stage;
        const char* mesh;
        bool plate;
    };
    // Stage value 3 picks the mesh named Food_Stage_4 and hides the plate. Value 4 is back to the
    // default look, so the themed dish is not kept for later stages.
    for (const Case& c : {Case{1, "Food_Default", true}, Case{3, "Food_Stage_4", false}, Case{4, "Food_Default", true}}) {
        SCOPED_TRACE(c.stage);
        // The stage is set before Spawn because the look is checked right after it, with no frame
        // run in between.
        Zuzeze::Data::UserData::Stage(c.stage);
        const Handle<Zuzeze::Common::Food> food = stacktest::MakeFood("Food_" + std::to_string(c.stage));
        food->Spawn({1.0f, 0.0f, 1.0f}, engine::Quaternion::identity());
        EXPECT_EQ(food->_renderMesh->mesh->name, c.mesh);
        EXPECT_EQ(food->_plate->active_self(), c.plate);
        EXPECT_EQ(food->transform().local_scale(), Vector3{}) << "it grows in";
        run_for(0.2);
        EXPECT_EQ(food->transform().local_scale(), Vector3::one());
        int returned = 0;
        food->ReturnEvent().add([&returned](const Handle<StackableBase>&) { ++returned; });
        food->Return();
        EXPECT_EQ(returned, 1);
        EXPECT_FALSE(food->game_object().active_self());
    }
}

}  // namespace
