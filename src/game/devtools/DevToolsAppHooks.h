#pragma once

namespace Kavendro::DevTools {

/// Puts the test harness into App's slots for the current runtime, and in
/// developer builds the tester registration and the chat report too.
class DevToolsAppHooks {
public:
    static void Register();
    DevToolsAppHooks() = delete;
};

}  // namespace Kavendro::DevTools
