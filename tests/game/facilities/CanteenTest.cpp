// The canteen and its tables, the facility queue, the seats' service time
// and the eat and mining states, on hand-built facilities.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/states/PrisonerStateEat.h"
#include "game/characters/states/PrisonerStateMining.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/MineSeat.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityOnBoard.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "data/save/UserData.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/stack/Food.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Common::Food;
using Zuzeze::Common::StackableBase;
using Zuzeze::Common::StackPlace;
using Zuzeze::Common::WatingLine;
using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::MineSeat;
using Zuzeze::Common::ForFacility::Ore;
using Zuzeze::Common::ForFacility::RestaurantSeat;
using Zuzeze::Common::ForFacility::TablePlatform;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using PrisonerHandle = Handle<PrisonerBase>;

class CanteenTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Prisoner::PrisonerStateHelper::Initialize();
    }

    void Plant(const std::string& canteenTime = "6", const std::string& mineTime = "5")
    {
        std::vector<facilitytest::Row> rows = facilitytest::StageRows();
        rows[3].action_time = canteenTime;
        rows[2].action_time = mineTime;
        facilitytest::PlantRows(rows);
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
    }

    Handle<engine::GameObject> At(const std::string& name, Vector3 pos, const Handle<engine::GameObject>& parent = {})
    {
        Handle<engine::GameObject> obj = Make(name);
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// A canteen at z = 10 with `tables` tables of `places` places along x,
    /// its line from (0, 0, 4) backwards and a counter pile of `pileMax`.
    /// `open`: the tables open with the canteen.
    void Build(int tables, int places, int pileMax, bool open = true)
    {
        Handle<engine::GameObject> root = At("Canteen", {0, 0, 10});
        facility = root->add<FoodFacility>();
        facility->_recoveryTypeBuilding = EPrisonerCondition::Hungry;
        facility->_spawnTime = 1.0f;
        Handle<engine::GameObject> lineObj = At("Line", {0, 0, 4}, root);
        line = lineObj->add<WatingLine>();
        line->_firstLinesTransfoms.push_back(At("Spot", {0, 0, 4}, lineObj));
        line->_axisNewLine = WatingLine::WorldAxis::Back;
        line->_addLineValue = {0, 0, 1};
        facility->_waitingLine = line;
        facility->_statusCollider = At("Entry", {0, 0, 6}, root)->add<Zuzeze::Common::PrisonerStatusTrigger>();
        facility->_statusCollider->_condition = EPrisonerCondition::Hungry;
        facility->_statusCollider->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer);
        Handle<engine::GameObject> pileObj = At("Pile", {5, 0, 10}, root);
        pile = pileObj->add<StackPlace>();
        pile->_maxCount = pileMax;
        facility->_stackPlace = pile;
        pile->_spawnTr = At("PileTop", {5, 0, 10}, pileObj);
        Handle<engine::GameObject> food = At("Food", {0, 0, 0}, root);
        food->add<Food>()->_type = Zuzeze::Common::EType::Restaurant;
        food->set_active(false);
        facility->_item = food->get_handle<StackableBase>();
        facility->_animStaff = At("Cook", {}, root)->add<engine::Animator>();
        facility->_animModel = At("Kitchen", {}, root)->add<engine::Animator>();

        platform = At("CanteenPlatform", {0, 0, 10})->add<FacilityPlatform>();
        platform->_id = facilitytest::kCanteenId;
        platform->_facilityType = EFacility::Restaurant;
        for (int t = 0; t < tables; ++t) {
            Handle<engine::GameObject> tableObj = At("Table_" + std::to_string(t), {static_cast<float>(4 * t), 0, 14});
            Handle<RestaurantSeat> table = tableObj->add<RestaurantSeat>();
            table->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer);
            for (int k = 0; k < places; ++k) {
                const Vector3 seat{static_cast<float>(4 * t + k), 0, 15};
                table->_info.emplace_back(At("Seat_" + std::to_string(k), seat, tableObj),
                                          At("Plate_" + std::to_string(k), seat + Vector3{0, 1, -0.5f}, tableObj));
            }
            Handle<TablePlatform> tp = At("TablePlatform_" + std::to_string(t), {})->add<TablePlatform>();
            tp->_building = table;
            tp->_openWithFacility = open;
            platform->_childTables.push_back(tp);
            facility->_tables.push_back(table);
            tablesMade.push_back(table);
        }
        facility->Initialize();
        platform->OnInitBuilding();
    }

    PrisonerHandle Hungry(Vector3 at)
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, at);
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), at);
        p->ChangeCondition(EPrisonerCondition::Hungry);
        return p;
    }

    /// A standing carrier on the warden's layer with `count` canteen items.
    Handle<CharacterBase> Carrier(int count, Vector3 at)
    {
        Handle<engine::GameObject> obj = At("Carrier", at);
        obj->set_layer(content::kPlayableLayer);
        Handle<CharacterBase> c = obj->add<CharacterBase>();
        c->_characterType = Kavendro::Statics::ECharacterType::Player;
        obj->add<engine::BoxCollider>();
        c->StackingSystem()._parent = At("Hands", at, obj);
        c->StackingSystem()._defaultStackTr = At("StackTop", at + Vector3{0, 1, 0}, obj);
        c->StackingSystem().Init({});
        for (int k = 0; k < count; ++k) {
            Handle<engine::GameObject> item = At("Dish_" + std::to_string(k), at);
            Handle<Food> dish = item->add<Food>();
            dish->_type = Zuzeze::Common::EType::Restaurant;
            c->StackingSystem().StackUp(dish);
        }
        rt().run_frames(30);
        return c;
    }

    static engine::Collider& BodyOf(const Handle<CharacterBase>& c) { return *c->game_object().get<engine::BoxCollider>(); }

    [[nodiscard]] int FramesUntil(const std::function<bool()>& done, double seconds = 30.0)
    {
        const int start = engine::time::frame_count();
        if (!RunUntil(done, seconds)) return -1;
        return engine::time::frame_count() - start;
    }

    Handle<FoodFacility> facility;
    Handle<FacilityPlatform> platform;
    Handle<WatingLine> line;
    Handle<StackPlace> pile;
    std::vector<Handle<RestaurantSeat>> tablesMade;
};

