// Pooled visitors on their own: the walk to a seat and the sit, the visit of
// 14 s with its sad emojis (the first at once, then one or two more after
// 2 or 5 s), the stand-up and the walk out back into the pool, a fresh state
// machine for the next spawn, and the missing-state line.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/pool/PoolManager.h"
#include "game/characters/visitor/Visitor.h"
#include "game/characters/visitor/VisitorStates.h"
#include "game/facilities/PrisonerFlowTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;
using Zuzeze::State::Visit::StateVisit;
using Zuzeze::Visit::EVisitState;
using Zuzeze::Visit::Visitor;
using VisitorHandle = Handle<Visitor>;

// Converts between seconds and frame counts: the 14 s visit is 14 * 60 = 840 frames.
constexpr int kFps = 60;

// Tests reach a visitor through the pool here, so each checks the spawn and the release together
// with the walk and the visit.
class VisitorTest : public flowtest::PrisonerFlowTest {
protected:
    /// A visitor from the pool walking from (8, 0, 14) to `seat`; back to the pool when it leaves.
    VisitorHandle Send(const Handle<GameObject>& seat)
    {
        // The pool places the visitor at the same point as the Spawn marker below, so the walk
        // starts from (8, 0, 14) whichever of the two is read.
        VisitorHandle v = PoolManager::SpawnObject<Visitor>(EPool::Visitor, {8, 0, 14});
        EXPECT_TRUE(v);
        // An ASSERT cannot be used in a function that returns a value, and a failed EXPECT goes
        // on, so this return keeps an empty handle from being used below.
        if (!v) return v;
        Handle<GameObject> spawn = Make("Spawn");
        spawn->transform().set_position({8, 0, 14});
        // The callback is what hands the object back to the pool; the checks on SpawnedCount and
        // active_self depend on it.
        v->Spawn(spawn, seat, nullptr,
                 [](const Handle<GameObject>& obj) { PoolManager::ReturnObject(EPool::Visitor, obj); });
        return v;
    }

    /// The pool hands `v` out again (after the objects idle longer), sent to `seat`.
    VisitorHandle Reuse(const VisitorHandle& v, const Handle<GameObject>& seat)
    {
        // Visitors drawn on the way to `v` are not returned, so a later draw does not get them
        // again. If twelve draws do not bring `v`, the result is an empty handle, which the caller
        // has to check.
        for (int k = 0; k < 12; ++k) {
            const VisitorHandle next = PoolManager::SpawnObject<Visitor>(EPool::Visitor, {8, 0, 14});
            if (next != v) continue;
            next->Spawn(Make("Spawn"), seat, nullptr,
                        [](const Handle<GameObject>& obj) { PoolManager::ReturnObject(EPool::Visitor, obj); });
            return next;
        }
        return {};
    }

    Handle<GameObject> SeatAt(float x)
    {
        Handle<GameObject> seat = Make("Seat");
        seat->transform().set_position({x, 0, 10});
        return seat;
    }

    static bool InState(const VisitorHandle& v, EVisitState state)
    {
        // Compares state objects by address. A visitor without a machine, as after its return to
        // the pool, is in no state and gives false.
        return v && v->FSM() != nullptr && v->FSM()->CurrentState() == v->GetState(state);
    }

    // Reads the state from the visitor's table and not from the machine, so it also works once the
    // visitor has moved on to Exit. Callers use the pointer unchecked; call it only after Spawn
    // has filled the table.
    static StateVisit* Visit(const VisitorHandle& v) { return dynamic_cast<StateVisit*>(v->GetState(EVisitState::Visited)); }
};

