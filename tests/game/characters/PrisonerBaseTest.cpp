// The prisoner's life on the frame clock: moves and their callbacks, the
// need draws up to release, and the set-up paths, compass weights and
// prison-event entries of the base.

#include "game/characters/PrisonerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "data/save/UserData.h"
#include "engine/world/NavSurface.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/TestPrisoner.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilitySheet.h"
#include "game/world/StageTest.h"
#include "game/world/character/PlayableCharacter.h"

namespace {

using chartest::CountingState;
using chartest::TestPrisoner;
using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Prisoner::EItemType;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerStateHelper;
using Zuzeze::Pool::PoolManager;
using EPrisonEvnetType = Zuzeze::Prisoner::PrisonerBase::EPrisonEvnetType;

// The timing checks write frame counts as fractions and multiples of this, so kFps / 2 is half a
// second and 2 * kFps is two; they hold only while the test clock runs 60 frames to the second.
constexpr int kFps = 60;

// Base fixture of every test here, plain or parameterised: SetUp leaves a ground surface and one
// cell, and the helpers take a prisoner, settle it in the cell and count frames. No helper but
// FramesUntil advances the clock.
class PrisonerBaseTest : public stagetest::StageTest {
protected:
    PrisonerBaseTest()
    {
        // Set in the constructor because gtest runs it before SetUp. The test kind is registered
        // on top of the game's own content, since Take asks the pool for it by kTestPool.
        config.register_content = [](engine::Resources& resources) {
            content::register_all(resources);
            chartest::RegisterTestPrisoner(resources);
        };
    }

    void SetUp() override
    {
        // The base set-up comes first because everything below, from the save data to the objects
        // made by name, is put on top of the stage.
        StageTest::SetUp();
        // The stage's records, as the game loads them before any prisoner
        // lives: a release counts into them.
        Zuzeze::Data::UserData::LoadData();
        // The helper and the pool are reached through static functions and are no part of the
        // fixture object, so they are initialised for each test before its first Take.
        PrisonerStateHelper::Initialize();
        PoolManager::Initialize();
        Make("Ground")->add<engine::NavSurface>()->build();
        MakeCell();
    }

    /// A cell of one bed whose sleeper stands 3 m along x, facing +z turned
    /// by 90 degrees.
    void MakeCell()
    {
        room = Make("Cell")->add<Zuzeze::Room::Room>();
        room->_roomID = 7;
        bed = Make("Bed")->add<Zuzeze::Room::Bed>();
        Zuzeze::Room::Room::Info info(true, bed);
        info._standTr = Make("Stand");
        info._standTr->transform().set_position({3.0f, 0.0f, 0.0f});
        // A facing other than zero lets the first test tell a prisoner that was turned on arrival
        // from one that was never turned.
        info._standTr->transform().set_rotation(engine::Quaternion::from_euler(0.0f, 90.0f, 0.0f));
        info._roomEnterance = Make("Door");
        info._center = Make("Centre");
        info._acquireablbCenter = Make("MoneySpot");
        // push_back stores a copy, so the anchors have to be filled in before this line; later
        // changes to info would not reach the room.
        room->_roomInfos.push_back(info);
        room->_location = Make("CellLocation");
    }

    Handle<TestPrisoner> Take(Vector3 at = {})
    {
        Handle<TestPrisoner> p = PoolManager::SpawnObject<TestPrisoner>(chartest::kTestPool, at);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a handle. A failed spawn is reported, yet the empty
        // handle still goes back to the caller.
        EXPECT_TRUE(p) << "the pool hands out the test kind";
        return p;
    }

    /// Taken, spawned, given the bed and settled: the move to the bed starts.
    Handle<TestPrisoner> Settled(std::function<void()> roomCallback = {})
    {
        // The order matters: Spawn leaves the prisoner waiting, CheckAssigned then gives it the
        // bed, and MyRoom puts it in the idle state and starts the walk. No frame has run on
        // return, so callers that need it settled run the clock themselves.
        Handle<TestPrisoner> p = Take();
        p->Spawn(chartest::kTestPool, {}, {});
        // False means that the bed was newly assigned; a repeated call answers true.
        EXPECT_FALSE(p->CheckAssigned(bed, std::move(roomCallback)));
        p->MyRoom(room);
        return p;
    }