// --- seats ------------------------------------------------------------------------------------

struct ActionTimeCase {
    const char* text;
    float seconds;
    const char* error;
};

TEST_F(CanteenTest, ASeatTakesItsServiceTimeFromItsFacilitysRow)
{
    const ActionTimeCase cases[] = {
        {"3", 3.0f, nullptr},
        {"x", 10.0f, "Restaurant의 액션 타임이 0 숫자가 아닙니다"},
        {"0", 0.0f, "액션 딜레이가 0초로 설정되어 있습니다."},
    };
    for (const ActionTimeCase& c : cases) {
        Plant(c.text);
        const int errorsBefore = CountLines(engine::LogType::Error, "SeatFacilityActionTime");
        tablesMade.clear();
        Build(1, 1, 3);
        const Handle<RestaurantSeat> seat = tablesMade.front();
        EXPECT_TRUE(seat->IsOpendTable()) << c.text;
        EXPECT_FLOAT_EQ(seat->ActionDelay(), c.seconds) << c.text;
        EXPECT_EQ(seat->FacilityID(), facilitytest::kCanteenId);
        const int errors = CountLines(engine::LogType::Error, "SeatFacilityActionTime") - errorsBefore;
        EXPECT_EQ(errors, c.error == nullptr ? 0 : 1) << c.text;
        if (c.error != nullptr) {
            EXPECT_TRUE(logged_fragment(c.error)) << c.text;
        }
    }
}

