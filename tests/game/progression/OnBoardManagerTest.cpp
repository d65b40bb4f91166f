/*
 * Drives the static onboarding queue with counting fake steps and checks which step is queued,
 * which one plays, and where the arrows and the text line end up. A test registers steps; the
 * manager calls a step's Show, which calls back into the manager to claim the arrows, so results
 * are read from both sides: the step's counters and the manager's getters. Queue, playing step,
 * lock, target and text are static state shared between tests, hence the fixture empties the queue
 * once the runtime is up. The arrow tests also run frames, because a routine moves the arrows, and
 * they replace the camera's projection.
 */
#include "game/progression/OnBoardManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Runtime.h"
#include "engine/world/Camera.h"
#include "game/ui/OnboardTextView.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Data::UserStageData;
using Zuzeze::Onboard::EOnboardType;
using Zuzeze::Onboard::IOnboard;
using Zuzeze::Onboard::OnBoardManager;

/// How far apart two angles in degrees are.
float AngleOff(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

/// A step as the game's steps behave: its Show takes the arrows for its own
/// object, points them at its location and raises its show event.
class Step : public IOnboard {
public:
    Step(std::string name, EOnboardType type, int cost, bool priority, bool most)
        : _name(std::move(name)), _type(type), _cost(cost), _priority(priority), _most(most)
    {
        // The first object identifies the step as the owner of the arrows when it closes; the
        // second is the point the arrows lead to, kept apart so that a test can move it without
        // touching the owner.
        self = engine::create_object(_name);
        location = engine::create_object(_name + "_point");
    }

    EOnboardType OnboardType() const override { return _type; }
    std::string Name() const override { return _name; }
    int PurchaseCost() const override { return _cost; }
    bool IsPriority() const override { return _priority; }
    bool IsMostPriority() const override { return _most; }
    // Called by the manager whenever the step gets its turn, so the counter also shows repeated
    // turns. The event is raised last: by then target, location and text are this step's, and a
    // listener that starts the arrows does not find the values of the step before.
    void Show() override
    {
        ++shows;
        OnBoardManager::OnboardTarget(self);
        OnBoardManager::Location(location);
        OnBoardManager::ShowText(_name);
        _event.invoke();
    }
    // Counting is enough to tell a step that closed from one that was pre-empted, removed or
    // dropped with the queue, since those three leave the counter at 0.
    void Release() override { ++releases; }
    engine::compat::Event<>& TryShowEvent() override { return _event; }

    /// As a step closes itself when it is done.
    void Done() { OnBoardManager::Close(self, this, false); }

    Handle<GameObject> self;
    Handle<GameObject> location;
    int shows = 0;
    int releases = 0;

private:
    std::string _name;
    EOnboardType _type;
    int _cost;
    bool _priority;
    bool _most;
    engine::compat::Event<> _event;
};

// Neither priority flag is set, so priority steps pass in front of it. The cost orders it among
// the places registered with the camera.
std::unique_ptr<Step> Place(const std::string& name, int cost)
{
    return std::make_unique<Step>(name, EOnboardType::Comparer, cost, false, false);
}
// The type matters as well as the flag: a Tracking step leads the world arrows to its location
// without waiting for money, unlike the Comparer type of a place.
std::unique_ptr<Step> Priority(const std::string& name)
{
    return std::make_unique<Step>(name, EOnboardType::Tracking, 0, true, false);
}
// Both flags are set, which adds the queue lock to the pre-emption. The CanvasOnboard type gets
// the canvas arrow, parented to the object given to CanvasLocation, instead of the world arrows.
std::unique_ptr<Step> MostPriority(const std::string& name)
{
    return std::make_unique<Step>(name, EOnboardType::CanvasOnboard, 0, true, true);
}

/// The shipped stage 1 with its own tutorial steps taken out of the queue.
class OnboardTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // The order counts: the start of the game queues the stage's tutorial steps, so a Release
        // before it would have nothing to drop and they would mix with the steps of the test.
        rt();
        OnBoardManager::Release();
    }

    static std::vector<IOnboard*> queue() { return OnBoardManager::Queue(); }
};

