#include "game/devtools/dev/DevTesterManager.h"

#include "app/BuildSetting.h"
#include "engine/Runtime.h"

namespace Kavendro::DevTools {

void DevTesterManager::Init(const std::function<void()>& done)
{
    if constexpr (!BuildTools::BuildSetting::IS_DEV()) {
        engine::log(engine::LogType::Log, "[Kavendro.DevTesterManager.Init] STOP | not a developer build");
    }
    if (done) {
        done();
    }
}

}  // namespace Kavendro::DevTools
