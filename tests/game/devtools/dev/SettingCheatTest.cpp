// Developer builds: the in-scene developer panel on the shipped game (its
// steppers' clamps and readouts, the camera inputs, the confirmed wipe),
// the cache cleaner on its own runtime, and the money counter's +1000
// button.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/compat/Format.h"
#include "engine/ui/Text.h"
#include "game/devtools/dev/Cheat_InGameWorld.h"
#include "game/devtools/dev/LocalCacheCleaner.h"
#include "game/devtools/dev/SettingCheat.h"
#include "game/ui/CoinHUD.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"
#include "ui/dev/SettingCheatTemplate.h"

namespace {

using Zuzeze::Cheat::Cheat_InGameWorld;
using Zuzeze::Cheat::LocalCacheCleaner;
using Zuzeze::Cheat::SettingCheat;

class SettingCheatTest : public testsupport::GameTest {
protected:
    // Built on the first call, which also runs the game up to play; later calls return the same
    // panel. The template check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    SettingCheat& panel()
    {
        if (!_panel) {
            run_to_game();
            const auto prefab = engine::resources().load_template(content::SETTING_CHEAT_PATH);
            EXPECT_TRUE(prefab);
            _panel = engine::instantiate(prefab)->get_handle<SettingCheat>();
            _panel->Init();
            step();
        }
        return *_panel;
    }

    void open()
    {
        tap(panel()._open_BTN);
        step();
        ASSERT_TRUE(panel()._parent->active_self());
    }

    // Belongs to the runtime it was created on, so it is not used again after restart().
    engine::Handle<SettingCheat> _panel;
};

TEST_F(SettingCheatTest, TheSteppersClampAndShowWhatTheyApplied)
{
    EXPECT_FALSE(panel()._parent->active_self()) << "hidden after the set-up";
    open();
    auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
    ASSERT_TRUE(warden);

    tap(panel()._speedDown_BTN);
    EXPECT_FLOAT_EQ(panel().clampSpeed, 1.0f) << "down from 0 gives the lower clamp";
    EXPECT_FLOAT_EQ(warden->cheatSpeed, 1.0f);
    EXPECT_EQ(panel()._playerCurSpeed_TMP->text,
              "ADDED SPEED : 1\nTOTAL PLAYER SPEED : " + engine::compat::to_text(warden->MoveSpeed()));
    // One by one, twelve taps from 1 would lead to 13; the upper clamp holds the value at 10.
    for (int i = 0; i < 12; ++i) tap(panel()._speedUp_BTN);
    EXPECT_FLOAT_EQ(panel().clampSpeed, 10.0f);
    tap(panel()._speedReset_BTN);
    // Reset goes back to 0, a value the down button does not give: from 0 it leads to 1.
    EXPECT_FLOAT_EQ(panel().clampSpeed, 0.0f);
    EXPECT_FLOAT_EQ(warden->cheatSpeed, 0.0f) << "reset removes the added speed";

    // Taken before any change, since the added capacity goes on top of what the character already
    // has.
    const int baseCapacity = warden->FollowingSystem().MaxCount();
    tap(panel()._capacityDown_BTN);
    // Unlike the speed, the capacity has 0 as its lower clamp, so a tap down from 0 changes
    // nothing.
    EXPECT_EQ(panel()._capacity, 0);
    for (int i = 0; i < 11; ++i) tap(panel()._capacityUp_BTN);
    EXPECT_EQ(panel()._capacity, 10);
    EXPECT_EQ(warden->FollowingSystem().MaxCount(), baseCapacity + 10);
    EXPECT_EQ(panel()._playerCurCapacity_TMP->text,
              "ADDED CAPACITY : 10\nPLAYER CAPACITY : " + std::to_string(baseCapacity + 10));

    tap(panel()._worker_speedDown_BTN);
    EXPECT_FLOAT_EQ(panel().clampwWorkerSpeed, 0.0f);
    for (int i = 0; i < 11; ++i) tap(panel()._worker_speedUp_BTN);
    EXPECT_FLOAT_EQ(panel().clampwWorkerSpeed, 10.0f);
    tap(panel()._worker_speedReset_BTN);
    EXPECT_FLOAT_EQ(panel().clampwWorkerSpeed, 0.0f);
    // rfind() with position 0 only tests the beginning of the text. The number behind it depends
    // on the running game, so it is left out, as it is for the play time.
    EXPECT_EQ(panel()._workerCurrnetSpeed_TMP->text.rfind("TOTAL WORKER SPEED : ", 0), 0u);

    EXPECT_EQ(panel()._totalPlayTime_TMP->text.rfind("PLAY TIME : ", 0), 0u);
    const int money = Zuzeze::Data::UserStageData::Money();
    tap(panel()._addMoney_BTN);
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money + 1000);