// The second call must change nothing: a duplicate entry would play the step again after its
// close, and a second Show would restart a step that is already playing.
TEST_F(OnboardTest, AStepRegisteredTwiceIsQueuedOnce)
{
    auto a = Place("A", 100);
    OnBoardManager::RegistOnboard(a.get(), false);
    OnBoardManager::RegistOnboard(a.get(), false);
    EXPECT_EQ(queue(), std::vector<IOnboard*>{a.get()});
    EXPECT_EQ(a->shows, 1);
    EXPECT_EQ(OnBoardManager::Playing(), a.get());
}

// With the camera flag a step is inserted by price. 50 goes before 100 and takes over at once; the
// second 100 lands in front of the first; 200 goes behind both. The last step costs only 10 but
// comes without the flag, so it is appended and its price is not looked at.
TEST_F(OnboardTest, PlacesWithTheCameraAreOrderedByRemainingPriceAndTheCheapestPlays)
{
    auto playing = Place("Playing", 100);
    auto cheaper = Place("Cheaper", 50);
    auto equal = Place("Equal", 100);
    auto dearer = Place("Dearer", 200);
    auto plain = Place("Plain", 10);
    OnBoardManager::RegistOnboard(playing.get(), true);
    OnBoardManager::RegistOnboard(cheaper.get(), true);
    EXPECT_EQ(cheaper->shows, 1) << "at the head, shown at once";
    EXPECT_EQ(OnBoardManager::Playing(), cheaper.get());
    OnBoardManager::RegistOnboard(equal.get(), true);
    OnBoardManager::RegistOnboard(dearer.get(), true);
    OnBoardManager::RegistOnboard(plain.get(), false);
    EXPECT_EQ(queue(), (std::vector<IOnboard*>{cheaper.get(), equal.get(), playing.get(), dearer.get(), plain.get()}))
        << "ties go in front; without the camera a place waits at the end";
    EXPECT_EQ(playing->releases, 0) << "a pre-empted step is not released";
}

// The place is shown once on registering and a second time when the room closes, which gives the
// 2. Being pre-empted keeps it in the queue, and a plain priority step does not lock, so further
// steps could still pre-empt the room.
TEST_F(OnboardTest, APriorityStepPreEmptsAPlaceWhichIsShownAgainAfterItCloses)
{
    auto place = Place("Place", 100);
    auto room = Priority("Room");
    OnBoardManager::RegistOnboard(place.get(), false);
    OnBoardManager::RegistOnboard(room.get(), false);
    EXPECT_EQ(OnBoardManager::Playing(), room.get());
    EXPECT_EQ(queue(), (std::vector<IOnboard*>{room.get(), place.get()}));
    EXPECT_FALSE(OnBoardManager::IsOnboardLock());

    room->Done();
    EXPECT_EQ(room->releases, 1);
    EXPECT_EQ(place->shows, 2);
    EXPECT_EQ(OnBoardManager::Playing(), place.get());
    EXPECT_EQ(queue(), std::vector<IOnboard*>{place.get()});
}

TEST_F(OnboardTest, AMostPriorityStepLocksTheQueueUntilItCloses)
{
    auto place = Place("Place", 100);
    auto popup = MostPriority("Popup");
    auto room = Priority("Room");
    OnBoardManager::RegistOnboard(place.get(), false);
    OnBoardManager::RegistOnboard(popup.get(), false);
    EXPECT_TRUE(OnBoardManager::IsOnboardLock());
    // Under the lock the room is queued but not shown. It still goes ahead of the place, which is
    // why it is the next to play when the popup closes.
    OnBoardManager::RegistOnboard(room.get(), false);
    EXPECT_EQ(OnBoardManager::Playing(), popup.get()) << "the locked queue keeps its step";
    EXPECT_EQ(room->shows, 0);

    popup->Done();
    EXPECT_FALSE(OnBoardManager::IsOnboardLock());
    EXPECT_EQ(OnBoardManager::Playing(), room.get());
    EXPECT_EQ(room->shows, 1);
}

