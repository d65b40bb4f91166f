// The prisoner registry: which needs have lists, claims in first-in order,
// the VIP rule, and the room finder passing over cells with a prison event.

#include "game/characters/PrisonerStateHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/characters/PrisonerBase.h"
#include "game/world/StageTest.h"

namespace {

using engine::Handle;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerType;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;

// Fills the static prisoner registry by hand and checks whom each search hands out. AddPrisoner
// queues a prisoner under a condition and SearchPrisoner takes one off again, so the order of
// calls within a test decides each later result. SetUp calls Initialize before every test, and P
// supplies bare prisoners of a chosen type that no game flow has touched.
class PrisonerRegistryTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        PrisonerStateHelper::Initialize();
    }
    Handle<PrisonerBase> P(const char* name, EPrisonerType type = EPrisonerType::Common)
    {
        Handle<PrisonerBase> p = Make(name)->add<PrisonerBase>();
        p->PrisonerType = type;
        return p;
    }
};

TEST_F(PrisonerRegistryTest, OnlyTheSixteenKeysHaveListsInTheirOrder)
{
    EXPECT_EQ(PrisonerStateHelper::Keys().size(), 16u);
    EXPECT_EQ(PrisonerStateHelper::Keys().front(), EPrisonerCondition::Arrest);
    EXPECT_EQ(PrisonerStateHelper::Keys().back(), EPrisonerCondition::Event_3);
    const Handle<PrisonerBase> p = P("P");
    for (EPrisonerCondition c : {EPrisonerCondition::None, EPrisonerCondition::Event_1_Sub, EPrisonerCondition::Event_3_Sub,
                                 EPrisonerCondition::Release_Event_1, EPrisonerCondition::Release_Event_3_sub}) {
        // Adding under such a key is quietly dropped: no list is created, so both the listing and
        // the search come back empty.
        PrisonerStateHelper::AddPrisoner(c, p);
        EXPECT_TRUE(PrisonerStateHelper::Prisoners(c).empty()) << static_cast<int>(c);
        EXPECT_FALSE(PrisonerStateHelper::SearchPrisoner(c));
    }
}

TEST_F(PrisonerRegistryTest, SearchesClaimTheOldestOnceEach)
{
    const auto a = P("A");
    const auto b = P("B");
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, a);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, b);
    // The second add of A leaves it at the front; had it moved to the back, the first search would
    // return B.
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, a);
    EXPECT_EQ(PrisonerStateHelper::Prisoners(EPrisonerCondition::Hungry).size(), 2u) << "no duplicates, no move";
    EXPECT_EQ(PrisonerStateHelper::SearchPrisoner(EPrisonerCondition::Hungry), a);
    EXPECT_EQ(PrisonerStateHelper::SearchPrisoner(EPrisonerCondition::Hungry), b);
    EXPECT_FALSE(PrisonerStateHelper::SearchPrisoner(EPrisonerCondition::Hungry));
}

TEST_F(PrisonerRegistryTest, AVipAtAListsHeadIsPassedOverOnlyByAPriorityOfTwoOrMore)
{
    const auto vip = P("Vip", EPrisonerType::Vip);
    const auto behind = P("Behind");
    const auto other = P("Other");
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, vip);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Hungry, behind);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Sick, other);
    const std::vector<EPrisonerCondition> two{EPrisonerCondition::Hungry, EPrisonerCondition::Sick};
    // Hungry is tried first, but its head is the VIP, so the search goes on to Sick instead of
    // looking behind it.
    EXPECT_EQ(PrisonerStateHelper::SearchPrisoner(two), other);
    EXPECT_FALSE(PrisonerStateHelper::SearchPrisoner(two)) << "the prisoner behind the VIP waits for it";
    const std::vector<EPrisonerCondition> one{EPrisonerCondition::Hungry};
    // A search for one condition may claim the VIP, which then makes way: the next two-condition
    // search finds Behind at the head.
    EXPECT_EQ(PrisonerStateHelper::SearchPrisoner(one), vip);
    EXPECT_EQ(PrisonerStateHelper::SearchPrisoner(two), behind);
}

TEST_F(PrisonerRegistryTest, TheRoomFinderSkipsEventCellsAndFullCells)
{
    auto cell = [this](const char* name, bool used) {
        Handle<Zuzeze::Room::Room> room = Make(name)->add<Zuzeze::Room::Room>();
        // The flag marks the bed as taken; the room has no other bed, so true makes it a full
        // cell.
        room->_roomInfos.push_back({used, Make("Bed")->add<Zuzeze::Room::Bed>()});
        room->_location = room->game_object().create_child("Location");
        PrisonerStateHelper::AddRoomList(room);
        return room;
    };
    const auto full = cell("Full", true);
    const auto event = cell("Event", false);
    event->isEventRoom = true;
    const auto free = cell("Free", false);
    EXPECT_EQ(PrisonerStateHelper::SearchEmptyRoom(), free->_location);
    // Without the flag this cell wins over Free, because the finder takes the first fit in the
    // order the rooms were added.
    event->isEventRoom = false;
    EXPECT_EQ(PrisonerStateHelper::SearchEmptyRoom(), event->_location);
    // Finding a room does not take it off the list.
    EXPECT_EQ(PrisonerStateHelper::OpendRoomList().size(), 3u);
    EXPECT_TRUE(full);
}

}  // namespace