// Follows one visitor through a whole life in order: walk, sit, visit, stand up, release. Each
// stage relies on the one before it, hence the ASSERTs on the waits.
TEST_F(VisitorTest, AVisitorWalksToItsSeatSitsVisitsFourteenSecondsAndWalksBackIntoThePool)
{
    const Handle<GameObject> seat = SeatAt(0);
    const VisitorHandle v = Send(seat);
    ASSERT_TRUE(InState(v, EVisitState::Visited));
    EXPECT_TRUE(v->AnimationController()._animator->get_bool("is_move"));
    // From (8, 0, 14) to (0, 0, 10) is about 8.9 units, which has to be covered within the 10 s
    // limit.
    ASSERT_TRUE(RunUntil([&] { return !v->IsMoving(); }, 10.0));
    EXPECT_LE((v->transform().position() - seat->transform().position()).magnitude(), Visitor::ARRIVE_DISTANCE);
    EXPECT_FALSE(v->AnimationController()._animator->get_bool("is_move"));
    EXPECT_TRUE(v->AnimationController()._animator->get_bool("is_sit"));
    EXPECT_FALSE(v->Agent()->enabled()) << "seated, off the agent";

    v->ShowInteraction(2);
    // The visit is timed from the interaction and not from the sitting down, so the frame is noted
    // right after the call.
    const int talk = engine::time::frame_count();
    EXPECT_EQ(v->AnimationController()._animator->get_int("interaction_value"), 2);
    EXPECT_TRUE(v->AnimationController()._animator->get_bool("is_Interaction"));
    EXPECT_EQ(Visit(v)->EmojiCount(), 1) << "the first emoji at once";
    ASSERT_TRUE(RunUntil([&] { return InState(v, EVisitState::Exit); }, 16.0));
    // 840 frames with a tolerance of 2, so the change to Exit has to come between frames 838 and
    // 842.
    EXPECT_NEAR(engine::time::frame_count() - talk, 14 * kFps, 2) << "14 s and the stand-up";
    EXPECT_FALSE(v->AnimationController()._animator->get_bool("is_sit"));
    EXPECT_FALSE(v->AnimationController()._animator->get_bool("is_Interaction"));
    EXPECT_FALSE(v->VisitorSeatInfo());

    // Without a stage there is no exit point: it is released where it stands.
    ASSERT_TRUE(RunUntil([&] { return !v->game_object().active_self(); }, 2.0));
    EXPECT_EQ(PoolManager::SpawnedCount(EPool::Visitor), 0u);
    EXPECT_EQ(v->FSM(), nullptr) << "the next spawn starts with a fresh machine";
}

// Runs 8 rounds of 8 visitors and gathers two tallies, emojis per visit and pause lengths, so that
// the random draws can be judged over 64 visits.
TEST_F(VisitorTest, ThreeOrTwoSadEmojisPerVisitAboutHalfEachAfterPausesOfTwoOrFiveSeconds)
{
    std::map<int, int> visitsByCount;
    std::map<int, int> pauses;  // whole seconds between emojis
    constexpr int kRounds = 8;
    constexpr int kAtOnce = 8;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<VisitorHandle> visitors;
        for (int k = 0; k < kAtOnce; ++k) visitors.push_back(Send(SeatAt(static_cast<float>(k))));
        // The seats lie one unit apart, so the arrivals differ; the visits start together only
        // when nobody is moving any more.
        ASSERT_TRUE(RunUntil([&] {
            for (const auto& v : visitors) if (v->IsMoving()) return false;
            return true;
        }, 10.0));
        std::vector<int> shown(kAtOnce, 0);
        // Taken just before the interactions start, which is when the first emoji shows, so the
        // first pause is measured from that emoji.
        std::vector<int> lastAt(kAtOnce, engine::time::frame_count());
        for (const auto& v : visitors) v->ShowInteraction(0);
        // 15 s is the 14 s visit and one second to spare.
        for (int frame = 0; frame < 15 * kFps; ++frame) {
            rt().run_frames(1);
            for (int k = 0; k < kAtOnce; ++k) {
                // A visitor that has left is skipped, so its last count seen during the visit
                // stays in `shown`.
                if (!InState(visitors[static_cast<std::size_t>(k)], EVisitState::Visited)) continue;
                const int count = Visit(visitors[static_cast<std::size_t>(k)])->EmojiCount();
                // Count 1 is the emoji shown at once; it has no pause before it and only updates
                // `shown`.
                if (count > shown[static_cast<std::size_t>(k)] && count > 1) {
                    const int gap = engine::time::frame_count() - lastAt[static_cast<std::size_t>(k)];
                    // Allows one frame either side of a whole second: 119, 120 and 121 pass with
                    // remainders 59, 0 and 1, while 130 fails with 10.
                    EXPECT_EQ(gap % kFps <= 1 || gap % kFps >= kFps - 1, true) << gap;
                    // Adding half a second rounds to the nearest one: 119 gives (119 + 30) / 60 =
                    // 2, and 301 gives 331 / 60 = 5.
                    ++pauses[(gap + kFps / 2) / kFps];
                    lastAt[static_cast<std::size_t>(k)] = engine::time::frame_count();
                }
                shown[static_cast<std::size_t>(k)] = count;
            }
        }
        for (int k = 0; k < kAtOnce; ++k) ++visitsByCount[shown[static_cast<std::size_t>(k)]];
        // The next round draws from the pool again, so everyone has to be back first.
        ASSERT_TRUE(RunUntil([&] { return PoolManager::SpawnedCount(EPool::Visitor) == 0; }, 3.0));
    }
    const int visits = kRounds * kAtOnce;
    EXPECT_EQ(visitsByCount[2] + visitsByCount[3], visits) << "never fewer than two nor more than three";
    // A quarter of 64 is 16, well under the 32 expected from an even split, so chance rarely fails
    // the test.
    EXPECT_GE(visitsByCount[2], visits / 4);
    EXPECT_GE(visitsByCount[3], visits / 4);
    // Holds only when no pause was rounded to 0, 1, 3 or 4 s. Reading a missing key adds it with
    // 0.
    EXPECT_EQ(pauses[2] + pauses[5], pauses[2] + pauses[5] + pauses[0] + pauses[1] + pauses[3] + pauses[4]);
    EXPECT_GT(pauses[2], 0);
    EXPECT_GT(pauses[5], pauses[2]) << "5 s is drawn twice as often";
}

