#pragma once

namespace Kavendro::DevTools {

/// Puts the test harness, the tester registration and the chat report into
/// App's slots for the current runtime.
class DevToolsAppHooks {
public:
    static void Register();
    DevToolsAppHooks() = delete;
};

}  // namespace Kavendro::DevTools
