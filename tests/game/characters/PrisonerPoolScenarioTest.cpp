// One prisoner's lives on the shipped stage 1: the test kind, as the pool's
// common-prisoner template, is taken from the pool, spawned at the warden's
// start, settled in a stand-in cell beside it, released back to the pool and
// taken again; its state objects live on with what they learned. The
// stage's release then takes every pooled object back, and it is clean.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/TestPrisoner.h"
#include "game/facilities/Room.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/game/GameTest.h"

namespace {

using chartest::CountingState;
using chartest::TestPrisoner;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Prisoner::EItemType;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;

// Checks which parts of a pooled prisoner outlive a release and which end with the stage. The
// constructor puts a test kind that counts its state calls under the common-prisoner pool,
// MakeCell builds the one-bed cell, and SpawnAndSettle takes an arrival as far as Idle. MakeCell
// has to come first, as it fills the room and bed handles. The counters are never reset, so checks
// in the second life build on the totals of the first.
class PrisonerPoolScenarioTest : public testsupport::GameTest {
protected:
    PrisonerPoolScenarioTest()
    {
        // The init-capture copies the shipped registrar before the assignment replaces it; reading
        // config.register_content inside the lambda would make it call itself. Running the shipped
        // one first lets the test template take over the same pool name afterwards.
        config.register_content = [shipped = config.register_content](engine::Resources& resources) {
            shipped(resources);
            chartest::RegisterTestPrisoner(resources);
        };
    }

    /// A cell of one bed whose sleeper stands 2 m from `at`.
    void MakeCell(Vector3 at)
    {
        room = rt().create_object("StandInCell")->add<Zuzeze::Room::Room>();
        bed = rt().create_object("StandInBed")->add<Zuzeze::Room::Bed>();
        Zuzeze::Room::Room::Info info(true, bed);
        info._standTr = rt().create_object("StandInStand");
        info._standTr->transform().set_position(at + Vector3{2.0f, 0.0f, 0.0f});
        info._center = rt().create_object("StandInCentre");
        info._roomEnterance = rt().create_object("StandInDoor");
        room->_roomInfos.push_back(info);
    }

    /// Frames until `pred` holds, at most `seconds`.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 5.0)
    {
        // Counts frames at 60 to the second: the default 5 s is a limit of 300 frames.
        return rt().run_until(pred, static_cast<int>(seconds * 60.0));
    }

    /// Spawned like a new arrival, assigned and settled; runs until the
    /// settling move has called back.
    void SpawnAndSettle(TestPrisoner& p, Vector3 at)
    {
        p.Spawn(chartest::kTestPool, {}, at);
        EXPECT_EQ(p.Condition(), EPrisonerCondition::None);
        EXPECT_TRUE(p.IsActivityItem(EItemType::HandCuff)) << "a new arrival is cuffed";
        EXPECT_FALSE(p.CheckAssigned(bed, [this] { ++roomCalls; }));
        // Set again for each life, because a release frees the bed.
        room->_roomInfos[0].IsUseBed = true;
        p.MyRoom(room);
        CountingState* idle = p.Counting(EPrisonerState::Idle);
        ASSERT_NE(idle, nullptr);
        // The same Idle state serves both lives, so the wait is for one Execute more than now; a
        // fixed target of 1 would say nothing about the second life.
        const int executed = idle->executes;
        EXPECT_TRUE(RunUntil([&] { return idle->executes == executed + 1; })) << "settled at its stand";
    }

