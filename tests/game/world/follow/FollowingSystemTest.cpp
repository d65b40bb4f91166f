// The follower train: its slots, its capacity parts and what it publishes,
// joining and leaving, and the two hand-over picks.

#include "game/world/follow/FollowingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/save/UserSetting.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/FacilityManager.h"
#include "game/ui/CapHUD.h"
#include "game/world/StageTest.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/PlayerAbilityCountObserver.h"
#include "game/world/util/Haptic.h"
#include "services/Haptics.h"
#include "services/ServiceHub.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Character::FollowingSystem;
using Zuzeze::Character::PlayerAbilityCountObserver;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using CountType = PlayerAbilityCountObserver::EAbilityCountType;

// A bare leader with a train, wired by hand: each test picks the capacity and decides whether it
// is the warden's kind of train, then adds prisoners one by one.
class FollowingSystemTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        // Called first because the objects made below and the haptics service need the running
        // engine.
        rt();
        // Gives the haptics a fresh settings object for each test, so the impacts the join test
        // counts do not depend on settings left by another test.
        Zuzeze::Util::Haptic::SetUserSetting(std::make_shared<Zuzeze::Data::Setting::UserSetting>());
        leader = Make("Leader")->add<CharacterBase>();
        Train()._parent = leader->game_object_handle();
        Handle<GameObject> anchor = leader->game_object().create_child("Anchor");
        // The anchor lies one unit behind the leader, and its depth is added to every slot: the
        // first row stands at z -1.0, not at 0.
        anchor->transform().set_local_position({0.0f, 0.0f, -1.0f});
        Train()._randomFollowTr = anchor;
        icon = leader->game_object().create_child("FullIcon");
        Train()._maximum_Icon = icon;
        Train()._maximumAnim = icon->add<engine::Animator>();
    }

    // The train is part of the leader, so the reference holds only as long as the leader lives.
    FollowingSystem& Train() { return leader->FollowingSystem(); }

    // The default condition is Room, which makes a prisoner a candidate for a cell and not for a
    // facility.
    Handle<PrisonerBase> Prisoner(const std::string& name, EPrisonerCondition condition = EPrisonerCondition::Room)
    {
        Handle<PrisonerBase> p = Make(name)->add<PrisonerBase>();
        p->ChangeCondition(condition);
        return p;
    }

    /// The warden's kind of train, set up with upgrade part `capacity`.
    void WardenTrain(int capacity)
    {
        // Must be set before Init, because Init already publishes the counts for the warden's
        // train. A test that calls Init directly gets a train that is not the warden's.
        Train()._isPlayer = true;
        Train().Init(3.0f, capacity);
    }

    // Returns a copy of what has been played so far, in order, so an earlier result does not grow
    // when more is played.
    [[nodiscard]] static std::vector<std::string> Haptics() { return services::ServiceHub::Current().haptics->played(); }

    Handle<CharacterBase> leader;
    Handle<GameObject> icon;
};

TEST_F(FollowingSystemTest, SlotsComeInRowsOfALeftAndARightSlotSevenTenthsApart)
{
    // The capacity of 10 does not decide the number of slots. They are made a row of two at a time
    // as followers need them, so five followers give three rows and six slots, the last one free.
    Train().Init(3.0f, 10);
    std::vector<Handle<PrisonerBase>> joined;
    for (int k = 0; k < 5; ++k) {
        joined.push_back(Prisoner("P" + std::to_string(k)));
        Train().Follow(joined.back());
    }
    const auto& slots = Train().Slots();
    ASSERT_EQ(slots.size(), 6u);
    // Depths before the anchor is added: slot 4 is in the third row, so it stands at -1.4 - 1.0 =
    // -2.4.
    const float rows[] = {0.0f, 0.0f, -0.7f, -0.7f, -1.4f, -1.4f};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(slots[i]->parent(), &leader->game_object());
        const Vector3 p = slots[i]->transform().local_position();
        EXPECT_NEAR(p.z, rows[i] - 1.0f, 1e-5f) << "the row plus the anchor's depth";
        // Even slots are on the left and odd ones on the right. The sideways place is tested as a
        // range of 0.2 to 0.5 from the middle, since only the side and the spread are fixed.
        if (i % 2 == 0) {
            EXPECT_GE(p.x, -0.5f);
            EXPECT_LE(p.x, -0.2f);
        } else {
            EXPECT_GE(p.x, 0.2f);
            EXPECT_LE(p.x, 0.5f);
        }
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
        EXPECT_EQ(joined[i]->FollowSlot(), slots[i]) << "follower " << i;
        EXPECT_TRUE(joined[i]->IsFollowing);
    }
}

