// The tutorial's world steps on the shipped stage 1, each driven through
// what the world would tell it: the toilet-paper step (once per stage, the
// maker, the paper taken, an empty toilet until it is refilled, also after
// a most-priority step went ahead of it), a facility's step following the
// first prisoner of its need and searching anew when his need changes, the
// way-back steps of two facilities in either order, and a cell's step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/EPartsType.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerConditionStatus.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/Facility.h"
#include "game/facilities/Room.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/FacilityOnBoard.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/progression/OnBoardManager.h"
#include "game/progression/RoomOnboard.h"
#include "game/progression/ToiletPaperOnboard.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::UserData;
using Zuzeze::Onboard::FacilityOnBoard;
using Zuzeze::Onboard::FacilityReleaseOnBoard;
using Zuzeze::Onboard::IOnboard;
using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;
using PrisonerHandle = Handle<PrisonerBase>;

/// A most-priority step that shows nothing and closes when told.
class AheadStep : public IOnboard {
public:
    [[nodiscard]] Zuzeze::Onboard::EOnboardType OnboardType() const override
    {
        return Zuzeze::Onboard::EOnboardType::CanvasOnboard;
    }
    [[nodiscard]] std::string Name() const override { return "AheadStep"; }
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    // Together with IsPriority this puts the step ahead of the toilet-paper step, which is itself
    // a priority step.
    [[nodiscard]] bool IsMostPriority() const override { return true; }
    void Show() override { ++shown; }
    // Show starts no routine, so there is nothing to stop.
    void Release() override {}
    // Hands out a reference to a member, so the step has to outlive its time in the manager's
    // queue.
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return event; }

    int shown = 0;
    engine::compat::Event<> event;
};

// Shared ground for the step tests: a started stage, a look into the manager's queue, and
// prisoners made to order. The steps poll the world as time runs, so the tests change one fact,
// run a moment and then look at where the arrow points.
class TutorialStepsTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        run_for(1.0);
    }

    // Compares by address. A step counts as queued both while it plays and while it waits behind
    // another one, so this alone does not tell whether it is the one playing.
    [[nodiscard]] static bool Queued(IOnboard* step)
    {
        const auto& q = OnBoardManager::Queue();
        return std::find(q.begin(), q.end(), step) != q.end();
    }

    /// A prisoner of `need` in a cell (a bare one: the steps only ask
    /// whether he has one), listed under his need.
    PrisonerHandle Prisoner(EPrisonerCondition need, Vector3 at)
    {
        const PrisonerHandle p =
            Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(Zuzeze::Pool::EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        // EXPECT_TRUE does not leave the function, so the empty handle is returned before it can
        // be dereferenced. Tests that go on to use the prisoner check the handle themselves.
        if (!p) return p;
        p->ChangeCondition(need);
        p->SetPrisonRoom(Cell());
        // The condition on the prisoner and the helper's list are set separately. A test that
        // changes his need has to take him off the list as well.
        PrisonerStateHelper::AddPrisoner(need, p);
        return p;
    }

    // Made on first use and then shared by all prisoners of the test.
    Handle<Zuzeze::Room::Room> Cell()
    {
        if (!cell) cell = rt().create_object("BareCell")->add<Zuzeze::Room::Room>();
        return cell;
    }

    // The part of the prisoner the arrow is expected to point at, rather than his root object.
    static Handle<engine::GameObject> OnboardPoint(const PrisonerHandle& p)
    {
        return p->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Onboard);
    }

    Handle<Zuzeze::Room::Room> cell;
};

// --- the toilet-paper step ------------------------------------------------------------

class ToiletPaperStepTest : public TutorialStepsTest {
protected:
    void SetUp() override
    {
        // The base setup has to come first, because the world read below exists only once the game
        // has started.
        TutorialStepsTest::SetUp();
        Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
        ASSERT_NE(world, nullptr);
        ASSERT_TRUE(world->_toiletPaperMaker);
        maker = world->_toiletPaperMaker;
        step = maker->_toiletPaperOnboard;
        ASSERT_TRUE(step);
        maker->game_object().set_active(true);
        Handle<engine::GameObject> obj = rt().create_object("Toilet_A");
        obj->transform().set_position({10.0f, 0.0f, 30.0f});
        toilet = obj->add<Zuzeze::Toilet::Toilet>();
        // The sign is supplied before Init, since this toilet is built from an empty object and
        // has no children of its own.
        toilet->_canvas = obj->create_child("Sign");
        toilet->_canvas->set_active(false);
        toilet->Init();
        // Makes the toilet known to the helper. The step is later expected to lead to this very
        // toilet when its paper runs out.
        Zuzeze::Toilet::ToiletStateHelper::RegistToliet(toilet);
    }

