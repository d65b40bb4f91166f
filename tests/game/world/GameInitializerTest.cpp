// The game scene's start-up on the shipped game: the order and frames of its
// calls after the loading screen reports done, the stop without the world
// map's interface, the play-time counter, the save points at pause and quit,
// and the stage load of a switch.

#include "game/world/GameInitializer.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Loader.h"
#include "app/User.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/AppSettings.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "framework/util/FrameHelper.h"
#include "game/ads/AdsHelper.h"
#include "app/FileSaveUtil.h"
#include "game/ads/ShopManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/PopupManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Common::GameInitializer;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;

// Drives the game scene from a loading-screen flag that the test supplies, then judges it by its
// log lines, journal entries, saved files and current world. StartAfterFalseReads installs the
// flag and steps the runtime until the game has started, and Lines() turns the log into Line
// values whose frames count from the first read. A test must therefore call StartAfterFalseReads
// before it reads lines, clicks a floor or pauses. Two long lists hold the expected order of the
// start-up and of a stage load, so a step added, dropped or moved there shows as a mismatch.
struct Line {
    int frame;  ///< frames after the first read of the loading screen's flag
    std::string text;
    // Frame and text both count, so a step that runs in the right order but one frame late still
    // breaks a comparison with kGolden.
    friend bool operator==(const Line&, const Line&) = default;
};

// GoogleTest uses this when a comparison fails, printing for example "[+30] Co_Start] END |
// isStarted" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Line& l) { return os << "[+" << l.frame << "] " << l.text; }

class GameInitializerTest : public testsupport::GameTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp after it, and SetUp already calls rt().
    GameInitializerTest() { start_up = testsupport::StartUp::Booted; }

    void SetUp() override
    {
        rt();
        Kavendro::Core::Loader::SetQuickStartForTests(true);
    }

    /// The loading screen's flag reads false `falseReads` times, then true;
    /// runs until the game scene has started or `seconds` have passed.
    void StartAfterFalseReads(int falseReads, double seconds = 30.0)
    {
        // The source captures this and falseReads, so it may be read only while the fixture is
        // alive. A second call in one test installs a new source but keeps reads and firstRead
        // from the earlier run, so Lines() would still count from that run's first read.
        GameInitializer::SetLoaderDoneSourceForTests([this, falseReads] {
            if (reads.empty()) {
                firstRead = engine::time::frame_count();
            }
            reads.push_back(engine::time::frame_count());
            // The current read is already stored when the sizes are compared. With falseReads =
            // 30, reads 1 to 30 give false and read 31 gives true, 30 frames after the first if it
            // is read once per frame; with 0 the very first read gives true.
            return static_cast<int>(reads.size()) > falseReads;
        });
        // The time limit becomes a frame limit: 30 seconds at a frame_dt of 0.02 would be about
        // 1500 frames. Nothing here reports that the limit was hit, so callers check
        // game_started() themselves.
        rt().run_until(game_started, static_cast<int>(seconds / rt().config().frame_dt));
    }

    /// The initialiser's lines, framed from the first read of the flag.
    [[nodiscard]] std::vector<Line> Lines(const std::string& prefix = "[Kavendro.GameInitializer.") const
    {
        std::vector<Line> out;
        for (const engine::LogLine& l : engine::log_sink().lines()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a starts-with test.
            if (l.text.rfind(prefix, 0) == 0) {
                // The prefix is cut off, which is why the default one leaves texts such as
                // "Co_Start] BEGIN" with a lone bracket. A line logged before the first read gets
                // a negative frame.
                out.push_back({l.frame - firstRead, l.text.substr(prefix.size())});
            }
        }
        return out;
    }

    [[nodiscard]] Zuzeze::WorldMap::WorldMapPopup& WorldMap() const
    {
        // The popup pointer is dereferenced without a check, so call this only once the start-up
        // has fetched the world map.
        return *Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::WorldMapPopup>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    }

    /// Every data-folder file but the engine's preferences, by name.
    [[nodiscard]] std::map<std::string, std::string> Records() const
    {
        std::map<std::string, std::string> out;
        for (const std::string& name : saved_files()) {
            // Any name that begins with "prefs" is left out, so a change in preferences cannot
            // upset a before-and-after comparison of the records.
            if (name.rfind("prefs", 0) != 0) {
                // A file that yields no text counts as empty but keeps its key, so a created or
                // removed file still changes the map. A rewrite with identical text does not,
                // which is why the tests also look for SaveALL lines.
                out[name] = saved_text(name).value_or("");
            }
        }
        return out;
    }

    // The engine frame of each read of the flag, in order; its size decides when the flag turns
    // true.
    std::vector<int> reads;
    // Frame zero for Lines(), taken at the first read; -1 means that the flag has not been read
    // yet.
    int firstRead = -1;
};

