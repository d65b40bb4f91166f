// Developer builds: the game's own cheats in the console, on the shipped
// game: what is registered where, the slider and time mappings, the
// remote-configuration overrides across a restart, the shortcuts' effects
// and toasts, the toilet preset frame by frame and the full reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/RemoteConfigOverrideManager.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/characters/PrisonEventManager.h"
#include "game/devtools/dev/CheatBinder.h"
#include "game/devtools/dev/LocalCacheCleaner.h"
#include "game/devtools/dev/cheat/CheatGroupButton.h"
#include "game/devtools/dev/cheat/CheatItemButton.h"
#include "game/devtools/dev/cheat/CheatManager.h"
#include "game/devtools/dev/cheat/CheatView.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/platform/BuildingPlatform.h"
#include "support/game/GameTest.h"
#include "game/ui/EPopupType.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIManager.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageView.h"

namespace {

using Zuzeze::Cheat::CheatBinder;
using Zuzeze::Cheat::ECheatGroup;
using Console = Kavendro::Util::Cheat::CheatManager<ECheatGroup>;
using Kavendro::Util::Cheat::Context::ICheatContext;
using Kavendro::Statics::RemoteConfigOverrideManager;

// Fixture on the full game. start() brings the game up and makes sure the cheats are bound; after
// that a test has two ways in. execute() calls a cheat's callback directly, while open_group() and
// press() go through the console's buttons. Results are read from the game's state, the log and
// toast(). The console and the binder are reached through statics, so the helpers need no members
// of their own.
class CheatBinderTest : public testsupport::GameTest {
protected:
    void start()
    {
        run_to_game();
        // The settings panel also binds the cheats, and a repeated Init logs a line of its own, so
        // it is called here only when still needed.
        if (!CheatBinder::IsInitialized()) CheatBinder::Init();
    }

    static std::vector<std::string> names(const std::string& group)
    {
        std::vector<std::string> out;
        // Follows the console's id order for the group, which is what lets tests compare whole
        // lists and positions.
        for (const std::int32_t id : Console::Instance().GroupItemIds(group)) {
            out.push_back(Console::Instance().FindItem(id)->CheatContext()->Name());
        }
        return out;
    }

    static const ICheatContext& item(const std::string& group, const std::string& name)
    {
        for (const std::int32_t id : Console::Instance().GroupItemIds(group)) {
            const auto& context = Console::Instance().FindItem(id)->CheatContext();
            if (context->Name() == name) return *context;
        }
        // A missing cheat throws with its group and name, and the test framework reports that as a
        // failure. Returning a reference leaves no way to say "none". If two cheats shared a name,
        // the first would be returned.
        throw std::runtime_error("no cheat " + group + "/" + name);
    }

    /// Runs the item as its view would, through the console's own callback.
    template <class... Args>
    static void execute(const std::string& group, const std::string& name, Args... args)
    {
        // The callback is type-erased, and any_cast accepts the exact stored type alone. The
        // argument's type therefore picks the signature: a slider needs 0.35f, since a double
        // would throw std::bad_any_cast, and a toggle needs a bool.
        const std::any callback = item(group, name).OnCheatExecute();
        if constexpr (sizeof...(Args) == 0) {
            std::any_cast<std::function<void()>>(callback)();
        } else {
            using First = std::tuple_element_t<0, std::tuple<Args...>>;
            // Text cheats take a const reference, so strings get their own branch. Callers have to
            // pass a std::string; a bare literal would deduce const char* and miss it.
            if constexpr (std::is_same_v<First, std::string>) {
                std::any_cast<std::function<void(const std::string&)>>(callback)(args...);
            } else {
                std::any_cast<std::function<void(First)>>(callback)(args...);
            }
        }
    }