// The head of the queue is not always the playing step. B goes in front of A, C goes behind B but
// still in front of A, giving B, C, A, Place while A plays on. Closing A then plays the head, so B
// and C get their turns in the order they were registered.
TEST_F(OnboardTest, LaterMostPriorityStepsQueueInFrontOfThePlayingOneInOrder)
{
    auto place = Place("Place", 100);
    auto a = MostPriority("A");
    auto b = MostPriority("B");
    auto c = MostPriority("C");
    OnBoardManager::RegistOnboard(place.get(), false);
    OnBoardManager::RegistOnboard(a.get(), false);
    OnBoardManager::RegistOnboard(b.get(), false);
    OnBoardManager::RegistOnboard(c.get(), false);
    EXPECT_EQ(queue(), (std::vector<IOnboard*>{b.get(), c.get(), a.get(), place.get()}));
    EXPECT_EQ(OnBoardManager::Playing(), a.get());
    EXPECT_EQ(OnBoardManager::OnboardTarget(), a->self) << "A keeps the arrows";

    a->Done();
    EXPECT_EQ(OnBoardManager::Playing(), b.get());
    b->Done();
    EXPECT_EQ(OnBoardManager::Playing(), c.get());
    // C is still playing here, so the sum counts A and B once each.
    EXPECT_EQ(a->releases + b->releases, 2);
}

TEST_F(OnboardTest, AForeignCloseOnlyHidesTheText)
{
    auto a = Place("A", 100);
    auto b = Place("B", 200);
    OnBoardManager::RegistOnboard(a.get(), false);
    OnBoardManager::RegistOnboard(b.get(), false);
    EXPECT_EQ(OnBoardManager::CurrentText(), "A");
    // B does not own the arrows, so this close is not accepted as its end: B stays queued and
    // unreleased, and A keeps playing. The text line is shared and goes blank even though it was
    // A's.
    OnBoardManager::Close(b->self, b.get(), false);
    EXPECT_EQ(OnBoardManager::CurrentText(), "");
    EXPECT_EQ(queue(), (std::vector<IOnboard*>{a.get(), b.get()}));
    EXPECT_EQ(OnBoardManager::Playing(), a.get());
    EXPECT_EQ(OnBoardManager::OnboardTarget(), a->self);
    EXPECT_EQ(b->releases, 0);

    // The forced flag skips the ownership condition. B leaves the queue and is released although
    // it never played, and replaying the head brings back the text that the earlier close had
    // hidden.
    OnBoardManager::Close(b->self, b.get(), true);
    EXPECT_EQ(b->releases, 1) << "forced, the queued step leaves";
    EXPECT_EQ(queue(), std::vector<IOnboard*>{a.get()});
    EXPECT_EQ(a->shows, 2) << "and the head is shown again";
}

TEST_F(OnboardTest, TheTextLineIsWrittenIntoTheShippedTextView)
{
    const OnBoardManager::Transform object = OnBoardManager::TextViewObject();
    ASSERT_TRUE(object) << "made from its template with the arrows";
    const Zuzeze::UI::OnboardTextView* view = object->get<Zuzeze::UI::OnboardTextView>();
    ASSERT_NE(view, nullptr);
    OnBoardManager::SetActiveTextView(true);
    OnBoardManager::ShowText("첫 번째 감방을 구매하세요");
    EXPECT_TRUE(object->active_self());
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->_onboard_TMP->text(), "첫 번째 감방을 구매하세요");
    OnBoardManager::HideText();
    EXPECT_FALSE(view->IsShown());
    // Called without an argument, ShowText reuses the stored text, so hiding must switch off the
    // view without erasing the line.
    OnBoardManager::ShowText();
    EXPECT_TRUE(view->IsShown()) << "shown again with its last text";
    EXPECT_EQ(view->_onboard_TMP->text(), "첫 번째 감방을 구매하세요");
}

