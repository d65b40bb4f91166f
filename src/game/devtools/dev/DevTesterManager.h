#pragma once
// Tester registration of developer builds; compiled into developer builds only.

#include <functional>

namespace Kavendro::DevTools {

class DevTesterManager {
public:
    /// Calls `done` once the registration has finished; for now at once, the
    /// registration itself comes with the developer tools. Other builds do
    /// not have this class: App skips the step there.
    static void Init(const std::function<void()>& done);

    DevTesterManager() = delete;
};

}  // namespace Kavendro::DevTools