    /// Opens the console's group by finger, as a tester would.
    void open_group(const std::string& group)
    {
        Console& console = Console::Instance();
        // Leaves an open console as it is, so the helper works after Show() and after the settings
        // panel's button alike.
        if (!console.IsCheatViewVisible()) console.Show();
        step();
        const std::vector<std::string> groups = console.GroupNames();
        // Group buttons are found by the position of the name in GroupNames. An unknown name gives
        // the position after the last, and at() then throws instead of tapping something else.
        const auto at = std::find(groups.begin(), groups.end(), group) - groups.begin();
        tap(console.View()->GroupButtons().at(static_cast<std::size_t>(at))->_groupBtn);
        step();
        // Confirms that the tap switched the group, since press() looks through whatever list is
        // open.
        ASSERT_EQ(console.View()->_textHeader->text, group);
    }

    /// Taps the execute button of the open group's item.
    void press(const std::string& name)
    {
        engine::GameObject& list = *Console::Instance().View()->CheatItemViewParent();
        for (int i = 0; i < list.child_count(); ++i) {
            // Children without a cheat button give null and are skipped.
            auto* button = list.child(i).get<Kavendro::Util::Cheat::CheatItemButton>();
            if (button != nullptr && button->_textName->text == name) {
                tap(button->_buttonExecute);
                // Leaves the loop right after the tap, because the cheat may close the console
                // whose list is being walked.
                return;
            }
        }
        FAIL() << "no button " << name;
    }

