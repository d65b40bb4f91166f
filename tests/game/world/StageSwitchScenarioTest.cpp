// The player moves from prison 1 to prison 2 and back with the HUD's world
// map and its floor buttons, as on the phone: the transition's show clip
// covers the switch, the left prison is saved and gone within the frame of
// the release, the new one is built at its end with the warden and the
// camera at its start, and nothing of either prison is lost, also after
// the app is closed and opened again on the same data folder. A VIP in a
// cell of prison 1 comes back into it and never shows on prison 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/save/VipPrisonerSave.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "engine/ui/Button.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/StageOneScenario.h"
#include "game/progression/UserLevelRewardData.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/Navigator.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/World.h"
#include "game/world/stack/Food.h"
#include "game/world/stack/StackableBase.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/transition/TransitionScreen.h"
#include "support/game/MapTraveller.h"

namespace {

using engine::Vector3;
using Zuzeze::WorldManager;
using Zuzeze::Common::ELocation;
using Zuzeze::Data::UserStageData;
using Zuzeze::Data::VipPrisonerSave;
using Zuzeze::Prisoner::PrisonerManager;

constexpr int kStageTwoCounter = 2000101;

/// What the world looks like at the end of each frame, after every routine
/// and late update and before the end-of-frame waits.
class WorldProbe : public engine::Behaviour {
public:
    struct Frame {
        int frame;
        bool hasWorld;
        bool baked;
    };
    void late_update() override
    {
        frames.push_back({engine::time::frame_count(), WorldManager::Instance().CurrentWorld() != nullptr,
                          WorldManager::Instance().IsBaked()});
    }
    std::vector<Frame> frames;
};

class StageSwitchScenarioTest : public scenario::StageOneScenario {
protected:
    StageSwitchScenarioTest()
    {
        unlocked_stage = 2;
        // The HUD's world-map button from the first level on.
        set_remote_default("WM_ICON_LV", "0");
    }

    [[nodiscard]] static Zuzeze::WorldMap::WorldMapPopupView& Map()
    {
        return *Zuzeze::WorldMap::WorldMapManager::WorldView();
    }

    /// The HUD's world-map button, then the pin of `stage` and its panel's agree button.
    void ChooseFloor(int stage) { testsupport::ChooseStageOnMap(rt(), finger, stage); }

    /// Lines of the stage load that start with `text`.
    [[nodiscard]] int LoadLines(const std::string& text)
    {
        int n = 0;
        for (const engine::LogLine& line : rt().log().lines()) {
            n += line.text.rfind(text, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    /// Lays bills on the way to the place of `id` and stands on it until
    /// `paid` has gone in.
    void PayInto(int id, int bills, int paid)
    {
        Zuzeze::Building::BuildingPlatform* platform = Platform(id);
        ASSERT_NE(platform, nullptr) << id;
        const Vector3 start = Warden()->transform().position();
        const Vector3 place = platform->TR_PurchasePlace()->transform().position();
        const Vector3 way = Vector3{place.x - start.x, 0.0f, place.z - start.z}.normalized();
        for (int k = 1; k <= bills; ++k) {
            const Vector3 at = start + way * (1.5f * static_cast<float>(k));
            ASSERT_TRUE(Zuzeze::Currency::AcquireableMoney::DropCurrency(at + Vector3{0, 1, 0}, at, kBill, {}));
        }
        run_for(1.0);
        WalkTo(place, 60.0);
        ASSERT_TRUE(RunUntil([platform, paid] { return platform->BuildingData()->PurchaseStatus().PaymentCost() >= paid; },
                             10.0));
    }

    /// One bill picked up beside the stage's start, away from every place.
    void PickUpABill()
    {
        const auto start = WorldManager::Instance().GetWorldLocation(ELocation::PlayerStartPos);
        ASSERT_TRUE(start);
        WalkTo(start->transform().position());
        const Vector3 at = start->transform().position() + Vector3{1.5f, 0.0f, 0.0f};
        ASSERT_TRUE(Zuzeze::Currency::AcquireableMoney::DropCurrency(at + Vector3{0, 1, 0}, at, kBill, {}));
        run_for(1.0);
        WalkTo(at);
        run_for(1.0);
    }

    [[nodiscard]] static int StageOneVipsInTheFile()
    {
        int n = 0;
        for (const VipPrisonerSave::Entry& e : VipPrisonerSave::Load()) n += e.Stage == 1 && e.Id == kFirstCell ? 1 : 0;
        return n;
    }

    /// Prison 1 as it was left: counter and cell bought, its money, the VIP
    /// in the cell.
    void ExpectStageOneAsLeft()
    {
        EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 1);
        ASSERT_NE(Platform(kCounter), nullptr);
        EXPECT_TRUE(Platform(kCounter)->IsPurchase());
        EXPECT_TRUE(Platform(kFirstCell)->IsPurchase());
        EXPECT_EQ(UserStageData::Money(), stageOneMoney);
        const auto vips = PrisonerManager::VipPrisoners();
        ASSERT_EQ(vips.size(), 1u) << "the cell's VIP is back";
        const auto* vip = dynamic_cast<const Zuzeze::Prisoner::PrisonerVip*>(vips[0].get());
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->_platformId, kFirstCell);
        EXPECT_EQ(StageOneVipsInTheFile(), 1);
    }

    /// Prison 2 as it was left: 20 paid into its counter, 20 money above its
    /// first level's reward, no VIP.
    void ExpectStageTwoAsLeft()
    {
        EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 2);
        ASSERT_NE(Platform(kStageTwoCounter), nullptr);
        EXPECT_FALSE(Platform(kStageTwoCounter)->IsPurchase());
        EXPECT_EQ(Platform(kStageTwoCounter)->BuildingData()->PurchaseStatus().PaymentCost(), 20);
        EXPECT_EQ(UserStageData::Money(), stageTwoStartMoney + 20);
        EXPECT_TRUE(PrisonerManager::VipPrisoners().empty()) << "prison 1's VIP never shows here";
        EXPECT_EQ(Platform(kFirstCell), nullptr);
        EXPECT_EQ(StageOneVipsInTheFile(), 1) << "the file keeps prison 1's VIP";
    }

