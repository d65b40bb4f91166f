// The release desk at 60 fps: the stamp distance, two prisoners in one
// visit, the warden leaving during the stamp, a head that leaves the line
// during the stamp, a prisoner the desk does not hold, and the restore of
// releasing prisoners and a VIP; the stamp's and the marks' animation
// events, and the hat's size on the take-back.

#include "game/facilities/ReleaseZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerHelper.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerHat.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/ReleaseAnimationEvent.h"
#include "game/facilities/ReleaseZoneStamp.h"
#include "game/facilities/WatingLine.h"
#include "game/world/currency/CurrencyPlace.h"
#include "world/ReleaseDeskParts.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ReleaseZone;
using Zuzeze::Common::WatingLine;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EItemType;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerManager;
using PrisonerHandle = Handle<PrisonerBase>;

// Builds a release desk by hand, with its line, drop zone, table and reward pile, and drives it
// frame by frame at 60 fps. Prisoners enter through HandOver or the drop zone's event, and the
// desk is worked either by EnterEvent or by SetAutomatic. The tests then read the outcome from the
// desk's list, the hat, the reward pile and the line. Because frames are counted, delays can be
// checked as numbers: 0.5 s is 30 frames.
class ReleaseDeskTest : public flowtest::PrisonerFlowTest {
protected:
    // The base fixture comes first because the helpers used here build on it. The stage rows are
    // planted before the desk exists, and the desk's fields are wired before the single frame at
    // the end, so that frame already sees a complete desk.
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
        facilitytest::PlantRows(facilitytest::StageRows());
        PrisonerManager::MaxPrisonerCount(100);
        Handle<engine::GameObject> root = At("ReleaseDesk", {0, 0, 2});
        desk = root->add<ReleaseZone>();
        // The desk is told the same platform id that the record behind the reward pile is built
        // with, so both stand for one building.
        desk->getPlatformID = [] { return facilitytest::kReleaseId; };
        Handle<engine::GameObject> lineObj = At("ReleaseLine", {0, 0, 0}, root);
        line = lineObj->add<WatingLine>();
        line->_firstLinesTransfoms.push_back(At("ReleaseSpot", {0, 0, 0}, lineObj));
        // The line has one fixed spot; further places are described by an axis and a step of 1.5
        // instead of by spots of their own.
        line->_axisNewLine = WatingLine::WorldAxis::Back;
        line->_addLineValue = {0, 0, 1.5f};
        desk->_waitingLine = line;
        desk->_forward = At("ReleaseForward", {0, 0, 3}, root);
        desk->_indicatorTR = At("ReleaseIndicator", {4, 0, 0}, root);
        desk->_animTable = At("StampTable", {0, 0, 2}, root)->add<engine::Animator>();
        desk->_statusTrigger = At("ReleaseDrop", {0, 0, -6}, root)->add<Zuzeze::Common::PrisonerStatusTrigger>();
        desk->_statusTrigger->_condition = EPrisonerCondition::Release;
        exp = At("ExpPile", {3, 0, 2}, root)->add<Zuzeze::Currency::CurrencyPlace>();
        // The record is handed over by address, so it is a member of the fixture and not a local
        // of SetUp, which would be gone before the test body pays anything in.
        exp->SetData(&record);
        desk->_expPlace = exp;
        rt().run_frames(1);
    }

    // The position is set after the parent, so it is the last call to decide where the object
    // stands. An empty parent leaves the object without one.
    Handle<engine::GameObject> At(const std::string& name, Vector3 pos, const Handle<engine::GameObject>& parent = {})
    {
        Handle<engine::GameObject> obj = Make(name);
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// A releasing prisoner handed to the desk from `at`.
    PrisonerHandle HandOver(Vector3 at, EPool kind = EPool::Common_Prisoner)
    {
        // The order follows a real hand-over: the prisoner is spawned and made releasing before
        // the desk hears of it. The hat is put on here because the tests read its disappearance as
        // the sign of a release; without it, a missing hat would prove nothing.
        PrisonerHandle p = Take(kind, at);
        EXPECT_TRUE(p);
        p->Spawn(kind, Make("Cell"), at);
        p->ActivateItemType(EItemType::Hat, true);
        p->ChangeCondition(EPrisonerCondition::Release);
        desk->PrisonerEnterEvent(p);
        return p;
    }

    [[nodiscard]] bool Queued(const PrisonerHandle& p) const { return desk->IsContainsInReleasePrisoner(p); }

    /// The worked desk has `p` as its target at the stamping distance, and
    /// the stamp has begun (two frames on).
    bool StampComesDownOn(const PrisonerHandle& p)
    {
        // The distance is measured from this prisoner to the line's first spot, with the desk's
        // own limit. The two extra frames run even after a timeout, so callers must check the
        // returned value. They leave a caller about 2 frames into a stamp of 30, with time to
        // disturb it.
        const bool reached = RunUntil(
            [&] {
                return desk->TargetPrisoner() &&
                       (p->transform().position() - line->FirstLine()).magnitude() <= ReleaseZone::STAMP_DISTANCE;
            },
            10.0);
        rt().run_frames(2);
        return reached;
    }

    Zuzeze::Data::Building::BuildingDataBase record{facilitytest::kReleaseId,
                                                    Zuzeze::Data::Building::EBuildingType::Default};
    Handle<ReleaseZone> desk;
    Handle<WatingLine> line;
    Handle<Zuzeze::Currency::CurrencyPlace> exp;
};

