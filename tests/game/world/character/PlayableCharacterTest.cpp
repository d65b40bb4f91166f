// The shipped warden: its set-up, steering by the HUD's joystick on the
// camera's axes at one speed, the speed clamp, the movement lock while the
// camera is away, the upper-body layer, vehicles, baton, cleaning,
// visibility, the saved train's reload and the release.

#include "game/world/character/PlayableCharacter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/SaveData_WorldInners.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/stack/StackTestItems.h"
#include "support/game/GameTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::Playable::PlayableCharacter;

// Runs against the warden the game itself creates, not one built by the test. Tests therefore
// change shared state such as the stored vehicle index, and set what they depend on first.
class PlayableCharacterTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        warden = PlayableCharacter::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // warden without checking it again.
        ASSERT_TRUE(warden);
        // Gives the warden a few frames to finish its set-up before a test looks at it.
        run_for(0.1);
    }

    [[nodiscard]] static Handle<Zuzeze::UI::JoyStickPanel> JoyStick()
    {
        return Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>();
    }

    /// Holds the joystick `offset` pixels off its centre for `seconds` and
    /// answers how far the warden went.
    Vector3 Walk(Vector2 offset, double seconds)
    {
        finger.press(JoyStick());
        finger.drag_by(offset, 1);
        // Read after the drag, so whatever the warden covers during the drag itself is not part of
        // the answer.
        const Vector3 from = warden->transform().position();
        run_for(seconds);
        const Vector3 moved = warden->transform().position() - from;
        finger.release();
        // One frame after the release lets the warden come to rest, so walks can follow each other
        // within a test.
        step();
        return moved;
    }

    // Weight of the animation layer that holds the carrying pose: 1 shows it in full, 0 leaves the
    // body to the other layers.
    [[nodiscard]] float UpperWeight() const
    {
        return warden->_animator->layer_weight(PlayableCharacter::UPPER_LAYER);
    }

    // Counts the effect sources playing this clip right now. A sound that has ended no longer
    // counts, so ask soon after the event that starts it.
    [[nodiscard]] static int SoundsOf(const std::string& clip)
    {
        int n = 0;
        for (const auto& source : Zuzeze::Sound::SoundManager::Instance()->SFX()->Sources()) {
            // The clip is tested before its name is read, since a source may have none.
            n += source->is_playing() && source->clip && source->clip->name == clip ? 1 : 0;
        }
        return n;
    }

    Handle<PlayableCharacter> warden;
};