// Release drops the steps without calling their own Release and forgets the playing step, the
// target and the location. The comparer price is kept, so the 77 is still there afterwards.
TEST_F(OnboardTest, ReleaseEmptiesTheQueueWithoutReleasingAndClearsTheLock)
{
    auto place = Place("Place", 100);
    auto popup = MostPriority("Popup");
    OnBoardManager::RegistOnboard(place.get(), false);
    OnBoardManager::RegistOnboard(popup.get(), false);
    ASSERT_TRUE(OnBoardManager::IsOnboardLock());
    OnBoardManager::UpdateComparerCost(popup->self, 77);

    OnBoardManager::Release();
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(OnBoardManager::Playing(), nullptr);
    EXPECT_FALSE(OnBoardManager::OnboardTarget());
    EXPECT_FALSE(OnBoardManager::CurrentLocation());
    EXPECT_EQ(place->releases + popup->releases, 0);
    EXPECT_EQ(OnBoardManager::ComparerCost(), 77);
    EXPECT_FALSE(OnBoardManager::IsOnboardLock()) << "its step has left with the queue";

    // Checks the effect of the cleared lock, not just its flag: if it survived the Release, the
    // room would wait in the queue behind a step that no longer exists there, and could not
    // pre-empt.
    auto next = Place("Next", 10);
    auto room = Priority("Room");
    OnBoardManager::RegistOnboard(next.get(), false);
    EXPECT_EQ(next->shows, 1) << "nothing plays: shown at once";
    OnBoardManager::RegistOnboard(room.get(), false);
    EXPECT_EQ(OnBoardManager::Playing(), room.get()) << "pre-emption works on the next stage";
}

// Removing is not closing: the step is not released and the next one is not started, so B stays at
// the head unshown and nothing plays.
TEST_F(OnboardTest, RemovingThePlayingStepForgetsItAndPlaysNothingElse)
{
    auto a = Place("A", 100);
    auto b = Place("B", 200);
    OnBoardManager::RegistOnboard(a.get(), false);
    OnBoardManager::RegistOnboard(b.get(), false);
    OnBoardManager::RemoveOnboard(a.get());
    EXPECT_TRUE(logged_fragment("RemoveOnboard: A"));
    EXPECT_EQ(queue(), std::vector<IOnboard*>{b.get()});
    EXPECT_EQ(a->releases, 0);
    EXPECT_EQ(b->shows, 0);
    EXPECT_EQ(OnBoardManager::Playing(), nullptr);
}

TEST_F(OnboardTest, ACheckedStepGoesRightAfterTheLastPriorityStep)
{
    auto room = Priority("Room");
    auto place = Place("Place", 100);
    auto checked = Place("Checked", 500);
    // With an empty queue there is no priority step to go behind, so the call is dropped
    // altogether and the step is not even queued.
    OnBoardManager::CheckPrioritySequence(checked.get());
    EXPECT_TRUE(queue().empty()) << "no priority step: nothing";

    OnBoardManager::RegistOnboard(place.get(), false);
    OnBoardManager::RegistOnboard(room.get(), false);
    EXPECT_EQ(room->shows, 2) << "a priority step in front of a place is shown by the insertion and the pre-emption";
    // The price of 500 plays no part: the step goes directly behind the room and so in front of
    // the cheaper place. The call also plays the head again, which raises the room's count from 2
    // to 3 although the room was already playing.
    OnBoardManager::CheckPrioritySequence(checked.get());
    EXPECT_EQ(queue(), (std::vector<IOnboard*>{room.get(), checked.get(), place.get()}));
    EXPECT_EQ(room->shows, 3) << "the head is played again";
}

// In view means x strictly between 0.1 and 0.9 and y strictly between 0.15 and 0.85. The cases sit
// on each of the four borders, which count as outside, then just inside two corners, and left of
// the screen with a negative x.
TEST_F(OnboardTest, TheViewportBoxIsStrict)
{
    struct Case {
        float x, y;
        bool in;
    };
    for (const Case c : {Case{0.5f, 0.5f, true}, Case{0.1f, 0.5f, false}, Case{0.9f, 0.5f, false},
                         Case{0.5f, 0.15f, false}, Case{0.5f, 0.85f, false}, Case{0.11f, 0.16f, true},
                         Case{0.89f, 0.84f, true}, Case{-0.2f, 0.5f, false}}) {
        EXPECT_EQ(OnBoardManager::IsViewport({c.x, c.y, 5.0f}), c.in) << c.x << ", " << c.y;
    }
}