TEST_F(FollowingSystemTest, ATrainOfThreeIsFullAtTheThirdYetFollowStillTakesAFourth)
{
    WardenTrain(3);
    EXPECT_FALSE(icon->active_self());
    // The maximum is a signal and not a limit: the third follower turns on the full state and the
    // icon, and the fourth still joins with both staying on. Code that must not overfill a train
    // has to ask IsMaximumFollow() before it calls Follow().
    for (int k = 1; k <= 4; ++k) {
        Train().Follow(Prisoner("P" + std::to_string(k)));
        EXPECT_EQ(Train().IsMaximumFollow(), k >= 3) << k;
        EXPECT_EQ(icon->active_self(), k >= 3) << k;
    }
    EXPECT_EQ(Train().CurrentCount(), 4);
    EXPECT_EQ(Train().MaxCount(), 3);
    Train().PlayMaxCapacity();
    // The animator keeps its parameter writes in order, so the last one is the trigger that
    // PlayMaxCapacity has just set.
    const auto& writes = Train()._maximumAnim->parameter_writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().name, FollowingSystem::ANIM_MAX_TRIGGER);
}

TEST_F(FollowingSystemTest, TheWardensJoinPlaysItsCuesAndHidesTheIndicatorOfItsFacility)
{
    WardenTrain(3);
    using Zuzeze::Common::ForFacility::FacilityManager;
    // One waiting prisoner makes Hungry the need with the most waiting, which is what the facility
    // indicator points at. Without it the join below would have nothing to hide.
    FacilityManager::AddFacilityCondition(EPrisonerCondition::Hungry, {});
    FacilityManager::AddFacilityReleaseCount(EPrisonerCondition::Hungry);
    ASSERT_NE(FacilityManager::MostFacilityWatingInfoCount(1), nullptr) << "the indicator points at the canteen";
    Handle<PrisonerBase> fed = Prisoner("Fed");
    fed->FacilityCondition = EPrisonerCondition::Hungry;
    // Drops the calls recorded by the set-up, so the counts below come from the joins alone.
    CallJournal::Clear();
    Train().Follow(fed);
    EXPECT_EQ(CallJournal::Count("FacilityManager.HideIndicator"), 1);
    EXPECT_EQ(CallJournal::LastArgs("FacilityManager.HideIndicator"), "1") << "the facility indicator";
    EXPECT_EQ(Haptics(), (std::vector<std::string>{"LightImpact"}));
    run_for(0.2);
    // "Sick" is just the object's name. Its FacilityCondition is left as made, so it does not
    // match the Hungry one the indicator stands for. The journal is not cleared again, so a count
    // still at 1 means that this join hid nothing, though it played its own impact.
    Train().Follow(Prisoner("Sick"));
    EXPECT_EQ(CallJournal::Count("FacilityManager.HideIndicator"), 1) << "another need leaves it";
    EXPECT_EQ(Haptics().size(), 2u);
}

TEST_F(FollowingSystemTest, ALeaverFreesItsSlotForThoseBehindAndAStrangerChangesNothing)
{
    Train().Init(3.0f, 5);
    const Handle<PrisonerBase> a = Prisoner("A");
    const Handle<PrisonerBase> b = Prisoner("B");
    const Handle<PrisonerBase> c = Prisoner("C");
    for (const auto& p : {a, b, c}) {
        Train().Follow(p);
    }
    // This prisoner never joined, so the removal must find nothing and leave the others in their
    // places.
    Train().UnFollow(Prisoner("Stranger"));
    EXPECT_EQ(Train().CurrentCount(), 3);

    // A follower's slot is its place in the train. With the first gone, the second moves from slot
    // 1 to slot 0 and the third from 2 to 1, which frees slot 2 for the next to join.
    Train().UnFollow(a);
    EXPECT_FALSE(a->IsFollowing);
    EXPECT_EQ(Train().CurrentCount(), 2);
    EXPECT_EQ(b->FollowSlot(), Train().Slots()[0]) << "each follower walks to the slot of its place";
    EXPECT_EQ(c->FollowSlot(), Train().Slots()[1]);
    const Handle<PrisonerBase> d = Prisoner("D");
    Train().Follow(d);
    EXPECT_EQ(d->FollowSlot(), Train().Slots()[2]) << "the newcomer shares no slot";
    // The third follower had opened a second row, and a leaver does not close it, so a newcomer
    // can use it without a new row being made.
    EXPECT_EQ(Train().Slots().size(), 4u) << "slots are kept while the train lives";
}