TEST_F(ReleaseDeskTest, TheDeskRegistersItselfAndItsDropZoneHandsOver)
{
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerHelper::ReleaseZone(), desk);
    EXPECT_EQ(desk->CurCurrencyAmount(), 0);
    const PrisonerHandle p = Take(EPool::Common_Prisoner, {0, 0, -6});
    p->Spawn(EPool::Common_Prisoner, Make("Cell"), {0, 0, -6});
    // The drop zone's event is raised directly instead of walking a prisoner in, so a queued
    // prisoner proves that the desk subscribed to the zone by itself.
    desk->_statusTrigger->EnterPrisonerEvent().invoke(p);
    EXPECT_TRUE(Queued(p));
    EXPECT_EQ(desk->ReleasePersonCount(), 1);
    ASSERT_NE(p->GetFSM(), nullptr);
    EXPECT_EQ(p->GetFSM()->CurrentState(), p->GetState(EPrisonerState::Release));
    EXPECT_EQ(p->GetFSM()->Target(), line->game_object_handle()) << "the head looks at the line";
    // The same prisoner is announced a second time. The desk has to ignore the duplicate, or one
    // prisoner would hold two places and be counted twice.
    desk->_statusTrigger->EnterPrisonerEvent().invoke(p);
    EXPECT_EQ(desk->ReleasePersonCount(), 1) << "queued once";
    const PrisonerHandle second = HandOver({0, 0, -7});
    EXPECT_EQ(second->GetFSM()->Target(), desk->_forward) << "the others look ahead";
}

// One distance from the spot and the outcome expected there. The two values lie on either side of
// the limit: 0.2 still counts, so the comparison includes the limit itself, while 0.25 does not.
struct StampCase {
    const char* name;
    float offset;
    bool stamped;
};

class ReleaseDeskStampTest : public ReleaseDeskTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(ReleaseDeskStampTest, TheHeadIsStampedOnlyWithinATwoTenthsStraightLine)
{
    const PrisonerHandle p = HandOver({0, 0, 0});
    rt().run_frames(1);
    // The agent is switched off before the prisoner is moved; otherwise it would walk the prisoner
    // on to the spot and the offset under test would vanish. With the agent off, the distance
    // stays as set for the whole 1.5 s, three times the length of a stamp.
    if (p->Agent()) p->Agent()->set_enabled(false);
    p->transform().set_position({GetParam().offset, 0, 0});
    desk->EnterEvent();
    run_for(1.5);
    EXPECT_EQ(Queued(p), !GetParam().stamped);
    EXPECT_EQ(p->IsActivityItem(EItemType::Hat), !GetParam().stamped);
    // The hat, the list and the pile are checked together, since a release changes all three: 3 is
    // paid at 0.2 and nothing at 0.25.
    EXPECT_EQ(exp->TotalCurrency(), GetParam().stamped ? 3 : 0) << "a common prisoner's release reward";
}