/// The world arrows under a projection the test chooses: the warden's pivot
/// stands at viewport (0.3, 0.6), every other point at `targetViewport`.
class OnboardArrowTest : public OnboardTest {
protected:
    void SetUp() override
    {
        // The base goes first: it starts the runtime, without which there is no warden, pivot or
        // main camera to look up.
        OnboardTest::SetUp();
        const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
        ASSERT_TRUE(warden);
        pivot = warden->GetOnBoardTransform();
        ASSERT_TRUE(pivot);
        camera = Zuzeze::CameraController::MainCam();
        ASSERT_TRUE(camera);
        const Handle<GameObject> from = pivot;
        // The projection reads the fixture's field through a pointer on each call, so a test can
        // move the target on the screen between frames by assigning targetViewport. Points within
        // 0.001 of the pivot count as the warden; the rest share one viewport point.
        const Vector3* target = &targetViewport;
        camera->set_projection_override([from, target](const engine::Camera&, Vector3 world) {
            const Vector3 p = from ? from->transform().position() : Vector3{};
            return (world - p).magnitude() < 1e-3f ? Vector3{0.3f, 0.6f, 10.0f} : *target;
        });
    }

    /// Puts the step's location at the pivot plus (dx, 0, dz).
    void place(Step& step, float dx, float dz)
    {
        // Height is the pivot's own, so the direction to the target lies in the ground plane and
        // the heading is atan2(dx, dz).
        step.location->transform().set_position(pivot->transform().position() + Vector3{dx, 0.0f, dz});
    }

    Handle<GameObject> pivot;
    Handle<engine::Camera> camera;
    Vector3 targetViewport{0.5f, 0.5f, 10.0f};
};

TEST_F(OnboardArrowTest, AnOutOfViewTargetTurnsTheScreenArrowOverTheWarden)
{
    auto room = Priority("Room");
    place(*room, 30.0f, 30.0f);
    targetViewport = {0.6f, 0.9f, 10.0f};  // above the box
    OnBoardManager::RegistOnboard(room.get(), false);
    run_frames(2);
    EXPECT_TRUE(OnBoardManager::HasArrowRoutine());
    const Handle<engine::UiRect> arrow = OnBoardManager::Arrow2dWorld();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->game_object().active_self());
    EXPECT_TRUE(OnBoardManager::IsArrowActiveSelf());
    const engine::Vector2 size = Zuzeze::UI::UIManager::Instance()->Rect()->size();
    // The anchored position is measured from the centre of the canvas: viewport 0.3 becomes -0.2
    // of the width and 0.6 becomes +0.1 of the height. The arrow stays at the warden; just its
    // rotation tells where the target is.
    EXPECT_NEAR(arrow->anchored_position().x, 0.3f * size.x - size.x / 2.0f, 0.01f);
    EXPECT_NEAR(arrow->anchored_position().y, 0.6f * size.y - size.y / 2.0f, 0.01f);
    // Heading 45 degrees (atan2 of 30 over 30): turned -135, that is 225.
    EXPECT_NEAR(AngleOff(arrow->local_euler_z(), 225.0f), 0.0f, 0.01f);
    const Vector3 at = OnBoardManager::Arrow3d()->transform().position();
    const Vector3 want = room->location->transform().position();
    EXPECT_NEAR(at.x, want.x, 1e-4f);
    EXPECT_NEAR(at.z, want.z, 1e-4f);

    // Inside the box the screen arrow goes off, but IsArrowActiveSelf stays true, so that flag
    // cannot be used to tell whether the screen arrow is visible.
    targetViewport = {0.6f, 0.5f, 10.0f};
    run_frames(1);
    EXPECT_FALSE(arrow->game_object().active_self()) << "in view";
    EXPECT_TRUE(OnBoardManager::IsArrowActiveSelf());

    targetViewport = {0.1f, 0.5f, 10.0f};
    run_frames(1);
    EXPECT_TRUE(arrow->game_object().active_self()) << "x exactly 0.1 is out of view";

    place(*room, -30.0f, 0.0f);  // due west: heading -90, turned 0
    run_frames(1);
    // The rotation is minus the heading minus 90: 45 gives -135 and -90 gives 0. AngleOff compares
    // modulo 360, as the stored angle may be 225 or -135.
    EXPECT_NEAR(AngleOff(arrow->local_euler_z(), 0.0f), 0.0f, 0.01f);
}