    static std::string toast()
    {
        auto* view = Kavendro::Util::STM::SimpleToastMessage::View();
        // Without a toast on screen the result is an empty string, so a comparison fails with
        // readable text instead of a null access.
        if (view == nullptr || view->ItemView() == nullptr) return {};
        return view->ItemView()->_tmpMessage->text;
    }
};

TEST_F(CheatBinderTest, RegistersTheThreeGroupsOnceInTheirOrder)
{
    start();
    // A second binding must change nothing: it logs its line, and the exact lists below would show
    // any item registered twice.
    CheatBinder::Init();
    EXPECT_TRUE(logged(CheatBinder::ALREADY_INITIALIZED));

    EXPECT_EQ(Console::Instance().GroupNames(), (std::vector<std::string>{"AppInfo", "GameSetting", "RemoteConfig"}));
    // The first four items belong to the console itself, so the comparison of the game's own nine
    // starts at offset 4.
    std::vector<std::string> appInfo = names("AppInfo");
    ASSERT_EQ(appInfo.size(), 13u) << "the console's four, then the game's nine, each once";
    EXPECT_EQ(std::vector<std::string>(appInfo.begin() + 4, appInfo.end()),
              (std::vector<std::string>{"IsDev", "IsDeployAll", "TotalPlayTime", "DayPlayTime", "SessionPlayTime",
                                        "Banner", "Time Scale", "IS-Skip", "RV-Skip"}));
    EXPECT_EQ(names("GameSetting"),
              (std::vector<std::string>{"전체 초기화", "돈 초기화", "레벨업 x20", "스테이지 프리셋", "BGM AB",
                                        "화장실 프리셋", "Player Speed", "Player Capacity", "Worker Speed",
                                        "폭동 이벤트", "탈옥 이벤트", "난투 이벤트"}));
    EXPECT_EQ(item("GameSetting", "Player Speed").Description(), "Player Speed를 임시로 변경합니다.");

    const std::vector<std::string> remote = names("RemoteConfig");
    ASSERT_EQ(remote.size(), 98u);
    EXPECT_EQ(remote.front(), "테스트값 전체 삭제");
    // The clear button takes position 0, so key number i stands at i + 1. Each key must also have
    // a value in the shipped sheet, and its description shows that value. A key added to the
    // binder without a row fails here by name.
    for (std::size_t i = 0; i < CheatBinder::REMOTE_CONFIG_KEYS.size(); ++i) {
        const std::string key(CheatBinder::REMOTE_CONFIG_KEYS[i]);
        EXPECT_EQ(remote[i + 1], key);
        const auto value = RemoteConfigOverrideManager::GetValue(key);
        ASSERT_TRUE(value.has_value()) << key << " is a row of the shipped sheet";
        EXPECT_EQ(item("RemoteConfig", key).Description(), "value: " + *value);
    }
}

TEST_F(CheatBinderTest, TimeTextAndSliderMappings)
{
    struct TimeCase {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded: 59.9 stays at 59, and 3725.9 is 1 hour, 2 minutes and 5
    // seconds. Hours do not wrap into days, so 360000 seconds read as 100:00:00.
    for (const TimeCase& c : {TimeCase{0.0f, "00:00:00"}, TimeCase{59.9f, "00:00:59"},
                              TimeCase{3725.9f, "01:02:05"}, TimeCase{360000.0f, "100:00:00"}}) {
        EXPECT_EQ(CheatBinder::GetTimeText(c.seconds), c.text) << c.seconds;
    }

    struct SliderCase {
        float value;
        float speed;
        int capacity;
        int worker;
    };
    // The slider's 0 to 1 is multiplied by ten. The player's speed is kept between 1 and 10, so
    // 0.05 gives 1 and not 0.5. Capacity and worker speed are whole numbers from 0 to 10 with the
    // fraction cut, so 0.35 gives 3. Values outside the slider's range end at the limits.
    for (const SliderCase& c : {SliderCase{0.0f, 1.0f, 0, 0}, SliderCase{0.05f, 1.0f, 0, 0},
                                SliderCase{0.35f, 3.5f, 3, 3}, SliderCase{1.0f, 10.0f, 10, 10},
                                SliderCase{-1.0f, 1.0f, 0, 0}, SliderCase{2.0f, 10.0f, 10, 10}}) {
        EXPECT_FLOAT_EQ(CheatBinder::PlayerSpeedOf(c.value), c.speed) << c.value;
        EXPECT_EQ(CheatBinder::PlayerCapacityOf(c.value), c.capacity) << c.value;
        EXPECT_EQ(CheatBinder::WorkerSpeedOf(c.value), c.worker) << c.value;
    }

    // The mappings above are plain static functions and need no game. The time scale is applied by
    // a registered cheat, so the game has to be running from here on.
    start();
    struct ScaleCase {
        float value;
        float scale;
    };
    // This slider runs from 1 to 10 in a straight line, scale = 1 + 9 * value: 0.5 gives 1 + 4.5 =
    // 5.5, where the player's speed would be 5. Values beyond either end are clamped.
    for (const ScaleCase& c : {ScaleCase{-0.5f, 1.0f}, ScaleCase{0.0f, 1.0f}, ScaleCase{0.5f, 5.5f},
                               ScaleCase{1.0f, 10.0f}, ScaleCase{3.0f, 10.0f}}) {
        execute("AppInfo", "Time Scale", c.value);
        EXPECT_FLOAT_EQ(engine::time::time_scale(), c.scale) << c.value;
    }
}

TEST_F(CheatBinderTest, SlidersReachTheWardenWithToastsAndComeBackAtTheNextStart)
{
    start();
    auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
    ASSERT_TRUE(warden);
    // The capacity cheat adds to what the warden already has, so the expectation is the base plus
    // 3 and not 3 itself.
    const int baseCapacity = warden->FollowingSystem().MaxCount();
    execute("GameSetting", "Player Speed", 0.35f);
    EXPECT_FLOAT_EQ(warden->cheatSpeed, 3.5f);
    EXPECT_EQ(toast(), "Applyied Player Speed : 3.5");
    EXPECT_TRUE(logged("[Cheat] Applyied Player Speed : 3.5"));
    execute("GameSetting", "Player Capacity", 0.35f);
    EXPECT_EQ(warden->FollowingSystem().MaxCount(), baseCapacity + 3);
    EXPECT_EQ(toast(), "Applyied Player Capacity : 3");
    execute("AppInfo", "IS-Skip", true);
    EXPECT_TRUE(Kavendro::Ads::AdsHelper::Interstitial::IsOnSkippedCheat());
    EXPECT_TRUE(logged("[Cheat] Applyied IS-Skip : True"));
    // Sets the scale to 10 just before the restart. Reading 1 afterwards then shows that this
    // slider, unlike the speed and the skip, is not restored.
    execute("AppInfo", "Time Scale", 1.0f);

    graceful_restart();
    start();
    EXPECT_FLOAT_EQ(engine::time::time_scale(), 1.0f) << "the time scale is not applied again";
    // The restart rebuilds the game, so the warden is fetched again before his speed is read.
    warden = Zuzeze::Playable::PlayableCharacter::Instance();
    ASSERT_TRUE(warden);
    EXPECT_FLOAT_EQ(warden->cheatSpeed, 3.5f) << "the stored slider is applied at the binding";
    EXPECT_TRUE(Kavendro::Ads::AdsHelper::Interstitial::IsOnSkippedCheat());
}

TEST_F(CheatBinderTest, ShortcutsChangeTheGameAndSayWhatTheyDid)
{
    start();
    // Gives the reset something to remove; the console is opened next so that its closing can be
    // seen too.
    Zuzeze::Data::UserStageData::ChangeMoney(500);
    Console::Instance().Show();
    execute("GameSetting", "돈 초기화");
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), 0);
    EXPECT_FALSE(Console::Instance().IsCheatViewVisible());
    EXPECT_EQ(toast(), "Reset Money");
    EXPECT_TRUE(logged("[Cheat] Reset Money"));