INSTANTIATE_TEST_SUITE_P(Distances, ReleaseDeskStampTest,
                         ::testing::Values(StampCase{"TwoTenthsAway", 0.2f, true},
                                           StampCase{"AQuarterAway", 0.25f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReleaseDeskTest, TwoInOneVisitTheSecondWalksUpHalfASecondAfterTheFirstLeaves)
{
    const PrisonerHandle first = HandOver({0, 0, -1});
    const PrisonerHandle second = HandOver({0, 0, -3});
    desk->EnterEvent();
    // Minus one means not seen yet. Each moment is recorded once, on the first frame where its
    // condition holds, and the later assertions on values above 0 turn a timeout into a clear
    // failure before any difference is taken.
    int firstOut = -1;
    int walkUp = -1;
    int secondOut = -1;
    const int limit = engine::time::frame_count() + 20 * 60;
    // One frame per pass keeps the recorded numbers exact to a frame. The limit of 20 * 60 = 1200
    // frames ends the loop if the second prisoner is never released.
    while (engine::time::frame_count() < limit && secondOut < 0) {
        rt().run_frames(1);
        const int now = engine::time::frame_count();
        if (firstOut < 0 && !Queued(first)) firstOut = now;
        // The walk is recognised by its goal and not by movement: the second prisoner's
        // destination becomes the line's first place as soon as it is sent up.
        if (walkUp < 0 && second->GetFSM()->Destination() == line->GetLine(0)) walkUp = now;
        if (secondOut < 0 && !Queued(second)) secondOut = now;
    }
    ASSERT_GT(firstOut, 0);
    ASSERT_GT(walkUp, 0);
    ASSERT_GT(secondOut, 0);
    EXPECT_NEAR(walkUp - firstOut, 30, 1) << "0.5 s after the first left";
    // This is a lower bound because the time walked depends on speed and distance; the stamp alone
    // takes 30 frames.
    EXPECT_GE(secondOut - walkUp, 30) << "walked up, then stamped for 0.5 s";
    EXPECT_EQ(exp->TotalCurrency(), 6);
    EXPECT_FALSE(first->IsActivityItem(EItemType::Hat));
    EXPECT_FALSE(second->IsActivityItem(EItemType::Hat));
}

TEST_F(ReleaseDeskTest, TheWardenLeavingDuringTheStampStillReleasesThisPrisonerButNoNext)
{
    const PrisonerHandle first = HandOver({0, 0, -1});
    const PrisonerHandle second = HandOver({0, 0, -3});
    desk->EnterEvent();
    ASSERT_TRUE(StampComesDownOn(first));
    desk->ExitEvent();
    // 0.6 s outlasts the 0.5 s stamp, so the one already begun can finish without the warden.
    run_for(0.6);
    EXPECT_FALSE(Queued(first)) << "the stamp in progress goes through";
    // Six seconds give the second prisoner time to walk up and would also cover its stamp. Its hat
    // and its place in the list therefore show that the desk did not start on it, not that time
    // ran out.
    run_for(6.0);
    EXPECT_TRUE(Queued(second));
    EXPECT_TRUE(second->IsActivityItem(EItemType::Hat));
    EXPECT_EQ((second->transform().position() - line->FirstLine()).magnitude() <= 0.2f, true) << "it walked up";
    EXPECT_FALSE(desk->HasDeskHandle()) << "the line moved on and the unworked desk rests";
    desk->EnterEvent();
    // One second is enough here because the second prisoner already stands at the spot and needs
    // only the stamp.
    run_for(1.0);
    EXPECT_FALSE(Queued(second)) << "the warden back starts the desk";
}

TEST_F(ReleaseDeskTest, AHeadLeavingTheLineDuringTheStampDoesNotStopTheDesk)
{
    const PrisonerHandle first = HandOver({0, 0, -1});
    const PrisonerHandle second = HandOver({0, 0, -3});
    desk->EnterEvent();
    ASSERT_TRUE(StampComesDownOn(first));
    // Taken away from the line while the stamp comes down.
    desk->RemovePrisoner(first);
    // The desk's list and the line are told separately, so both calls are needed to take the head
    // out; after this one the second prisoner can move up.
    line->RemoveIndex();
    ASSERT_TRUE(RunUntil([&] { return !Queued(second); }, 6.0)) << "the next head walks up and is released";
    EXPECT_TRUE(first->IsActivityItem(EItemType::Hat)) << "the one taken away was not released";
    // One reward of 3 belongs to the second prisoner. A total of 6 would mean that the stamp in
    // progress had still paid for the one taken away.
    EXPECT_EQ(exp->TotalCurrency(), 3);
}

TEST_F(ReleaseDeskTest, AHeadNotReleasingIsStampedOnceItIs)
{
    const PrisonerHandle p = HandOver({0, 0, 0});
    rt().run_frames(1);
    // Put in another state while at the desk.
    p->SetCurrentState(EPrisonerState::Idle);
    desk->EnterEvent();
    // Two seconds would cover several stamps, so the prisoner is still queued because of its state
    // and not for lack of time.
    run_for(2.0);
    EXPECT_TRUE(Queued(p));
    EXPECT_TRUE(desk->HasDeskHandle()) << "the worked desk keeps looking";
    // Only the state changes back; EnterEvent is not called again. The release that follows shows
    // that the desk was still checking its head by itself.
    p->SetCurrentState(EPrisonerState::Release);
    run_for(1.5);
    EXPECT_FALSE(Queued(p));
}

TEST_F(ReleaseDeskTest, ReleasingAPrisonerTheDeskDoesNotHoldSaysSoAndChangesNothing)
{
    const PrisonerHandle queued = HandOver({0, 0, -1});
    // The stranger is spawned by hand because HandOver would queue it. It gets a hat so that a
    // wrongly completed release would be visible, while the queued prisoner lets the test see that
    // neither the list nor the line loses someone else instead.
    const PrisonerHandle stranger = Take(EPool::Common_Prisoner, {5, 0, 5});
    stranger->Spawn(EPool::Common_Prisoner, Make("Cell"), {5, 0, 5});
    stranger->ActivateItemType(EItemType::Hat, true);
    desk->ReleasePrisoner(stranger);
    EXPECT_EQ(Errors(ReleaseZone::NOT_IN_LIST), 1);
    EXPECT_TRUE(stranger->IsActivityItem(EItemType::Hat));
    EXPECT_EQ(exp->TotalCurrency(), 0);
    EXPECT_EQ(desk->ReleasePersonCount(), 1);
    EXPECT_EQ(line->CurrentPerson(), 1);
}

TEST_F(ReleaseDeskTest, AReleasedVipLeavesTheVipList)
{
    const PrisonerHandle vip = HandOver({0, 0, -1}, EPool::RV_VIP);
    PrisonerManager::RegistVipPrisoner(vip);
    // Automatic mode stands in for the warden, so no EnterEvent is needed for the release.
    desk->SetAutomatic();
    ASSERT_TRUE(RunUntil([&] { return !Queued(vip); }, 8.0));
    // The list is kept in a local, so begin, find and end work on one and the same container.
    const auto vips = PrisonerManager::VipPrisoners();
    EXPECT_EQ(std::find(vips.begin(), vips.end(), vip), vips.end());
    EXPECT_EQ(exp->TotalCurrency(), 9) << "a VIP's release reward";
}

TEST_F(ReleaseDeskTest, ARestoredDeskWithThreeReleasingAndAVipReleasesAllOnItsOwn)
{
    desk->SetAutomatic();
    // The restore is given the Arrest condition on purpose: the checks below show that the desk
    // makes its prisoners releasing whatever condition they were saved under, with a hat and
    // without bedding.
    desk->LoadPrisoner(static_cast<int>(EPrisonerCondition::Arrest), 3);
    ASSERT_EQ(desk->ReleasePersonCount(), 3);
    // This is a copy, taken before the VIP arrives. The third entry therefore still names the
    // prisoner that is pushed out, which the pool check below needs.
    const std::vector<PrisonerHandle> restored = desk->_releasePrisoners();
    for (const PrisonerHandle& p : restored) {
        EXPECT_EQ(p->ReleaseCondition(), EPrisonerCondition::Release) << "every restored one is releasing";
        EXPECT_TRUE(p->IsActivityItem(EItemType::Hat));
        EXPECT_FALSE(p->IsActivityItem(EItemType::Bedding));
    }
    const PrisonerHandle vip = Take(EPool::RV_VIP, {});
    ASSERT_TRUE(vip);
    desk->SpawnVipPrisoner(vip);
    ASSERT_EQ(desk->ReleasePersonCount(), 3) << "the VIP replaces the last";
    EXPECT_EQ(desk->_releasePrisoners().back(), vip);
    EXPECT_FALSE(restored.back()->game_object().active_self()) << "the last went back to its pool";
    EXPECT_EQ(line->CurrentPerson(), 3);
    EXPECT_EQ((vip->transform().position() - desk->_indicatorTR->transform().position()).magnitude() < 0.01f, true);

    std::vector<int> out;
    std::vector<PrisonerHandle> order;
    const int start = engine::time::frame_count();
    const int limit = start + 30 * 60;
    while (engine::time::frame_count() < limit && desk->ReleasePersonCount() > 0) {
        // A released prisoner drops out of the desk's list, so the list is copied before each
        // frame and compared afterwards. Whoever is missing left in exactly that frame, which
        // gives both the order and the time.
        const std::vector<PrisonerHandle> before = desk->_releasePrisoners();
        rt().run_frames(1);
        for (const PrisonerHandle& p : before) {
            if (!Queued(p)) {
                out.push_back(engine::time::frame_count() - start);
                order.push_back(p);
            }
        }
    }
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(order[0], restored[0]);
    EXPECT_EQ(order[1], restored[1]);
    EXPECT_EQ(order[2], vip);
    // The bound is 30 frames until the line moves plus 30 for the stamp, 60 in all; the walk
    // between them only adds to it.
    EXPECT_GE(out[1] - out[0], 60) << "0.5 s to the line's move, then walking up and the 0.5 s stamp";
    EXPECT_GE(out[2] - out[1], 60);
    // Two common prisoners pay 3 each and the VIP pays 9, so the pile holds 15.
    EXPECT_EQ(exp->TotalCurrency(), 3 + 3 + 9);
    EXPECT_EQ(line->CurrentPerson(), 0);
}

TEST_F(ReleaseDeskTest, TheStampComesDownOncePerPrisonerWhileItIsStillInTheLine)
{
    content::BuildReleaseDeskParts(*desk);
    auto* stamp = desk->_animTable->game_object().get<Zuzeze::Common::ReleaseZoneStamp>();
    auto* marks = desk->_animTable->game_object().get<Zuzeze::Common::ReleaseAnimationEvent>();
    ASSERT_NE(stamp, nullptr);
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->_sprites.size(), 2u);
    const PrisonerHandle first = HandOver({0, 0, -1});
    const PrisonerHandle second = HandOver({0, 0, -3});
    std::vector<bool> stampedWhileQueued;
    // The action notes what the desk holds at the moment of the stamp. While the first prisoner is
    // queued it must also be the target; once it has left, the second must still be queued. A
    // stamp that came after its prisoner had left would record false, and an extra stamp would
    // lengthen the list.
    const auto token = stamp->AddReleaseZoneEvent([&] {
        stampedWhileQueued.push_back(Queued(first) ? desk->TargetPrisoner() == first : Queued(second));
    });
    // The marks are moved far off first, so finding them at the start point later proves that the
    // animation put them there.
    for (const auto& mark : marks->_sprites) mark->transform().set_position({9, 9, 9});
    desk->EnterEvent();
    ASSERT_TRUE(RunUntil([&] { return !Queued(second); }, 20.0));
    // The last prisoner is out before the animation has ended; the extra second lets it return to
    // Idle before the state is read.
    run_for(1.0);
    EXPECT_EQ(stampedWhileQueued, (std::vector<bool>{true, true})) << "one stamp per prisoner, before it leaves";
    for (const auto& mark : marks->_sprites) {
        EXPECT_LT((mark->transform().position() - marks->_startTR->transform().position()).magnitude(), 0.001f)
            << "the marks were thrown from the start point";
    }
    EXPECT_EQ(desk->_animTable->current_state_info(0).name, "Idle") << "the stamp is back at rest";
    EXPECT_EQ(CountLines(engine::LogType::Warning, "has no receiver"), 0) << "every event of the stamp is taken";

    EXPECT_TRUE(stamp->RemoveReleaseZoneEvent(token));
    // The warden never left, so the third prisoner is released without another EnterEvent. The
    // count staying at 2 then shows that the removal worked and not that no stamp came.
    const PrisonerHandle third = HandOver({0, 0, -1});
    ASSERT_TRUE(RunUntil([&] { return !Queued(third); }, 10.0));
    EXPECT_EQ(stampedWhileQueued.size(), 2u) << "a removed action is not raised again";
    EXPECT_TRUE(desk->Thumnail()) << "the desk's picture for the indicator";
}

TEST_F(ReleaseDeskTest, TheMarksEffectRunsForOneFrameAndAShowAgainStartsItAfresh)
{
    Handle<engine::GameObject> obj = At("Marks", {});
    Handle<Zuzeze::Common::ReleaseAnimationEvent> marks = obj->add<Zuzeze::Common::ReleaseAnimationEvent>();
    Handle<engine::Animator> animator = obj->add<engine::Animator>();
    marks->_startTR = At("MarkStart", {1, 2, 3});
    marks->_sprites.push_back(At("Mark", {5, 5, 5})->add<engine::SpriteRenderer>());
    marks->_sprites.push_back({});  // a missing mark is passed over
    marks->Show();
    EXPECT_EQ(marks->_sprites[0]->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(marks->IsEffectRunning());
    // Two frames are enough for an effect of one frame to start and be over.
    rt().run_frames(2);
    EXPECT_FALSE(marks->IsEffectRunning());
    animator->fire_event(Zuzeze::Common::ReleaseAnimationEvent::SHOW_EVENT);
    EXPECT_TRUE(marks->IsEffectRunning()) << "the animation's call reaches it by name";
}

TEST_F(ReleaseDeskTest, AHatIsItsOwnSizeAgainWhenItsPrisonerIsTakenBack)
{
    const PrisonerHandle p = HandOver({0, 0, -1});
    ASSERT_FALSE(p->_item.OBJ_HAT.empty());
    // The handle is copied before the take-back, so the same hat can be examined after its
    // prisoner has gone back to the pool.
    const Handle<engine::GameObject> hat = p->_item.OBJ_HAT.front();
    auto* pooled = hat->get<Zuzeze::Prisoner::PrisonerHat>();
    ASSERT_NE(pooled, nullptr) << "the shipped prisoner's hat is a pooled hat";
    EXPECT_EQ(pooled->PoolObject(), hat);
    // The scale is changed first, because a hat still at its normal size would pass without any
    // reset.
    hat->transform().set_local_scale({0.3f, 0.3f, 0.3f});
    Zuzeze::Pool::PoolManager::AllReturn();
    EXPECT_EQ(hat->transform().local_scale(), Vector3::one());
    EXPECT_FALSE(hat->active_self());
}

TEST_F(ReleaseDeskTest, ReleasingFollowersLeaveThePrisonCountOnceEvenAsTheTrainClosesUp)
{
    const auto picker = Picker(Kavendro::Statics::ECharacterType::Jailer, 3, {0, 0, -8});
    std::vector<PrisonerHandle> train;
    for (int k = 0; k < 3; ++k) {
        PrisonerHandle p = Take(EPool::Common_Prisoner, {0, 0, -9.0f - static_cast<float>(k)});
        p->Spawn(EPool::Common_Prisoner, Make("Cell"), p->transform().position());
        p->ChangeCondition(EPrisonerCondition::Release);
        train.push_back(p);
    }
    // Leading off takes both steps, the Follow state and then a slot in the picker's train. The
    // tests count what this pair does to the prison count.
    const auto lead = [&picker](const PrisonerHandle& p) {
        p->ChangeFSM(EPrisonerState::Follow, picker->game_object_handle(), picker->transform().position());
        picker->FollowingSystem().Follow(p);
    };
    // The count is read after spawning and after the change to Release, so the differences below
    // come from being led off alone.
    const int before = PrisonerManager::CurrentPrisonerCount();
    for (const PrisonerHandle& p : train) lead(p);
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), before - 3) << "each leaves the count as it is led off";
    // Handed over one by one from the front: those behind move up a slot.
    picker->FollowingSystem().UnFollow(train[0]);
    picker->FollowingSystem().UnFollow(train[1]);
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), before - 3) << "moving up a slot counts nobody out again";
    // With the two in front gone, the last prisoner has moved up twice and now follows the first
    // slot.
    EXPECT_EQ(train[2]->GetFSM()->Target(), picker->FollowingSystem().Slots().front());

    // Set up afresh (as a pooled prisoner is at its next spawn), it is
    // counted out again when it is next led off releasing.
    const PrisonerHandle again = train[0];
    again->Spawn(EPool::Common_Prisoner, Make("Cell"), again->transform().position());
    again->ChangeCondition(EPrisonerCondition::Release);
    lead(again);
    // Three were led off before and this one again after its new spawn, so the count is 4 down. A
    // mark left over from the first time would keep it at 3.
    EXPECT_EQ(PrisonerManager::CurrentPrisonerCount(), before - 4);
}

}  // namespace
