// Stage 1 from a fresh install, played with the joystick: the first loop's
// tutorial registers when the first cell's platform opens, points at the
// cell until it is bought, then leads the first pass: the counter ("Check in
// the prisoner"), the pick-up zone ("Pick up the prisoner"), the cell ("Put
// the prisoner in the cell"), the search for a prisoner due for release, that
// prisoner ("Pick up the prisoner for release") and the release desk ("Stamp
// to release the prisoner"). Once the desk has stamped him out the pass
// counter stands at 2 and the tutorial goes on with its second pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "game/characters/EPartsType.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/progression/FlowOnboard.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Onboard::FlowOnboard;
using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::Prisoner::EPrisonerCondition;
using Flags = Zuzeze::Data::UserData::OnBoard;
using Phase = FlowOnboard::EPhase;

// The release desk's platform number. The test buys it during the check-in step, long before the
// tutorial sends the warden there.
constexpr int kReleaseDesk = 1000102;

// The helpers look their objects up at every call instead of keeping them, since the buildings
// come into being only as the test buys their platforms.
class FlowOnboardScenarioTest : public scenario::StageOneScenario {
protected:
    [[nodiscard]] static Handle<Zuzeze::Common::Counter> DeskCounter()
    {
        return Platform<Zuzeze::Building::CounterPlatform>(kCounter)->GetCounter();
    }
    [[nodiscard]] static Handle<Zuzeze::Common::FollowZone> Zone() { return DeskCounter()->PickUpZone(); }
    [[nodiscard]] static Handle<Zuzeze::Room::Room> Cell()
    {
        return Platform(kFirstCell)->Building()->self<Zuzeze::Room::Room>();
    }
    [[nodiscard]] static Handle<Zuzeze::Common::ReleaseZone> Desk()
    {
        return Platform(kReleaseDesk)->Building()->self<Zuzeze::Common::ReleaseZone>();
    }
    // The number of prisoners following the warden; the test reads from it when one is picked up
    // or handed over.
    [[nodiscard]] static int Train() { return Warden()->FollowingSystem().CurrentCount(); }
    // A spot to the side of the counter's purchase place, where the warden can stand while a hint
    // is checked.
    [[nodiscard]] static Vector3 Away()
    {
        return Platform(kCounter)->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    }
    // Searched below the platform, so it can be found while the platform is still closed and its
    // building not yet bought.
    [[nodiscard]] static FlowOnboard* Flow()
    {
        return Platform(kFirstCell)->game_object().get_in_children<FlowOnboard>(true);
    }
    [[nodiscard]] static auto At(Zuzeze::Common::ELocation where)
    {
        return Zuzeze::WorldManager::Instance().GetWorldLocation(where);
    }
    // Polls until the guide shows exactly this text. It returns true as soon as it does and false
    // when the time runs out, so a hint that comes early costs no waiting.
    bool Says(const char* text, double seconds)
    {
        return RunUntil([text] { return OnBoardManager::CurrentText() == text; }, seconds);
    }

    /// Walks towards `target` with the thumb on the joystick until `done` holds.
    bool WalkUntil(Vector3 target, const std::function<bool()>& done, double seconds = 10.0)
    {
        // The thumb goes down on the joystick first; its position then is the centre from which
        // the drags below are measured.
        finger.press(Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>());
        const engine::Vector2 origin = finger.position();
        // Turns seconds into frames at 60 a second, so the limit follows game time: 10 seconds are
        // 600 frames.
        const int until = engine::time::frame_count() + static_cast<int>(seconds * 60.0);
        while (!done() && engine::time::frame_count() < until) {
            const Vector3 to = target - Warden()->transform().position();
            // The height is dropped before normalizing, so a target above or below the warden
            // neither shortens nor tilts the push.
            const Vector3 way = Vector3{to.x, 0.0f, to.z}.normalized();
            // The stick works relative to the camera, so the world direction is split along its
            // right and forward axes. A target exactly to the camera's right gives (1, 0), a push
            // of 120 to the right.
            const engine::Vector2 thumb{Vector3::dot(way, Warden()->CamRight()), Vector3::dot(way, Warden()->CamForward())};
            // The drag also moves the game on by a frame; nothing else in the loop does, and
            // without it neither the warden nor the time limit would advance. The direction is
            // worked out anew each time because he has moved.
            finger.drag_to(origin + thumb * 120.0f, 1);
        }
        // The thumb is lifted on success and on time-out alike, or the next walk would begin with
        // the stick still pressed.
        finger.release();
        engine::runtime().step();
        // Asked again after the release and one more step, so the result holds for a warden who
        // has let go of the stick.
        return done();
    }
};