    /// Frames until `pred` holds; -1 when not within `limit` frames.
    int FramesUntil(const std::function<bool()>& pred, int limit = 10 * kFps)
    {
        // The predicate is tested before a frame is run, so 0 means that it held already; callers
        // that compare with > 0 thereby also demand that it did not. With the default limit of 600
        // it is tested 601 times, the last time after 600 frames.
        for (int f = 0; f <= limit; ++f) {
            if (pred()) return f;
            rt().run_frames(1);
        }
        return -1;
    }

    Handle<Zuzeze::Room::Room> room;
    Handle<Zuzeze::Room::Bed> bed;
};

TEST_F(PrisonerBaseTest, TheMoveCallbackRunsHalfASecondAfterArrivalAndTheRoomCallbackOnlyAtTheFirst)
{
    int roomCalls = 0;
    Handle<TestPrisoner> p = Settled([&roomCalls] { ++roomCalls; });
    CountingState* idle = p->Counting(EPrisonerState::Idle);
    ASSERT_NE(idle, nullptr);
    // The idle state is entered as soon as the walk to the bed starts, not on arrival; only its
    // Execute waits for the walk to end.
    ASSERT_EQ(idle->enters, 1);

    const Vector3 stand{3.0f, 0.0f, 0.0f};
    // The bound is on the squared distance, so 0.1 means about 0.316 m from the stand. That leaves
    // 2.684 m to walk, 0.895 s at 3 m/s, or 53.7 frames, hence the 54 below.
    const int arrival = FramesUntil([&] { return (p->transform().position() - stand).sqr_magnitude() <= 0.1f; });
    // 3 m at 3 m/s, arriving once within sqrt(0.1) m of the stand: 0.9 s.
    ASSERT_GT(arrival, 0);
    EXPECT_NEAR(arrival, 54, 2);
    // The clock goes on from the arrival frame, so this counts only the wait after arrival and not
    // the walk.
    const int untilCallback = FramesUntil([&] { return idle->executes == 1; });
    EXPECT_NEAR(untilCallback, kFps / 2, 2) << "the settling callback (the idle state's Execute) waits 0.5 s";
    EXPECT_EQ(roomCalls, 1) << "the cell's callback runs at arrival";
    EXPECT_FALSE(p->IsMoveRunning());
    // The facing is read a full second later, so that a turn spread over several frames has time
    // to finish.
    rt().run_frames(kFps);
    EXPECT_NEAR(p->transform().rotation().euler_angles().y, 90.0f, 0.5f) << "turned to the stand's facing";

    p->ChangeFSM(EPrisonerState::Idle, room->_roomInfos[0]._roomEnterance, {-2.0f, 0.0f, 0.0f});
    int again = 0;
    // This move brings its own callback, which has to run while roomCalls stays at 1. The check
    // for more than 0 frames also shows that the callback does not run inside Move itself.
    p->Move([&again] { ++again; });
    EXPECT_GT(FramesUntil([&] { return again == 1; }), 0);
    EXPECT_EQ(roomCalls, 1) << "the cell's callback is one-shot";
}

TEST_F(PrisonerBaseTest, ALevelOnePrisonerWithNoOpenFacilityIsDueForReleaseAtItsSecondDrawTwoSecondsIn)
{
    facilitytest::PlantRows(facilitytest::StageRows(), 1);
    Handle<TestPrisoner> p = Settled();
    // The whole timing rests on this: with a maximum of 2, the first refused draw leaves the
    // prisoner without a need and the second makes it due for release.
    ASSERT_EQ(p->Status()->MaxRelease(), 2);
    int done = 0;
    p->UpdateConsumeStatus([&done] { ++done; });
    // 90 frames lie midway between the draws at about 60 and 120, so exactly one draw has happened
    // whatever the small rounding of either.
    rt().run_frames(kFps + kFps / 2);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None) << "one refused draw";
    EXPECT_EQ(p->Status()->ReleaseTime(), 1);
    const int more = FramesUntil([&] { return done == 1; });
    ASSERT_GE(more, 0) << "the second draw ends the routine";
    // About 30 more frames are expected, since 90 + 30 makes the 120 of the second draw.
    EXPECT_NEAR(kFps + kFps / 2 + more, 2 * kFps, 2);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Release);
    EXPECT_EQ(p->ReleaseCondition(), EPrisonerCondition::Release);
    // The release has to show in several places that are kept apart: the prisoner's own condition,
    // the helper's list for that condition and the facility manager's count.
    EXPECT_EQ(PrisonerStateHelper::Prisoners(EPrisonerCondition::Release).size(), 1u);
    EXPECT_TRUE(p->GetBubbleCanvas()->_exitExpIcon->active_self()) << "the exit icon shows on its way to release";
    EXPECT_FALSE(p->IsConsumeRunning());
    EXPECT_EQ(FacilityManager::FacilityPrisonerCount(EPrisonerCondition::Release), 1);

    // No frame is run between this call and the check, so done can reach 2 only if the callback
    // runs before the call returns.
    p->UpdateConsumeStatus([&done] { ++done; });
    EXPECT_EQ(done, 2) << "a status already set ends the routine inside the starting call";
}