// The start-up after the flag, in the release build, on a fresh install.
const std::vector<Line> kGolden = {
    {0, "Co_Start] BEGIN"},
    {30, "Co_Start] PROC | Loader.IsDone"},
    {30, "Co_Start] CALL | DialogManager.Init"},
    {30, "Co_Start] CALL | PopupViewOnboardManager.Initialize"},
    {30, "Co_Start] CALL | UserData.LoadData"},
    {30, "Co_Start] CALL | UserStageData.LoadDatas"},
    {30, "Co_Start] CALL | PrisonerData.Load | 1"},
    {30, "Co_Start] CALL | WorldData.Init | 1"},
    {30, "Co_Start] CALL | SaveDataManager.TryRegistData | SaveData_World"},
    {30, "Co_Start] CALL | SaveDataManager.TryRegistData | SaveData_WorldInners"},
    {30, "Co_Start] CALL | SaveDataManager.LoadAll"},
    {30, "Co_Start] CALL | OnBoardManager.Initialize"},
    {30, "Co_Start] CALL | Tween.Init"},
    {30, "Co_Start] CALL | FacilityManager.Initialize"},
    {30, "Co_Start] CALL | PrisonerStateHelper.Initialize"},
    {30, "Co_Start] CALL | CharacterColliderData.Initialize"},
    {30, "Co_Start] CALL | PoolManager.Initialize"},
    {30, "Co_Start] CALL | SoundManager.SetUserSetting"},
    {30, "Co_Start] CALL | Haptic.SetUserSetting"},
    {30, "Co_Start] CALL | SettingPanel.SetUserSetting"},
    {30, "Co_Start] CALL | PrisonEventManager.Init | 1"},
    {30, "Co_Start] CALL | PopupManager.GetPopup | WorldMap"},
    {30, "Co_Start] CALL | IWorldMap.Refresh"},
    {30, "Co_Start] CALL | IWorldMap.AddListenerMoveStage"},
    {30, "Co_Start] CALL | WorldManager.InitWorld"},
    {30, "Co_Start] CALL | PlayableCharacter.SetPosition | PlayerStartPos"},
    {30, "Co_Start] CALL | PlayablePrograssController.Refresh"},
    {30, "Co_Start] CALL | PlayablePrograssController.SetActiveView | False"},
    {30, "Co_Start] CALL | BuffManager.Init"},
    {30, "Co_Start] CALL | RVPlatformManager.Init"},
    {30, "Co_Start] CALL | RVPlatformManager.Start"},
    {30, "Co_Start] CALL | RVPlatformManager.ResetPoints"},
    {30, "Co_Start] CALL | RVPlatformManager.CollectPoints"},
    {30, "Co_Start] CALL | SoundManager.Play_BGM"},
    {30, "Co_Start] CALL | AddListenerRestore_NoAds"},
    {30, "Co_Start] CALL | ShopManager.RestorePurchase"},
    {30, "RefreshRemoteButtons] CALL | UIManager.RefreshNavigateEvent"},
    {30, "Co_Start] CALL | AdsHelper.Banner.Load"},
    {30, "Co_Start] CALL | AdsHelper.Banner.Show"},
    {30, "Co_Start] CALL | ShopManager.Init"},
    {30, "Co_Start] CALL | UIManager.ShowGuideLine"},
    {30, "Co_Start] CALL | InitInterstitial"},
    {30, "Co_Start] CALL | PopupManager.Initialize"},
    {30, "Co_Start] CALL | AnalyticsHelper.SendStageOpenEvent | 1"},
    {30, "Co_Start] Today First Login!!"},
    {30, "Co_Start] CALL | AnalyticsHelper.SendDailyFirstLoginStatus"},
    {30, "Co_Start] CALL | AnalyticsHelper.SendAppStartStatus"},
    {30, "Co_Start] CALL | PerformanceManager.Initialize"},
    {30, "Co_Start] CALL | WorldProgressRewardData.Init"},
    {30, "Co_Start] CALL | WorldMapManager.Init"},
    {30, "Co_Start] CALL | CoinHUD.RefreshCoinHUD"},
    {30, "Co_Start] END | isStarted"},
};