TEST_F(CanteenTest, ArrivalsQueueInOrderMoveUpWhenASeatFreesAndAreNeverQueuedTwice)
{
    Plant();
    Build(1, 1, 3);
    const PrisonerHandle first = Hungry({0, 0, 6});
    const PrisonerHandle second = Hungry({1, 0, 6});
    const PrisonerHandle third = Hungry({2, 0, 6});
    facility->TriggerEvent(first);
    facility->TriggerEvent(second);
    facility->TriggerEvent(third);
    EXPECT_EQ(first->GetFSM()->CurrentState(), first->GetState(EPrisonerState::Eat)) << "the free seat";
    EXPECT_EQ(first->FacilitySeat(), tablesMade[0]);
    ASSERT_EQ(facility->PrisonerList(), (std::vector<PrisonerHandle>{second, third}));
    EXPECT_EQ(second->GetFSM()->CurrentState(), second->GetState(EPrisonerState::Follow));
    EXPECT_EQ(second->GetFSM()->Destination(), line->GetLine(0));
    EXPECT_EQ(third->GetFSM()->Destination(), line->GetLine(1));
    facility->TriggerEvent(second);
    EXPECT_EQ(facility->PrisonerList().size(), 2u) << "entering again does not queue twice";
    EXPECT_EQ(line->CurrentPerson(), 2) << "nor takes another spot";
    EXPECT_TRUE(facility->IsWating());

    rt().run_frames(10);
    EXPECT_EQ(facility->PrisonerList().size(), 2u) << "no seat yet";
    first->ChangeFSM(EPrisonerState::Follow, Make("Warden"), {});  // picked up: the seat frees
    rt().run_frames(2);
    EXPECT_EQ(second->GetFSM()->CurrentState(), second->GetState(EPrisonerState::Eat)) << "the first in line takes it";
    ASSERT_EQ(facility->PrisonerList(), (std::vector<PrisonerHandle>{third}));
    EXPECT_EQ(third->GetFSM()->Destination(), line->GetLine(0)) << "moved up";
    EXPECT_TRUE(facility->IsWating()) << "one search for the one left";
}

TEST_F(CanteenTest, ASeatOnAnUnboughtTableIsNeverGiven)
{
    Plant();
    Build(1, 2, 3, false);
    const PrisonerHandle p = Hungry({0, 0, 6});
    facility->TriggerEvent(p);
    EXPECT_FALSE(tablesMade[0]->IsOpendTable());
    EXPECT_EQ(facility->PrisonerList(), (std::vector<PrisonerHandle>{p})) << "it queues";
    rt().run_frames(30);
    EXPECT_EQ(facility->PrisonerList().size(), 1u);
    EXPECT_FALSE(p->FacilitySeat());
}

// --- the kitchen ------------------------------------------------------------------------------

TEST_F(CanteenTest, CookingStopsOnAFullPileAndResumesAfterOneItemIsTaken)
{
    Plant();
    Build(1, 1, 3);
    rt().run_frames(2);
    EXPECT_EQ(facility->PooledItemCount(), FoodFacility::FIRST_ITEMS);
    run_for(3.05);
    EXPECT_EQ(pile->CurrentCount(), 3);
    EXPECT_TRUE(facility->_animStaff->get_bool(FoodFacility::ANIM_IS_ON)) << "the third step still had room";
    run_for(1.0);
    EXPECT_EQ(pile->CurrentCount(), 3);
    EXPECT_FALSE(facility->_animStaff->get_bool(FoodFacility::ANIM_IS_ON)) << "full: the cook stops";
    EXPECT_FALSE(facility->_animModel->get_bool(FoodFacility::ANIM_IS_ON));
    run_for(3.0);
    EXPECT_EQ(pile->CurrentCount(), 3);
    EXPECT_EQ(facility->PooledItemCount(), FoodFacility::FIRST_ITEMS - 3);
    ASSERT_TRUE(facility->GetItem()) << "a worker takes the top item";
    EXPECT_EQ(pile->CurrentCount(), 2);
    run_for(1.0);
    EXPECT_EQ(pile->CurrentCount(), 3) << "the next step puts one back";
    EXPECT_TRUE(facility->_animStaff->get_bool(FoodFacility::ANIM_IS_ON));
}