    Handle<Zuzeze::Toilet::ToiletPaperMaker> maker;
    Handle<Zuzeze::Onboard::ToiletPaperOnboard> step;
    Handle<Zuzeze::Toilet::Toilet> toilet;
};

// Runs the same Play call on a fresh stage and on one already marked. The journal count shows
// whether the step was registered at all, which the queue alone could not tell if it had been
// added and removed again.
TEST_F(ToiletPaperStepTest, PlayedOncePerStageItIsMarkedAtItsStartAndRegistersNothingAfterItsMark)
{
    struct Case {
        const char* name;
        bool markedBefore;
    };
    for (const Case c : {Case{"fresh", false}, Case{"marked", true}}) {
        SCOPED_TRACE(c.name);
        restart();
        ASSERT_TRUE(game_started());
        // The restart invalidates the handles gathered before it, so the setup is repeated by hand
        // to fetch the maker and the step and to build a new toilet.
        SetUp();
        // The names read backwards: passing false records that the first time is over, and the
        // getter without arguments then returns true. Read a true from it as "already marked".
        if (c.markedBefore) UserData::OnBoard::IsFirstToiletOnBoard(false);
        // The journal keeps earlier entries, so only the difference across Play is compared.
        const int registered = CallJournal::Count("OnBoardManager.RegistOnboard");
        step->Play({});
        EXPECT_EQ(Queued(step.get()), !c.markedBefore);
        EXPECT_EQ(CallJournal::Count("OnBoardManager.RegistOnboard") - registered, c.markedBefore ? 0 : 1);
        EXPECT_TRUE(UserData::OnBoard::IsFirstToiletOnBoard());
        // A marked step never starts, so the checks on playing, tour and routine below apply to
        // the fresh case alone.
        if (c.markedBefore) continue;
        EXPECT_EQ(OnBoardManager::Playing(), step.get()) << "a priority step goes ahead of the purchase places";
        EXPECT_TRUE(Zuzeze::Toilet::ToiletStateHelper::IsTracking()) << "the camera tours the toilets";
        EXPECT_TRUE(step->IsRoutineRunning());
    }
}

// Follows one play of the step from start to close, with an interruption in the middle. The
// interruption matters because it makes the manager show the step a second time, which must
// neither restart the routine nor lose the place it points at.
TEST_F(ToiletPaperStepTest, ItLeadsToTheMakerThenToAnEmptyToiletAndClosesAtTheRefillAlsoAfterAStepWentAhead)
{
    int done = 0;
    step->Play([&done] { ++done; });
    ASSERT_EQ(OnBoardManager::Playing(), step.get());
    // The arrow is placed by the step's routine, so a few frames have to pass before it can be
    // read.
    run_for(0.1);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), step->_toilerPaperMakerTR) << "the maker first";

    // A most-priority step goes ahead, plays and closes: the toilet step is
    // shown again while its routine runs.
    AheadStep ahead;
    // Registered by address while it lives on this test's stack. It is closed again below, before
    // it goes out of scope.
    OnBoardManager::RegistOnboard(&ahead, false);
    ASSERT_EQ(OnBoardManager::Playing(), &ahead);
    EXPECT_TRUE(Queued(step.get())) << "pre-empted, still queued";
    OnBoardManager::Close({}, &ahead, true);
    ASSERT_EQ(OnBoardManager::Playing(), step.get()) << "back at the head";
    EXPECT_TRUE(step->IsRoutineRunning()) << "the repeated show keeps the routine";
    EXPECT_EQ(OnBoardManager::CurrentLocation(), step->_toilerPaperMakerTR) << "and points where it pointed";
    EXPECT_EQ(OnBoardManager::OnboardTarget(), step->game_object_handle());

    // The warden takes paper; no toilet is out of paper yet.
    step->SetStackDone();
    // At one question every half second, 1.2 s covers at least two that find no empty toilet. The
    // routine has to survive them instead of giving up.
    run_for(1.2);
    EXPECT_TRUE(step->IsRoutineRunning()) << "it asks every half second";
    // A count of zero is what makes the toilet empty to the step. The 0.6 s that follow are a
    // little longer than one polling interval, so at least one question falls into them.
    toilet->SetUsingCount(0);
    run_for(0.6);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), toilet->GetTransform());
    // A whole second with the toilet still empty: waiting has no short time limit, and only the
    // refill below ends it.
    run_for(1.0);
    EXPECT_TRUE(Queued(step.get())) << "waits for the refill";
    toilet->SetUsingCount(5);
    run_for(0.6);
    EXPECT_FALSE(Queued(step.get())) << "closed";
    EXPECT_FALSE(step->IsPlaying());
    EXPECT_FALSE(step->IsRoutineRunning());
    // The callback given to Play fires once for the whole run, although the step was shown twice.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(UserData::OnBoard::IsFirstToiletOnBoard());
    EXPECT_NE(OnBoardManager::Playing(), step.get());
}

