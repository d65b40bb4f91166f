// The check-in desk at 60 fps: the squared 0.1 at the head spot, the warden
// leaving during a throw, a desk made automatic while the warden stands at
// it, a throw without anybody in line, the rewarded VIP at the head of the
// line, the pick-up zone's prisoners in the save list, and the developer
// VIP key in both builds.

#include "game/facilities/Counter.h"

#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "framework/util/CallJournal.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/WatingLine.h"
#include "game/world/platform/PlatformKinds.h"
#include "support/BuildFlavour.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::Counter;
using Zuzeze::Common::FollowZone;
using Zuzeze::Common::WatingLine;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using PrisonerHandle = Handle<PrisonerBase>;
using Zuzeze::Prisoner::PrisonerManager;

constexpr int kCounterId = 1000101;

constexpr int kCells = 30;

// One desk is wired by hand: a platform with the desk at z 3, a waiting line whose head spot is
// the origin, and a pick-up zone at z 10. The cases move people through it by calling the desk's
// events themselves, so no warden character takes part.
class CounterTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        // Room in the cells for every check-in of these cases.
        PrisonerManager::MaxPrisonerCount(kCells);
        Handle<engine::GameObject> platformObj = Make("CounterPlatform");
        platform = platformObj->add<Zuzeze::Building::CounterPlatform>();
        platform->_id = kCounterId;
        Handle<engine::GameObject> desk = platformObj->create_child("Building");
        desk->transform().set_position({0, 0, 3});
        counter = desk->add<Counter>();
        counter->_watingLine = desk->add<WatingLine>();
        counter->_watingLine->_firstLinesTransfoms.push_back(Point("HeadSpot", {0, 0, 0}));
        // With a single first-line transform, spots behind the head are derived along this world
        // axis.
        counter->_watingLine->_axisNewLine = WatingLine::WorldAxis::Forward;
        counter->_uniformTr = Point("UniformPoint", {0, 1.5f, 3});
        counter->_triggerCollider = desk->add<engine::BoxCollider>();
        // A constant lambda stands in for the platform lookup. It must return the same id as
        // `platform->_id`, since the VIP cases compare against that id.
        counter->getPlatformID = [] { return kCounterId; };
        platform->_building = counter;

        Handle<engine::GameObject> zoneObj = Point("PickUpZone", {0, 0, 10});
        zone = zoneObj->add<FollowZone>();
        Handle<WatingLine> zoneLine = zoneObj->add<WatingLine>();
        // The zone object serves as its own first spot, so released arrivals head for z 10, well
        // clear of the desk's line.
        zoneLine->_firstLinesTransfoms.push_back(zoneObj);
        zone->_watingLine = zoneLine;
        counter->_followZone = zoneObj;
        // Runs last, so whatever the desk reads from its line, points, collider, zone or platform
        // id is already assigned.
        counter->OnInit();
    }

    Handle<engine::GameObject> Point(const char* name, Vector3 at)
    {
        Handle<engine::GameObject> p = Make(name);
        p->transform().set_position(at);
        return p;
    }

    /// An arrival standing at `at`, taking the next line spot in the books
    /// but told to stand where it is.
    PrisonerHandle Arrival(Vector3 at)
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        (void)counter->CurrnetWatingLine();
        // The spot returned by the call above is dropped and `at` is passed instead. Otherwise the
        // prisoner would walk to the head spot, and a case could not fix its distance from it.
        p->Spawn(EPool::Common_Prisoner, counter->game_object_handle(), at);
        // Line order follows call order: the first `Arrival` of a case is the head, the next
        // stands behind it.
        counter->AddPrisoner(p);
        return p;
    }

    [[nodiscard]] bool InZone(const PrisonerHandle& p) const
    {
        const auto& list = zone->FollowPrisoner();
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    Handle<Zuzeze::Building::CounterPlatform> platform;
    Handle<Counter> counter;
    Handle<FollowZone> zone;
};

// `offset` is the x distance from the head spot at the origin; y and z stay 0, so the squared
// distance is simply `offset` squared.
struct HeadCase {
    const char* name;
    float offset;
    bool checkedIn;
};

class CounterHeadTest : public CounterTest, public ::testing::WithParamInterface<HeadCase> {};

