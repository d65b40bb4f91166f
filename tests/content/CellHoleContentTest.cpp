// The break-out hole view that every cell building of every stage carries:
// its zone, gauge, cylinder, three models, escape route, repair bubble and
// the dummy dressed as the warden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/facilities/Room.h"
#include "game/facilities/RoomHoleUpdater.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/platform/PlatformKinds.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"
#include "world/StageLayout.h"

namespace {

using Zuzeze::Room::HoleFixEffect;
using Zuzeze::Room::RoomHoleUpdater;

// Checks the hole view in two ways. ExpectHoleView() inspects the wiring on templates, for the
// cells placed in the stages and for the variants that may replace them, while the second test
// drives the view in a started game and looks at the mesh its dummy wears.
class CellHoleContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    /// The one hole view under a cell building, with every part it drives.
    static void ExpectHoleView(const engine::GameObject& building, const std::string& what)
    {
        // Names the stage and room, or the variant's path, in each failure, since the helper runs
        // for many buildings.
        SCOPED_TRACE(what);
        // All views are collected, not just the first, so a doubled one is noticed. The fatal
        // assertion leaves only this helper, and the caller goes on with the next cell.
        const auto views = building.get_all_in_children<RoomHoleUpdater>(true);
        ASSERT_EQ(views.size(), 1u) << "one hole per cell";
        const RoomHoleUpdater& view = *views.front();
        EXPECT_FALSE(view.game_object().active_self()) << "hidden until a break-out digs";
        EXPECT_TRUE(view._layerMask.has_layer(content::kPlayableLayer)) << "the warden repairs";
        const auto* zone = view.game_object().get<engine::BoxCollider>();
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(zone->is_trigger());
        EXPECT_TRUE(view._trCylinder);
        // A cell with another number of models fails here before the loop looks at each one.
        ASSERT_EQ(view._breakerHole.size(), 3u);
        for (const auto& model : view._breakerHole) EXPECT_TRUE(model);
        EXPECT_TRUE(view._holeCanvas && view._fillCanvas && view._fillGauge);
        // Asserted because its parts are read in the next lines; the dummy and its dress below are
        // handled the same way.
        ASSERT_TRUE(view._bubbleCanvas);
        EXPECT_TRUE(view._bubbleCanvas->_objCanvas && view._bubbleCanvas->_imgSprite && view._bubbleCanvas->_imgFill);
        EXPECT_FALSE(view._bubbleCanvas->game_object().active_self());
        EXPECT_TRUE(view._exitAnimator);
        ASSERT_TRUE(view._playerDummy);
        EXPECT_FALSE(view._playerDummy->active_self());
        const auto* dress = view._playerDummy->get<HoleFixEffect>();
        ASSERT_NE(dress, nullptr);
        EXPECT_TRUE(dress->_mesh);
    }
};

TEST_F(CellHoleContentTest, EveryCellBuildingOfEveryStageCarriesTheHoleView)
{
    // Counts the cells of the stages and the variants together for the final check.
    int cells = 0;
    // Stages are numbered from 1 up to and including kStageCount, and the number is also the key
    // of the map row, which supplies the path of the world template.
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        const auto* map = Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(stage);
        ASSERT_NE(map, nullptr);
        auto* world = rt().resources().load_component<Zuzeze::World>(map->stage_path);
        ASSERT_NE(world, nullptr) << map->stage_path;
        // Without this, a stage with no rooms would pass unseen, as the loop below would not run.
        ASSERT_FALSE(world->_arrRooms.empty());
        for (const auto& room : world->_arrRooms) {
            ASSERT_TRUE(room->Building()) << room->name();
            ExpectHoleView(room->Building()->game_object(), map->stage_path + " " + room->name());
            ++cells;
        }
    }
    // And every cell look a purchase or an upgrade may swap in.
    for (const content::BuildingVariant& v : content::LoadBuildingVariants(rt().resources())) {
        // The list holds variants of other buildings too, so only those marked "cell" are loaded.
        if (v.building != "cell") continue;
        const engine::Handle<engine::GameObject> building = rt().resources().load_template("Objects/Room/" + v.path);
        ASSERT_TRUE(building) << v.path;
        ExpectHoleView(*building, v.path);
        ++cells;
    }
    // Each stage has given at least one cell by now, so the strict comparison asks for at least
    // one more. With 3 stages, 3 cells would fail and 4 would pass.
    EXPECT_GT(cells, content::kStageCount);
}

TEST_F(CellHoleContentTest, TheBootedStagesCellsDriveTheirHoleAndTheDummyWearsTheWardensLook)
{
    // The second half needs a current warden and a world held by the manager, so the game is run
    // up to play first.
    run_to_game();
    const auto world = Zuzeze::WorldManager::Instance().GetWorld();
    ASSERT_TRUE(world);
    ASSERT_FALSE(world->_arrRooms.empty());
    for (const auto& platform : world->_arrRooms) {
        // The rooms are stored by a more general type; the cast is needed to call SetHoleUpdate()
        // on the platform.
        auto* cell = dynamic_cast<Zuzeze::Building::RoomPlatform*>(platform.get());
        ASSERT_NE(cell, nullptr);
        auto* view = cell->Building()->game_object().get_in_children<RoomHoleUpdater>(true);
        ASSERT_NE(view, nullptr) << cell->name();
        // Driven through the platform as a break-out does, before any upgrade.
        cell->SetHoleUpdate(25);
        // Reads the step back from the view inside the building, which proves that the platform
        // passed the value on and did not merely store it.
        EXPECT_EQ(view->Step(), 25) << cell->name() << ": the platform reaches its first building's hole";
        EXPECT_TRUE(view->game_object().active_self()) << cell->name();
        // A step of -1 hides the view again, so each cell is left as it was found.
        cell->SetHoleUpdate(-1);
        EXPECT_FALSE(view->game_object().active_self()) << cell->name();
    }

    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    // The parts are tested from left to right and stop at the first missing one, so no empty
    // handle is dereferenced.
    ASSERT_TRUE(warden && warden->SkinnedMeshRenderer() && warden->SkinnedMeshRenderer()->shared_mesh);
    std::string cellPath;
    // The loop has no break, so the last "cell" variant in the list is used; the path stays empty
    // when there is none, which the assertion catches.
    for (const content::BuildingVariant& v : content::LoadBuildingVariants(rt().resources())) {
        if (v.building == "cell") cellPath = "Objects/Room/" + v.path;
    }
    ASSERT_FALSE(cellPath.empty());
    // Works on a copy, since the steps below switch objects on and the template is to keep its
    // hidden state.
    const engine::Handle<engine::GameObject> building = engine::instantiate(rt().resources().load_template(cellPath));
    ASSERT_TRUE(building);
    auto* view = building->get_in_children<RoomHoleUpdater>(true);
    ASSERT_NE(view, nullptr);
    // The view starts hidden, so it is opened with step 0 first. An object under an inactive
    // parent is not active in the hierarchy, which the check after the next line requires.
    view->SetHoleUpdate(0);
    view->_playerDummy->set_active(true);
    ASSERT_TRUE(view->_playerDummy->active_in_hierarchy());
    // Compares the mesh handles after the dummy was switched on: it must show the very mesh the
    // current warden wears, not one that only looks alike.
    EXPECT_EQ(view->_playerDummy->get<HoleFixEffect>()->_mesh->shared_mesh, warden->SkinnedMeshRenderer()->shared_mesh);
}

}  // namespace