TEST_F(GameInitializerTest, TheStartUpRunsEveryStepInOneFrameOnceTheLoadingScreenIsDone)
{
    ASSERTS_RELEASE_ANSWER();
    StartAfterFalseReads(30);
    ASSERT_TRUE(game_started());
    // Thirty false reads and the true one make 31. This is an assertion because firstRead and the
    // loop below mean nothing if the polling went wrong.
    ASSERT_EQ(reads.size(), 31u) << "the flag is read once per frame and not after it reads true";
    for (std::size_t i = 0; i < reads.size(); ++i) {
        EXPECT_EQ(reads[i], firstRead + static_cast<int>(i)) << "read " << i;
    }
    // BEGIN belongs to frame 0 and the remaining lines to frame 30, so a wait slipped in between
    // two steps would move the later ones to frame 31 or beyond and fail here.
    EXPECT_EQ(Lines(), kGolden);
    EXPECT_FALSE(engine::AppSettings::run_in_background());
    EXPECT_FALSE(engine::Input::multi_touch_enabled());
    // What the services saw: the same frame, the world built on the way.
    for (const CallJournal::Entry& e : CallJournal::Entries()) {
        // The journal is filled by the called services, not by the initialiser's own log. An entry
        // from another frame would mean that a service was called during the wait or after the
        // start-up frame.
        EXPECT_EQ(e.frame, firstRead + 30) << e.call;
    }
    EXPECT_EQ(Lines("[Kavendro.GameInitializer.Co_Start] CALL | FrameHelper").size(), 0u);
    // The log comparison covers only lines the initialiser writes. The journal and the scene roots
    // show that the console was not created by another route either.
    EXPECT_EQ(CallJournal::Count("Cheat_InGameWorld.Init"), 0);
    EXPECT_EQ(rt().find_root("Cheat"), nullptr);
    EXPECT_TRUE(Lines("[Kavendro.GameInitializer.Co_Start] CALL | CameraController.SetPosition").empty())
        << "only a stage load places the camera";
    ASSERT_NE(Zuzeze::WorldManager::Instance().CurrentWorld(), nullptr);
    EXPECT_EQ(Zuzeze::WorldManager::Instance().CurrentWorld()->name(), "World/Stage_1");
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

TEST_F(GameInitializerTest, DeveloperBuildsStartTheFrameCounterOverridesAndCheatConsole)
{
    ASSERTS_DEVELOPER_ANSWER();
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    const std::vector<Line> lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2].text, "Co_Start] CALL | FrameHelper.Init");
    EXPECT_EQ(lines[3].text, "Co_Start] CALL | FrameHelper.Visible");
    EXPECT_EQ(lines[4].text, "Co_Start] CALL | RemoteConfigOverrideManager.Init");
    EXPECT_EQ(lines[5].text, "Co_Start] CALL | DialogManager.Init");
    // Averaging over 60 frames: the window fills in the 60th measured frame.
    EXPECT_TRUE(Kavendro::Util::FrameHelper::IsRunning());
    EXPECT_TRUE(Kavendro::Util::FrameHelper::Visible());
    // After 58 frames the window of 60 is still short, and three more make 61. The margin on both
    // sides keeps the check independent of whether the start-up frame itself is measured.
    run_frames(58);
    EXPECT_FALSE(Kavendro::Util::FrameHelper::ValidAvgFPS());
    run_frames(3);
    EXPECT_TRUE(Kavendro::Util::FrameHelper::ValidAvgFPS());
    EXPECT_NEAR(Kavendro::Util::FrameHelper::AvgFPS(), 60.0f, 0.5f);
    // The console is made after the interstitial and before the popups.
    const auto step = [&lines](const std::string& call) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find("CALL | " + call) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int interstitial = step("InitInterstitial");
    const int cheat = step("GenerateManager.GenerateObject");
    const int popups = step("PopupManager.Initialize");
    // Without this check a missing interstitial line would give -1 and still pass as earlier than
    // the console. A missing console or popup line fails in the comparisons that follow.
    EXPECT_GE(interstitial, 0);
    EXPECT_LT(interstitial, cheat);
    EXPECT_LT(cheat, popups);
    EXPECT_GE(CallJournal::IndexOf("Cheat_InGameWorld.Init"), 0);
    EXPECT_NE(rt().find_root("Cheat"), nullptr);
}

