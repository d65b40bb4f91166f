#include "support/game/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Content.h"
#include "app/Loader.h"
#include "game/world/GameInitializer.h"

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
    if (start_up == StartUp::Booted) return;
    Kavendro::Core::Loader::SetQuickStartForTests(start_up == StartUp::Quick);
    run_to_game();
}

void GameTest::run_to_game() {
    const int limit = static_cast<int>(kStartUpLimit / rt().config().frame_dt);
    if (!rt().run_until(game_started, limit)) {
        ADD_FAILURE() << "the game scene did not start within " << kStartUpLimit << " simulated seconds; active scene '"
                      << rt().active_scene_name() << "', " << rt().log().lines_of(engine::LogType::Error).size()
                      << " error lines";
    }
}

bool GameTest::game_started() { return Zuzeze::Common::GameInitializer::IsStarted(); }

std::vector<std::string> GameTest::saved_files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> GameTest::saved_text(const std::string& name) const {
    std::ifstream in(std::filesystem::path(data_dir()) / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace testsupport
