#pragma once
// Play-time tracking: per UTC day, in total on this device, and per session,
// where a session ends after more than five minutes without a counted second.
// A background thread counts one second per tick while the app is in the
// foreground and writes the whole record to "session_data.json" in the
// persistent data folder at every tick.
//
// The record is shared by the tick thread and the main thread's getters, so
// it sits behind a mutex and the getters read copies; the pause and run flags
// are atomics. The thread is one of the runtime's workers: Quit stops and
// joins it, and so does the runtime's end. State belongs to the current
// runtime.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/compat/Record.h"
#include "engine/compat/TimeSpan.h"

namespace engine {
class Clock;
class FileSystem;
class Log;
}  // namespace engine

namespace Kavendro::Analytics {

/// The file record, fields in file order. Date-times use the round-trip form
/// of a UTC time, spans the invariant constant form, the date "yyyy-MM-dd".
struct SessionData {
    std::string sessionStartTime;
    std::string elapsedTime;
    int sessionCount = 0;
    std::string sessionId;
    std::string todayPlayTime;
    std::string totalPlayTime;
    std::string userTotalPlayTime;
    std::string currentDate;
    std::string lastSessionEndTime;

    [[nodiscard]] engine::compat::DateTime SessionStartTime() const;
    void SetSessionStartTime(engine::compat::DateTime value);
    [[nodiscard]] engine::compat::DateTime LastSessionEndTime() const;
    void SetLastSessionEndTime(engine::compat::DateTime value);
    /// Spans read as zero when unreadable; the tracker repairs such fields
    /// when it loads the record, so the tick never meets one.
    [[nodiscard]] engine::compat::TimeSpan ElapsedTime() const;
    void SetElapsedTime(engine::compat::TimeSpan value);
    [[nodiscard]] engine::compat::TimeSpan TodayPlayTime() const;
    void SetTodayPlayTime(engine::compat::TimeSpan value);
    [[nodiscard]] engine::compat::TimeSpan TotalPlayTime() const;
    void SetTotalPlayTime(engine::compat::TimeSpan value);
    /// Tolerant: a missing or unreadable value reads as zero and the field
    /// becomes "00:00:00" on the spot.
    [[nodiscard]] engine::compat::TimeSpan UserTotalPlayTime();
    void SetUserTotalPlayTime(engine::compat::TimeSpan value);
};

PRISON_RECORD(SessionData, sessionStartTime, elapsedTime, sessionCount, sessionId, todayPlayTime, totalPlayTime,
              userTotalPlayTime, currentDate, lastSessionEndTime)

/// The invariant constant span form "[-][d.]hh:mm:ss[.fffffff]" back into a
/// span; none when the text is not one.
[[nodiscard]] std::optional<engine::compat::TimeSpan> ParseConstantTimeSpan(std::string_view text);
/// The UTC day of `utc` as "yyyy-MM-dd" (invariant Gregorian form).
[[nodiscard]] std::string SessionDateText(engine::compat::DateTime utc);

class SessionFileManager {
public:
    static constexpr const char* FileName = "session_data.json";

    /// The persistent data folder joined with FileName.
    [[nodiscard]] static std::string FilePath(const engine::FileSystem& files);
    /// The stored record, or none when there is no file or it cannot be read
    /// (logged as "Failed to load session data: ...").
    [[nodiscard]] static std::optional<SessionData> LoadSessionData(engine::FileSystem& files, engine::Log& log);
    /// Sets `elapsedTime` to `elapsed`, then replaces the whole file
    /// atomically, pretty-printed. A failure logs "Failed to save session
    /// data: ..." and returns false.
    static bool SaveSessionData(engine::FileSystem& files, engine::Log& log, SessionData& data,
                                engine::compat::TimeSpan elapsed);
};

class SessionTimeTracker {
public:
    /// Raised by the getters when the tracker was never created.
    class NotInitialized : public std::logic_error {
    public:
        NotInitialized() : std::logic_error("SessionTimeTracker instance has not been initialized.") {}
    };

    static constexpr int SessionTimeoutMinutes = 5;

    /// Whether Initialize starts the tick thread, for the whole process. Off
    /// until the executable turns it on, so test programs that must not
    /// start threads get the record without ticks; thread tests turn it on.
    static void SetTickThreadEnabled(bool enabled);
    [[nodiscard]] static bool TickThreadEnabled();

    /// Creates the tracker once (guarded by a lock) and starts its thread,
    /// whose first tick runs at once. Main thread.
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();
    static void Pause();
    static void Resume();
    [[nodiscard]] static bool IsPaused();
    /// Stops the thread, waits for it, stamps `lastSessionEndTime` and saves.
    /// A stopped tracker ignores pause and resume; its getters still answer.
    static void Quit();
    [[nodiscard]] static bool IsStopped();

    /// The getters throw NotInitialized before Initialize.
    [[nodiscard]] static int GetSessionCount();
    [[nodiscard]] static double GetTotalPlayTimeSeconds();
    [[nodiscard]] static double GetUserTotalPlayTimeSeconds();
    [[nodiscard]] static double GetTodayPlayTimeSeconds();
    [[nodiscard]] static double GetElapsedTimeSeconds();
    [[nodiscard]] static engine::compat::DateTime GetSessionStartTimeDateTime();
    /// A copy of the whole record as the tick thread left it.
    [[nodiscard]] static SessionData GetSessionDataSnapshot();

    /// Ticks counted or skipped since the start (tests wait on it).
    [[nodiscard]] static std::int64_t TickCount();
    /// Waits, in wall time up to `timeoutSeconds`, until TickCount reaches
    /// `count`; false when it did not.
    static bool WaitForTicks(std::int64_t count, double timeoutSeconds = 5.0);
    /// Test control: the total play time and session count the two getters
    /// answer from now on, whatever the thread counts.
    static void ScriptTotals(double totalPlayTimeSeconds, int sessionCount);

    SessionTimeTracker() = delete;
};

}  // namespace Kavendro::Analytics