    // Levels are compared with the value read just before, so the test does not depend on the
    // level a new game starts with.
    const int level = Zuzeze::Data::UserStageData::Level();
    execute("GameSetting", "레벨업 x20");
    EXPECT_EQ(Zuzeze::Data::UserStageData::Level(), level + 20);
    EXPECT_EQ(toast(), "Levelup x20");

    using Zuzeze::PrisonEvent::PrisonEventManager;
    // The break-out cheat sets the second force flag. Checking that the first stays off shows that
    // the event buttons are not mixed up.
    execute("GameSetting", "탈옥 이벤트");
    EXPECT_TRUE(PrisonEventManager::Force_Event_2());
    EXPECT_FALSE(PrisonEventManager::Force_Event_1());
    EXPECT_EQ(toast(), "Break-Out Event");

    EXPECT_EQ(item("AppInfo", "SessionPlayTime").CheatType(), Kavendro::Util::Cheat::E_CheatType::Label);
    const float before = CheatBinder::PlayTime();
    // Play time grows in steps of a whole second. 2.05 seconds contain two of them, and the
    // remaining 0.05 gives the second step room to land without reaching a third.
    run_for(2.05);
    EXPECT_FLOAT_EQ(CheatBinder::PlayTime(), before + 2.0f) << "one second of scaled time each";
}

// An override passes through two stages: it is stored at once, but the running game goes on with
// the value it started with, and the new one is read at the next start. Clearing works the same
// way, so the test needs one restart after each change.
TEST_F(CheatBinderTest, AnOverrideIsStoredAndReadAfterTheNextStartAndTheClearButtonRemovesIt)
{
    start();
    const std::string shipped = "value: " + RemoteConfigOverrideManager::GetValue("NOADS_LV").value_or("");
    // If the sheet shipped 5 already, the override could not be told from the original and the
    // rest would prove nothing.
    ASSERT_NE(shipped, "value: 5");
    execute("RemoteConfig", "NOADS_LV", std::string("5"));
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("NOADS_LV"), "5");
    EXPECT_EQ(toast(), "NOADS_LV : 5");
    // The description is text made while binding. It still shows the shipped value after the
    // change, and shows the new one after the restart, when the cheats are bound again.
    EXPECT_EQ(item("RemoteConfig", "NOADS_LV").Description(), shipped) << "read at registration only";
    EXPECT_NE(RemoteConfigOverrideManager::GetValue("NOADS_LV"), "5") << "the running game keeps its value";

    graceful_restart();
    start();
    EXPECT_EQ(RemoteConfigOverrideManager::GetValue("NOADS_LV"), "5");
    EXPECT_EQ(item("RemoteConfig", "NOADS_LV").Description(), "value: 5");

    execute("RemoteConfig", "테스트값 전체 삭제");
    EXPECT_EQ(toast(), "Initializes all values in local storage");
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("NOADS_LV"), std::nullopt);
    graceful_restart();
    start();
    EXPECT_EQ(item("RemoteConfig", "NOADS_LV").Description(), shipped);
}