TEST_F(PrisonerBaseTest, ARestoredHungryNeedIsTakenAtTheFirstDrawWithoutARefusal)
{
    facilitytest::PlantRows(facilitytest::StageRows(), 1);
    facilitytest::Open(EPrisonerCondition::Hungry, facilitytest::kCanteenId);
    Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(1);
    // With a maximum of one prisoner the share is 1.5 against a limit of 0.4, so an ordinary draw
    // would refuse this need. Hungry at the end can therefore come only from the restored value.
    ASSERT_FALSE(FacilityManager::TryFacilityShare(EPrisonerCondition::Hungry)) << "(1 + 0.5) / 1 is over 40 / 100";
    Handle<TestPrisoner> p = Settled();
    // Has to be set before the routine starts, whose first draw uses it up.
    p->SetInitCondition(EPrisonerCondition::Hungry);
    EXPECT_EQ(p->InitCondition(), static_cast<int>(EPrisonerCondition::Hungry));
    int done = 0;
    p->UpdateConsumeStatus([&done] { ++done; });
    const int frames = FramesUntil([&] { return done == 1; });
    EXPECT_NEAR(frames, kFps, 2);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Hungry);
    // ReleaseTime counts refused draws, as the release test shows with its 1 after one refusal; a
    // restored need must not bring release any nearer.
    EXPECT_EQ(p->Status()->ReleaseTime(), 0) << "the restore is no refused draw";
    EXPECT_EQ(FacilityManager::FacilityPrisonerCount(EPrisonerCondition::Hungry), 1);
    EXPECT_EQ(PrisonerStateHelper::Prisoners(EPrisonerCondition::Hungry).size(), 1u);
    EXPECT_EQ(p->PrisonerAnimator()->get_float("move_type"), 3.0f) << "the hungry walk";
    EXPECT_EQ(p->InitCondition(), 0) << "used once";
}