TEST_F(VisitorTest, SentAwayMidVisitItLeavesOnceAndIsNotSentAgainWhenTheVisitTimeIsUp)
{
    const VisitorHandle v = Send(SeatAt(0));
    ASSERT_TRUE(RunUntil([&] { return !v->IsMoving(); }, 10.0));
    v->ShowInteraction(1);
    // Two seconds in, 12 s of the visit are still to run when -1 ends it.
    rt().run_frames(2 * kFps);
    v->ShowInteraction(-1);
    EXPECT_TRUE(InState(v, EVisitState::Exit));
    EXPECT_FALSE(Visit(v)->IsVisiting()) << "the visit ends with the state";
    ASSERT_TRUE(RunUntil([&] { return !v->game_object().active_self(); }, 2.0));

    // Back out at once, for another seat: the old visit's 14 s must not send it away.
    const VisitorHandle again = Reuse(v, SeatAt(3));
    // It has to be the very same object, as only that one could still carry the old visit's timer.
    ASSERT_EQ(again, v);
    // The old visit began over two seconds ago, so its 14 s run out within this span. No
    // interaction is started for the new visit, so nothing else should end it.
    rt().run_frames(14 * kFps);
    EXPECT_TRUE(InState(again, EVisitState::Visited));
    EXPECT_TRUE(again->game_object().active_self());
}

TEST_F(VisitorTest, AVisitorSentToWalkWhileInactiveIsResetAndDoesNotWalk)
{
    const VisitorHandle v = Send(SeatAt(0));
    ASSERT_TRUE(RunUntil([&] { return !v->IsMoving(); }, 10.0));
    // The object has to be off before the move, since the reset is what entering the visit state
    // does on an inactive visitor.
    v->game_object().set_active(false);
    v->MovePrisonerVisit(SeatAt(4));  // enters the visit state again, from inside its own Enter
    EXPECT_EQ(v->FSM(), nullptr) << "reset as by the pool";
    EXPECT_FALSE(v->IsMoving());
    EXPECT_FALSE(v->Agent()->enabled());
    rt().run_frames(5);

    // Spawned again it has a whole new machine and walks.
    v->game_object().set_active(true);
    // The callback is empty because this test stops while the visitor is still walking.
    v->Spawn(Make("Spawn"), SeatAt(2), nullptr, {});
    ASSERT_NE(v->FSM(), nullptr);
    EXPECT_TRUE(InState(v, EVisitState::Visited));
    EXPECT_TRUE(v->IsMoving());
}

TEST_F(VisitorTest, AStateMissingFromTheTableIsLoggedAndChangesNothing)
{
    // Taken from the pool without Spawn, so the Exit state asked for next is not in its table.
    const VisitorHandle v = PoolManager::SpawnObject<Visitor>(EPool::Visitor, {});
    ASSERT_TRUE(v);
    v->ChangeFSM(EVisitState::Exit, {}, {});
    EXPECT_EQ(Errors("딕셔너리에 등록된 Exit 값이 없습니다"), 1);
    // An empty seat is logged as well, and the call returns instead of using the handle.
    v->MovePrisonerVisit({});
    EXPECT_EQ(Errors("NULL SEAT"), 1);
}

}  // namespace