// --- a facility's first prisoner ------------------------------------------------------

TEST_F(TutorialStepsTest, AFacilityStepFollowsTheFirstPrisonerOfItsNeedAndSearchesAnewWhenHisNeedChanges)
{
    // The order of creation decides the outcome: the first one listed becomes the target, and the
    // second is there to be found when the first drops out.
    const PrisonerHandle first = Prisoner(EPrisonerCondition::Hungry, {2.0f, 0.0f, 6.0f});
    const PrisonerHandle second = Prisoner(EPrisonerCondition::Hungry, {4.0f, 0.0f, 6.0f});
    ASSERT_TRUE(first && second);
    const Handle<engine::GameObject> facility = rt().create_object("Canteen");
    std::vector<PrisonerHandle> cleared;
    FacilityOnBoard step(EPrisonerCondition::Hungry, std::string("search"), std::string("bring"));
    // Starts the search. The callback gets the prisoner with whom the step was finished, so the
    // list stays empty as long as it is only searching or leading.
    step.GetTarget(facility, [&cleared](const PrisonerHandle& p) { cleared.push_back(p); });
    EXPECT_EQ(step.TargetPrisoner(), first);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), OnboardPoint(first));
    EXPECT_EQ(OnBoardManager::CurrentText(), "search");
    EXPECT_TRUE(Queued(&step));
    EXPECT_EQ(step.Name(), "Hungry : FacilityOnboard");
    EXPECT_FALSE(PrisonerStateHelper::Prisoners(EPrisonerCondition::Hungry).empty())
        << "left on the list, so a jailer may lead him";

    // He wants something else now: the next hungry prisoner is shown.
    first->ChangeCondition(EPrisonerCondition::Mining);
    // Taken off the list too, because ChangeCondition is not relied on to do it. Otherwise the new
    // search could come upon the same prisoner again.
    PrisonerStateHelper::RemovePrisoner(EPrisonerCondition::Hungry, first);
    run_for(0.1);
    EXPECT_EQ(step.TargetPrisoner(), second);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), OnboardPoint(second));

    // Picked up from his cell and led: the facility is shown; dropped, the step is done.
    second->SetPrisonRoom({});
    // The flag is set directly instead of walking the warden to him. True means he is being led,
    // and the change back to false is what the step takes as dropped.
    second->IsFollowing = true;
    run_for(0.1);
    // The expected place is the helper's location for Hungry, not the Canteen object that was
    // handed to GetTarget.
    EXPECT_EQ(OnBoardManager::CurrentLocation(), PrisonerStateHelper::GetWorldLocation(EPrisonerCondition::Hungry));
    EXPECT_EQ(OnBoardManager::CurrentText(), "bring");
    EXPECT_TRUE(cleared.empty());
    second->IsFollowing = false;
    run_for(0.1);
    EXPECT_EQ(cleared, std::vector<PrisonerHandle>{second});
    EXPECT_FALSE(step.IsRunning());
    EXPECT_FALSE(Queued(&step));
    // Leaves time for a second callback to arrive, should the finished step still be polling.
    run_for(0.5);
    EXPECT_EQ(cleared.size(), 1u) << "once";
}

// Covers the two other ways through a facility step: no texts given, and an end reported from
// outside instead of seen by polling.
TEST_F(TutorialStepsTest, AFacilityStepWithoutTextsShowsAnEmptyLineAndAnArrivalCompletesIt)
{
    const PrisonerHandle p = Prisoner(EPrisonerCondition::Health, {2.0f, 0.0f, 6.0f});
    std::vector<PrisonerHandle> cleared;
    FacilityOnBoard step(EPrisonerCondition::Health, std::nullopt, std::nullopt);
    step.GetTarget(rt().create_object("Playground"), [&cleared](const PrisonerHandle& q) { cleared.push_back(q); });
    EXPECT_EQ(step.TargetPrisoner(), p);
    EXPECT_EQ(OnBoardManager::CurrentText(), "");
    // No time is run after this call, so the callback and the removal from the queue both have to
    // happen within Complete itself.
    step.Complete(p);
    EXPECT_EQ(cleared, std::vector<PrisonerHandle>{p});
    EXPECT_FALSE(Queued(&step));
    // Repeating the arrival for the same prisoner must not report him twice.
    step.Complete(p);
    EXPECT_EQ(cleared.size(), 1u);
}