TEST_F(GameInitializerTest, WithoutTheWorldMapInterfaceTheStartStopsAtStepEightAndNoSaveWrites)
{
    // A world-map popup that lacks the interface.
    rt().resources().register_template("Popup/WorldMap", [](engine::GameObject& root) { root.add<engine::UiRect>(); });
    // The replacement template has to be registered before this call, because the start-up fetches
    // the world-map popup on the way. As the game never starts, the run lasts the full 20 seconds.
    StartAfterFalseReads(0, 20.0);
    EXPECT_FALSE(game_started());
    EXPECT_TRUE(logged("[Kavendro.GameInitializer.Co_Start] 게임 초기화 과정 중 월드맵 팝업 인터페이스 접근에 실패하였습니다"));
    const std::vector<Line> lines = Lines();
    ASSERT_FALSE(lines.empty());
    // Being the last line matters as much as being logged: it shows that no later step ran in the
    // rest of the 20 seconds.
    EXPECT_EQ(lines.back().text,
              "Co_Start] 게임 초기화 과정 중 월드맵 팝업 인터페이스 접근에 실패하였습니다");
    EXPECT_EQ(CallJournal::Count("PrisonEventManager.Init"), 1) << "step 7 ran";
    EXPECT_EQ(CallJournal::Count("WorldMapPopup.Refresh"), 0);
    EXPECT_EQ(Zuzeze::WorldManager::Instance().CurrentWorld(), nullptr) << "no world is built";

    // Taken after the stopped start-up, so whatever that run wrote is part of the baseline and
    // only the pause, the resume and the following second are judged.
    const std::map<std::string, std::string> before = Records();
    rt().pause_only();
    rt().resume_only();
    run_for(1.0);
    EXPECT_EQ(Records(), before) << "a save point before the start has finished writes nothing";
    EXPECT_TRUE(Lines("[Kavendro.GameInitializer.SaveALL]").empty());
}

TEST_F(GameInitializerTest, APauseWhileTheLoadingScreenIsStillUpWritesNothing)
{
    // A million false reads cannot be used up in three seconds at one read per frame, so the flag
    // stays false for the whole test.
    StartAfterFalseReads(1000000, 3.0);
    ASSERT_FALSE(game_started());
    ASSERT_GE(reads.size(), 100u) << "still reading, frame after frame";
    const std::map<std::string, std::string> before = Records();
    rt().pause_only();
    rt().resume_only();
    EXPECT_EQ(Records(), before);
    EXPECT_TRUE(Lines("[Kavendro.GameInitializer.SaveALL]").empty());
}