TEST_F(CanteenTest, TheItemPoolRefillsByFiveAndTakesAnItemBackOnce)
{
    Plant();
    Build(1, 1, 20);
    run_for(10.5);
    EXPECT_EQ(pile->CurrentCount(), 10);
    EXPECT_EQ(facility->PooledItemCount(), 0);
    run_for(1.0);
    EXPECT_EQ(pile->CurrentCount(), 11);
    EXPECT_EQ(facility->PooledItemCount(), FoodFacility::MORE_ITEMS - 1) << "five more when none was ready";
    const Handle<StackableBase> item = facility->GetItem();
    ASSERT_TRUE(item);
    item->Return();
    const int pooled = facility->PooledItemCount();
    item->Return();
    EXPECT_EQ(facility->PooledItemCount(), pooled) << "not pooled twice";
    EXPECT_EQ(CountLines(engine::LogType::Warning, "ReturnItem Enqueue " + item->name()), 1);
    EXPECT_EQ(item->name().rfind("food_", 0), 0u);
}

// --- serving ----------------------------------------------------------------------------------

TEST_F(CanteenTest, AStandingCarrierServesOneItemPerNeedingPlaceAndSkipsTheFed)
{
    Plant();
    Build(1, 4, 3);
    const Handle<RestaurantSeat> table = tablesMade[0];
    const PrisonerHandle a = Hungry({0, 0, 15});
    const PrisonerHandle b = Hungry({1, 0, 15});
    const PrisonerHandle fed = Hungry({2, 0, 15});
    for (const PrisonerHandle& p : {a, b, fed}) ASSERT_TRUE(facility->GetPrisonerSeat(p));
    fed->Status()->RecoverStatus(EPrisonerCondition::Release_Hungry);
    const Handle<CharacterBase> carrier = Carrier(5, {0, 0, 14});
    table->on_trigger_enter(BodyOf(carrier));
    rt().run_frames(5);
    EXPECT_EQ(carrier->StackingSystem().CurrentCount(), 3) << "exactly two items";
    EXPECT_TRUE(a->StackItem);
    EXPECT_TRUE(b->StackItem);
    EXPECT_FALSE(fed->StackItem) << "a prisoner already fed is skipped";
    EXPECT_FALSE(table->SearchTargetTable());

    const PrisonerHandle late = Hungry({3, 0, 15});
    ASSERT_TRUE(facility->GetPrisonerSeat(late));
    rt().run_frames(2);
    EXPECT_TRUE(late->StackItem) << "a later prisoner is served on the next pass";
    EXPECT_EQ(carrier->StackingSystem().CurrentCount(), 2);
    table->on_trigger_exit(BodyOf(carrier));
    EXPECT_FALSE(table->IsServing());
}

TEST_F(CanteenTest, AWalkingCarrierPutsNothingDown)
{
    Plant();
    Build(1, 2, 3);
    const Handle<RestaurantSeat> table = tablesMade[0];
    const PrisonerHandle p = Hungry({0, 0, 15});
    ASSERT_TRUE(facility->GetPrisonerSeat(p));
    const Handle<CharacterBase> carrier = Carrier(2, {0, 0, 14});
    carrier->CurrentState(CharacterBase::EState::MOVE);
    table->on_trigger_enter(BodyOf(carrier));
    rt().run_frames(30);
    EXPECT_EQ(carrier->StackingSystem().CurrentCount(), 2);
    EXPECT_FALSE(p->StackItem);
    carrier->CurrentState(CharacterBase::EState::IDLE);
    rt().run_frames(2);
    EXPECT_TRUE(p->StackItem) << "served once it stands";
}

// --- eating -----------------------------------------------------------------------------------

struct EatCase {
    const char* actionTime;
    double seconds;
};

class EatTimelineTest : public CanteenTest, public ::testing::WithParamInterface<EatCase> {};

