#pragma once
// Session time tracking as far as the bootstrap and the game scene use it:
// creation once, pause and resume, the stop at quit, and the totals the
// app-start event reports. Before Initialize pause, resume and quit do
// nothing. The tick thread and the saved session data come with the rest of
// the telemetry. State belongs to the current runtime.

#include <stdexcept>

namespace Kavendro::Analytics {

class SessionTimeTracker {
public:
    /// Raised by the totals when the tracker was never created.
    class NotInitialized : public std::logic_error {
    public:
        NotInitialized() : std::logic_error("SessionTimeTracker instance has not been initialized.") {}
    };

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
    /// Throws NotInitialized before Initialize.
    [[nodiscard]] static double GetTotalPlayTimeSeconds();
    [[nodiscard]] static int GetSessionCount();
    static void ScriptTotals(double totalPlayTimeSeconds, int sessionCount);

    SessionTimeTracker() = delete;
};

}  // namespace Kavendro::Analytics