    int stageOneMoney = 0;
    int stageTwoStartMoney = 0;
};

TEST_F(StageSwitchScenarioTest, PrisonOneToTwoAndBackKeepsBothPrisonsAcrossARestart)
{
    using Zuzeze::TransitionScreen::TransitionScreen;
    using Zuzeze::TransitionScreen::TransitionScreenCanvas;
    // Prison 1: the counter and a cell bought, and a VIP in the cell.
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    std::vector<VipPrisonerSave::Entry> entries(1);
    entries[0].Condition = 3;
    entries[0].Id = kFirstCell;
    entries[0].Money = 10;
    entries[0].Stage = 1;
    ASSERT_TRUE(VipPrisonerSave::Save(entries));
    restart();  // a kill: the start reads the file above
    ASSERT_TRUE(game_started());
    run_for(1.0);
    PickUpABill();  // money in hand, written by nothing but the switch's save
    stageOneMoney = UserStageData::Money();
    EXPECT_GT(stageOneMoney, 0);
    ExpectStageOneAsLeft();

    // 1 -> 2, with a second click while the show clip plays.
    const engine::Handle<WorldProbe> probe = rt().create_object("Probe")->add<WorldProbe>();
    ChooseFloor(2);
    const int clicked = engine::time::frame_count();
    ASSERT_TRUE(TransitionScreen::Instance().Canvas());
    EXPECT_TRUE(TransitionScreen::Instance().Canvas()->ANI_Animation->is_playing(TransitionScreenCanvas::ANI_SHOW));
    EXPECT_FALSE(Map().game_object().active_self()) << "the map closes with the click";
    run_for(0.1);
    ChooseFloor(2);
    EXPECT_TRUE(logged_fragment(TransitionScreenCanvas::ALREADY_PLAYING));
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 2 && WorldManager::Instance().IsBaked(); }, 5.0));
    run_for(1.0);
    EXPECT_EQ(LoadLines("[Kavendro.GameInitializer.LoadNewStage] BEGIN"), 1) << "two clicks, one switch";

    // The release frame: no stage root and not baked until its end; built the frame after.
    int gone = 0;
    int releaseFrame = -1;
    for (std::size_t i = 0; i < probe->frames.size(); ++i) {
        if (!probe->frames[i].hasWorld) {
            ++gone;
            releaseFrame = probe->frames[i].frame;
            EXPECT_FALSE(probe->frames[i].baked);
            ASSERT_LT(i + 1, probe->frames.size());
            EXPECT_TRUE(probe->frames[i + 1].hasWorld && probe->frames[i + 1].baked) << "built at the frame's end";
        }
    }
    EXPECT_EQ(gone, 1) << "one frame without a stage root";
    EXPECT_GE((releaseFrame - clicked) / 60.0, 0.5 - 1.5 / 60.0) << "after the show clip";
    const auto start = WorldManager::Instance().GetWorldLocation(ELocation::PlayerStartPos);
    ASSERT_TRUE(start);
    EXPECT_LT(testsupport::FlatDistance(Warden()->transform().position() - start->transform().position()), 0.05f);
    const auto cameraStart = WorldManager::Instance().GetWorldLocation(ELocation::CameraStartPos);
    ASSERT_TRUE(cameraStart);
    EXPECT_EQ(Zuzeze::CameraController::Position(), cameraStart->transform().position());
    // Prison 2's own money: nothing but its first level's reward, paid on arrival.
    stageTwoStartMoney = UserStageData::Money();
    EXPECT_NE(stageTwoStartMoney, stageOneMoney);
    EXPECT_TRUE(logged_fragment(std::string(Zuzeze::StaticData::UserLevelRewardData::REWARDED) +
                                std::to_string(stageTwoStartMoney)))
        << "prison 2's own money";
    EXPECT_TRUE(PrisonerManager::VipPrisoners().empty());
    EXPECT_EQ(StageOneVipsInTheFile(), 1) << "no empty VIP file written between release and build";

    // Prison 2: 20 paid into its counter, then a bill picked up.
    PayInto(kStageTwoCounter, 1, 20);
    PickUpABill();
    ExpectStageTwoAsLeft();

    // 2 -> 1: prison 1 as it was left.
    ChooseFloor(1);
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 1 && WorldManager::Instance().IsBaked(); }, 5.0));
    run_for(1.0);
    ExpectStageOneAsLeft();

    // After two switches one click saves the left prison once and loads once.
    const int saves = LoadLines("[Kavendro.GameInitializer.SaveALL] CALL | UserData.SaveData");
    const int loads = LoadLines("[Kavendro.GameInitializer.LoadNewStage] CALL | UserData.SaveUserStage");
    const int vipSaves = Kavendro::Util::CallJournal::Count("PrisonerManager.SaveVipPrisoner");
    ChooseFloor(2);
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 2 && WorldManager::Instance().IsBaked(); }, 5.0));
    run_for(1.0);
    EXPECT_EQ(LoadLines("[Kavendro.GameInitializer.SaveALL] CALL | UserData.SaveData") - saves, 1);
    EXPECT_EQ(LoadLines("[Kavendro.GameInitializer.LoadNewStage] CALL | UserData.SaveUserStage") - loads, 1);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("PrisonerManager.SaveVipPrisoner") - vipSaves, 2)
        << "the release's save and the build's: none while no stage is built";
    ExpectStageTwoAsLeft();

    // Closed and opened again: prison 2, then prison 1, as left.
    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(1.0);
    ExpectStageTwoAsLeft();
    ChooseFloor(1);
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 1 && WorldManager::Instance().IsBaked(); }, 5.0));
    run_for(1.0);
    ExpectStageOneAsLeft();
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