    tap(panel()._close_BTN);
    EXPECT_FALSE(panel()._parent->active_self());
    // Closing must also end the routine behind the play time readout, not just hide the panel.
    EXPECT_FALSE(panel()._coPlayTime.running());
}

TEST_F(SettingCheatTest, CameraInputsNegateTheZoomAndRefuseText)
{
    // Called first for its side effect: it runs the game and builds the panel, so there is a
    // camera tracker to check. The panel itself stays closed, as the input handlers are called
    // directly.
    panel();
    // The sign is turned for both the readout and the offset: "5" gives -5. The angle below keeps
    // its sign.
    panel().SetCamZoom("5");
    EXPECT_EQ(panel()._camZoom->text, "Zoom:-5");
    ASSERT_TRUE(Zuzeze::CameraController::GetTracker());
    EXPECT_FLOAT_EQ(Zuzeze::CameraController::GetTracker()->RoomZoomOffset, -5.0f);
    panel().SetCamAngle("12.5");
    EXPECT_EQ(panel()._camAngle->text, "Angle:12.5");

    // Text that is no number is logged with the input in quotes, and the readout and the offset
    // both keep the earlier -5.
    panel().SetCamZoom("far");
    EXPECT_TRUE(logged(std::string(SettingCheat::CAM_INPUT_ERROR) + "\"far\""));
    EXPECT_EQ(panel()._camZoom->text, "Zoom:-5");
    EXPECT_FLOAT_EQ(Zuzeze::CameraController::GetTracker()->RoomZoomOffset, -5.0f);
}

TEST_F(SettingCheatTest, CancellingTheClearKeepsEverythingConfirmingWipesAtShutdown)
{
    open();
    engine::prefs().set_int("SettingCheatTestKey", 1);
    tap(panel()._clearData_BTN);
    // A copy, whose handles still lead to the same popup when it is opened a second time below.
    const auto popup = panel()._pops.at(0);
    ASSERT_TRUE(popup.OBJ_Popup->active_self());
    tap(popup.BTN_Cancel);
    EXPECT_FALSE(popup.OBJ_Popup->active_self());
    // This flag requests the wipe at shutdown, so cancelling has to leave it unset.
    EXPECT_FALSE(panel()._removeAllDataFiles);

    tap(panel()._clearData_BTN);
    tap(popup.BTN_Select);
    step();
    EXPECT_TRUE(rt().ended()) << "confirming quits";
    // Accepts either outcome of the wipe: the folder is gone, or it is there but empty.
    EXPECT_FALSE(std::filesystem::exists(data_dir()) && !std::filesystem::is_empty(data_dir()));

    // A new runtime loads the prefs afresh, so a key that had stayed on disk would turn up here.
    restart();
    EXPECT_FALSE(engine::prefs().has_key("SettingCheatTestKey"));
}

