#pragma once
// Session time tracking as far as the bootstrap and the game scene use it:
// creation once, pause and resume, the stop at quit, and the totals the
// app-start event reports. Before Initialize pause, resume and quit do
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
    /// Play time of every session so far; 0 until the saved session data
    /// exists (the analytics pipeline keeps it). A test scripts the figures.
    [[nodiscard]] static double GetTotalPlayTimeSeconds();
    [[nodiscard]] static int GetSessionCount();
    static void ScriptTotals(double totalPlayTimeSeconds, int sessionCount);

    SessionTimeTracker() = delete;
};

}  // namespace Kavendro::Analytics
