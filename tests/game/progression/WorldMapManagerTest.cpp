// The world map's model: the stage infos from the world records (another
// stage's file read by its own name, a bad one read as not played), the
// counts of a building table, the first opening, the unlock of the next
// stage, the info panel, and the reward gift only on a changed claimable
// state.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "data/DataBase.h"
#include "data/save/BuildingDataBase.h"
#include "data/save/SimpleSaveData_Building.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "data/sheets/UnlockSeqData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonEventManager.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/PrisonWorldmapRewardPopupView.h"
#include "game/progression/SaveWorldData.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Core::FileSaveUtil;
using Kavendro::Util::CallJournal;
using Zuzeze::Data::SimpleSaveData_Building;
using Zuzeze::Data::UserData;
using Zuzeze::Data::Building::BuildingDataBase;
using Zuzeze::Data::Building::EBuildingType;
using Zuzeze::WorldMap::SaveWorldData;
using Zuzeze::WorldMap::WorldMapManager;
using Zuzeze::WorldMap::WorldMapPopupView;

class WorldMapManagerTest : public testsupport::GameTest {
protected:
    // Dereferences the view without a check, so the runtime must be up: call it after rt() or
    // restart().
    [[nodiscard]] static WorldMapPopupView& Map() { return *WorldMapManager::WorldView(); }

    /// Adds a record of `id` at `level`, purchased or not.
    static void Add(SimpleSaveData_Building& building, int id, bool purchased = true, int level = 1)
    {
        auto record = std::make_unique<BuildingDataBase>(id, EBuildingType::Default);
        if (purchased) record->PurchaseStatus().PurchaseSuccecs();
        record->SetLevel(level);
        // The building takes over ownership of the record here, so purchase state and level are
        // set before the move; record is empty afterwards.
        building.AddData(id, std::move(record));
    }

    // An empty handle gives false, the same answer as an inactive object. An EXPECT_FALSE on it
    // therefore also passes when the object does not exist.
    [[nodiscard]] static bool Active(const engine::Handle<engine::GameObject>& obj) { return obj && obj->active_self(); }