TEST_F(PrisonerBaseTest, TheShippedBodyHasItsSkinSetsAnchorsPropsAndABubbleThatShowsAgainAfterAHide)
{
    Handle<TestPrisoner> p = Take();
    // Stops the test here when a set is absent, because the lines below read through all three
    // handles. The sets are checked before Spawn, so they must come with the body and not from a
    // set-up path.
    ASSERT_TRUE(p->_skinData && p->_skinData_Stage_4 && p->_skinData_Stage_5);
    // Guards against two stages sharing one set, which the checks on the contents alone would let
    // through.
    EXPECT_NE(p->_skinData, p->_skinData_Stage_4);
    EXPECT_NE(p->_skinData_Stage_4, p->_skinData_Stage_5);
    for (const auto& set : {p->_skinData, p->_skinData_Stage_4, p->_skinData_Stage_5}) {
        EXPECT_FALSE(set->_default.empty());
        EXPECT_EQ(set->_default.size(), set->_changed.size()) << "civilian and prison bodies pair up";
        EXPECT_EQ(set->_default.size(), set->_texutre.size());
        EXPECT_FALSE(set->_skind.empty());
    }
    p->Spawn(chartest::kTestPool, {}, {});
    // Goes through the parts by number from 0 to Foot. A part added after Foot is not covered
    // until this bound is moved; the item loop below depends on PrisonLetters in the same way.
    for (int part = 0; part <= static_cast<int>(Zuzeze::Prisoner::EPartsType::Foot); ++part) {
        EXPECT_TRUE(p->_prisoenrParts.GetPartsType(static_cast<Zuzeze::Prisoner::EPartsType>(part))) << "part " << part;
    }
    for (int item = 0; item <= static_cast<int>(EItemType::PrisonLetters); ++item) {
        // Items are switched on one after another and never off, so this shows that each can be
        // shown, not that one replaces another.
        p->ActivateItemType(static_cast<EItemType>(item), true);
        EXPECT_TRUE(p->IsActivityItem(static_cast<EItemType>(item))) << "item " << item;
    }
    EXPECT_TRUE(p->_conditionCol->is_trigger());
    // rfind with position 0 can match only at the very start, so a result of 0 means that the name
    // begins with this text.
    EXPECT_EQ(p->SkinInfo().DefaultSkin->name.rfind("Prisoner_Civil_", 0), 0u) << "the set of stage 1";
    // The handle is taken once, before the first show, so that the last check concerns this very
    // object and not a new one made for the second show.
    const engine::Handle<engine::GameObject> bubble = p->GetBubbleCanvas()->game_object_handle();
    p->ShowBubbleCanvas(nullptr);
    EXPECT_TRUE(bubble->active_self());
    p->HideBubbleCanvas();
    EXPECT_FALSE(bubble->active_self());
    p->ShowBubbleCanvas(nullptr);
    EXPECT_TRUE(bubble->active_self()) << "the bubble shows and hides the same object";
}

// --- set-up paths -------------------------------------------------------------------------

/// What a set-up path may need of the test's world.
struct World {
    Handle<Zuzeze::Room::Room> room;
    Handle<Zuzeze::Room::Bed> bed;
    // Passes on the fixture's Make, which the case lambdas cannot call themselves because they are
    // written outside the fixture.
    std::function<Handle<engine::GameObject>(const char*)> make;
};

// One way of setting a prisoner up, with everything it must leave behind. run gets a prisoner
// fresh from the pool on which no set-up call has been made.
struct SetUpCase {
    const char* name;
    std::function<void(const World&, TestPrisoner&)> run;
    EPrisonerState state;
    EPrisonerCondition condition;
    bool hat;
    bool cuffs;
    // True expects the ChangedSkin mesh, false the DefaultSkin mesh.
    bool prisonBody;
    Vector3 collider;
};

