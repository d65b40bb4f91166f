// The shipped stages as the world manager builds and releases them: the
// template by the stage path ("_Dark" on stage 1 when "S1_COLOR" is on), the
// platform table, the world records it saves, the release towards another
// stage, and the building variants a platform can take.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/facilities/Bed.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/PopupManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/util/CoroutineUtil.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::World;
using Zuzeze::WorldManager;

// Runs the started game through world builds, switches and releases, then reads the outcome from
// the world manager, the saved records and the log. The fixture prepares one missing template
// before anything starts, and the last test depends on that gap. The tests let the game build the
// first world itself and then act on it through the map popup, the release call or the world's own
// variant call. A switch replaces the world object, so world state is fetched anew after each one.
class StageWorldTest : public testsupport::GameTest {
protected:
    // The edit sits in the constructor because SetUp calls rt() afterwards. It works on whole
    // lines: one that holds the quoted path is dropped. The closing quote is part of the match, so
    // a longer name that begins the same way, such as one ending in Lv2_10, would stay.
    StageWorldTest()
    {
        // One variant of the shipped list is left out, so its row has no template.
        const std::filesystem::path list = std::filesystem::path(content_dir()) / "layouts" / "Buildings.json";
        std::ifstream in(list);
        std::ostringstream kept;
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"Building/Stage1/Cell_1_Lv2_1\"") == std::string::npos) {
                kept << line << "\n";
            }
        }
        // The same path is opened for writing next, which truncates it, so the reading has to be
        // finished and the stream closed first.
        in.close();
        std::ofstream(list) << kept.str();
    }

    void SetUp() override { rt(); }

    // Dereferences without a check, so a world must exist. The reference is good for the present
    // world only and must not be held across a switch or release.
    [[nodiscard]] static World& CurrentWorld() { return *WorldManager::Instance().CurrentWorld(); }

    // Counts warnings whose whole text equals the given one; a message with anything added after
    // it does not count.
    [[nodiscard]] int Warnings(const std::string& text)
    {
        int n = 0;
        for (const engine::LogLine& l : rt().log().lines()) {
            n += l.type == engine::LogType::Warning && l.text == text ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StageWorldTest, TheStageOneTemplateIsTheDarkOneOnlyWhileS1ColorIsOn)
{
    ASSERT_TRUE(game_started());
    EXPECT_EQ(CurrentWorld().name(), "World/Stage_1");
    // The value changes after the first world was built, so that world keeps its plain name. The
    // next build picks the change up, which is why floor 1 is chosen while already on stage 1.
    Kavendro::Statics::DataBase::Get<Kavendro::Statics::RemoteConfig>(Kavendro::Statics::RemoteConfig::S1_COLOR)->value =
        "TRUE";
    auto& map = *Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::WorldMapPopup>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    map.OnClickFloor(1);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    EXPECT_EQ(CurrentWorld().name(), "World/Stage_1_Dark");
    EXPECT_TRUE(WorldManager::Instance().UseFirstStageVariantAB());
    map.OnClickFloor(2);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    EXPECT_EQ(CurrentWorld().name(), "World/Stage_2") << "the variant is stage 1's only";
}

TEST_F(StageWorldTest, TheBuildFillsThePlatformTableAndSavesAnInnerRecordPerPlatform)
{
    ASSERT_TRUE(game_started());
    const auto& table = WorldManager::Instance().PlatformHash();
    // This has to be an ASSERT: the loop below advances the table's iterator once per array entry
    // without looking for the end.
    ASSERT_EQ(table.size(), CurrentWorld()._arrPurchase.size());
    auto it = table.begin();
    for (const auto& platform : CurrentWorld()._arrPurchase) {
        EXPECT_EQ(it->first, platform->Id()) << "in the order of the stage root's array";
        ++it;
    }
    auto* inners = Zuzeze::Data::SaveDataManager::GetData<Zuzeze::Data::SaveData_WorldInners>();
    ASSERT_NE(inners, nullptr);
    ASSERT_TRUE(inners->Entries().has_value());
    EXPECT_EQ(inners->Entries()->size(), table.size());
    const std::optional<std::string> saved = saved_text("WorldInnerData_1");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("1000301"), std::string::npos) << "the build saved the stage's records";
    EXPECT_TRUE(saved_text("WorldDatas_1"));
    EXPECT_TRUE(WorldManager::Instance().IsBaked());
}

