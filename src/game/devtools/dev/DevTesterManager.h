#pragma once
// Tester registration of developer builds; compiled into developer builds only.

#include <functional>

namespace Kavendro::DevTools {

class DevTesterManager {
public:
    /// Calls `done` once the registration has finished. Outside developer
    /// builds, and when already initialised, it logs its stop line and calls
    /// `done` at once; the registration itself comes with the developer tools.
    static void Init(const std::function<void()>& done);

    DevTesterManager() = delete;
};

}  // namespace Kavendro::DevTools