TEST_P(EatTimelineTest, FromArrivalToTheColliderOnTakesTheSitAndTheServiceTime)
{
    Plant(GetParam().actionTime);
    Build(1, 1, 3);
    const Handle<RestaurantSeat> table = tablesMade[0];
    const PrisonerHandle p = Hungry(table->_info[0].TR_Seat->transform().position());
    facility->TriggerEvent(p);
    ASSERT_EQ(p->GetFSM()->CurrentState(), p->GetState(EPrisonerState::Eat));
    // Already at its place: it sits 0.5 s after arriving.
    const int sit = FramesUntil([&] { return p->PrisonerAnimator()->get_bool("sit_idle"); }, 5.0);
    ASSERT_GE(sit, 0) << "no food yet: it sits idle";
    EXPECT_NEAR(sit, 30, 6);
    const Handle<CharacterBase> carrier = Carrier(1, {0, 0, 14});
    table->on_trigger_enter(BodyOf(carrier));
    rt().run_frames(1);
    ASSERT_TRUE(p->StackItem);
    EXPECT_FALSE(p->PrisonerAnimator()->get_bool("sit_idle")) << "eating";
    const int eat = FramesUntil([&] { return p->_conditionCol && p->_conditionCol->enabled(); }, 15.0);
    ASSERT_GE(eat, 0);
    EXPECT_NEAR(eat, GetParam().seconds * 60.0, 2);
    EXPECT_EQ(p->ReleaseCondition(), EPrisonerCondition::Release_Hungry);
    EXPECT_EQ(p->FacilityCondition, EPrisonerCondition::Hungry);
    EXPECT_FALSE(p->StackItem) << "the food went back";
    const auto& waiting = Zuzeze::Prisoner::PrisonerStateHelper::Prisoners(EPrisonerCondition::Release_Hungry);
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), p), waiting.end()) << "listed for the pick-up";
    EXPECT_EQ(Zuzeze::Common::ForFacility::FacilityManager::FacilityReleaseCount(EPrisonerCondition::Hungry), 1);
    EXPECT_TRUE(table->_info[0].IsUseSeat) << "it waits at its place";

    // Picked up as a touch does: the follow state, then the warden's train.
    const Handle<CharacterBase> warden = Carrier(0, {0, 0, 13});
    warden->FollowingSystem().Init(3.0f, 3);
    p->ChangeFSM(EPrisonerState::Follow, warden->game_object_handle(), warden->transform().position());
    EXPECT_FALSE(table->_info[0].IsUseSeat) << "the pick-up frees the place";
    EXPECT_FALSE(p->FacilitySeat());
    warden->FollowingSystem().Follow(p);
    EXPECT_EQ(p->Condition(), EPrisonerCondition::Room) << "on its way back to its cell";
    EXPECT_EQ(Zuzeze::Common::ForFacility::FacilityManager::FacilityReleaseCount(EPrisonerCondition::Hungry), 0)
        << "no longer waiting at the canteen";
}

INSTANTIATE_TEST_SUITE_P(ActionTimes, EatTimelineTest,
                         ::testing::Values(EatCase{"3", 3.0}, EatCase{"x", 10.0}),
                         [](const auto& info) { return std::string(info.param.actionTime) == "x" ? "NotANumber" : "Three"; });

// --- mining -----------------------------------------------------------------------------------

TEST_F(CanteenTest, ASwingLandsAtSevenTenthsAndThePickUpComesOneSecondAfterTheLastHit)
{
    Plant("6", "3");
    facilitytest::Open(EPrisonerCondition::Mining, facilitytest::kMineId);
    Handle<engine::GameObject> seatObj = At("MineSeat", {-10, 0, 0});
    Handle<MineSeat> seat = seatObj->add<MineSeat>();
    Handle<Ore> ore = At("Rock", {-10, 0, 1}, seatObj)->add<Ore>();
    seat->_info = MineSeat::SeatInfo(At("Spot", {-10, 0, 0}, seatObj), ore);
    seat->GetFacilityType(EFacility::Mine);
    seat->GetFacilityID(facilitytest::kMineId);
    seat->Initialize();
    ASSERT_EQ(ore->MaxHitCount(), 3);

    PrisonerHandle p = Take(EPool::Common_Prisoner, {-10, 0, 0});
    p->Spawn(EPool::Common_Prisoner, Make("Desk"), {-10, 0, 0});
    p->ChangeCondition(EPrisonerCondition::Mining);
    const Handle<engine::GameObject> spot = seat->CheckUseSeat(p);
    p->GetFacilitySeat(seat);
    p->ChangeFSM(EPrisonerState::Mining, spot, spot->transform().position());
    int hits = 0;
    std::vector<int> landed;
    float landedAt = 0.0f;
    const int limit = engine::time::frame_count() + 20 * 60;
    while (engine::time::frame_count() < limit && Kavendro::Util::CallJournal::Count("Ore.PickUp") == 0) {
        rt().run_frames(1);
        if (ore->HitCount() != hits) {
            hits = ore->HitCount();
            landed.push_back(engine::time::frame_count());
            landedAt = p->AnimatorController().GetAnimatorStateInfo_NomalizedTime();
            EXPECT_GE(landedAt, Zuzeze::Prisoner::PrisonerStateMining::KEY_ANIM_FRAME) << "hit " << hits;
        }
    }
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_NEAR(engine::time::frame_count() - landed.back(), 60, 2) << "1 s after the last hit";
    EXPECT_TRUE(RunUntil([&] { return ore->PieceCount() == 0; }, 1.0)) << "taken";
    EXPECT_GT(landed[1] - landed[0], 30) << "0.5 s and the swing between hits";
    EXPECT_TRUE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::Hat));
}

}  // namespace