// The arrows follow the price given to UpdateComparerCost, not the step's own cost of 0, which 100
// money would already cover. 100 is below 500 and hides them; exactly 500 is enough. With -1 the
// money is not compared, so they show even at 0.
TEST_F(OnboardArrowTest, AComparerShowsItsArrowsOnlyOnceTheMoneyReachesThePrice)
{
    auto place1 = Place("Place", 0);
    place(*place1, 10.0f, 0.0f);
    UserStageData::Money(100);
    OnBoardManager::RegistOnboard(place1.get(), false);
    OnBoardManager::UpdateComparerCost(place1->self, 500);
    run_frames(2);
    EXPECT_FALSE(OnBoardManager::IsArrowActiveSelf());
    UserStageData::Money(500);
    run_frames(1);
    EXPECT_TRUE(OnBoardManager::IsArrowActiveSelf());

    OnBoardManager::UpdateComparerCost(place1->self, -1);
    UserStageData::Money(0);
    run_frames(1);
    EXPECT_TRUE(OnBoardManager::IsArrowActiveSelf()) << "a price of -1 always shows";
}

TEST_F(OnboardArrowTest, OneArrowRoutineAtATimeUntilTheOwnerCloses)
{
    auto room = Priority("Room");
    auto popup = MostPriority("Popup");
    OnBoardManager::RegistOnboard(room.get(), false);
    run_frames(1);
    ASSERT_TRUE(OnBoardManager::HasArrowRoutine());
    // Raising the show event again while the routine runs must leave one routine in place, not
    // stop it.
    room->TryShowEvent().invoke();
    EXPECT_TRUE(OnBoardManager::HasArrowRoutine());

    // Set before registering, because registering shows the popup at once and its Show sets just
    // the world location, not the canvas one.
    OnBoardManager::CanvasLocation(popup->location);
    OnBoardManager::RegistOnboard(popup.get(), false);  // pre-empts: the tracking stops, the canvas arrow is placed
    run_frames(1);
    const Handle<engine::UiRect> canvas = OnBoardManager::Arrow2dCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->game_object().active_self());
    EXPECT_EQ(canvas->game_object().parent(), popup->location.get());
    EXPECT_FALSE(OnBoardManager::IsArrowActiveSelf());

    // The canvas arrow goes off within the close itself, while the world arrows need a frame of
    // the restarted routine before they are active again.
    popup->Done();
    EXPECT_FALSE(canvas->game_object().active_self());
    EXPECT_EQ(OnBoardManager::Playing(), room.get());
    run_frames(1);
    EXPECT_TRUE(OnBoardManager::IsArrowActiveSelf()) << "the tracking step is back with its own routine";
}

TEST_F(OnboardTest, PrisonersAreLedToTheLocationOfTheirCondition)
{
    using Zuzeze::Common::ELocation;
    using Zuzeze::Prisoner::EPrisonerCondition;
    const auto& world = Zuzeze::WorldManager::Instance();
    EXPECT_EQ(OnBoardManager::GetTargetLocation(EPrisonerCondition::Release), world.GetWorldLocation(ELocation::Release_Zone));
    // Without this the comparison above would also pass if both sides were null.
    EXPECT_TRUE(OnBoardManager::GetTargetLocation(EPrisonerCondition::Release));
    EXPECT_EQ(OnBoardManager::GetTargetLocation(EPrisonerCondition::Mining), world.GetWorldLocation(ELocation::Mine));
    EXPECT_FALSE(OnBoardManager::GetTargetLocation(EPrisonerCondition::Arrest));
    EXPECT_FALSE(OnBoardManager::GetTargetLocation(EPrisonerCondition::None));
    EXPECT_FALSE(OnBoardManager::GetTargetLocation(EPrisonerCondition::Room)) << "no cell is bought: no free bed";
}

}  // namespace
