// A cell's platform raises the prison's limit by its places when its cell is
// built or restored, once for the platform's life.

#include "game/world/platform/PlatformKinds.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/BoxCollider.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/Room.h"
#include "game/facilities/RoomHoleUpdater.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Handle;
using Zuzeze::Building::RoomPlatform;
using Zuzeze::Prisoner::PrisonerManager;

// Platforms and cell buildings are made separately here, so a test can swap the building under a
// platform that keeps its own state.
class RoomPlatformTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    // With the default of three places, four cells come to 4 x 3 = 12.
    Handle<RoomPlatform> Cell(int places = 3)
    {
        Handle<engine::GameObject> obj = rt().create_object("Cell");
        Handle<RoomPlatform> cell = obj->add<RoomPlatform>();
        cell->_expandPrisonerMaximum = places;
        return cell;
    }

    /// A cell building with its zone and a hole view.
    Handle<Zuzeze::Room::Room> CellBuilding()
    {
        // The zone's collider sits on the building itself and the hole view on a child, which is
        // why the tests look the view up among the children.
        Handle<engine::GameObject> obj = rt().create_object("CellBuilding");
        Handle<Zuzeze::Room::Room> room = obj->add<Zuzeze::Room::Room>();
        room->_triggerCollider = obj->add<engine::BoxCollider>();
        obj->create_child("Hole")->add<Zuzeze::Room::RoomHoleUpdater>();
        return room;
    }
};

TEST_F(RoomPlatformTest, FourCellsRaiseTheLimitByTwelveOnceEach)
{
    ASSERT_EQ(PrisonerManager::MaximumPrisonerCount(), 0) << "no places before a cell";
    // The cells are all created before the first is initialised, and the limit is read only after
    // the loop, so 12 is the sum of four separate additions.
    std::vector<Handle<RoomPlatform>> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Cell());
    for (const auto& cell : cells) cell->OnInitBuilding();
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 12);

    // A building bought after its restore, or restored again, adds nothing.
    for (const auto& cell : cells) cell->OnInitBuilding();
    // A repeated addition would show as 24 here.
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 12);

    // The once-only rule belongs to the platform, not the prison: a fresh cell still adds its 5 to
    // the 12.
    Cell(5)->OnInitBuilding();
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 17) << "a cell with its own places";
}

TEST_F(RoomPlatformTest, ASwappedCellBuildingGetsTheRememberedHoleRepairAndEventStateAgain)
{
    using Zuzeze::Room::Room;
    using Zuzeze::Room::RoomHoleUpdater;
    const Handle<RoomPlatform> platform = Cell();
    platform->_building = CellBuilding();
    platform->_eventBlocker = rt().create_object("Blocker");
    platform->_eventBlocker->set_active(false);
    // The first building is attached before the hole, repair and event are set, so the platform
    // has to carry all three over to the next building.
    platform->InitHole(platform->_building);
    int repaired = 0;
    platform->SetHoleUpdate(2);
    platform->SetBubbleCanvas([&repaired] { ++repaired; });
    platform->SetEventRoom(true);
    EXPECT_TRUE(platform->_eventBlocker->active_self());
    EXPECT_FALSE(platform->_building->Collider()->enabled()) << "the cell's zone is off during the event";

    const Handle<Room> swapped = CellBuilding();
    // The new building is assigned before InitHole, so that the field and the argument name the
    // same room while the state is handed over.
    platform->_building = swapped;
    platform->InitHole(swapped);
    auto* view = swapped->game_object().get_in_children<RoomHoleUpdater>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Step(), 2) << "the remembered hole step";
    // The view keeps step 2 while the platform goes back to -1, the value that stands for no hole.
    EXPECT_EQ(platform->LastHoleIndex(), -1) << "applied once, then forgotten";
    EXPECT_TRUE(view->IsRepairOffered()) << "the remembered repair";
    EXPECT_TRUE(platform->IsEventRoom());
    EXPECT_FALSE(swapped->Collider()->enabled()) << "the event state goes to the new building";
    EXPECT_EQ(platform->GetRoom(), swapped);
}

TEST_F(RoomPlatformTest, AClosedHoleIsNotOfferedForRepairAgainByALaterBuildingSwap)
{
    using Zuzeze::Room::Room;
    using Zuzeze::Room::RoomHoleUpdater;
    const Handle<RoomPlatform> platform = Cell();
    platform->_building = CellBuilding();
    platform->InitHole(platform->_building);
    int repaired = 0;
    // Step 0 is a real open hole; only -1 means closed, so a check against zero would confuse the
    // two.
    platform->SetHoleUpdate(0);
    platform->SetBubbleCanvas([&repaired] { ++repaired; });
    // The break-out is over: its repair closes the hole.
    platform->SetHoleUpdate(-1);

    // The swap comes after the closing, so a repair callback still held by the platform would
    // reappear on this building's view.
    const Handle<Room> swapped = CellBuilding();
    platform->_building = swapped;
    platform->InitHole(swapped);
    auto* view = swapped->game_object().get_in_children<RoomHoleUpdater>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsRepairOffered()) << "the old event's repair is gone with its hole";
    EXPECT_EQ(view->Step(), -1);
    // The callback is only stored: neither closing the hole nor swapping the building may run it.
    EXPECT_EQ(repaired, 0);
}

}  // namespace