    Handle<Zuzeze::Room::Room> room;
    Handle<Zuzeze::Room::Bed> bed;
    int roomCalls = 0;
};

TEST_F(PrisonerPoolScenarioTest, APrisonerKeepsItsStatesThroughAReleaseAndIsCleanAfterTheStageTakesEverythingBack)
{
    rt();
    ASSERT_TRUE(PoolManager::IsInitialized());
    // Errors logged before this point are not charged to the test; the loop at the end begins at
    // this index.
    const std::size_t errorsAtStart = rt().log().lines_of(engine::LogType::Error).size();
    const Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Instance();
    ASSERT_TRUE(warden);
    const Vector3 start = warden->transform().position();
    MakeCell(start);

    Handle<TestPrisoner> p = PoolManager::SpawnObject<TestPrisoner>(chartest::kTestPool, start);
    ASSERT_TRUE(p) << "the pool hands out the test kind";
    int released = 0;
    p->PrisonerRelease().add([&released](const Handle<PrisonerBase>&) { ++released; });

    SpawnAndSettle(*p, start);
    EXPECT_EQ(roomCalls, 1);
    EXPECT_TRUE(PrisonerStateHelper::IsMapPrisoner(p));
    EXPECT_EQ(p->tables, 1);
    // These raw pointers are used again in the second life, but not after ReleaseWorld, when the
    // prisoner has no state table.
    CountingState* idle = p->Counting(EPrisonerState::Idle);
    CountingState* waiting = p->Counting(EPrisonerState::Wating);
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(waiting, nullptr);
    idle->note = "knows the cell";
    // The prisoner passes through Wating on its way to Idle, so one life gives one enter and one
    // exit.
    EXPECT_EQ(waiting->enters, 1);
    EXPECT_EQ(waiting->exits, 1);

    p->Release();
    EXPECT_EQ(released, 1) << "the release is announced after the hand-back";
    EXPECT_FALSE(p->game_object().active_self()) << "back in the pool";
    EXPECT_FALSE(PrisonerStateHelper::IsMapPrisoner(p));
    EXPECT_FALSE(room->_roomInfos[0].IsUseBed) << "its bed is free again";
    EXPECT_FALSE(p->IsAssinged());
    p->Release();
    EXPECT_EQ(released, 1) << "a pooled prisoner cannot be released twice";

    // The pool hands out in turn: every idle object before ours comes again.
    const std::size_t idleCount = PoolManager::IdleCount(chartest::kTestPool);
    Handle<TestPrisoner> again;
    // The count includes our prisoner, which the release put at the back. With 3 idle objects the
    // third spawn returns it; with none, `again` stays empty and the assert below fails. The
    // others stay spawned until the stage's release.
    for (std::size_t i = 0; i < idleCount; ++i) {
        again = PoolManager::SpawnObject<TestPrisoner>(chartest::kTestPool, start);
    }
    ASSERT_EQ(again, p) << "the released prisoner was last in line";

    SpawnAndSettle(*p, start);
    EXPECT_EQ(p->tables, 1) << "the state table is built once per object";
    EXPECT_EQ(p->Counting(EPrisonerState::Idle), idle) << "the same state objects";
    EXPECT_EQ(idle->note, "knows the cell");
    EXPECT_EQ(waiting->enters, 2);
    EXPECT_EQ(idle->enters, 2);
    EXPECT_EQ(roomCalls, 2);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_EQ(p->Status()->ReleaseTime(), 0) << "a new life has a new status";

    Zuzeze::WorldManager::Instance().ReleaseWorld(1);
    ASSERT_TRUE(p) << "taken back, not destroyed";
    EXPECT_FALSE(p->game_object().active_self());
    EXPECT_EQ(PoolManager::SpawnedCount(chartest::kTestPool), 0u);
    // Unlike Release, which left the states and their notes in place, the stage's release also
    // takes the state machine, the table and the status.
    EXPECT_EQ(p->GetFSM(), nullptr);
    EXPECT_FALSE(p->HasStateTable());
    EXPECT_EQ(p->GetState(EPrisonerState::Idle), nullptr);
    EXPECT_EQ(p->Status(), nullptr);
    EXPECT_FALSE(p->IsAssinged());
    EXPECT_FALSE(p->IsFollowing);
    EXPECT_FALSE(p->IsMoveRunning());
    EXPECT_FALSE(p->IsConsumeRunning());
    EXPECT_FALSE(p->PrisonRoom());
    EXPECT_FALSE(p->Agent()->enabled());
    EXPECT_FALSE(p->GetPrisonEvent());
    // Walks the item values from 0 to PrisonLetters inclusive, so it relies on them being
    // consecutive; one added behind PrisonLetters would not be checked.
    for (int item = 0; item <= static_cast<int>(EItemType::PrisonLetters); ++item) {
        EXPECT_FALSE(p->IsActivityItem(static_cast<EItemType>(item))) << "item " << item;
    }
    // One second of frames gives anything still scheduled the chance to run and log an error.
    rt().run_frames(60);
    const std::vector<std::string> errors = rt().log().lines_of(engine::LogType::Error);
    for (std::size_t i = errorsAtStart; i < errors.size(); ++i) ADD_FAILURE() << "error line: " << errors[i];
}

}  // namespace