// --- restore ------------------------------------------------------------------------------------

namespace {

class CanteenRestoreTest : public CanteenTest {};

TEST_F(CanteenRestoreTest, ASeatBringsBackAnEaterToEatAndAServedOneWaitingAtItsPlace)
{
    Plant("3");
    Build(1, 2, 3);
    const Handle<RestaurantSeat> table = tablesMade[0];
    table->LoadPrisoner(static_cast<int>(EPrisonerCondition::Hungry), 1);
    table->LoadPrisoner(static_cast<int>(EPrisonerCondition::None), 1);
    ASSERT_EQ(table->GetPrisonersInPlatform().size(), 2u);
    const PrisonerHandle eater = table->_info[0].Target;
    const PrisonerHandle served = table->_info[1].Target;
    ASSERT_TRUE(eater);
    ASSERT_TRUE(served);
    EXPECT_EQ(eater->Condition(), EPrisonerCondition::Hungry);
    EXPECT_EQ(eater->GetFSM()->CurrentState(), eater->GetState(EPrisonerState::Eat));
    EXPECT_EQ(eater->FacilitySeat(), table);
    EXPECT_EQ(served->ReleaseCondition(), EPrisonerCondition::Release_Hungry);
    EXPECT_EQ(served->GetFSM()->CurrentState(), served->GetState(EPrisonerState::Eat));
    EXPECT_TRUE(served->_conditionCol && served->_conditionCol->enabled()) << "ready to be picked up";
    const Vector3 off = served->transform().position() - table->_info[1].TR_Seat->transform().position();
    EXPECT_LT(std::abs(off.x) + std::abs(off.z), 0.01f) << "moved to its place";
    EXPECT_TRUE(RestaurantSeat::NeedsFood(table->_info[0])) << "the eater's dish is yet to come";
    EXPECT_FALSE(RestaurantSeat::NeedsFood(table->_info[1])) << "the served one gets no second dish";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), 2);
    EXPECT_FALSE(eater->IsActivityItem(Zuzeze::Prisoner::EItemType::HandCuff));
}

TEST_F(CanteenRestoreTest, TheCanteenQueuesItsSavedPrisonersAndSavesThoseAtItsOwnTables)
{
    Plant();
    Build(1, 1, 3);
    facility->LoadPrisoner(static_cast<int>(EPrisonerCondition::Hungry), 2);
    rt().run_frames(2);
    ASSERT_EQ(facility->PrisonerList().size(), 1u) << "the first took the free place";
    const PrisonerHandle waiting = facility->PrisonerList().front();
    const PrisonerHandle seated = tablesMade[0]->_info[0].Target;
    ASSERT_TRUE(seated);
    EXPECT_EQ(seated->GetFSM()->CurrentState(), seated->GetState(EPrisonerState::Eat));
    EXPECT_EQ(waiting->GetFSM()->CurrentState(), waiting->GetState(EPrisonerState::Follow));
    EXPECT_EQ(waiting->GetFSM()->Destination(), line->GetLine(0)) << "first in line";
    EXPECT_EQ(waiting->InitCondition(), static_cast<int>(EPrisonerCondition::Hungry));
    EXPECT_EQ(facility->GetPrisonersInPlatform(), (std::vector<PrisonerHandle>{waiting, seated}))
        << "the seated one is saved with the canteen";
}

}  // namespace