// 0.3 squared is 0.09, under the 0.1 limit, so the head is checked in. 0.35 squared is 0.1225,
// over it, so the head stays where it is even with the warden at the desk.
TEST_P(CounterHeadTest, TheHeadIsCheckedInOnlyWithinASquaredTenthOfItsSpot)
{
    const PrisonerHandle p = Arrival({GetParam().offset, 0, 0});
    run_for(0.5);
    counter->EnterEvent();
    run_for(2.0);
    EXPECT_EQ(p->Condition() == EPrisonerCondition::Arrest, GetParam().checkedIn);
    EXPECT_EQ(InZone(p), GetParam().checkedIn);
    // Condition, zone membership and line length must change together: a prisoner who is arrested
    // but still counted in line, or in the zone without being arrested, fails here.
    EXPECT_EQ(counter->WatingPrisonerCount(), GetParam().checkedIn ? 0 : 1);
    if (GetParam().checkedIn) {
        EXPECT_TRUE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::Hat));
        EXPECT_TRUE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::Bedding));
        EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), 1);
    }
}

// The generator turns each case's `name` into the test suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Distances, CounterHeadTest,
                         ::testing::Values(HeadCase{"ThreeTenthsAway", 0.3f, true},
                                           HeadCase{"ThirtyFiveHundredthsAway", 0.35f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CounterTest, TheWardenLeavingDuringTheThrowLetsItLandButStartsNoNextPass)
{
    const PrisonerHandle first = Arrival({0, 0, 0});
    const PrisonerHandle second = Arrival({0, 0, -1});
    run_for(0.5);
    counter->EnterEvent();
    // Stops on the first frame in which the uniform is in flight. This is an ASSERT because
    // leaving before the throw would test something else.
    ASSERT_TRUE(RunUntil([&] { return counter->IsChangedUniform(); }, 2.0));
    counter->ExitEvent();
    // The head case completes a check-in within 2 seconds, so 4 seconds would reveal a second pass
    // if one had started.
    run_for(4.0);
    EXPECT_EQ(first->Condition(), EPrisonerCondition::Arrest) << "the uniform in the air lands";
    EXPECT_EQ(second->Condition(), EPrisonerCondition::None) << "no next pass without the warden";
    EXPECT_EQ(counter->FirstPrisoner(), second);
    EXPECT_FALSE(counter->IsDeskRunning());
}

TEST_F(CounterTest, ADeskMadeAutomaticWhileTheWardenStandsThereKeepsWorkingAfterHeLeaves)
{
    const PrisonerHandle first = Arrival({0, 0, 0});
    const PrisonerHandle second = Arrival({0, 0, -1});
    run_for(0.5);
    counter->EnterEvent();
    counter->SetAutomatic();
    EXPECT_FALSE(counter->_triggerCollider->enabled()) << "the warden no longer triggers the desk";
    step();
    // The exit comes after the switch to automatic and must not stop the desk, unlike the same
    // call in the case before.
    counter->ExitEvent();
    // The second prisoner starts one unit from the head spot, a squared distance of 1 against the
    // limit of 0.1, so it has to walk up first. The 10 seconds are a ceiling, not a fixed wait.
    ASSERT_TRUE(RunUntil([&] { return second->Condition() == EPrisonerCondition::Arrest; }, 10.0))
        << "the second prisoner walks up and is checked in without the warden";
    EXPECT_EQ(first->Condition(), EPrisonerCondition::Arrest);
    EXPECT_EQ(zone->FollowPrisoner().size(), 2u);
    EXPECT_TRUE(counter->IsDeskRunning() || !counter->TargetPrisoner()) << "it waits for the next arrival";
}

TEST_F(CounterTest, AThrowWithoutAnybodyInLineSaysSoAndThrowsNothing)
{
    // Called directly, without `EnterEvent`, to reach the throw step while the line is empty.
    counter->Interaction();
    EXPECT_EQ(Errors(Counter::NO_TARGET), 1);
    EXPECT_FALSE(counter->IsChangedUniform());
}

TEST_F(CounterTest, AFullPickUpZoneHoldsTheDesk)
{
    // A maximum of 0 makes the zone count as full although nobody is in it.
    zone->_maximum = 0;
    const PrisonerHandle p = Arrival({0, 0, 0});
    run_for(0.5);
    counter->EnterEvent();
    run_for(3.0);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_TRUE(counter->IsDeskRunning()) << "it waits frame by frame";
    // The limit is raised with no second `EnterEvent`: the pass that was held has to notice the
    // free room by itself.
    zone->_maximum = 6;
    run_for(1.5);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Arrest);
}