TEST_F(StageWorldTest, AReleaseSavesDestroysAtOnceReturnsThePoolsStopsStageRoutinesAndRaisesTheEvent)
{
    ASSERT_TRUE(game_started());
    const engine::Handle<World> old = CurrentWorld().self<World>();
    const auto pooled = Zuzeze::Pool::PoolManager::SpawnObject(Zuzeze::Pool::EPool::Money, {1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(pooled);
    int stageRoutineSteps = 0;
    // The lambda is a coroutine, and its captures live in the lambda object rather than in the
    // coroutine's frame. It is therefore kept in a named local that outlives the routine.
    auto routine = [&stageRoutineSteps]() -> engine::Routine {
        for (;;) {
            ++stageRoutineSteps;
            co_await engine::next_frame();
        }
    };
    const engine::RoutineHandle stageRoutine = Zuzeze::Util::CoroutineUtil::CoroutineStart(routine());
    int raised = 0;
    bool worldGoneWhenRaised = false;
    WorldManager::Instance().EventNextStage().add([&](int stage) {
        ++raised;
        EXPECT_EQ(stage, 4);
        // Recorded inside the listener, since this is the state at the moment of the event. The
        // old handle tests false once its world is destroyed.
        worldGoneWhenRaised = !old && WorldManager::Instance().PlatformHash().empty() && !WorldManager::Instance().IsBaked();
    });

    WorldManager::Instance().ReleaseWorld(4);

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(worldGoneWhenRaised) << "destroyed within the call, table emptied, not baked";
    EXPECT_FALSE(pooled->active_self()) << "every pooled object is back";
    EXPECT_FALSE(stageRoutine.running());
    step();  // the stage load the initialiser started
    EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 4);
    EXPECT_EQ(CurrentWorld().name(), "World/Stage_4");
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

TEST_F(StageWorldTest, AVariantReplacesThePlatformsBuildingAndMissingPiecesAreWarned)
{
    ASSERT_TRUE(game_started());
    World& world = CurrentWorld();
    Zuzeze::Building::BuildingPlatform* cell = world.GetTargetBuildingPlatforms(1000302);
    ASSERT_NE(cell, nullptr);
    const engine::Handle<Zuzeze::Building::BuildingBase> before = cell->Building();

    // Id, level and index together pick the template: 1000302 at level 2, index 2 gives
    // Cell_2_Lv2_2.
    EXPECT_TRUE(world.SetPlatformAppearance(1000302, 2, 2));
    EXPECT_FALSE(before) << "the old building is destroyed at once";
    ASSERT_TRUE(cell->Building());
    EXPECT_EQ(cell->Building()->game_object().parent(), &cell->game_object());
    EXPECT_EQ(cell->Building()->game_object().name(), "Cell_2_Lv2_2(Clone)");
    EXPECT_EQ(cell->Building()->game_object().get_all_in_children<Zuzeze::Room::Bed>(true).size(), 4u);
    EXPECT_TRUE(logged("[Kavendro.World.SetPlatformAppearance] Instantiate Building, id:1000302, level:2, index:2"));

    const engine::Handle<Zuzeze::Building::BuildingBase> kept = cell->Building();
    // Three different failures follow. Here level 9 finds no template entry, and the warning names
    // no resource path.
    EXPECT_FALSE(world.SetPlatformAppearance(1000302, 9, 1));
    EXPECT_EQ(Warnings("[Kavendro.World.SetPlatformAppearance] Prefab load Fail, Check your Prefab, PlatformID:1000302"), 1);
    // This path is found, as the warning shows, but its template is the one the constructor took
    // out of the list.
    EXPECT_FALSE(world.SetPlatformAppearance(1000301, 2, 1));
    EXPECT_EQ(Warnings("[Kavendro.World.SetPlatformAppearance] Prefab load Fail, Check your Prefab, PlatformID:1000301, "
                       "ResourcePath:Objects/Room/Building/Stage1/Cell_1_Lv2_1"),
              1);
    // A stage 2 id asked of stage 1's world: the path resolves to Stage2, and the platform lookup
    // is what fails.
    EXPECT_FALSE(world.SetPlatformAppearance(2000301, 1, 1));
    EXPECT_EQ(Warnings("[Kavendro.World.SetPlatformAppearance] TR_Platform Get Fail, Check your Platfrom, "
                       "PlatformID:2000301, ResourcePath:Objects/Room/Building/Stage2/Cell_1_Lv1_1"),
              1);
    EXPECT_EQ(cell->Building(), kept) << "a failure keeps the current building";
}

}  // namespace
