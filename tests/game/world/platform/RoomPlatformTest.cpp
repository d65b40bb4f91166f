// A cell's platform raises the prison's limit by its places when its cell is
// built or restored, once for the platform's life.

#include "game/world/platform/PlatformKinds.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/characters/PrisonerManager.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Handle;
using Zuzeze::Building::RoomPlatform;
using Zuzeze::Prisoner::PrisonerManager;

class RoomPlatformTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    Handle<RoomPlatform> Cell(int places = 3)
    {
        Handle<engine::GameObject> obj = rt().create_object("Cell");
        Handle<RoomPlatform> cell = obj->add<RoomPlatform>();
        cell->_expandPrisonerMaximum = places;
        return cell;
    }
};

TEST_F(RoomPlatformTest, FourCellsRaiseTheLimitByTwelveOnceEach)
{
    ASSERT_EQ(PrisonerManager::MaximumPrisonerCount(), 0) << "no places before a cell";
    std::vector<Handle<RoomPlatform>> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Cell());
    for (const auto& cell : cells) cell->OnInitBuilding();
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 12);

    // A building bought after its restore, or restored again, adds nothing.
    for (const auto& cell : cells) cell->OnInitBuilding();
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 12);

    Cell(5)->OnInitBuilding();
    EXPECT_EQ(PrisonerManager::MaximumPrisonerCount(), 17) << "a cell with its own places";
}

}  // namespace
