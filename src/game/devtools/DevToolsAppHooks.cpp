#include "game/devtools/DevToolsAppHooks.h"

#include "app/AppHooks.h"
#include "game/devtools/DevTesterManager.h"
#include "game/devtools/SlackLogger.h"
#include "game/devtools/TestLabManager.h"

namespace Kavendro::DevTools {

void DevToolsAppHooks::Register()
{
    Core::AppHooks& hooks = Core::AppHooks::Current();
    hooks.TestLabInitialize = [] { TestLabManager::Instance().Initialize(); };
    hooks.DevTesterInit = [](Core::AppHooks::Done done) { DevTesterManager::Init(done); };
    hooks.SlackSend = [](engine::LogType type, const std::string& text, const std::string& stack) {
        SlackLogger::Send(type, text, stack);
    };
}

}  // namespace Kavendro::DevTools