// --- the way back to a cell -------------------------------------------------------------

struct ReturnOrder {
    const char* name;
    bool mineFirst;
};

class ReturnStepTest : public TutorialStepsTest, public ::testing::WithParamInterface<ReturnOrder> {
protected:
    // Builds a return step on an object of its own and fills in what a placed facility would bring
    // along. The type selects which saved mark the step uses, while the two conditions say what
    // the prisoner came for and what he carries once served.
    Handle<FacilityReleaseOnBoard> Step(const std::string& name, FacilityReleaseOnBoard::FacilityType type,
                                        EPrisonerCondition need, EPrisonerCondition release)
    {
        Handle<engine::GameObject> obj = rt().create_object(name);
        Handle<FacilityReleaseOnBoard> step = obj->add<FacilityReleaseOnBoard>();
        step->_watingLineTR = obj->create_child("WatingLine");
        step->_facilityType = type;
        step->_targetConditon = need;
        step->_releaseCondition = release;
        return step;
    }

    /// The facility hands its served prisoner over; he is served, led and dropped.
    void Walk(const Handle<FacilityReleaseOnBoard>& step, EPrisonerCondition need, EPrisonerCondition release)
    {
        const PrisonerHandle p = Prisoner(need, {3.0f, 0.0f, 8.0f});
        // A failed ASSERT here leaves only Walk, not the calling test, whose checks on the marks
        // still run afterwards.
        ASSERT_TRUE(p);
        // The prisoner is handed over before he is served, so the step has to hold on to him and
        // wait for his condition to change.
        step->CheckReleaseTarget(p);
        run_for(0.1);
        EXPECT_FALSE(Queued(step.get())) << "not before he is served";
        // Being served is the change to the release condition, for example from Mining to
        // Release_Mining. Only then does the step enter the queue.
        p->Status()->ReleaseCondition(release);
        run_for(0.1);
        ASSERT_TRUE(Queued(step.get()));
        p->IsFollowing = true;
        run_for(0.1);
        EXPECT_EQ(OnBoardManager::CurrentText(), FacilityReleaseOnBoard::OB_PUT_CELL);
        p->IsFollowing = false;
        run_for(0.1);
        EXPECT_FALSE(Queued(step.get())) << "closed once he is dropped";
    }
};

// Walks both facilities' prisoners back, one after the other. If the two shared one mark, the
// first walk would finish both steps and the second Walk would fail at its check that the step is
// queued.
TEST_P(ReturnStepTest, EachFacilityKeepsItsOwnMarkSoTheOtherReturnStillRuns)
{
    using Type = FacilityReleaseOnBoard::FacilityType;
    const Handle<FacilityReleaseOnBoard> mine =
        Step("Mine", Type::Mine, EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining);
    const Handle<FacilityReleaseOnBoard> canteen =
        Step("Canteen", Type::Food, EPrisonerCondition::Hungry, EPrisonerCondition::Release_Hungry);
    const auto walkMine = [&] { Walk(mine, EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining); };
    const auto walkCanteen = [&] { Walk(canteen, EPrisonerCondition::Hungry, EPrisonerCondition::Release_Hungry); };

    GetParam().mineFirst ? walkMine() : walkCanteen();
    // As with the other marks, true means done. With the mine first, the plain mark is true and
    // the food mark false after one walk; with the canteen first it is the other way round.
    EXPECT_EQ(UserData::OnBoard::IsFirstReturnRoomOnBoard(), GetParam().mineFirst);
    EXPECT_EQ(UserData::OnBoard::IsFirstReturnRoomOnBoardFood(), !GetParam().mineFirst);
    EXPECT_EQ(mine->IsTypeDone(), GetParam().mineFirst);
    EXPECT_EQ(canteen->IsTypeDone(), !GetParam().mineFirst) << "the other facility's return is still to come";

    GetParam().mineFirst ? walkCanteen() : walkMine();
    EXPECT_TRUE(UserData::OnBoard::IsFirstReturnRoomOnBoard());
    EXPECT_TRUE(UserData::OnBoard::IsFirstReturnRoomOnBoardFood());
    // A facility that was never walked keeps its mark unset, even with two others done.
    EXPECT_FALSE(UserData::OnBoard::IsFirstReturnRoomOnBoardPlayGround());

    // Done: shown again it points nowhere new and starts nothing.
    const auto location = OnBoardManager::CurrentLocation();
    mine->Show();
    EXPECT_EQ(OnBoardManager::CurrentLocation(), location);
    EXPECT_FALSE(mine->IsStarted());
}