TEST_F(StageSwitchScenarioTest, ABoughtCounterKeepsItsCompassTargetAcrossSwitches)
{
    using Zuzeze::UI::Navigation::ENaviType;
    using Zuzeze::UI::Navigation::Navigator;
    // The counter registers while the world is built, before any frame runs.
    PlantBuilt({kCounter});
    const auto counterTarget = [this] {
        auto* counter = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
        return static_cast<Zuzeze::UI::Navigation::INavigatable*>(counter);
    };
    ASSERT_NE(counterTarget(), nullptr);
    const auto entrances = [] { return Navigator::Targets(ENaviType::RoomEnterance); };
    EXPECT_EQ(entrances(), std::vector<Zuzeze::UI::Navigation::INavigatable*>{counterTarget()});

    ChooseFloor(2);
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 2 && WorldManager::Instance().IsBaked(); }, 5.0));
    run_for(1.0);
    EXPECT_TRUE(entrances().empty()) << "prison 2 has no counter yet, and prison 1's is gone";

    ChooseFloor(1);
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 1 && WorldManager::Instance().IsBaked(); }, 5.0));
    run_for(1.0);
    ASSERT_NE(counterTarget(), nullptr);
    EXPECT_EQ(entrances(), std::vector<Zuzeze::UI::Navigation::INavigatable*>{counterTarget()})
        << "the counter bought before is a compass target again";
}

}  // namespace

namespace {

// What the warden carries out of a prison stays with that prison: a dish on
// its column (planted in the prison, as if picked up there) is given back
// before the prison goes, and nothing of it rides into the next one, where
// the column starts empty.
TEST_F(StageSwitchScenarioTest, WhatTheWardenCarriesStaysWithThePrisonItLeaves)
{
    Buy(kCounter, 3);
    auto& column = Warden()->StackingSystem();
    ASSERT_TRUE(column._parent);
    ASSERT_NE(WorldManager::Instance().CurrentWorld(), nullptr);
    const engine::Handle<engine::GameObject> dish = rt().create_object("Dish");
    dish->set_parent(WorldManager::Instance().CurrentWorld()->game_object_handle());
    const engine::Handle<Zuzeze::Common::StackableBase> item = dish->add<Zuzeze::Common::Food>();
    column.StackUp(item);
    run_for(1.0);
    ASSERT_EQ(column.CurrentCount(), 1);
    ASSERT_EQ(item->transform().parent(), &column._parent->transform()) << "the dish rides on the warden";

    ChooseFloor(2);
    ASSERT_TRUE(RunUntil([] { return Zuzeze::Data::UserData::Stage() == 2 && WorldManager::Instance().IsBaked(); }, 10.0));
    run_for(1.0);
    EXPECT_FALSE(item) << "the dish went with prison 1";
    EXPECT_EQ(column.CurrentCount(), 0);
    EXPECT_EQ(column._parent->get_in_children<Zuzeze::Common::StackableBase>(true), nullptr)
        << "nothing of prison 1 on the warden in prison 2";
}

}  // namespace