/// The preset's platforms that are bought, in the preset's order.
int bought_in_order()
{
    const auto& platforms = Zuzeze::WorldManager::Instance().PlatformHash();
    int count = 0;
    std::vector<std::int32_t> ids(CheatBinder::TOILET_PLATFORMS.begin(), CheatBinder::TOILET_PLATFORMS.end());
    // The last platform is a constant of its own outside the list, so it is appended to give the
    // full order.
    ids.push_back(CheatBinder::LAST_TOILET_PLATFORM);
    for (const std::int32_t id : ids) {
        auto found = platforms.find(id);
        // Stops at the first id that is absent, empty or not bought, so the result is the length
        // of the leading run. With the first, second and fourth bought it returns 2, and a
        // platform completed out of order shows up as a count that is too low.
        if (found == platforms.end() || !found->second || !found->second->IsPurchase()) break;
        ++count;
    }
    return count;
}

TEST_F(CheatBinderTest, TheToiletPresetCompletesOnePlatformPerFrameOnStageOne)
{
    start();
    const int level = Zuzeze::Data::UserStageData::Level();
    // The frame-by-frame counts below start from zero, so nothing of the preset may be bought yet.
    ASSERT_EQ(bought_in_order(), 0);
    execute("GameSetting", "화장실 프리셋");
    EXPECT_EQ(Zuzeze::Data::UserStageData::Level(), level + 5);
    EXPECT_EQ(Zuzeze::Data::UserData::OnBoard::FirstOnBoard_S4(), 2);
    // The default of -1 shows that the 0 was really written and is not just a missing key.
    EXPECT_EQ(engine::prefs().get_int("isFirstCounterOnBoard", -1), 0) << "the flags are stored at once";
    EXPECT_EQ(toast(), "Toilet Preset");

    // Stage 1 holds every platform of the preset, its second canteen last:
    // one completes per frame, and the frame of the last ends the onboarding.
    ASSERT_TRUE(Zuzeze::WorldManager::Instance().PlatformHash().contains(CheatBinder::LAST_TOILET_PLATFORM));
    const int total = static_cast<int>(CheatBinder::TOILET_PLATFORMS.size()) + 1;
    ASSERT_EQ(total, 10);
    // Starting the game may already have released the onboarding, so the calls are counted from
    // here.
    const int releases = Kavendro::Util::CallJournal::Count("OnBoardManager.Release");
    // After step n exactly n platforms are bought, which also proves that the cheat itself
    // completed none before the first frame. The release must come in frame 10, together with the
    // last platform, and in none of the nine before it.
    for (int frame = 1; frame <= total; ++frame) {
        step();
        EXPECT_EQ(bought_in_order(), frame) << "frame " << frame;
        EXPECT_EQ(Kavendro::Util::CallJournal::Count("OnBoardManager.Release"), releases + (frame == total ? 1 : 0))
            << "frame " << frame;
    }
    // A few more frames catch a routine that would go on and release the onboarding a second time.
    run_frames(5);
    EXPECT_EQ(bought_in_order(), total);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("OnBoardManager.Release"), releases + 1) << "once, after the last";
    EXPECT_FALSE(logged_fragment("Toilet Preset: no platform"));
    const auto errors = rt().log().lines_of(engine::LogType::Error);
    EXPECT_TRUE(errors.empty()) << "the second canteen opens on the first one's facility row: "
                                << (errors.empty() ? "" : errors.front());
}

TEST_F(CheatBinderTest, AMissingPlatformEndsThePresetWithAnErrorLine)
{
    start();
    // The table is exposed as const. The cast lets the test take one platform out of the live
    // world, to reach a case that stage 1 does not offer.
    auto& platforms = const_cast<Zuzeze::WorldManager::PlatformTable&>(Zuzeze::WorldManager::Instance().PlatformHash());
    platforms.erase(1000302);
    // Called directly and not through the console, since the routine is what matters here.
    CheatBinder::ToiletPreset();
    // More frames than the ten the whole preset needs, so the count of 3 means that the routine
    // stopped and not that it was still busy.
    run_frames(15);
    EXPECT_EQ(bought_in_order(), 3) << "the platforms before the missing one stay completed";
    EXPECT_TRUE(logged("[Cheat] Toilet Preset: no platform 1000302 in the current world"));
    // bought_in_order() stops at the gap and cannot see beyond it, so a later platform is checked
    // by itself.
    const auto later = platforms.find(1000151);
    ASSERT_NE(later, platforms.end());
    EXPECT_FALSE(later->second->IsPurchase()) << "the routine ended at the missing id";
}