TEST_F(FollowingSystemTest, CellsTakeFromTheBackAndFacilitiesFromTheFront)
{
    Train().Init(3.0f, 6);
    // Two kinds are mixed so that each pick has a candidate near both ends; a search from the
    // wrong end would return the other one of the pair.
    const Handle<PrisonerBase> frontHungry = Prisoner("FrontHungry", EPrisonerCondition::Hungry);
    const Handle<PrisonerBase> frontRoom = Prisoner("FrontRoom");
    const Handle<PrisonerBase> backHungry = Prisoner("BackHungry", EPrisonerCondition::Hungry);
    const Handle<PrisonerBase> backRoom = Prisoner("BackRoom");
    const Handle<PrisonerBase> hidden = Prisoner("Hidden");
    for (const auto& p : {frontHungry, frontRoom, backHungry, backRoom, hidden}) {
        Train().Follow(p);
    }
    // The prisoner at the very back wants a room too, but is switched off, so a search that
    // ignored the active state would return this one.
    hidden->game_object().set_active(false);

    // The two picks differ in what they leave behind. This one only looks, and EnterPrison takes
    // the prisoner off later, while ConditionEnterEvent takes its pick off at once. The count goes
    // 5, 5, 4 and then 3.
    EXPECT_EQ(Train().FindPrisonerForImprisonment(), backRoom) << "the active one nearest the back";
    EXPECT_EQ(Train().CurrentCount(), 5) << "the search takes nobody off";
    EXPECT_EQ(Train().ConditionEnterEvent(EPrisonerCondition::Hungry), frontHungry) << "the one nearest the front";
    EXPECT_EQ(Train().CurrentCount(), 4);
    EXPECT_FALSE(frontHungry->IsFollowing);
    // Nobody in the train has this need, so the result is an empty handle and the train stays as
    // it is.
    EXPECT_FALSE(Train().ConditionEnterEvent(EPrisonerCondition::Sick));

    const Handle<Zuzeze::Room::Room> cell = Make("Cell_1")->add<Zuzeze::Room::Room>();
    Train().EnterPrison(cell, backRoom, nullptr);
    EXPECT_EQ(backRoom->PrisonRoom(), cell);
    EXPECT_EQ(Train().CurrentCount(), 3);
    EXPECT_FALSE(Train().hasReleasePrisoners());
    frontRoom->ChangeCondition(EPrisonerCondition::Release);
    EXPECT_TRUE(Train().hasReleasePrisoners());
}