TEST_F(FlowOnboardScenarioTest, TheFirstPassLeadsFromTheCellThroughCheckInToAStampedRelease)
{
    NoVipByCar();
    FlowOnboard* flow = Flow();
    ASSERT_NE(flow, nullptr) << "the first cell carries the stage's first-flow step";
    // The step already exists but must stay idle, since it may start only when its platform opens.
    EXPECT_FALSE(flow->IsRoutineRunning()) << "its platform is closed: not registered yet";

    // Building the counter opens the cell's platform, and that opening registers the flow with the
    // guide.
    Buy(kCounter, 3);
    ASSERT_TRUE(RunUntil([&] { return OnBoardManager::Playing() == flow; }, 10.0)) << "the cell opens: the flow plays";
    EXPECT_EQ(flow->Phase(), Phase::Beginning);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), flow->_roomTR) << "the cell until it is bought";

    Buy(kFirstCell, 3);
    ASSERT_TRUE(Says(FlowOnboard::OB_CHECK_IN, 20.0)) << "bought: check in";
    EXPECT_EQ(OnBoardManager::CurrentLocation(), At(Zuzeze::Common::ELocation::Counter));
    EXPECT_TRUE(Flags::FirstOnBoard_S3_FirstStep()) << "a restart resumes at the check-in";
    // Bought while the guide waits at the check-in, so that the desk is standing by the time a
    // prisoner is due for release.
    Buy(kReleaseDesk, 3);
    // The purchase took time and walking. If the flow had moved on meanwhile, the checks of the
    // steps below would start from the wrong place.
    ASSERT_EQ(flow->Phase(), Phase::CheckIn) << "nobody checked in meanwhile";

    ASSERT_TRUE(RunUntil([] { return DeskCounter()->WatingPrisonerCount() >= 1; }, 30.0)) << "a car comes";
    WalkTo(DeskCounter()->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
    // A prisoner in the zone's list has been checked in and waits to be fetched; the warden has to
    // stay at the counter until then.
    ASSERT_TRUE(RunUntil([] { return !Zone()->FollowPrisoner().empty(); }, 60.0)) << "checked in";
    WalkTo(Away());
    ASSERT_TRUE(Says(FlowOnboard::OB_PICK_UP, 5.0));
    EXPECT_EQ(OnBoardManager::CurrentLocation(), Zone()->game_object_handle());
    // The two flags mark where a restart resumes, so the first must go out when the second comes
    // on.
    EXPECT_FALSE(Flags::FirstOnBoard_S3_FirstStep());
    EXPECT_TRUE(Flags::FirstOnBoard_S3_SecondStep()) << "a restart resumes at the pick-up";

    const Vector3 zoneAt = Zone()->transform().position();
    // Lines up in front of the zone before stepping in, and afterwards goes back to the same spot,
    // so that he is out of the zone when the next hint is checked.
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -3.0f});
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -1.3f});
    ASSERT_TRUE(RunUntil([] { return Train() >= 1; }, 5.0));
    WalkTo(zoneAt + Vector3{0.0f, 0.0f, -3.0f});
    ASSERT_TRUE(Says(FlowOnboard::OB_PUT_CELL, 2.0));
    EXPECT_EQ(OnBoardManager::CurrentLocation(), flow->_roomTR);

    // Read before the prisoner reaches the cell, because the handover starts the search; the check
    // below then asks for exactly one more.
    const int searches = Flags::FirstOnBoard_S3();
    WalkTo(Away());
    WalkTo(Cell()->transform().position());
    // An empty train means the cell has taken the prisoner over.
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "he takes a bed";
    const Vector3 cellFront = Cell()->transform().position() + Vector3{0.0f, 0.0f, -5.0f};
    WalkTo(cellFront);
    EXPECT_EQ(flow->Phase(), Phase::ReleaseSearch);
    EXPECT_EQ(Flags::FirstOnBoard_S3(), searches + 1) << "one search started";
    EXPECT_FALSE(Flags::FirstOnBoard_S3_SecondStep());

    // With no facility open his needs are refused until his release is due.
    ASSERT_TRUE(RunUntil([&] { return flow->Phase() == Phase::Release; }, 60.0)) << "a prisoner comes due";
    // Kept in a local handle, so the checks and the walk below all mean the same prisoner.
    const auto target = flow->ReleaseTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Condition(), EPrisonerCondition::Release);
    EXPECT_EQ(OnBoardManager::CurrentText(), FlowOnboard::OB_PICK_UP_RELEASE);
    // The marker hangs on a part of the prisoner himself, not on a fixed place in the world like
    // those of the counter and the desk.
    EXPECT_EQ(OnBoardManager::CurrentLocation(), target->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Onboard));

    // He may move while the warden is on his way, so his position is read again for each try. Up
    // to four are made, and the assertion after the loop decides.
    for (int tries = 0; tries < 4 && Train() == 0; ++tries) {
        WalkTo(target->transform().position());
        RunUntil([] { return Train() > 0; }, 2.0);
    }
    ASSERT_GT(Train(), 0) << "the warden picks him up";
    // The stamp hint is checked out here, with the released prisoner in the train and the cell
    // left behind.
    WalkTo(cellFront);
    ASSERT_TRUE(Says(FlowOnboard::OB_STAMP, 2.0));
    EXPECT_EQ(OnBoardManager::CurrentLocation(), At(Zuzeze::Common::ELocation::Release_Zone));

    const Handle<Zuzeze::Common::ReleaseZone> desk = Desk();
    WalkTo(desk->_statusTrigger->transform().position());
    // On the way he may have walked through the pick-up zone and taken
    // checked-in prisoners along; the drop zone takes only the releasing one.
    ASSERT_TRUE(RunUntil([&] { return !Warden()->FollowingSystem().hasReleasePrisoners(); }, 5.0))
        << "the drop zone takes him";
    // Handing him over is not the end of the pass: he is counted at the desk while the pass
    // counter still stands at 1, and only the stamp raises it.
    EXPECT_GE(desk->ReleasePersonCount(), 1);
    EXPECT_EQ(Flags::FirstOnBoard_S4(), 1) << "not stamped yet";
    const Vector3 deskAt = desk->transform().position();
    // Goes round the desk by way of two points, so the last stretch comes in from the far side,
    // from 5 down to 1.8 along z.
    WalkTo(deskAt + Vector3{-4.5f, 0.0f, 1.8f});
    WalkTo(deskAt + Vector3{-1.0f, 0.0f, 5.0f});
    // Stops as soon as the desk reports him inside, not at a fixed point, since it is his presence
    // there that the stamping needs.
    ASSERT_TRUE(WalkUntil(deskAt + Vector3{-1.0f, 0.0f, 1.8f}, [&] { return desk->IsEnter(); })) << "at the desk";
    ASSERT_TRUE(RunUntil([&] { return desk->ReleasePersonCount() == 0; }, 30.0)) << "stamped out";
    ASSERT_TRUE(RunUntil([] { return Flags::FirstOnBoard_S4() == 2; }, 2.0)) << "the first pass is counted";

    EXPECT_FALSE(Flags::IsFirstOnBoard()) << "one more pass to go";
    EXPECT_FALSE(Flags::FirstOnBoard_S3_FirstStep());
    EXPECT_FALSE(Flags::FirstOnBoard_S3_SecondStep());
    EXPECT_TRUE(flow->IsRoutineRunning());
    // The finished pass must not take the step off the guide; it has to remain queued and running
    // for the second one.
    const auto& queue = OnBoardManager::Queue();
    EXPECT_NE(std::find(queue.begin(), queue.end(), flow), queue.end()) << "still the guide's step";
    // The second pass starts at once and may already have moved on, so either phase is accepted.
    EXPECT_TRUE(flow->Phase() == Phase::CheckIn || flow->Phase() == Phase::ReleaseSearch);
}

}  // namespace