TEST_F(PlayableCharacterTest, TheGameMakesOneWardenFromItsTemplateAndSetsItUpInTenSteps)
{
    EXPECT_EQ(warden->name(), "Playable");
    // The warden must sit at the root of the scene and be the very object that Instance answers
    // with.
    EXPECT_EQ(engine::runtime().find_root("Playable"), &warden->game_object());
    EXPECT_EQ(PlayableCharacter::Instance(), warden);
    EXPECT_EQ(CallJournal::LastArgs("CharacterUpgradeManager.AddCharacter"), "Player");
    // The train at the first level's capacity, the column at the sheet's limit.
    EXPECT_TRUE(warden->FollowingSystem().Initialized());
    EXPECT_EQ(warden->FollowingSystem().MaxCount(), 3);
    EXPECT_TRUE(warden->StackingSystem().IsInit());
    EXPECT_EQ(warden->StackingSystem().MaxStack(), 10) << "the shipped TP_ST_AM";
    EXPECT_FLOAT_EQ(warden->StackingSystem().MaxTiltAngle(), 8.0f);
    EXPECT_FLOAT_EQ(warden->StackingSystem().TiltSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(warden->StackingSystem().TiltTime(), 0.35f);
    // The first level's speed factor 1 is below the floor.
    EXPECT_FLOAT_EQ(warden->MoveSpeed(), PlayableCharacter::MIN_MOVE_SPEED);
    EXPECT_FLOAT_EQ(warden->FollowingSystem().FollowerMoveSpeed(), 3.0f);
    // The camera's axes, forward flat on the ground.
    EXPECT_EQ(warden->CamForward().y, 0.0f);
    // Flattening a tilted forward vector shortens it, so a length of 1 shows it was normalized
    // afterwards; otherwise the walking speed would depend on the camera's pitch.
    EXPECT_NEAR(warden->CamForward().magnitude(), 1.0f, 1e-5f);
    const Vector3 right = Zuzeze::CameraController::CameraRight();
    EXPECT_NEAR((warden->CamRight() - right).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(warden->SkinnedMeshRenderer()->shared_mesh->name, "Player_Default");
    EXPECT_FALSE(warden->_baton->active_self());
    EXPECT_TRUE(warden->IsEnableMovement()) << "the camera is with the warden";
    // Placed at the stage's start, agent on.
    EXPECT_EQ(warden->transform().position(), (Vector3{0.0f, 0.0f, -5.0f}));
    EXPECT_TRUE(warden->_agent->enabled());
}

TEST_F(PlayableCharacterTest, AnyDeflectionWalksAtFullSpeedAlongTheCameraAxes)
{
    const Vector3 small = Walk({10.0f, 0.0f}, 1.0);
    const Vector3 full = Walk({300.0f, 0.0f}, 1.0);
    // One second at speed 3 is 3 units; the tolerance is just over the 0.05 units of one frame.
    EXPECT_NEAR(small.magnitude(), 3.0f, 0.06f) << "a tenth of the pad: full speed";
    // Compared with each other the two walks must agree far more closely, which rules out even a
    // slight influence of the deflection.
    EXPECT_NEAR(full.magnitude(), small.magnitude(), 1e-3f);
    // Both vectors have length 1, so a dot product above 0.999 means less than about 2.6 degrees
    // between them.
    EXPECT_GT(Vector3::dot(full.normalized(), warden->CamRight()), 0.999f) << "right on the screen is camera right";
    const Vector3 up = Walk({0.0f, 150.0f}, 0.5);
    EXPECT_GT(Vector3::dot(up.normalized(), warden->CamForward()), 0.999f);
    EXPECT_NEAR(up.y, 0.0f, 1e-5f) << "the warden stays on the ground";
    // The three walks last 2.5 seconds, about 150 frames, so 60 is a loose lower bound.
    EXPECT_GE(CallJournal::Count("CharacterUpgradeManager.GetCharacterUpgradeMinCost"), 60)
        << "asked after every step";
}

TEST_F(PlayableCharacterTest, TheWardenTurnsTowardItsWayAtItsTurnRate)
{
    finger.press(JoyStick());
    finger.drag_by({0.0f, -150.0f}, 1);  // back toward the camera
    const Vector3 back = -warden->CamForward();
    // Measured after the drag has set the direction, so the difference below is the turn of
    // exactly one frame.
    const float before = Vector3::angle(warden->transform().forward(), back);
    step();
    const float after = Vector3::angle(warden->transform().forward(), back);
    // Holds because more than one frame's turn is still left to go; close to the goal the step
    // would be smaller.
    EXPECT_NEAR(before - after, warden->RotSpeed() / 60.0f, 0.05f) << "at most RotSpeed x frame time";
    run_for(0.5);
    EXPECT_LT(Vector3::angle(warden->transform().forward(), back), 0.5f);
    finger.release();
}

TEST_F(PlayableCharacterTest, TheSpeedSumIsClampedBetweenThreeAndTwelve)
{
    struct Case {
        float rv;
        float expected;
    };
    // The warden's own part is 1, so the sums are 1, 2.5, 5 and 21. The first two rise to the
    // floor of 3, the third passes unchanged and the last is cut to 12.
    for (const Case& c : {Case{0.0f, 3.0f}, Case{1.5f, 3.0f}, Case{4.0f, 5.0f}, Case{20.0f, 12.0f}}) {
        SCOPED_TRACE(c.rv);
        warden->SetRvSpeed(c.rv);
        EXPECT_FLOAT_EQ(warden->MoveSpeed(), c.expected);
        EXPECT_FLOAT_EQ(warden->FollowingSystem().FollowerMoveSpeed(), c.expected) << "the train gets the clamped speed";
        // The clamped value must be the speed actually walked, not just the one reported. The
        // tolerance covers one frame at the top speed, 0.2 units.
        EXPECT_NEAR(Walk({0.0f, 200.0f}, 1.0).magnitude(), c.expected, 0.25f);
    }
}

TEST_F(PlayableCharacterTest, MoveFactorEntersTheMovingStateAndTheWalkOnlyWithADirection)
{
    // Ends any movement first, so the state seen next comes from MoveFactor alone.
    warden->FinishMoveFactor();
    warden->MoveFactor();
    EXPECT_TRUE(warden->IsMoving());
    EXPECT_FALSE(warden->_animator->get_bool(PlayableCharacter::MOVE_TYPE)) << "no direction yet";
    finger.press(JoyStick());
    EXPECT_FALSE(warden->IsMoving()) << "a touch begins: idle";
    finger.drag_by({0.0f, 50.0f}, 1);
    EXPECT_TRUE(warden->IsMoving());
    EXPECT_FALSE(warden->_animator->get_bool(PlayableCharacter::MOVE_TYPE))
        << "the joystick asks before it sets its direction: the first drag finds none";
    // The direction stored by the first drag is there now, so the same call also switches the
    // animator to the walk.
    finger.drag_by({0.0f, 50.0f}, 1);
    EXPECT_TRUE(warden->_animator->get_bool(PlayableCharacter::MOVE_TYPE));
    finger.release();
    EXPECT_FALSE(warden->IsMoving());
    EXPECT_FALSE(warden->_animator->get_bool(PlayableCharacter::MOVE_TYPE));
}

TEST_F(PlayableCharacterTest, WhileTheCameraIsAwayTheWardenCannotWalkAndItsColumnStraightens)
{
    // The lean is measured on a column with something in it, so one roll goes on before the walk.
    warden->StackingSystem().StackUp(stacktest::MakeRoll("Roll"));
    finger.press(JoyStick());
    // The finger stays down from here to the end of the test, so the warden must stop and start
    // again without a new touch.
    finger.drag_by({0.0f, 200.0f}, 20);
    EXPECT_GT(warden->StackingSystem().CurrentTiltAngle(), 4.0f) << "the column leans while walking";
    Handle<GameObject> sight = engine::create_object("Sight");
    sight->transform().set_position({20.0f, 0.0f, 20.0f});
    Zuzeze::CameraController::ChangeTarget(sight, 0.0f, 0.5f, {}, true);
    EXPECT_FALSE(warden->IsEnableMovement());
    EXPECT_FALSE(warden->IsMoving());
    // The lock has to take hold inside ChangeTarget; the position is taken right after it and
    // compared exactly, so even one frame of drift would fail.
    const Vector3 held = warden->transform().position();
    finger.drag_by({0.0f, 20.0f}, 30);  // the thumb keeps pushing
    EXPECT_EQ(warden->transform().position(), held);
    EXPECT_LT(warden->StackingSystem().CurrentTiltAngle(), 0.1f);
    // Waits for the camera to come back by itself; the limit makes the test fail instead of
    // hanging if the lock is never lifted.
    ASSERT_TRUE(engine::runtime().run_until([&] { return warden->IsEnableMovement(); }, 600));
    run_for(0.5);
    // Half a second at speed 3 is about 1.5 units, which leaves room for the start.
    EXPECT_GT((warden->transform().position() - held).magnitude(), 1.0f) << "walking again";
    finger.release();
}

TEST_F(PlayableCharacterTest, TheUpperBodyCarriesOnFootAndOnTheSkateboardButNotInTheCartOrOnTheBike)
{
    struct Case {
        int vehicle;  ///< -1 on foot
        bool carrying;
        float weight;
    };
    // Vehicle 0 is the cart, 1 the skateboard and 2 the bike. The weight is 1 only when something
    // is carried and the warden is on foot or on the skateboard.
    const Case cases[] = {{-1, false, 0.0f}, {-1, true, 1.0f}, {0, true, 0.0f}, {1, true, 1.0f},
                          {1, false, 0.0f},  {2, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("vehicle " + std::to_string(c.vehicle) + (c.carrying ? ", carrying" : ""));
        // One warden serves all the cases, so the load and the ride of the previous case must go
        // first.
        warden->StackingSystem().RemoveAll();
        warden->TestBuffOff();
        if (c.vehicle >= 0) {
            // VehicleRide takes no index: it rides the vehicle stored in the user data, so the
            // index has to be written before the call.
            Zuzeze::Data::UserData::Buff::BuffVehicleIdx(c.vehicle);
            warden->VehicleRide({}, 2.0f, {});
        }
        if (c.carrying) {
            warden->StackingSystem().StackUp(stacktest::MakeRoll("Roll"));
            run_for(0.3);  // the landing updates the layout
        }
        EXPECT_FLOAT_EQ(UpperWeight(), c.weight);
        // Within a vehicle's list, entry 0 is the vehicle itself and entry 1, for the cart, the
        // load that appears with the first item.
        if (c.vehicle == 0) {
            EXPECT_TRUE(warden->_vehicles[0]._vehicles[1]->active_self()) << "the cart's load shows with an item";
        }
    }
}

TEST_F(PlayableCharacterTest, ASecondRideSwitchesToTheStoredVehicleWithoutStackingSpeeds)
{
    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(1);
    warden->VehicleRide({}, 4.0f, {});
    EXPECT_EQ(warden->CurrentVehicleIdx(), 1);
    // The warden's own 1 plus the boost's 4, inside the clamp.
    EXPECT_FLOAT_EQ(warden->MoveSpeed(), 5.0f);
    EXPECT_TRUE(warden->_vehicles[1]._vehicles[0]->active_self());
    EXPECT_FALSE(warden->_vehicles[0]._vehicles[0]->active_self());
    EXPECT_FALSE(warden->_vfxDust->game_object().active_self());
    EXPECT_EQ(warden->_armature->transform().local_position(), warden->_vehicles[1]._offset);
    // The column's root moves with the vehicle too, so the carried items stay in place relative to
    // the raised body.
    EXPECT_EQ(warden->_stacking_TR->transform().local_position(), warden->_vehicles[1]._stackOffset);
    // The blend value is the vehicle's index, as a float.
    EXPECT_FLOAT_EQ(warden->_animator->get_float(PlayableCharacter::HASH_VEHICLE_VALUE), 1.0f);
    EXPECT_TRUE(warden->_animator->get_bool(PlayableCharacter::IS_VEHICLE));
    const auto* fx = Zuzeze::FX::VFXManager::GetPool(Zuzeze::FX::EParticle::PurchaseJailer);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE((*fx->Particle)[0]->is_playing()) << "the vehicle's arrival effect";

    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(2);
    // Rides on without getting off first, so this call must put away the skateboard and its speed
    // itself. Adding the boost again would give 1 + 4 + 4 = 9.
    warden->VehicleRide({}, 4.0f, {});
    EXPECT_EQ(warden->CurrentVehicleIdx(), 2);
    EXPECT_FLOAT_EQ(warden->MoveSpeed(), 5.0f) << "the boost's speed is replaced";
    EXPECT_FALSE(warden->_vehicles[1]._vehicles[0]->active_self());
    EXPECT_TRUE(warden->_vehicles[2]._vehicles[0]->active_self());

    warden->TestBuffOff();
    EXPECT_EQ(warden->CurrentVehicleIdx(), -1);
    // Without the boost the sum is 1 again, which the floor lifts to 3.
    EXPECT_FLOAT_EQ(warden->MoveSpeed(), 3.0f);
    EXPECT_FALSE(warden->_vehicles[2]._vehicles[0]->active_self());
    EXPECT_TRUE(warden->_vfxDust->game_object().active_self());
    EXPECT_EQ(warden->_armature->transform().local_position(), Vector3{});
    EXPECT_EQ(warden->_stacking_TR->transform().local_position(), PlayableCharacter::STACK_ROOT_DEFAULT_OFFSET);
    EXPECT_FALSE(warden->_animator->get_bool(PlayableCharacter::IS_VEHICLE));
}

TEST_F(PlayableCharacterTest, TheBatonReplacesTheVehicleWhileTouchingAnEventLeaderAndItsHitLands)
{
    // The same contact runs twice, with boost time left and with none, because that decides what
    // comes back when the baton is put away.
    for (float timeLeft : {60.0f, 0.0f}) {
        SCOPED_TRACE(timeLeft);
        BuffManager::SetBuffCurrentDurationForTests(EBuffType::Vehicle, timeLeft);
        Zuzeze::Data::UserData::Buff::BuffVehicleIdx(1);
        warden->VehicleRide({}, 2.0f, {});
        // Kept as a handle so that the same object can be checked before, during and after the
        // contact.
        const Handle<GameObject> ridden = warden->_vehicles[1]._vehicles[0];
        int hits = 0;
        warden->AnimationOnTrigger(true, [&hits] { ++hits; });
        EXPECT_TRUE(warden->_baton->active_self());
        EXPECT_FALSE(warden->_stacking_TR->active_self());
        EXPECT_FALSE(ridden->active_self()) << "the vehicle goes while the baton swings";
        EXPECT_TRUE(warden->_animator->get_bool(PlayableCharacter::IS_ATTACK));
        EXPECT_FLOAT_EQ(UpperWeight(), 0.0f);
        // Fires the animation event by hand, so the hit does not depend on the swing reaching its
        // contact frame.
        warden->_animator->fire_event("OnHitParticle");
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(SoundsOf("SFX_HitPrisoner"), 1);

        // Ending the contact passes an empty callback, which must replace the counter: the event
        // fired further down may not reach it.
        warden->AnimationOnTrigger(false, {});
        EXPECT_FALSE(warden->_baton->active_self());
        EXPECT_TRUE(warden->_stacking_TR->active_self());
        EXPECT_EQ(ridden->active_self(), timeLeft > 0.0f) << "back only while the boost has time left";
        // Dust and vehicle exclude each other: with 60 seconds left the ride returns and the dust
        // stays off, with 0 the warden is on foot and the dust is back.
        EXPECT_EQ(warden->_vfxDust->game_object().active_self(), timeLeft <= 0.0f);
        warden->_animator->fire_event("OnHitParticle");
        EXPECT_EQ(hits, 1) << "the contact ended: no callback";
        warden->TestBuffOff();
        // The next pass expects exactly one hit sound, so the one from this pass needs time to
        // end.
        run_for(1.0);
    }
}

TEST_F(PlayableCharacterTest, CleaningShowsTheBrushHidesTheColumnAndSoundsOnItsHit)
{
    // Unlike the baton this takes no callback; the swing's one effect checked here is the sound
    // its animation event plays.
    warden->AnimationOnTriggerAtCleaning(true);
    EXPECT_TRUE(warden->_animator->get_bool(PlayableCharacter::IS_Cleaning));
    EXPECT_FALSE(warden->_stacking_TR->active_self());
    EXPECT_TRUE(warden->_cleaningBrush->active_self());
    warden->_animator->fire_event("PlayCleaningSound");
    EXPECT_EQ(SoundsOf("SFX_playerCleaning"), 1);
    warden->AnimationOnTriggerAtCleaning(false);
    EXPECT_TRUE(warden->_stacking_TR->active_self());
    EXPECT_FALSE(warden->_animator->get_bool(PlayableCharacter::IS_Cleaning));
}

TEST_F(PlayableCharacterTest, HiddenInABreakOutHoleTheWardenShowsNeitherBodyNorVehicle)
{
    // Gives the boost time left, the condition under which the baton test sees a vehicle come
    // back.
    BuffManager::SetBuffCurrentDurationForTests(EBuffType::Vehicle, 30.0f);
    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(0);
    warden->VehicleRide({}, 2.0f, {});
    warden->Visible(false);
    EXPECT_FALSE(warden->SkinnedMeshRenderer()->enabled());
    EXPECT_FALSE(warden->_vehicles[0]._vehicles[0]->active_self());
    // Showing the warden again must restore the ride as well as the body, without another
    // VehicleRide.
    warden->Visible(true);
    EXPECT_TRUE(warden->SkinnedMeshRenderer()->enabled());
    EXPECT_TRUE(warden->_vehicles[0]._vehicles[0]->active_self());
}

TEST_F(PlayableCharacterTest, TheSavedTrainIsRebuiltOnlyUpToThePrisonsLimit)
{
    using Zuzeze::Prisoner::EPrisonerCondition;
    // Maps a condition to the number of followers saved with it; here two and two, four in all.
    Zuzeze::Data::SaveData_WorldInners::WorldInnerData::Prisoners saved;
    saved.insert_or_assign(static_cast<int>(EPrisonerCondition::Room), 2);
    saved.insert_or_assign(static_cast<int>(EPrisonerCondition::Hungry), 2);
    const Zuzeze::Data::SaveData_WorldInners::WorldInnerData record(0, saved, 0, 0, 0);
    // One below the saved total, so the restore has to stop in the middle of the second condition.
    Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(3);
    // Drops the calls made during set-up, so the counts below belong to LoadPrisoner alone.
    CallJournal::Clear();

    warden->LoadPrisoner(record);

    const auto& train = warden->GetPrisonerBases();
    // Fatal on a wrong size, because the checks below index up to train[2].
    ASSERT_EQ(train.size(), 3u) << "the fourth saved follower is dropped";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), 3);
    // The train fills condition by condition: both Room followers come first, and the one place
    // left goes to a Hungry one.
    EXPECT_TRUE(train[0]->IsConditionMet(EPrisonerCondition::Room));
    EXPECT_TRUE(train[1]->IsConditionMet(EPrisonerCondition::Room));
    EXPECT_TRUE(train[2]->IsConditionMet(EPrisonerCondition::Hungry));
    for (const auto& p : train) {
        EXPECT_TRUE(p->game_object().active_self());
        EXPECT_EQ(p->transform().position(), (Vector3{0.0f, 0.0f, -5.0f})) << "spawned at the start";
        EXPECT_TRUE(p->IsFollowing);
    }
    // Each step of a restore, once per follower.
    for (const char* call : {"PrisonerBase.Spawn", "PrisonerBase.ChangeFSM", "FacilityManager.AddFacilityPrisoner",
                             "PrisonerBase.SetPrisonerCondition", "PrisonerBase.FollowPrisoner"}) {
        // Three rather than four: the dropped follower must not leave half of its restore behind,
        // such as an entry with the facilities.
        EXPECT_EQ(CallJournal::Count(call), 3) << call;
    }
    // Three item calls for each of the three followers.
    EXPECT_EQ(CallJournal::Count("PrisonerBase.ActivateItemType"), 9) << "hat on, handcuffs and bedding off";
    EXPECT_EQ(CallJournal::Count("PrisonerBase.ShowBubbleCanvasWithFill"), 3) << "both needs have an icon";
    EXPECT_EQ(train[2]->PrisonerAnimator()->layer_weight(1), 0.0f);
}

TEST_F(PlayableCharacterTest, ReleaseEmptiesBothCarriersAndSetsTheWardenUpAgain)
{
    warden->StackingSystem().StackUp(stacktest::MakeRoll("Roll"));
    Handle<Zuzeze::Prisoner::PrisonerBase> p = engine::create_object("P")->add<Zuzeze::Prisoner::PrisonerBase>();
    warden->FollowingSystem().Follow(p);
    // Gives the roll time to land and the follower time to join, so Release meets both carriers in
    // their settled state.
    run_for(0.5);
    warden->Release();
    EXPECT_EQ(warden->StackingSystem().CurrentCount(), 0);
    EXPECT_EQ(warden->FollowingSystem().CurrentCount(), 0);
    EXPECT_TRUE(warden->FollowingSystem().Initialized()) << "set up again";
    EXPECT_TRUE(warden->StackingSystem().IsInit());
    // The agent stays off after a release until SetPosition places the warden, which turns it on
    // again further down.
    EXPECT_FALSE(warden->_agent->enabled());
    EXPECT_TRUE(warden->IsEnableMovement());
    EXPECT_FLOAT_EQ(UpperWeight(), 0.0f);

    // The camera's listener is the warden's one registration: a tour and
    // its end reach it once each.
    int heard = 0;
    Zuzeze::CameraController::RegistCameraChangeEvent([&heard](bool) { ++heard; });
    // Registering calls the new listener once straight away, and that is the call counted here.
    EXPECT_EQ(heard, 1);
    warden->SetPosition(Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos));
    EXPECT_TRUE(warden->_agent->enabled());
    // Shows that the second set-up is complete: the joystick steers the warden again, about 1.5
    // units in half a second.
    Walk({0.0f, 150.0f}, 0.5);
    EXPECT_GT((warden->transform().position() - Vector3{0.0f, 0.0f, -5.0f}).magnitude(), 1.0f);
}

}  // namespace