    // Matches the step as the first argument of the journal entry. The search is pinned to
    // position 0 and includes the comma, so step "1" finds "1, x" but neither "10, x" nor "2, 1,
    // x".
    [[nodiscard]] static int FunnelSteps(const std::string& step)
    {
        int n = 0;
        for (const auto& entry : CallJournal::Entries()) {
            n += entry.call == "AnalyticsHelper.SendWorldmap_Funnel" && entry.args.rfind(step + ", ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    /// Story dialogs of the map's first opening (the opening's own welcome is another kind).
    [[nodiscard]] static int MapStories()
    {
        int n = 0;
        for (const auto& entry : CallJournal::Entries()) {
            n += entry.call == "DialogManager.ShowDialog" && entry.args == "5" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(WorldMapManagerTest, AFreshInstallOpensOnlyStageOneAndTheFirstOpeningTellsItsStoryOnce)
{
    rt();
    ASSERT_TRUE(WorldMapManager::IsInited());
    const auto& infos = WorldMapManager::WorldInfos();
    // The infos must cover the stages of the map table one for one, including stages that were
    // never played; the loop then checks that only stage 1 is open.
    ASSERT_EQ(infos.size(), Kavendro::Statics::MapData::GetIdList().size());
    for (const auto& [stage, info] : infos) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(info.WorldIndex, stage);
        EXPECT_EQ(info.MapName, Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(stage)->stage_name);
        EXPECT_EQ(info.IsOpened, stage == 1);
        if (stage > 1) {
            EXPECT_EQ(info.MapProgress, 0.0f);
            EXPECT_EQ(info.CurrentJailerCount, 0);
            EXPECT_EQ(info.MaxPrisonerCount, 0);
        }
    }
    // Pin 1 open, pin 2 locked, pin 3 as its template left it.
    EXPECT_TRUE(Active(Map().Pin(1)->PinGroup));
    EXPECT_FALSE(Active(Map().Pin(1)->IMG_Unlock));
    EXPECT_TRUE(Map().Pin(1)->pinButton->interactable());
    EXPECT_TRUE(Active(Map().Pin(2)->Root));
    EXPECT_FALSE(Active(Map().Pin(2)->PinGroup));
    EXPECT_TRUE(Active(Map().Pin(2)->IMG_Unlock));
    EXPECT_FALSE(Map().Pin(2)->pinButton->interactable());
    EXPECT_FALSE(Active(Map().Pin(3)->Root));
    EXPECT_FALSE(Map().IsOpen());

    WorldMapManager::ShowWorldMap();
    EXPECT_TRUE(Map().IsOpen());
    EXPECT_TRUE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent()) << "prison events wait while the map is open";
    EXPECT_TRUE(Active(Map().Pin(1)->IMG_pin)) << "the current stage's pin";
    EXPECT_EQ(FunnelSteps("1"), 1);
    EXPECT_EQ(MapStories(), 1);
    Map().CloseWorldMap();
    // The block on prison events lasts exactly as long as the map is open, so closing has to lift
    // it.
    EXPECT_FALSE(Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent());
    WorldMapManager::ShowWorldMap();
    EXPECT_EQ(FunnelSteps("1"), 1) << "only the first opening";
    EXPECT_EQ(MapStories(), 1);
    // The counts fall from 1 to 0 because the journal starts empty after a restart, while the mark
    // of the first opening is read back from the save. A lost mark would show up here as a second
    // story.
    restart();
    WorldMapManager::ShowWorldMap();
    EXPECT_EQ(MapStories(), 0) << "the mark is kept";
    EXPECT_EQ(FunnelSteps("1"), 0);
}

// --- counts --------------------------------------------------------------------------------

struct Rooms {
    // Becomes part of the generated test name, so it has to be unique among the rows and made of
    // letters and digits.
    const char* name;
    int group;
    std::vector<int> purchased;
    std::vector<int> open;  ///< records not purchased
    int capacity;
};

class RoomCountTest : public WorldMapManagerTest, public ::testing::WithParamInterface<Rooms> {};

TEST_P(RoomCountTest, PurchasedRoomsGiveTheCapacityOfTheirGroup)
{
    const Rooms& c = GetParam();
    rt();
    SimpleSaveData_Building building;
    for (int id : c.purchased) Add(building, id);
    for (int id : c.open) Add(building, id, false);
    // The rows fix the places per room: four rooms giving 12 means 3 each in groups 1000 and 3000,
    // and four giving 16 means 4 each in groups 4000 and 5000.
    EXPECT_EQ(WorldMapManager::CountCapacity(building, c.group), c.capacity);
}

// Group 5000 does not follow the id pattern of the others. Its rooms have ids such as 5010101,
// while 5000301 and the near misses 5010102 and 5010100 add nothing. In the row for group 2000,
// the three purchased ids give just 3, the worth of a single room.
INSTANTIATE_TEST_SUITE_P(
    Groups, RoomCountTest,
    ::testing::Values(Rooms{"FourOnTheFirstGroup", 1000, {1000301, 1000302, 1000303, 1000311}, {}, 12},
                      Rooms{"FourOnTheThirdGroup", 3000, {3000301, 3000302, 3000303, 3000304}, {}, 12},
                      Rooms{"FourOnTheFourthGroup", 4000, {4000301, 4000302, 4000303, 4000304}, {}, 16},
                      Rooms{"FourOnTheLastGroup", 5000, {5010101, 5010201, 5010501, 5010901}, {}, 16},
                      Rooms{"TheLastGroupCountsOnlyItsOwnIds", 5000, {5000301, 5000302, 5010102, 5010100}, {}, 0},
                      Rooms{"AnotherGroupsRoomsDoNotCount", 2000, {1000301, 2000301, 2000312}, {}, 3},
                      Rooms{"UnboughtRoomsDoNotCount", 1000, {1000301}, {1000302, 1000303}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMapManagerTest, JailersFacilitiesAndProgressComeFromThePurchasedRecords)
{
    rt();
    SimpleSaveData_Building building;
    Add(building, 2000151);
    Add(building, 2000452);
    Add(building, 2000852);
    Add(building, 2000153, false);
    Add(building, 1000154);  // another group's post
    // Five records go in and three count: 2000153 is not purchased and 1000154 belongs to group
    // 1000.
    EXPECT_EQ(WorldMapManager::CountJailers(building, 2000), 3);

    const auto* rows = Kavendro::Statics::UnlockSeqData::GetListUnlockSeqData(1);
    ASSERT_TRUE(rows != nullptr && !rows->empty());
    const float unlockRows = static_cast<float>(rows->size());
    SimpleSaveData_Building levels;
    Add(levels, 1000101, true, 2);
    Add(levels, 1000301, true, 3);
    Add(levels, 1000302, false, 5);
    // Progress is the sum of the purchased levels over the number of unlock rows. Here that is 2 +
    // 3 = 5; the level 5 of 1000302 is left out because it is not purchased.
    EXPECT_FLOAT_EQ(WorldMapManager::CountProgress(levels, 1), 5.0f / unlockRows);
    // Adds as many levels as there are rows, which makes the result (5 + rows) / rows. The value
    // is not capped at 1, so whoever displays it must expect more than a full bar.
    Add(levels, 1000303, true, static_cast<int>(unlockRows));
    EXPECT_GT(WorldMapManager::CountProgress(levels, 1), 1.0f) << "levels beyond the rows";

    // Facilities in the stage's facility order, only the purchased ones.
    const auto orders = Kavendro::Statics::FacilityData::GetOrders(1000);
    ASSERT_GE(orders.size(), 2u);
    SimpleSaveData_Building facilities;
    // The records go in with the second facility first, so a result in facility order cannot come
    // from the order of insertion.
    Add(facilities, orders[1].ObjectId);
    Add(facilities, orders[0].ObjectId);
    Zuzeze::WorldMap::WorldInfo info;
    WorldMapManager::CollectFacilities(facilities, 1, info);
    std::vector<int> types;
    for (const auto& [type, opened] : info.DicUnlockFacilites) {
        EXPECT_TRUE(opened);
        types.push_back(type);
    }
    std::vector<int> expected;
    for (const auto& order : orders) {
        if (order.ObjectId == orders[0].ObjectId || order.ObjectId == orders[1].ObjectId) {
            // Several facilities can share one type, and the info holds each type once, at its
            // first place in the order. If both records had the same type, a single entry would be
            // expected.
            if (std::find(expected.begin(), expected.end(), order.ChrarterType) == expected.end()) {
                expected.push_back(order.ChrarterType);
            }
        }
    }
    EXPECT_EQ(types, expected);
}

TEST_F(WorldMapManagerTest, AStageWithoutUnlockRowsHasNoProgressAndWarnsOnce)
{
    rt();
    // Gives stage 6 a map row with group 6000 but no unlock rows. The first row only carries the
    // column name in place of a value.
    Kavendro::Statics::DataBase::Parse<Kavendro::Statics::MapData>(
        R"([{"id":"id"}, {"id":"6", "stage_group":"6000", "object_data_group":"6000"}])");
    SimpleSaveData_Building building;
    // A purchased record at level 4 makes sure there is something to count, so the 0 below comes
    // from the missing rows, which would otherwise be the divisor.
    Add(building, 6000101, true, 4);
    const std::size_t before = log().count(engine::LogType::Warning);
    EXPECT_EQ(WorldMapManager::CountProgress(building, 6), 0.0f);
    EXPECT_EQ(WorldMapManager::CountProgress(building, 6), 0.0f);
    EXPECT_TRUE(logged_fragment("stage 6 has no unlock rows; its progress reads 0"));
    EXPECT_EQ(log().count(engine::LogType::Warning) - before, 1u) << "one warning for two reads";
}

// --- another stage's world file ------------------------------------------------------------

struct WorldFile {
    const char* name;
    // Missing and empty are different cases: std::nullopt writes no file, while an empty string
    // writes a file with nothing in it.
    std::optional<std::string> text;  ///< nothing: no file; "valid": a saved record
    bool opened;
    int capacity;
    int jailers;
    bool damagedLine;
};

class WorldFileTest : public WorldMapManagerTest, public ::testing::WithParamInterface<WorldFile> {};

TEST_P(WorldFileTest, AnotherStagesFileIsReadByItsOwnName)
{
    const WorldFile& c = GetParam();
    rt();
    // "valid" is only a marker and is never written as text; it selects a real record saved
    // through SaveWorldData. A nullopt compares unequal to it and also skips the next branch, so
    // no file is made.
    if (c.text == std::string("valid")) {
        SaveWorldData record(3);
        // The record is loaded first although nothing has been saved for stage 3 yet, since the
        // lines below need its building table to exist before they can add to it.
        record.LoadData();
        ASSERT_NE(record.Building(), nullptr);
        Add(*record.Building(), 3000301);
        Add(*record.Building(), 3000302);
        Add(*record.Building(), 3000151);
        ASSERT_TRUE(record.SaveData());
        // Ties the name the record saves under to the one the other rows write by hand. If the two
        // differed, those rows would test a file that is not read.
        ASSERT_TRUE(FileSaveUtil::Exists("WorldDatas_3", false));
    } else if (c.text) {
        ASSERT_TRUE(FileSaveUtil::Save("WorldDatas_3", *c.text, false, false));
    }
    // The infos of other stages come from their files at start, so the file has to be in place
    // before the restart.
    restart();
    const auto* info = WorldMapManager::Info(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->IsOpened, c.opened);
    EXPECT_EQ(info->MaxPrisonerCount, c.capacity);
    EXPECT_EQ(info->CurrentJailerCount, c.jailers);
    // Progress is 0 in the Played row as well, although that stage is open with three purchased
    // records.
    EXPECT_EQ(info->MapProgress, 0.0f);
    EXPECT_EQ(logged_fragment("WorldDatas_3 is damaged"), c.damagedLine);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
    EXPECT_TRUE(logged_fragment("Zuzeze.WorldMap.SaveWorldDataload:WorldDatas_3"));
    EXPECT_TRUE(WorldMapManager::Info(1)->IsOpened) << "the current stage is not disturbed";
}

// Text that breaks off in the middle is reported as damaged, while well-formed JSON of the wrong
// shape is not; both leave the stage closed. Played adds up from its three records: two rooms of 3
// places give 6, and 3000151 gives the one jailer.
INSTANTIATE_TEST_SUITE_P(
    Files, WorldFileTest,
    ::testing::Values(WorldFile{"Missing", std::nullopt, false, 0, 0, false},
                      WorldFile{"Empty", std::string(), false, 0, 0, false},
                      WorldFile{"Damaged", std::string(R"({"building":{"dic":[)"), false, 0, 0, true},
                      WorldFile{"NotARecord", std::string(R"(["building"])"), false, 0, 0, false},
                      WorldFile{"Played", std::string("valid"), true, 6, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- unlock and info -----------------------------------------------------------------------

TEST_F(WorldMapManagerTest, UnlockingOpensTheMapAndThePinButNothingPastTheLastStage)
{
    rt();
    UserData::PrisonStage::FirstClickWorldIcon(false);
    const int opens = CallJournal::Count("WorldMapManager.ShowWorldMap");
    // A number one above the count of stages stands for the stage after the last. The call must
    // return without opening the map, so the journal count is compared with the one taken before
    // it.
    WorldMapManager::UnlockNextWorld(static_cast<int>(WorldMapManager::WorldInfos().size()) + 1);
    EXPECT_EQ(CallJournal::Count("WorldMapManager.ShowWorldMap"), opens);
    EXPECT_FALSE(Map().IsOpen());

    WorldMapManager::UnlockNextWorld(2);
    EXPECT_TRUE(Map().IsOpen());
    EXPECT_TRUE(Active(Map().Pin(2)->PinGroup));
    EXPECT_TRUE(Map().Pin(2)->pinButton->interactable());
    // Unlocking stage 2 also moves the locked preview on: pin 3, whose root was inactive on a
    // fresh install, now shows its lock but cannot be pressed.
    EXPECT_TRUE(Active(Map().Pin(3)->IMG_Unlock)) << "the next one shows locked";
    EXPECT_FALSE(Map().Pin(3)->pinButton->interactable());
}

TEST_F(WorldMapManagerTest, AStagesInfoPanelShowsItsFiguresAndMarksTheNarrative)
{
    rt();
    // Without this check the test could pass on a mark that was already set, and would not show
    // that ShowWorldInfo sets it.
    ASSERT_FALSE(UserData::WorldMapNarrative::FirstClickWorldIcon());
    WorldMapManager::ShowWorldInfo(1);
    const auto panel = WorldMapManager::InfoView();
    ASSERT_TRUE(panel && panel->IsOpen());
    const auto* info = WorldMapManager::Info(1);
    EXPECT_EQ(panel->_mapIndex->text(), "1");
    EXPECT_EQ(panel->_mapName->text(), info->MapName + " Zuzeze");
    EXPECT_EQ(panel->_mapJailerCount->text(), "x" + std::to_string(info->CurrentJailerCount));
    EXPECT_EQ(panel->_mapPrisonerCount->text(), "x" + std::to_string(info->MaxPrisonerCount));
    EXPECT_EQ(panel->SelectedIndex(), 1);
    EXPECT_TRUE(UserData::WorldMapNarrative::FirstClickWorldIcon());
    const auto* element = Zuzeze::UI::UIManager::Instance()->GetMainUI(Zuzeze::UI::UIManager::EMainUIType::WorldMap);
    EXPECT_FALSE(Active(element->Arrow_FirstOpen));
    WorldMapManager::OnClickWorldRewarded(1101);
    EXPECT_TRUE(logged("[Kavendro.PrisonEventManager.OnClickWorldRewarded] Onclick : 1101"));
}

// --- the reward gift -----------------------------------------------------------------------

class RewardGiftTest : public WorldMapManagerTest {
protected:
    /// A money reward of stage 1 claimable from the first step on.
    static void AddFreeReward()
    {
        // With a cost share of 0 the reward needs no progress at all, so the tests can make it
        // claimable without building anything. Its id 1199 is the one claimed further down.
        Kavendro::Statics::DataBase::Parse<Kavendro::Statics::StageCompleteRewardData>(R"([{"id":"id"},
            {"id":"1199", "map_id":"1000", "reward_type":"2", "reward_amount":"7", "reward_cost_per":"0"}])");
    }
    // Counts gifts that were really shown, not calls: a Show that is turned away leaves no journal
    // entry.
    [[nodiscard]] static int Gifts() { return CallJournal::Count("PrisonWorldmapRewardPopupView.Show"); }
};

TEST_F(RewardGiftTest, TheGiftShowsOnlyWhenAClaimableStateChangedWithTheButtonShown)
{
    rt();
    AddFreeReward();
    UserData::WorldMapNarrative::FirstClickWorldIcon(false);  // an info panel was opened once
    Zuzeze::UI::UIManager& hud = *Zuzeze::UI::UIManager::Instance();
    hud.MainUI_Activity(Zuzeze::UI::UIManager::EMainUIType::WorldMap, false);
    WorldMapManager::ShowRewardPopup();
    EXPECT_EQ(Gifts(), 0) << "the button is hidden";
    // The call made while the button was hidden did not use up the change, so the same claimable
    // state still brings the gift once the button is back. Only a shown gift makes the next call
    // quiet.
    hud.MainUI_Activity(Zuzeze::UI::UIManager::EMainUIType::WorldMap, true);
    WorldMapManager::ShowRewardPopup();
    EXPECT_EQ(Gifts(), 1);
    WorldMapManager::ShowRewardPopup();
    EXPECT_EQ(Gifts(), 1) << "nothing changed";
    // Claiming changes the reward state again, but from claimable to taken. This separates the two
    // conditions: a change alone is not enough for a gift.
    Zuzeze::WorldMap::WorldProgressRewardData::GetReward(1199, {});
    WorldMapManager::ShowRewardPopup();
    EXPECT_EQ(Gifts(), 1) << "changed, but nothing is claimable";
}

TEST_F(RewardGiftTest, TheGiftWaitsForItsAnimationThenFliesToTheRedDot)
{
    rt();
    const auto gift = WorldMapManager::RewardPopupView();
    ASSERT_TRUE(gift);
    int hidden = 0;
    // This Show is refused and its callback is dropped, not kept for later: the counter ends at 1
    // although two callbacks were passed.
    gift->Show([&hidden] { ++hidden; });
    EXPECT_EQ(Gifts(), 0) << "not before an info panel was opened";
    UserData::WorldMapNarrative::FirstClickWorldIcon(false);
    gift->Show([&hidden] { ++hidden; });
    ASSERT_TRUE(Active(gift->_gbContents));
    EXPECT_EQ(gift->_gbContents->transform().local_scale(), engine::Vector3::one());
    // 0.95 of the 0.5 s show animation, 0.2 s, then 0.4 s of flight.
    run_for(0.95 * 0.5 + 0.2 + 0.35);
    // At this point 0.475 + 0.2 + 0.35 = 1.025 s have run, and the flight ends at 1.075 s. The
    // gift is therefore near the end of its way, still visible and already smaller.
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(Active(gift->_gbContents));
    EXPECT_LT(gift->_gbContents->transform().local_scale().x, 1.0f) << "shrinking on the way";
    // Brings the total to 1.225 s, past the end of the flight, so the callback has run once and
    // the contents are hidden.
    run_for(0.2);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Active(gift->_gbContents));
    EXPECT_FALSE(gift->IsFlying());
    // The contents keep their final scale and position after they are hidden, which lets the test
    // measure where the flight ended. The earlier check for a scale of one shows that Show starts
    // at full size.
    EXPECT_NEAR(gift->_gbContents->transform().local_scale().x, 0.35f, 1e-3f);
    const auto* dot = Zuzeze::UI::UIManager::Instance()->GetWorldMapIcon();
    ASSERT_NE(dot, nullptr);
    const engine::Vector3 gap = gift->_gbContents->transform().position() - dot->transform().position();
    EXPECT_LT(gap.magnitude(), 0.01f) << "it arrives at the world-map button's red dot";
}

}  // namespace
