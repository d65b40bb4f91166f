/*
 * Fills the hook slots of the current AppHooks with captureless lambdas that forward to the test
 * harness, the tester registration and the log sender.
 */
#include "game/devtools/DevToolsAppHooks.h"

#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "game/devtools/TestLabManager.h"
#include "game/devtools/dev/DevTesterManager.h"
#include "game/devtools/dev/SlackLogger.h"

namespace Kavendro::DevTools {

void DevToolsAppHooks::Register()
{
    Core::AppHooks& hooks = Core::AppHooks::Current();
    // The test harness probes release installs too.
    hooks.TestLabInitialize = [] { TestLabManager::Instance().Initialize(); };
    // Outside a template the discarded branch is still checked by the compiler, so these names
    // must be declared in release builds too.
    if constexpr (BuildTools::BuildSetting::IS_DEV()) {
        hooks.DevTesterInit = [](Core::AppHooks::Done done) { Core::DevTester::DevTesterManager::Init(done); };
        hooks.SlackSend = [](engine::LogType type, const std::string& text, const std::string& stack) {
            Core::SlackLogger::Send(type, text, stack);
        };
    }
}

}  // namespace Kavendro::DevTools