TEST_F(GameInitializerTest, APauseOnceStartedSavesInTheFixedOrder)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    rt().pause_only();
    // This prefix includes the closing bracket and the space, so the texts begin at "CALL" and can
    // be compared without their method name.
    const std::vector<Line> lines = Lines("[Kavendro.GameInitializer.SaveALL] ");
    std::vector<std::string> texts;
    for (const Line& l : lines) {
        texts.push_back(l.text);
    }
    const std::vector<std::string> expected = {
        "CALL | UserData.SaveData",      "CALL | UserStageData.SaveData", "CALL | UserStageData.Set_TotalPlayTime",
        "CALL | WorldManager.SaveAll",   "CALL | SaveDataManager.SaveAll", "CALL | PrisonerData.Save",
        "CALL | WorldProgressRewardData.Save",
    };
    // Whole vectors are compared, so a repeated save step fails as well as a missing or reordered
    // one.
    EXPECT_EQ(texts, expected);
    // The log lines only say that the calls were made; these files show that text reached the data
    // folder. The suffix 1 is the stage the fresh game starts in.
    EXPECT_TRUE(saved_text("InGameUserData"));
    EXPECT_TRUE(saved_text("UserStageData_1"));
    EXPECT_TRUE(saved_text("WorldDatas_1"));
    EXPECT_TRUE(saved_text("WorldInnerData_1"));
    EXPECT_TRUE(saved_text("PrisonerData_1"));
    rt().resume_only();
}

// --- the play-time counter -----------------------------------------------------------