TEST_F(CheatBinderTest, TheFullResetQuitsAndTheNextStartIsAFreshInstall)
{
    start();
    // Read before anything is changed; this is the amount the wiped game has to show again at the
    // end.
    const int freshMoney = Zuzeze::Data::UserStageData::Money();
    // Brings the money to zero first, so the change after it leaves exactly 700 as a trace of the
    // old game.
    execute("GameSetting", "돈 초기화");
    Zuzeze::Data::UserStageData::ChangeMoney(700);
    engine::prefs().set_int("CheatTestKey", 3);
    // Puts the key on disk, so the wipe has a saved file to remove and not just values in memory.
    ASSERT_TRUE(engine::prefs().save());
    open_group("GameSetting");

    std::vector<std::string> toasts;
    // Reads the toast at the moment the reset logs its line, because the game ends as a result of
    // the press and the view may not be there afterwards. The hook writes to toasts by reference;
    // toasts is declared first and so outlives it.
    const auto hook = rt().log().add_message_hook([&](const std::string& text, const std::string&, engine::LogType) {
        if (text == "[Cheat] Initializes all values in local storage") {
            toasts.push_back(toast());
        }
    });
    press("전체 초기화");
    (void)hook;
    step();
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(toasts, std::vector<std::string>{"Initializes all values in local storage"});
    EXPECT_TRUE(logged("[DirectoryCleaner] 4"));

    std::vector<std::string> left;
    // The directory itself may have been removed, and the iterator throws on a path that does not
    // exist.
    if (std::filesystem::exists(data_dir())) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data_dir())) {
            left.push_back(entry.path().string());
        }
    }
    // Looks at the disk after the game has ended, so a save made while quitting, which would bring
    // the old state back, is caught as well.
    EXPECT_TRUE(left.empty()) << "nothing is written after the wipe: " << (left.empty() ? "" : left.front());

    restart();
    // Checked before the game runs, when nothing but the disk could have supplied the key.
    EXPECT_FALSE(engine::prefs().has_key("CheatTestKey"));
    run_to_game();
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), freshMoney) << "a fresh install";
}

TEST_F(CheatBinderTest, ATesterResetsTheMoneyFromTheSettingsPanelsConsole)
{
    using Zuzeze::UI::Popup::EPopupType;
    // Does not use start(), which would bind the cheats itself. The check on IsInitialized below
    // has to show that opening the settings panel did it.
    run_to_game();
    Zuzeze::Data::UserStageData::ChangeMoney(1234);
    ASSERT_GT(Zuzeze::Data::UserStageData::Money(), 0);
    tap(Zuzeze::UI::UIManager::Instance()->GetPopupUI(EPopupType::Setting)->BTN_UI);
    // Gives the popup time to open before it is looked up and its button tapped.
    run_for(0.3);
    auto* panel = Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::UI::SettingPanel>(EPopupType::Setting);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(CheatBinder::IsInitialized()) << "the panel's set-up binds the cheats";
    tap(panel->_cheatBtn);
    step();
    ASSERT_TRUE(Console::Instance().IsCheatViewVisible());

    // The console is already visible here, so this goes straight to the group's button, and the
    // whole way from the panel to the reset is made of taps.
    open_group("GameSetting");
    press("돈 초기화");
    step();
    EXPECT_EQ(Zuzeze::Data::UserStageData::Money(), 0);
    EXPECT_EQ(toast(), "Reset Money");
    EXPECT_FALSE(Console::Instance().IsCheatViewVisible()) << "the console closes for the game";
}

}  // namespace
