/*
 * Wipes the local data when the component is destroyed, logging numbered steps on the way. Steps
 * 1, 3, 4 mean that everything was wiped, 1, 2 that there was no data folder, and 1, 3 with an
 * error that the delete did not succeed.
 */
#include "game/devtools/dev/LocalCacheCleaner.h"

#include "engine/Runtime.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Prefs.h"

namespace Zuzeze::Cheat {

namespace {

void Step(int step)
{
    engine::log(engine::LogType::Warning, std::string(LocalCacheCleaner::LOG_PREFIX) + std::to_string(step));
}

}  // namespace

bool LocalCacheCleaner::WipeLocalData()
{
    engine::FileSystem& files = engine::files();
    const std::string folder = files.persistent_data_path();
    if (!files.delete_directory(folder, true)) {
        engine::log(engine::LogType::Error,
                    std::string(LOG_PREFIX) + "could not delete the data folder \"" + folder + "\"; preferences kept");
        return false;
    }
    engine::prefs().delete_all();
    return true;
}

void LocalCacheCleaner::on_destroy()
{
    Step(1);
    // A missing folder ends the cleanup here, so the preferences stay as well.
    if (!engine::files().directory_exists(engine::files().persistent_data_path())) {
        Step(2);
        return;
    }
    Step(3);
    if (WipeLocalData()) Step(4);
}

}  // namespace Zuzeze::Cheat
