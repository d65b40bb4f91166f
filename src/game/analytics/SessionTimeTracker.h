#pragma once
// Session time tracking as far as the bootstrap drives it: creation once,
// pause and resume, and the stop at quit. Before Initialize every call does
// nothing. The tick thread and the saved session data come with the rest of
// the telemetry. State belongs to the current runtime.

namespace Kavendro::Analytics {

class SessionTimeTracker {
public:
    /// Creates the tracker once; the creation is guarded by a lock.
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();
    static void Pause();
    static void Resume();
    [[nodiscard]] static bool IsPaused();
    /// Stops the tracker; a stopped tracker ignores pause and resume.
    static void Quit();
    [[nodiscard]] static bool IsStopped();

    SessionTimeTracker() = delete;
};

}  // namespace Kavendro::Analytics
