/*
 * Boots the shipped game on private copies of its content and data and brings each new runtime to
 * the point the test asked for. The constructor fills the configuration and copies the content;
 * on_booted then plants the chosen records, on the first boot only, and runs the start-up and the
 * opening. Later boots read what the data folder holds, which is how plant_full_stage works: it
 * changes the live records, saves them and restarts. Most waits here are counted in frames derived
 * from simulated seconds, and a wait that runs out adds a test failure instead of hanging.
 */
#include "support/game/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Content.h"
#include "app/Loader.h"
#include "data/save/PurchaseStatus.h"
#include "data/save/SaveDataManager.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/world/GameInitializer.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/camera/Tracker.h"

namespace testsupport {

GameTest::GameTest() {
    config.scenes = content::scenes();
    config.register_content = content::register_all;
    // The runtime reads text from the fixture's own content root, a copy of
    // the shipped one, so that a test may change a file without touching
    // the source tree.
    std::filesystem::copy(content::resource_root(), content_dir(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void GameTest::on_booted(engine::Runtime&) {
    // Planting again after a restart would overwrite the progress the test has just saved, so only
    // the first boot does it, before the start-up is run.
    if (first_boot_) {
        first_boot_ = false;
        plant_stage();
    }
    // Booted stops here with the records already planted; the test body runs the frames itself.
    if (start_up == StartUp::Booted) return;
    Kavendro::Core::Loader::SetQuickStartForTests(start_up == StartUp::Quick);
    run_to_game();
    if (!keep_opening) close_welcome_dialog();
}

// Marks the records of the running stage as bought, saves them and starts the game again on that
// save. It needs a start_up that runs to the game scene, because the last check asks for it. A
// failed ASSERT leaves only this function, so the caller's body goes on.
void GameTest::plant_full_stage(int coins) {
    rt();
    for (const auto& [id, platform] : Zuzeze::WorldManager::Instance().PlatformHash()) {
        if (!platform) continue;
        auto* record = platform->BuildingData();
        if (record == nullptr) continue;
        if (dynamic_cast<Zuzeze::Building::NextWorldPlatform*>(platform.get()) != nullptr) {
            // The gate's place is shown, as the last purchase before it leaves it.
            record->PurchaseStatus().FirstShowSuccecs();
            record->PurchaseStatus().Status(Zuzeze::Data::PurchaseStatus::STATUS::OpenedPurchase);
            continue;
        }
        record->PurchaseStatus().PurchaseSuccecs();
        record->PurchaseStatus().FirstShowSuccecs();
        record->PurchaseStatus().Status(Zuzeze::Data::PurchaseStatus::STATUS::OpenedPlatform);
        record->SetLevel(1);
        record->SetIndexOfLevel(1);
    }
    Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard(true);
    // The default of -1 leaves the balance alone, while 0 really empties it.
    if (coins >= 0) Zuzeze::Data::UserStageData::Money(coins);
    // The save must succeed before the restart, since the new runtime knows only what is in the
    // files.
    ASSERT_TRUE(Zuzeze::Data::SaveDataManager::SaveAll());
    graceful_restart();
    ASSERT_TRUE(game_started());
}

bool GameTest::opening_plays() {
    const Zuzeze::World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
    return world != nullptr && world->_openingFlowController && world->_openingFlowController->IsPlaying();
}

void GameTest::close_welcome_dialog() {
    // Returning quietly here lets on_booted call this for any stage or save, whether or not an
    // opening plays.
    if (!game_started() || !opening_plays()) return;
    const auto closeShown = [] {
        const auto view = Zuzeze::UI::DialogManager::View();
        return view && view->BTN_Close && view->BTN_Close->active_in_hierarchy();
    };
    // Ten simulated seconds as frames: with a frame_dt of 1/60 that is about 600.
    if (!rt().run_until(closeShown, static_cast<int>(10.0 / rt().config().frame_dt))) {
        ADD_FAILURE() << "the opening's welcome dialog shows no close button";
        return;
    }
    finger.tap(Zuzeze::UI::DialogManager::View()->BTN_Close);
    // The camera goes back to the warden on a tour of its own.
    const auto over = [] { return !opening_plays() && !Zuzeze::Common::Tracker::IsTacking(); };
    if (!rt().run_until(over, static_cast<int>(10.0 / rt().config().frame_dt))) {
        ADD_FAILURE() << "the opening goes on after its welcome dialog closed";
    }
}

void GameTest::run_to_game() {
    // The limit follows the configured frame length, so a test that changes frame_dt still gets
    // the same simulated time.
    const int limit = static_cast<int>(kStartUpLimit / rt().config().frame_dt);
    if (!rt().run_until(game_started, limit)) {
        ADD_FAILURE() << "the game scene did not start within " << kStartUpLimit << " simulated seconds; active scene '"
                      << rt().active_scene_name() << "', " << rt().log().lines_of(engine::LogType::Error).size()
                      << " error lines";
    }
}

void GameTest::plant_stage() {
    // Stage 1 with no level and nothing further unlocked is what a fresh folder gives anyway, so
    // no record is written.
    if (stage == 1 && user_level <= 0 && unlocked_stage <= 1) return;
    if (stage < 1 || stage > 5) {
        ADD_FAILURE() << "no stage " << stage << ": the game has stages 1 to 5";
        return;
    }
    // The record as the world map leaves it after a switch: the stage
    // current and unlocked. Loading a fresh folder clears the preferences
    // first, as the game's own first load does.
    Zuzeze::Data::UserData::LoadData();
    // For example, stage 3 with unlocked_stage 5 unlocks 3, makes it current, then unlocks 5;
    // stage 1 with unlocked_stage 3 takes only the second unlock.
    if (stage != 1) {
        Zuzeze::Data::UserData::UnlcokUserStageLevel(stage);
        Zuzeze::Data::UserData::SaveUserStage(stage);
    }
    if (unlocked_stage > stage) Zuzeze::Data::UserData::UnlcokUserStageLevel(unlocked_stage);
    // The stage's record as a player who has levelled up leaves it.
    if (user_level > 0) {
        // The stage record is loaded after the current stage has been chosen above, so that the
        // level lands in the record of that stage.
        Zuzeze::Data::UserStageData::LoadDatas();
        Zuzeze::Data::UserStageData::Level(user_level);
        if (!Zuzeze::Data::UserStageData::SaveData()) ADD_FAILURE() << "the stage record was not written";
    }
}

// Edits the sheet as text, line by line, so an entry has to stand on one line with its key spelled
// as in `needle`. The value goes in unescaped and must hold no quotes or backslashes.
void GameTest::set_remote_default(const std::string& key, const std::string& value) {
    const std::filesystem::path statics = std::filesystem::path(content_dir()) / "text" / "statics";
    // The closing quote keeps a key from matching a longer one: speed does not match speed_max.
    const std::string needle = "\"key\": \"" + key + "\"";
    for (const auto& entry : std::filesystem::directory_iterator(statics)) {
        if (entry.path().filename().string().rfind("RemoteConfig_", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::ostringstream out;
        bool found = false;
        for (std::string line; std::getline(in, line);) {
            if (line.find(needle) != std::string::npos) {
                const bool comma = !line.empty() && line.back() == ',';
                // The whole line is replaced and its trailing comma kept, so the list still
                // parses: key speed with value 2 becomes {"key": "speed", "value": "2"}, in the
                // middle of the list and has no comma at its end.
                line = "  {" + needle + ", \"value\": \"" + value + "\"}" + (comma ? "," : "");
                found = true;
            }
            out << line << "\n";
        }
        // The same path is opened for truncation below, so the reader is closed first; a missing
        // key returns before that and leaves the sheet untouched.
        in.close();
        if (!found) {
            ADD_FAILURE() << "the remote-configuration sheet has no key " << key;
            return;
        }
        std::ofstream(entry.path(), std::ios::trunc) << out.str();
        return;
    }
    ADD_FAILURE() << "no remote-configuration sheet under " << statics;
}

bool GameTest::game_started() { return Zuzeze::Common::GameInitializer::IsStarted(); }

std::vector<std::string> GameTest::saved_files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty file gives an empty string, which is distinct from the nothing of a missing one.
std::optional<std::string> GameTest::saved_text(const std::string& name) const {
    std::ifstream in(std::filesystem::path(data_dir()) / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace testsupport