TEST_F(SettingCheatTest, TheMoneyCounterAddsAThousandWhenTapped)
{
    run_to_game();
    auto* counter = engine::find_first_of_type<Zuzeze::UI::CoinHUD>();
    ASSERT_NE(counter, nullptr);
    // The button is looked for inside the counter, so a counter without children would make the
    // tap below meaningless.
    ASSERT_GT(counter->game_object().child_count(), 0) << "the counter has a frame to press";
    auto* cheat = engine::find_first_of_type<Cheat_InGameWorld>();
    ASSERT_NE(cheat, nullptr) << "the game scene's \"Cheat\" object";
    ASSERT_TRUE(cheat->_cheat_MoneyBtn);
    const int money = Zuzeze::Data::UserStageData::Money();
    tap(cheat->_cheat_MoneyBtn);
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), money + Cheat_InGameWorld::ADD_MONEY);
}

class CacheCleanerTest : public testsupport::RuntimeTest {};

TEST_F(CacheCleanerTest, TheCleanerWipesOnlyTheDataFolderAndThePrefs)
{
    // A folder apart from the data folder, whose file shows that the deletion does not reach
    // further.
    testsupport::TempDir outside;
    outside.write("keep.txt", "kept");
    rt();
    ASSERT_TRUE(engine::files().write_atomic(engine::files().persistent_data_path() + "/a.json", "{}"));
    engine::prefs().set_int("CleanerKey", 2);
    const engine::Handle<engine::GameObject> obj = engine::create_object("LocalCacheCleaner");
    obj->add<LocalCacheCleaner>();
    // The first step gives the component a frame to run, the second lets its removal go through;
    // the log is read after both.
    step();
    engine::destroy(obj);
    step();
    // Message 2 is missing from this list because it belongs to the case without a data folder,
    // covered by the next test.
    for (const char* line : {"[DirectoryCleaner] 1", "[DirectoryCleaner] 3", "[DirectoryCleaner] 4"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
    EXPECT_FALSE(engine::files().directory_exists(engine::files().persistent_data_path()));
    EXPECT_FALSE(engine::prefs().has_key("CleanerKey"));
    EXPECT_TRUE(std::filesystem::exists(outside.path() + "/keep.txt"));
}

TEST_F(CacheCleanerTest, AMissingFolderIsLeftAloneAndTheGuardRefusesTheRootAndAnEmptyPath)
{
    rt();
    engine::prefs().set_int("CleanerKey", 2);
    // Removed after the runtime has started, so it is the cleaner that finds the folder missing.
    // The prefs key is set beforehand to show that the cleaner stops there and does not go on to
    // the prefs.
    std::filesystem::remove_all(data_dir());
    const engine::Handle<engine::GameObject> obj = engine::create_object("LocalCacheCleaner");
    obj->add<LocalCacheCleaner>();
    step();
    engine::destroy(obj);
    step();
    EXPECT_TRUE(logged("[DirectoryCleaner] 2"));
    EXPECT_FALSE(logged("[DirectoryCleaner] 3"));
    EXPECT_TRUE(engine::prefs().has_key("CleanerKey")) << "nothing is deleted without the folder";

    // Real paths on the machine running the test: delete_directory() has to refuse them before
    // touching anything, and it reports the refusal by returning false.
    EXPECT_FALSE(engine::files().delete_directory("/", true));
    EXPECT_FALSE(engine::files().delete_directory("", true));
    EXPECT_TRUE(std::filesystem::exists("/"));
}

TEST_F(CacheCleanerTest, TheCounterButtonNeedsACounter)
{
    // A bare runtime has no scene and so no money counter. Init() must then log the message and
    // leave the button handle empty.
    rt();
    engine::GameObject* obj = engine::create_object("Cheat").get();
    Cheat_InGameWorld& cheat = *obj->add<Cheat_InGameWorld>();
    cheat.Init();
    EXPECT_TRUE(logged(Cheat_InGameWorld::NO_MONEY_BUTTON));
    EXPECT_FALSE(cheat._cheat_MoneyBtn);
}

}  // namespace