// Both orders are needed, since a mark written by just one of the two facilities for both would go
// unnoticed when that facility comes second.
INSTANTIATE_TEST_SUITE_P(Orders, ReturnStepTest,
                         ::testing::Values(ReturnOrder{"MineFirst", true}, ReturnOrder{"CanteenFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a cell's step ----------------------------------------------------------------------

TEST_F(TutorialStepsTest, EveryCellOfTheStageHasAStepThatShowsTheCellUntilItIsBoughtThenTheCounter)
{
    Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    ASSERT_NE(world, nullptr);
    // An empty list would let the loop pass without checking anything, and front() below needs at
    // least one cell.
    ASSERT_FALSE(world->_arrRooms.empty());
    for (const auto& platform : world->_arrRooms) {
        auto* room = dynamic_cast<Zuzeze::Building::RoomPlatform*>(platform.get());
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(room->_onboard) << room->name();
        // All cells share the world's single follow zone, while each step targets the building of
        // its own platform.
        EXPECT_EQ(room->_onboard->_followZone, world->_followZone);
        EXPECT_EQ(room->_onboard->_targetRoom, room->Building()->game_object_handle());
    }
    auto* first = dynamic_cast<Zuzeze::Building::RoomPlatform*>(world->_arrRooms.front().get());
    const Handle<Zuzeze::Onboard::RoomOnboard> step = first->_onboard;
    first->game_object().set_active(true);
    int done = 0;
    step->Play([&done] { ++done; });
    ASSERT_EQ(OnBoardManager::Playing(), step.get());
    run_for(0.1);
    EXPECT_EQ(OnBoardManager::CurrentLocation(), step->_roomTR) << "the cell while it is not bought";
    // Switching the room's object on is how the purchase looks to the step. No money is spent
    // here.
    step->_targetRoom->set_active(true);
    run_for(0.1);
    EXPECT_EQ(OnBoardManager::CurrentLocation(),
              Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Counter));
    EXPECT_EQ(OnBoardManager::OnboardTarget(), step->game_object_handle());
    step->Release();
    EXPECT_FALSE(step->IsRoutineRunning());
    // Release stops the routine without reporting success, so the callback given to Play stays
    // uncalled.
    EXPECT_EQ(done, 0);
}

// Checks the return steps placed in the stage against the expected combinations. A wrong type
// would write another facility's mark, and a wrong condition would leave the step waiting for a
// change that does not come.
TEST_F(TutorialStepsTest, EveryFacilityReturnStepKnowsItsTypeAndNeeds)
{
    using Type = FacilityReleaseOnBoard::FacilityType;
    struct Expect {
        EPrisonerCondition need;
        EPrisonerCondition release;
        Type type;
    };
    const Expect table[] = {
        {EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining, Type::Mine},
        {EPrisonerCondition::Hungry, EPrisonerCondition::Release_Hungry, Type::Food},
        {EPrisonerCondition::Health, EPrisonerCondition::Release_Health, Type::PlayGround},
        {EPrisonerCondition::Sick, EPrisonerCondition::Release_Sick, Type::Use},
        {EPrisonerCondition::Visit, EPrisonerCondition::Release_Visit, Type::Visitation},
    };
    Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    ASSERT_NE(world, nullptr);
    int seen = 0;
    for (const auto& platform : world->_arrPurchase) {
        auto* facility = platform && platform->_building
                             ? dynamic_cast<Zuzeze::Common::ForFacility::Facility*>(platform->_building.get())
                             : nullptr;
        // Purchase places without a building, with a building that is no facility, or with a
        // facility that has no return step are passed over.
        if (facility == nullptr || !facility->_releaseOnboard) continue;
        ++seen;
        const FacilityReleaseOnBoard& step = *facility->_releaseOnboard;
        SCOPED_TRACE(platform->name());
        // The row is chosen by the facility's own need, so a step configured for a different need
        // shows up as a mismatch and is not matched to another row.
        const auto* row = std::find_if(std::begin(table), std::end(table),
                                       [&](const Expect& e) { return e.need == facility->_recoveryTypeBuilding; });
        // Stops before row is dereferenced. A facility with a return step but a need outside the
        // table fails here, so a new kind needs a row of its own.
        ASSERT_NE(row, std::end(table));
        EXPECT_EQ(step._targetConditon, row->need);
        EXPECT_EQ(step._releaseCondition, row->release);
        EXPECT_EQ(step._facilityType, row->type);
        EXPECT_TRUE(step._watingLineTR);
    }
    // Without this the test would also pass if every place had been skipped.
    EXPECT_GT(seen, 0);
}

}  // namespace