TEST_F(FollowingSystemTest, TheWardensTrainPublishesItsCountsAndEachCapacityChangeWhereItBelongs)
{
    // A copy of one publication. The absorb switch has to be read inside the listener, as it is
    // turned off again before the changing call returns.
    struct Heard {
        CountType type;
        int count;
        Vector3 pos;
        bool absorb;  ///< the capacity counter's absorb effect while the count was heard
    };
    // A capacity counter shows the absorb switch; it starts off.
    Handle<Zuzeze::UI::CapHUD> counter = Make("CapHUD")->add<Zuzeze::UI::CapHUD>();
    counter->UseAbsorbFx(false);
    std::vector<Heard> heard;
    // The listeners go in before WardenTrain, because the set-up itself publishes and those two
    // are checked first.
    for (CountType type : {CountType::FollowCurCount, CountType::FollowMaxCount}) {
        PlayerAbilityCountObserver::AddListener(type, [&heard, counter](const PlayerAbilityCountObserver::IEventInfo& info) {
            heard.push_back({info.AbilityCountType(), info.Count(), info.Pos(), counter->UseAbsorbFx()});
        });
    }
    // Set apart from the default position, so the position heard tells which of the two a
    // publication used.
    Zuzeze::UI::CapHUD::SetUpgradeCapPos({1.0f, 2.0f, 0.0f});
    const Vector3 defaultPos = Zuzeze::UI::CapHUD::DEFAULT_CAP_POS();
    WardenTrain(3);
    ASSERT_EQ(heard.size(), 2u) << "the set-up publishes the size and the maximum";
    EXPECT_EQ(heard[0].type, CountType::FollowCurCount);
    EXPECT_EQ(heard[1].count, 3);
    EXPECT_EQ(heard[1].pos, defaultPos);

    // The change is a plain function pointer, so the lambdas in the table cannot capture anything
    // and work only on the train they are given.
    struct Case {
        const char* name;
        void (*change)(FollowingSystem&);
        int maximum;
        bool upgradePosition;  ///< a publication of its own at the upgrade position
        bool absorb;           ///< the absorb effect around a publication of its own
    };
    // The maxima build on each other, so the rows cannot be reordered: 3 + 1 = 4, the upgrade part
    // set to 5, then + 2 for the boost = 7, and one each for weight, stage and world up to 10.
    const Case cases[] = {
        {"upgrade +1", [](FollowingSystem& t) { t.UpgradeFollowMaximum(); }, 4, true, false},
        {"upgrade to 5", [](FollowingSystem& t) { t.UpgradeFollowMaximum(5); }, 5, true, false},
        {"boost", [](FollowingSystem& t) { t.SetCapacityRv(2); }, 7, false, true},
        {"weight", [](FollowingSystem& t) { t.SetCapacityWeight(1); }, 8, false, false},
        {"stage", [](FollowingSystem& t) { t.SetCapacityStage(1); }, 9, false, false},
        {"world", [](FollowingSystem& t) { t.SetCapacityWorld(1); }, 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        CallJournal::Clear();
        c.change(Train());
        // The upgrade and boost rows publish once themselves before the view does, so they are
        // heard three times; weight, stage and world are heard twice.
        const std::size_t own = c.upgradePosition || c.absorb ? 1 : 0;
        ASSERT_EQ(heard.size(), own + 2) << "its own publication, then the view's two";
        // The view publishes the size first and the maximum second, so the last one heard carries
        // the new maximum.
        EXPECT_EQ(heard.back().count, c.maximum);
        if (c.upgradePosition) {
            EXPECT_EQ(heard[0].pos, (Vector3{1.0f, 2.0f, 0.0f}));
        }
        if (c.absorb) {
            EXPECT_EQ(heard[0].pos, defaultPos);
            EXPECT_TRUE(heard[0].absorb) << "on around its own publication";
            // Compares two moments: the value stored while the count was heard, and the counter's
            // switch now that the call is over.
            EXPECT_FALSE(counter->UseAbsorbFx()) << "and off again after it";
        } else {
            EXPECT_FALSE(heard[0].absorb);
        }
    }
}

TEST_F(FollowingSystemTest, WithoutAListenerTheRelayLogsAndKeepsTheCount)
{
    // No listener is added in this test, so the counts published by the set-up reach nobody. The
    // relay still stores the last one of each type, and a reader that comes later can ask for it.
    WardenTrain(3);
    EXPECT_TRUE(logged(PlayerAbilityCountObserver::NO_LISTENER));
    const auto* info = PlayerAbilityCountObserver::GetEventCount(CountType::FollowMaxCount);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Count(), 3);
    // Nothing has been published under this type, so there is no stored count and the answer is
    // null; a caller has to check before reading it.
    EXPECT_EQ(PlayerAbilityCountObserver::GetEventCount(CountType::Unkown), nullptr);
}

TEST_F(FollowingSystemTest, ReleaseEmptiesTheTrainAndAnotherSetUpBuildsItAgain)
{
    // With a capacity of 1 a single follower fills the train, so the icon is on and Release has
    // something to switch off.
    WardenTrain(1);
    Train().Follow(Prisoner("P"));
    EXPECT_TRUE(icon->active_self());
    Train().Release();
    EXPECT_FALSE(Train().Initialized());
    EXPECT_EQ(Train().CurrentCount(), 0);
    EXPECT_TRUE(Train().Slots().empty());
    EXPECT_FALSE(icon->active_self());
    // Follow on a train that is not set up is ignored without an error, so Init has to come before
    // the first follower.
    Train().Follow(Prisoner("Late"));
    EXPECT_EQ(Train().CurrentCount(), 0) << "a released train takes nobody";
    Train().Init(3.0f, 2);
    // Init makes the first row at once, so two slots are there before anybody has joined again.
    EXPECT_EQ(Train().Slots().size(), 2u);
    Train().Follow(Prisoner("Again"));
    EXPECT_EQ(Train().CurrentCount(), 1);
}

}  // namespace