// Adds the case to the common fixture, so each path starts from its own new stage, cell and
// prisoner.
class PrisonerSetUpTest : public PrisonerBaseTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(PrisonerSetUpTest, LeavesTheStateConditionItemsBodyAndColliderOfItsPath)
{
    const SetUpCase& c = GetParam();
    Handle<TestPrisoner> p = Take({1.0f, 0.0f, 1.0f});
    // The World is a temporary that lives only until run returns, so a case may use it during the
    // call but must not keep a reference to it.
    c.run(World{room, bed, [this](const char* n) { return Make(n); }}, *p);
    ASSERT_NE(p->GetFSM(), nullptr);
    // States are compared by address: GetState has to hand out the same object that the state
    // machine is running.
    EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(c.state));
    EXPECT_EQ(p->Condition(), c.condition);
    EXPECT_EQ(p->IsActivityItem(EItemType::Hat), c.hat);
    EXPECT_EQ(p->IsActivityItem(EItemType::HandCuff), c.cuffs);
    EXPECT_FALSE(p->IsActivityItem(EItemType::PrisonBreckUniform));
    EXPECT_EQ(p->_skinned->shared_mesh, c.prisonBody ? p->SkinInfo().ChangedSkin : p->SkinInfo().DefaultSkin);
    EXPECT_EQ(p->_conditionCol->size(), c.collider);
    EXPECT_FALSE(p->_conditionCol->enabled()) << "nobody may pick it up yet";
    // Paths that call Spawn first and then go on must not initialise the prisoner a second time.
    EXPECT_EQ(p->initializes, 1);
}

const Vector3 kSpawnCollider = Zuzeze::Prisoner::PrisonerBase::ROOM_COLLIDER_SIZE;