struct PlayTimeCase {
    // Also becomes the test's name suffix through the generator below, so it may hold only letters
    // and digits and must differ between cases.
    const char* name;
    // The number of 0.5-second steps to run, so 3 stands for 1.5 seconds.
    int halfSeconds;
    // The whole seconds that the first read must return.
    int firstRead;
    // Makes GoogleTest print the case by its name rather than as a dump of its bytes.
    friend void PrintTo(const PlayTimeCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the start-up fixture with the parameter interface, so each case gets its own fixture and
// its own start-up.
class PlayTimeTest : public GameInitializerTest, public ::testing::WithParamInterface<PlayTimeCase> {};

TEST_P(PlayTimeTest, AReadRoundsHalvesToEvenAndASecondReadGivesZero)
{
    const PlayTimeCase& c = GetParam();
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    // Called with a value, PlayTime sets the counter; called without one, it reads and takes the
    // whole seconds. Zeroing it here keeps the start-up frames out of the sum.
    GameInitializer::PlayTime(0);
    for (int i = 0; i < c.halfSeconds; ++i) {
        // A step of 0.5 has an exact binary form, so the sum lands precisely on the half and the
        // tie rule is what gets tested.
        rt().step(0.5);
    }
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Rounding halves up
    // would give 1, 2 and 3.
    EXPECT_EQ(GameInitializer::PlayTime(), c.firstRead);
    // The first read takes out what it returned. From 2.5 it takes 2, and the 0.5 that stays
    // rounds to 0.
    EXPECT_EQ(GameInitializer::PlayTime(), 0);
}

INSTANTIATE_TEST_SUITE_P(Reads, PlayTimeTest,
                         ::testing::Values(PlayTimeCase{"HalfASecond", 1, 0}, PlayTimeCase{"OneAndAHalf", 3, 2},
                                           PlayTimeCase{"TwoAndAHalf", 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameInitializerTest, ReadsLoseNoPlayTimeAndAPausedClockAddsNone)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    GameInitializer::PlayTime(0);
    int total = 0;
    // Reading after each half second makes the carry visible. The first read sees 0.5 and gives 0,
    // the second sees 1.0 and gives 1, and so on; eight steps give 4 and the ninth leaves 0.5
    // pending. Dropping the remainder at a read would keep the total at 0.
    for (int i = 0; i < 9; ++i) {
        rt().step(0.5);
        total += GameInitializer::PlayTime();
    }
    EXPECT_FLOAT_EQ(static_cast<float>(total) + GameInitializer::PendingPlayTime(), 4.5f)
        << "what a read rounds away waits for the next read";
    EXPECT_EQ(total, 4);

    // Clears the half second still pending from the loop, so the exact comparison with zero below
    // judges only the 30 frames with a stopped clock.
    GameInitializer::PlayTime(0);
    engine::time::set_time_scale(0.0);
    run_frames(30);
    EXPECT_EQ(GameInitializer::PendingPlayTime(), 0.0f);
}

TEST_F(GameInitializerTest, ThePlayTimeOfASavePointGoesIntoTheStageRecord)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    GameInitializer::PlayTime(0);
    // The difference is checked rather than the total, so play time already in the record does not
    // matter.
    const int before = UserStageData::Total_PT();
    run_for(10.0);
    rt().pause_only();
    // The save point adds the counter's rounded reading, so small errors from summing many frame
    // times over ten seconds still come out as exactly 10.
    EXPECT_EQ(UserStageData::Total_PT(), before + 10);
    rt().resume_only();
}

// --- quit and offers ---------------------------------------------------------------------

TEST_F(GameInitializerTest, AQuitRunsThePendingLevelUpBeforeAnyRecordIsWritten)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    // SaveLevelUpEvent() returns a reference, so this assignment leaves a level-up waiting. The
    // handler logs a line to mark its place in the log and sets level 7, which differs from what
    // the quit would otherwise save.
    Zuzeze::Progress::PlayablePrograssController::SaveLevelUpEvent() = [] {
        engine::log(engine::LogType::Log, "level-up ran");
        UserStageData::Level(7);
    };
    rt().quit();
    int levelUp = -1;
    int firstWrite = -1;
    const std::vector<engine::LogLine> lines = rt().log().lines();
    // Finds the position of the level-up line and of the first SaveALL line only. Both begin at
    // -1, so the assertions below catch an event that never ran or a quit that saved nothing.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text == "level-up ran") {
            levelUp = static_cast<int>(i);
        } else if (firstWrite < 0 && lines[i].text.rfind("[Kavendro.GameInitializer.SaveALL]", 0) == 0) {
            firstWrite = static_cast<int>(i);
        }
    }
    ASSERT_GE(levelUp, 0);
    ASSERT_GE(firstWrite, 0);
    EXPECT_LT(levelUp, firstWrite);
    EXPECT_FALSE(Zuzeze::Progress::PlayablePrograssController::SaveLevelUpEvent()) << "cleared once run";

    graceful_restart();
    // The reads of the first run are still in the vector, so the flag is true at once again. Only
    // the start matters here, not the frames.
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    // Level 7 was set only inside the handler, so finding it after a restart proves that the stage
    // record was written after the handler ran.
    EXPECT_EQ(UserStageData::Level(), 7) << "the level-up reached the saved stage record";
}

TEST_F(GameInitializerTest, AnOwnedNoAdsOfferRemovesTheBannerBeforeItShows)
{
    // Both taken once in an earlier run: the skin pack by video, no-ads directly.
    Kavendro::Core::FileSaveUtil::Save(
        "shop data", R"({"FIRST_OPEN":"true", "PRODUCT_DATA":[ {"noads":"1"}, {"playerskinpack1":"1"} ]})", true, true);
    // The shop record must be in place before this call, because purchases are restored during the
    // start-up, ahead of the banner's load and show steps.
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    EXPECT_TRUE(Kavendro::Core::User::NoAds());
    EXPECT_TRUE(Kavendro::Ads::AdsHelper::Banner::IsLoaded());
    EXPECT_FALSE(Kavendro::Ads::AdsHelper::Banner::IsShowing());
    // The banner is still loaded, but Show is never called, so it cannot appear even for a moment
    // and then vanish.
    EXPECT_EQ(CallJournal::Count("AdsHelper.Banner.Show"), 0);
    // Two owned products are on record, yet there is one Hide: only the no-ads entry acts on the
    // banner.
    EXPECT_EQ(CallJournal::Count("AdsHelper.Banner.Hide"), 1) << "the skin pack changes nothing";
    EXPECT_EQ(Zuzeze::Shop::ShopManager::RestoreListenerCount(), 0u) << "the report's end removes the listener";
}

