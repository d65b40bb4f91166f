#pragma once
// The automated performance-test harness. It lives on its own kept object
// and decides, once App is initialised, whether a test runs: only when the
// fetched remote configuration switches it on. The test server's permission
// check and the test run come with the rest of the developer tools.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Kavendro::DevTools {

class TestLabManager final : public engine::Behaviour {
public:
    static constexpr const char* KEY_ENABLED = "TESTLAB_ENABLED";

    /// The harness in the scene, or a new one on a kept object "TestLabManager".
    [[nodiscard]] static TestLabManager& Instance();

    /// Unless already initialised, starts the routine that waits for App.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    /// The remote configuration switched the harness on.
    [[nodiscard]] bool IsTestEnabled() const { return _isTestEnabled; }

    /// The harness's ad switch: while on, every ad show is refused. Off
    /// unless set; nothing sets it until the test run lands.
    [[nodiscard]] static bool IsDisableAds();
    static void IsDisableAds(bool value);

private:
    engine::Routine Co_Initialize();

    bool _isInitialized = false;
    bool _isTestEnabled = false;
};

}  // namespace Kavendro::DevTools