// Hat and prison body go together in this table: the Load paths restore a prisoner that has both,
// while those that begin with Spawn have neither. The cuffs follow another rule; they stay on
// while waiting or following after Spawn and are off once a cell or facility has the prisoner.
INSTANTIATE_TEST_SUITE_P(
    Paths, PrisonerSetUpTest,
    ::testing::Values(
        SetUpCase{"Spawn", [](const World&, TestPrisoner& p) { p.Spawn(chartest::kTestPool, {}, {}); },
                  EPrisonerState::Wating, EPrisonerCondition::None, false, true, false, kSpawnCollider},
        SetUpCase{"LoadWating",
                  [](const World&, TestPrisoner& p) { p.LoadWating(chartest::kTestPool, {2, 0, 2}, {}); },
                  EPrisonerState::Wating, EPrisonerCondition::Arrest, true, true, true, kSpawnCollider},
        SetUpCase{"LoadRoomInACell",
                  [](const World& s, TestPrisoner& p) {
                      p.LoadRoom(chartest::kTestPool, s.room, s.bed);
                  },
                  EPrisonerState::Idle, EPrisonerCondition::None, true, false, true,
                  Zuzeze::Prisoner::PrisonerBase::ROOM_COLLIDER_SIZE},
        SetUpCase{"LoadRoomAtAFacility",
                  [](const World& s, TestPrisoner& p) { p.LoadRoom(s.make("FacilitySpawn"));
                  },
                  EPrisonerState::Follow, EPrisonerCondition::None, true, false, true,
                  Zuzeze::Prisoner::PrisonerBase::ROOM_COLLIDER_SIZE},
        SetUpCase{"EnterFollowZoneAfterSpawn",
                  [](const World& s, TestPrisoner& p) {
                      // The zone is entered by a prisoner that already waits. Against the plain
                      // Spawn case only the state and the collider size change; cuffs and civilian
                      // body stay.
                      p.Spawn(chartest::kTestPool, {}, {});
                      p.EnterFollowZone(s.make("Zone")->add<Zuzeze::Common::FollowZone>(), s.make("Line"), {4, 0, 0});
                  },
                  EPrisonerState::Follow, EPrisonerCondition::None, false, true, false,
                  Zuzeze::Prisoner::PrisonerBase::ZONE_COLLIDER_SIZE},
        SetUpCase{"CheckAssignedThenMyRoom",
                  [](const World& s, TestPrisoner& p) {
                      p.Spawn(chartest::kTestPool, {}, {});
                      EXPECT_FALSE(p.CheckAssigned(s.bed, {}));
                      // The repeated call must not disturb the first assignment, since MyRoom
                      // below still has to end in the idle state.
                      EXPECT_TRUE(p.CheckAssigned(s.bed, {})) << "a second assignment changes nothing";
                      p.MyRoom(s.room);
                  },
                  EPrisonerState::Idle, EPrisonerCondition::None, false, false, false,
                  Zuzeze::Prisoner::PrisonerBase::ROOM_COLLIDER_SIZE}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

TEST_F(PrisonerBaseTest, AfterItsEventALeaderWalksBackToItsStandAndSettlesAgain)
{
    Handle<TestPrisoner> p = Settled();
    // Two seconds cover the walk of about 0.9 s and the wait of 0.5 s, so the idle state has
    // executed once before the event begins. The count of 2 at the end builds on that.
    rt().run_for(2.0);
    p->SetPrisonEvent(true);
    int done = 0;
    p->OnPrisonEvent(EPrisonEvnetType::Event_1, [&done] { ++done; });
    CountingState* riot = p->Counting(EPrisonerState::Event_1);
    CountingState* idle = p->Counting(EPrisonerState::Idle);
    // Puts the prisoner about 3.6 m from its stand, the root of 9 + 4, so that it really has to
    // walk back and cannot count as arrived at once.
    p->transform().set_position({0.0f, 0.0f, 2.0f});

    p->OffPrisonEvent(EPrisonEvnetType::Event_1, {}, true);
    EXPECT_EQ(done, 1) << "the jailer's callback runs once";
    EXPECT_EQ(riot->exits, 1);
    EXPECT_EQ(p->GetFSM()->CurrentState(), nullptr) << "between the event and the cell, no state";
    // Shut out of new events while it walks back; the flag returns only when the prisoner has
    // settled.
    EXPECT_FALSE(p->GetPrisonEvent());
    EXPECT_TRUE(p->IsMainTarget()) << "it still leads until it is back";

    // Remembered before the walk, so that the wait below looks for one further entry whatever the
    // count is by now.
    const int enters = idle->enters;
    ASSERT_GT(FramesUntil([&] { return idle->enters == enters + 1; }), 0);
    EXPECT_LT((p->transform().position() - Vector3{3.0f, 0.0f, 0.0f}).sqr_magnitude(), 0.11f) << "back at its stand";
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_TRUE(p->GetPrisonEvent()) << "it may take part in events again";
    EXPECT_FALSE(p->IsMainTarget());
    // One Execute from the first settling and one from the return. No frame is run after the new
    // entry is seen, so here both have happened by the same check.
    EXPECT_EQ(idle->executes, 2) << "the idle state chooses its acts again";
}

TEST_F(PrisonerBaseTest, AnEscapedPrisonerLeavesThePrisonCountAndDoesNotWalkBack)
{
    Handle<TestPrisoner> p = Settled();
    rt().run_for(2.0);
    // Starting from three, the loss of one escaped prisoner shows as two.
    Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(3);
    p->OnPrisonEvent(EPrisonEvnetType::Event_2, {});
    // Has to be set before OffPrisonEvent, which tells an escape from an ordinary end by it: here
    // no walk starts and the event condition stays, where a leader that did not escape goes back
    // to its stand.
    p->SetPrisonerBreaking(true);
    p->OffPrisonEvent(EPrisonEvnetType::Event_2, {}, true);
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), 2);
    EXPECT_FALSE(p->IsMoveRunning());
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Event_2);
}

struct StageSkinCase {
    int stage;
    const char* prefix;
};

// Runs the common fixture once for each stage in the table, with a new prisoner each time.
class PrisonerStageSkinTest : public PrisonerBaseTest, public ::testing::WithParamInterface<StageSkinCase> {};

TEST_P(PrisonerStageSkinTest, DrawsFromTheSetOfItsStage)
{
    Zuzeze::Data::UserData::UnlcokUserStageLevel(GetParam().stage);
    // The stage is stored before the prisoner is taken, so that Spawn already finds it when the
    // skin is drawn.
    Zuzeze::Data::UserData::SaveUserStage(GetParam().stage);
    Handle<TestPrisoner> p = Take();
    p->Spawn(chartest::kTestPool, {}, {});
    const std::string prefix = GetParam().prefix;
    // The prefix alone would not do: Prisoner also begins Prisoner_Stage4. With _Civil_ added, a
    // stage 4 name no longer passes for the common set.
    EXPECT_EQ(p->SkinInfo().DefaultSkin->name.rfind(prefix + "_Civil_", 0), 0u) << p->SkinInfo().DefaultSkin->name;
    EXPECT_EQ(p->SkinInfo().ChangedSkin->name.rfind(prefix + "_Prison_", 0), 0u);
    EXPECT_EQ(p->_skinned->shared_materials().at(0), p->SkinInfo().SkinMaterial);
    EXPECT_EQ(p->_skinned->shared_materials().at(1), p->SkinInfo().UVTexture);
}