// --- the stage load ---------------------------------------------------------------------------

// The stage load after the world of stage 1 has been released towards 3.
const std::vector<std::string> kStageLoad = {
    "BEGIN | 3",
    "CALL | RVPlatformManager.InactiveForcePlacement",
    "CALL | UserData.OnBoard.AllClearOnboard",
    "CALL | UserData.SaveData",
    "CALL | UserStageData.SaveData",
    "CALL | UserStageData.Set_TotalPlayTime",
    "CALL | SaveDataManager.SaveAll",
    "CALL | PrisonerData.Save",
    "CALL | UserData.SaveUserStage | 3",
    "CALL | CameraController.Release",
    "CALL | ToiletStateHelper.Release",
    "CALL | UserStageData.LoadData | 3",
    "CALL | UserStageData.LoadDatas",
    "CALL | PrisonerData.Load | 3",
    "CALL | WorldData.Init | 3",
    "CALL | SaveDataManager.ResetData",
    "CALL | SaveDataManager.TryRegistData | SaveData_World",
    "CALL | SaveDataManager.TryRegistData | SaveData_WorldInners",
    "CALL | SaveDataManager.LoadAll",
    "CALL | PrisonerManager.ClearPrisoenrCount",
    "CALL | PlayablePrograssController.Release",
    "CALL | OnBoardManager.Release",
    "CALL | CharacterUpgradeManager.Release",
    "CALL | PlayableCharacter.Release",
    "CALL | PlayablePrograssController.Refresh",
    "CALL | CharacterColliderData.Refresh",
    "CALL | FacilityManager.Initialize",
    "CALL | PrisonerStateHelper.Initialize",
    "CALL | SoundManager.Play_BGM",
    "CALL | IWorldMap.Refresh",
    "CALL | PrisonEventManager.Init | 3",
    "CALL | IWorldMap.AddListenerMoveStage",
    "CALL | Navigator.Reset",
    "CALL | WorldManager.InitWorld",
    "CALL | PlayableCharacter.SetPosition | PlayerStartPos",
    "CALL | CameraController.SetPosition | CameraStartPos",
    "CALL | PlayablePrograssController.Refresh",
    "CALL | CoinHUD.RefreshCoinHUD",
    "CALL | CapHUD.RefreshCapHUD",
    "CALL | FacilityManager.RefreshFacilityView",
    "CALL | RVPlatformManager.ResetPoints",
    "CALL | RVPlatformManager.CollectPoints",
    "CALL | UIManager.RefreshPrisonEventIcon",
    "CALL | UIManager.RefreshPrisonPoopIcon",
    "CALL | AdsHelper.Banner.Load",
    "CALL | AdsHelper.Banner.Show",
    "CALL | BuffManager.BuffRelease",
    "CALL | BuffManager.RefreshAllBuff",
    "CALL | BuffManager.RefreshView",
    "CALL | ShopManager.RefreshIsPurchaseProductReward",
    "CALL | ShopManager.RefreshShopIcon",
    "CALL | UIManager.ShowGuideLine",
    "CALL | AnalyticsHelper.SendStageOpenEvent | 3",
    "CALL | AnalyticsHelper.SendWorldmap_Funnel | 3, 4",
    "END",
};