TEST_F(CounterTest, TheRewardedVipGoesToTheHeadOfTheLineAsTheCountersVip)
{
    const PrisonerHandle common = Arrival({0, 0, 0});
    counter->SpawnVip();
    ASSERT_EQ(counter->WatingPrisonerCount(), 2);
    const PrisonerHandle vip = counter->FirstPrisoner();
    auto* asVip = dynamic_cast<Zuzeze::Prisoner::PrisonerVip*>(vip.get());
    ASSERT_NE(asVip, nullptr);
    EXPECT_EQ(asVip->_platformId, kCounterId);
    EXPECT_EQ(vip->Condition(), EPrisonerCondition::None);
    EXPECT_EQ(counter->TargetPrisoner(), vip);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("PrisonerManager.RegistVipPrisoner"), 1);
    // No frame has run since `SpawnVip`, so the common prisoner has not moved yet. Its destination
    // is compared, not its position; index 1 is the spot behind the head.
    EXPECT_EQ(common->GetFSM()->Destination(), counter->GetWatingLine(1)) << "the common one steps back a spot";
}

TEST_F(CounterTest, TheSaveListHoldsTheLineThenThePickUpZone)
{
    const PrisonerHandle first = Arrival({0, 0, 0});
    const PrisonerHandle second = Arrival({0, 0, -1});
    run_for(0.5);
    counter->EnterEvent();
    ASSERT_TRUE(RunUntil([&] { return first->Condition() == EPrisonerCondition::Arrest; }, 3.0));
    counter->ExitEvent();
    // The list is read with no frame run after the arrest. `second` still waits in line and
    // `first` is in the zone, so the result is the reverse of arrival order.
    EXPECT_EQ(counter->GetPrisonersInPlatform(), (std::vector<PrisonerHandle>{second, first}));
}

TEST_F(CounterTest, SavedZonePrisonersComeBackArrestedAndLinePrisonersDoNot)
{
    // The second argument is a count. The three saved without arrest must add nobody to the line
    // or to the totals, so the cells end at 2, not 5.
    counter->LoadPrisoner(static_cast<int>(EPrisonerCondition::None), 3);
    counter->LoadPrisoner(static_cast<int>(EPrisonerCondition::Arrest), 2);
    run_for(0.5);
    ASSERT_EQ(zone->FollowPrisoner().size(), 2u);
    for (const auto& p : zone->FollowPrisoner()) EXPECT_EQ(p->Condition(), EPrisonerCondition::Arrest);
    EXPECT_EQ(counter->WatingPrisonerCount(), 0);
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), 2);
}

// --- the developer VIP key ---------------------------------------------------------------

void ReleaseSpace(engine::Runtime& runtime)
{
    // Down and up fall in separate frames, because a release can be seen only if a frame has
    // already seen the key held.
    engine::Input::set_key(engine::KeyCode::Space, true);
    runtime.step();
    engine::Input::set_key(engine::KeyCode::Space, false);
    runtime.step();
}

TEST_F(CounterTest, InDeveloperBuildsASpaceReleaseBringsAVipBesideTheDeskToTheHeadOfTheLine)
{
    ASSERTS_DEVELOPER_ANSWER();
    (void)Arrival({0, 0, 0});
    ReleaseSpace(rt());
    ASSERT_EQ(counter->WatingPrisonerCount(), 2);
    const PrisonerHandle vip = counter->FirstPrisoner();
    auto* asVip = dynamic_cast<Zuzeze::Prisoner::PrisonerVip*>(vip.get());
    ASSERT_NE(asVip, nullptr);
    EXPECT_EQ(asVip->_platformId, kCounterId);
    EXPECT_EQ(counter->TargetPrisoner(), vip);
    // With the desk at {0, 0, 3} this is {1, 0, 5}. The check allows half a unit because a frame
    // has run by then and the VIP may already be walking.
    const Vector3 from = counter->transform().position() + Vector3{1, 0, 2};
    EXPECT_LE((vip->transform().position() - from).magnitude(), 0.5f) << "taken beside the desk";
}

TEST_F(CounterTest, InOtherBuildsTheSpaceKeyBringsNobody)
{
    ASSERTS_RELEASE_ANSWER();
    (void)Arrival({0, 0, 0});
    ReleaseSpace(rt());
    // The same key press as in the developer case, but the line keeps its single arrival.
    EXPECT_EQ(counter->WatingPrisonerCount(), 1);
}

}  // namespace