// Stages 1 and 3 are to share the common set, while 4 and 5 each have their own, so the change
// between 3 and 4 is covered on both sides.
INSTANTIATE_TEST_SUITE_P(Stages, PrisonerStageSkinTest,
                         ::testing::Values(StageSkinCase{1, "Prisoner"}, StageSkinCase{3, "Prisoner"},
                                           StageSkinCase{4, "Prisoner_Stage4"}, StageSkinCase{5, "Prisoner_Stage5"}),
                         [](const ::testing::TestParamInfo<StageSkinCase>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the suffix is built from the stage number.
                             return "Stage" + std::to_string(info.param.stage);
                         });

// --- compass ------------------------------------------------------------------------------

struct NaviCase {
    const char* name;
    EPrisonerCondition condition;
    // Written straight to IsFollowing, without a follow zone or a line to stand in.
    bool following;
    /// Else the largest float.
    bool distance;
};

class PrisonerNaviWeightTest : public PrisonerBaseTest, public ::testing::WithParamInterface<NaviCase> {};

TEST_P(PrisonerNaviWeightTest, IsTheSquaredDistanceToTheWardenOnlyForAnOpenNeedOutsideATrain)
{
    const NaviCase& c = GetParam();
    const Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Instance();
    ASSERT_TRUE(warden);
    // The prisoner stands 3 m along x and 4 m along z from here, so the squared distance is 9 + 16
    // = 25. A plain distance would be 5, so the two cannot be mixed up.
    warden->transform().set_position({1.0f, 0.0f, 1.0f});
    Handle<TestPrisoner> p = Take({4.0f, 0.0f, 5.0f});
    p->Spawn(chartest::kTestPool, {}, {});
    p->ChangeCondition(c.condition);
    p->IsFollowing = c.following;
    const float weight = p->GetNaviWeight({});
    if (c.distance) {
        EXPECT_FLOAT_EQ(weight, 25.0f);
    } else {
        // Compared exactly, since this is a fixed value and not the result of a calculation. In a
        // search for the smallest weight, such a prisoner comes last.
        EXPECT_EQ(weight, std::numeric_limits<float>::max());
    }
}

// Hungry and Arrest appear twice, differing only in the following flag, which shows that being in
// a train overrules a need that would otherwise count.
INSTANTIATE_TEST_SUITE_P(Weights, PrisonerNaviWeightTest,
                         ::testing::Values(NaviCase{"NoNeed", EPrisonerCondition::None, false, false},
                                           NaviCase{"DueForRelease", EPrisonerCondition::Release, false, false},
                                           NaviCase{"Hungry", EPrisonerCondition::Hungry, false, true},
                                           NaviCase{"Arrested", EPrisonerCondition::Arrest, false, true},
                                           NaviCase{"LedToACell", EPrisonerCondition::Room, false, true},
                                           NaviCase{"HungryInATrain", EPrisonerCondition::Hungry, true, false},
                                           NaviCase{"ArrestedInATrain", EPrisonerCondition::Arrest, true, false}),
                         [](const ::testing::TestParamInfo<NaviCase>& info) { return std::string(info.param.name); });

// --- prison events ------------------------------------------------------------------------