TEST_F(GameInitializerTest, TheFirstSwitchToStageThreeLoadsItInFourteenStepsAndSendsTheFunnelOnce)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    // A recognisable level for the stage being left; it comes back as the second value of the
    // funnel line "3, 4" at the end of kStageLoad.
    UserStageData::Level(4);
    // The log is never cleared, so the position before the click separates the lines of this
    // switch from those of the start-up.
    const std::size_t mark = rt().log().lines().size();

    WorldMap().OnClickFloor(3);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip

    std::vector<std::string> load;
    const std::vector<engine::LogLine> lines = rt().log().lines();
    for (std::size_t i = mark; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        const std::string prefix = "[Kavendro.GameInitializer.LoadNewStage] ";
        if (text.rfind(prefix, 0) == 0) {
            load.push_back(text.substr(prefix.size()));
        }
    }
    // SaveALL lines carry another prefix and are not collected, so the save steps in this list are
    // the ones LoadNewStage logs itself.
    EXPECT_EQ(load, kStageLoad);
    EXPECT_EQ(UserData::Stage(), 3);
    ASSERT_NE(Zuzeze::WorldManager::Instance().CurrentWorld(), nullptr);
    EXPECT_EQ(Zuzeze::WorldManager::Instance().CurrentWorld()->name(), "World/Stage_3");
    // This mark is set by the first switch to stage 3 and stays set, which goes with the single
    // funnel event checked below.
    EXPECT_TRUE(UserData::PrisonStage::FirstOpenedStage());
    EXPECT_EQ(CallJournal::LastArgs("WorldMapPopup.Refresh"), "3, 1");

    // Back to stage 1 and to stage 3 again: no second funnel event.
    WorldMap().OnClickFloor(1);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    EXPECT_EQ(UserData::Stage(), 1);
    // The journal counts over the whole test, so the total staying at 1 means that neither the
    // return to stage 1 nor the second visit to stage 3 sent another event.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendWorldmap_Funnel"), 1);
    WorldMap().OnClickFloor(3);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    EXPECT_EQ(UserData::Stage(), 3);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendWorldmap_Funnel"), 1);
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

TEST_F(GameInitializerTest, AfterTwoSwitchesAClickSavesTheLeftStageOnceAndLoadsOnce)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    WorldMap().OnClickFloor(2);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    WorldMap().OnClickFloor(1);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    // The first switch to stage 2 logged the same two lines that are counted below, so counting
    // must begin after it.
    const std::size_t mark = rt().log().lines().size();
    WorldMap().OnClickFloor(2);  // after two switches: three sets of floor listeners
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    int saves = 0;
    int loads = 0;
    const std::vector<engine::LogLine> lines = rt().log().lines();
    for (std::size_t i = mark; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        // The whole line is compared, so only the first step of a full save counts, and one save
        // adds exactly 1. If every listener set started its own switch, the count would be 3.
        saves += text == "[Kavendro.GameInitializer.SaveALL] CALL | UserData.SaveData" ? 1 : 0;
        loads += text == "[Kavendro.GameInitializer.LoadNewStage] CALL | UserData.SaveUserStage | 2" ? 1 : 0;
    }
    EXPECT_EQ(saves, 1) << "one stage-load handler, whatever the number of builds";
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Zuzeze::WorldManager::Instance().CurrentWorld()->name(), "World/Stage_2");
}

TEST_F(GameInitializerTest, SwitchingToStageOneSendsNoFunnelAndLeavesItsMarkUnset)
{
    StartAfterFalseReads(0);
    ASSERT_TRUE(game_started());
    // Stage 1 is already the current stage after a fresh start; the click still runs a full load,
    // as the camera line below shows.
    WorldMap().OnClickFloor(1);
    run_for(1.1);  // the transition's show clip, the switch, the hide clip
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendWorldmap_Funnel"), 0);
    EXPECT_FALSE(UserData::PrisonStage::FirstOpenedStage());
    // The start-up itself does not place the camera, so the single line found in the whole log
    // comes from this load.
    EXPECT_EQ(Lines("[Kavendro.GameInitializer.LoadNewStage] CALL | CameraController.SetPosition").size(), 1u);
    const auto start = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::CameraStartPos);
    ASSERT_TRUE(start);
    // Compared without a tolerance: the camera is put on the marker itself and is still there when
    // the hide clip has ended.
    EXPECT_EQ(Zuzeze::CameraController::Position(), start->transform().position());
}

}  // namespace