// --- onboarding and the mine without a seat ------------------------------------------------------

namespace {

TEST_F(CanteenRestoreTest, TheFirstHungryArrivalClearsTheCanteensOnboardingAndAsksForTheWayBack)
{
    Plant();
    Build(1, 1, 3);
    facility->_releaseOnboard = At("ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();
    ASSERT_FALSE(Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard());
    EXPECT_EQ(Zuzeze::Common::ForFacility::FacilityManager::GetFacilityCondition(), EPrisonerCondition::Hungry);
    ASSERT_NE(facility->Onboard(), nullptr) << "the first use shows the onboarding";
    EXPECT_TRUE(facility->Onboard()->IsRunning());
    EXPECT_TRUE(facility->IsClearOnboard()) << "running counts as cleared for the manager";
    const PrisonerHandle p = Hungry({0, 0, 6});
    facility->TriggerEvent(p);
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsRestaurantOnBoard()) << "done, per stage";
    EXPECT_FALSE(facility->Onboard()->IsRunning());
    EXPECT_EQ(facility->_releaseOnboard->Target(), p) << "the way back to the cell is asked for that prisoner";
    facility->TriggerEvent(Hungry({1, 0, 6}));
    EXPECT_EQ(facility->_releaseOnboard->Target(), p) << "once";
}

TEST_F(CanteenRestoreTest, AMinerWithoutAMineSeatIsServedAtOnceWithoutSwinging)
{
    Plant();
    PrisonerHandle p = Take(EPool::Common_Prisoner, {-10, 0, 0});
    p->Spawn(EPool::Common_Prisoner, Make("Desk"), {-10, 0, 0});
    p->ChangeCondition(EPrisonerCondition::Mining);
    p->ChangeFSM(EPrisonerState::Mining, Make("Nowhere"), {-10, 0, 0});
    EXPECT_EQ(p->ReleaseCondition(), EPrisonerCondition::Release_Mining);
    EXPECT_EQ(p->FacilityCondition, EPrisonerCondition::Mining);
    auto* mining = dynamic_cast<Zuzeze::Prisoner::PrisonerStateMining*>(p->GetState(EPrisonerState::Mining));
    ASSERT_NE(mining, nullptr);
    rt().run_frames(120);
    EXPECT_FALSE(mining->IsSwinging());
    EXPECT_FALSE(p->IsActivityItem(Zuzeze::Prisoner::EItemType::MiningUnifome));
}

}  // namespace

namespace {

TEST_F(CanteenRestoreTest, TheEntryZoneHandsOnlyTheHungryFollowersToTheCanteen)
{
    Plant();
    Build(1, 2, 3);
    const Handle<CharacterBase> warden = Carrier(0, {0, 0, 6});
    warden->FollowingSystem().Init(3.0f, 3);
    const PrisonerHandle hungry = Hungry({0, 0, 5});
    const PrisonerHandle sick = Hungry({0, 0, 4});
    sick->ChangeCondition(EPrisonerCondition::Sick);
    warden->FollowingSystem().Follow(hungry);
    warden->FollowingSystem().Follow(sick);
    facility->_statusCollider->on_trigger_enter(BodyOf(warden));
    rt().run_frames(3);
    EXPECT_EQ(hungry->GetFSM()->CurrentState(), hungry->GetState(EPrisonerState::Eat)) << "seated";
    EXPECT_EQ(hungry->FacilitySeat(), tablesMade[0]);
    EXPECT_EQ(warden->FollowingSystem().GetPrisoners(), (std::vector<PrisonerHandle>{sick})) << "the sick one stays";
    EXPECT_FALSE(hungry->GetBubbleCanvas() && hungry->GetBubbleCanvas()->game_object().active_self());
}

}  // namespace