struct EventCase {
    // One event type and what OnPrisonEvent must make of it. With takesPart false the condition
    // and state are never read, so those cases leave them empty.
    const char* name;
    EPrisonEvnetType type;
    /// Nothing changes for a type that is no event part.
    bool takesPart;
    EPrisonerCondition condition;
    EPrisonerState state;
    // True for the types that make the prisoner a leader; it also decides the expected collider
    // size and whether the done callback is kept.
    bool main;
};

class PrisonerOnEventTest : public PrisonerBaseTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(PrisonerOnEventTest, SetsTheConditionStateAndLeadOfItsType)
{
    const EventCase& c = GetParam();
    Handle<TestPrisoner> p = Settled();
    rt().run_for(2.0);
    // Gives the prisoner a need by hand in three separate steps, its condition, its place in the
    // need's list and its bubble, so that each can be seen to be cleared or kept.
    p->ChangeCondition(EPrisonerCondition::Hungry);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, p);
    p->ShowBubbleCanvas(nullptr);
    int done = 0;
    p->OnPrisonEvent(c.type, [&done] { ++done; });

    // These three checks stand before the early return on purpose: leaving the list and hiding the
    // bubble happen even for None and Max, which change neither condition nor state.
    EXPECT_TRUE(PrisonerStateHelper::Prisoners(EPrisonerCondition::Hungry).empty()) << "out of its need's list";
    EXPECT_FALSE(p->GetBubbleCanvas()->game_object().active_self()) << "the bubble is hidden";
    EXPECT_EQ(p->IsMainTarget(), c.main);
    if (!c.takesPart) {
        EXPECT_EQ(p->Condition(), EPrisonerCondition::Hungry);
        EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(EPrisonerState::Idle));
        return;
    }
    EXPECT_EQ(p->Condition(), c.condition);
    EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(c.state));
    EXPECT_EQ(p->GetFSM()->Target(), p->game_object_handle()) << "the event state works where the prisoner stands";
    EXPECT_EQ(p->_conditionCol->size(),
              c.main ? Zuzeze::Prisoner::PrisonerBase::ZONE_COLLIDER_SIZE : Zuzeze::Prisoner::PrisonerBase::ROOM_COLLIDER_SIZE);
    // Called twice to show that a leader's callback is dropped after its first run, and that a
    // follower, which has kept none, can take the call without effect.
    p->EventDone();
    EXPECT_EQ(done, c.main ? 1 : 0) << "only a leader keeps the done callback";
    p->EventDone();
    EXPECT_EQ(done, c.main ? 1 : 0) << "run once";

    if (c.main) {
        // Tried only with leaders, and after EventDone, so the lead outlasts the done callback.
        p->OnPrisonEvent(EPrisonEvnetType::Event_3_sub, {});
        EXPECT_EQ(p->Condition(), c.condition) << "a leader is drawn into no other event";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, PrisonerOnEventTest,
    ::testing::Values(
        EventCase{"Riot", EPrisonEvnetType::Event_1, true, EPrisonerCondition::Event_1, EPrisonerState::Event_1, true},
        EventCase{"BreakOut", EPrisonEvnetType::Event_2, true, EPrisonerCondition::Event_2, EPrisonerState::Event_2, true},
        EventCase{"Brawl", EPrisonEvnetType::Event_3, true, EPrisonerCondition::Event_3, EPrisonerState::Event_3, true},
        EventCase{"RiotFollower", EPrisonEvnetType::Event_1_sub, true, EPrisonerCondition::Event_1_Sub,
                  EPrisonerState::Event_1_sub, false},
        EventCase{"BreakOutFollower", EPrisonEvnetType::Event_2_sub, true, EPrisonerCondition::Event_2_Sub,
                  EPrisonerState::Event_2_sub, false},
        EventCase{"BrawlFollower", EPrisonEvnetType::Event_3_sub, true, EPrisonerCondition::Event_3_Sub,
                  EPrisonerState::Event_3_sub, false},
        EventCase{"None", EPrisonEvnetType::None, false, {}, {}, false},
        EventCase{"Max", EPrisonEvnetType::Max, false, {}, {}, false}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

}  // namespace
