/*
 * Counts play time and sessions in one text record on disk. Initialize loads or creates the
 * record, counts a new session and, when enabled, starts a worker thread whose ticks each add one
 * second and save. The main thread and the worker share a Core: its mutex guards the record, its
 * atomics carry pause, stop and the tick count. Getters work on a copy of the record and throw
 * before Initialize. Quit stops the worker, stamps the end time and saves a last time.
 */
#include "game/analytics/SessionTimeTracker.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Guid.h"
#include "engine/system/Clock.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/SimTimeGate.h"
#include "engine/system/WorkerGroup.h"

namespace Kavendro::Analytics {

using engine::compat::DateTime;
using engine::compat::DateTimeKind;
using engine::compat::TimeSpan;

namespace {

constexpr TimeSpan kOneSecond{TimeSpan::ticks_per_second};
constexpr TimeSpan kSessionTimeout{SessionTimeTracker::SessionTimeoutMinutes * TimeSpan::ticks_per_minute};

// A time without a kind is taken as UTC, a readable one with a kind is kept as it is, and an
// unreadable text gives tick 0.
DateTime ParseUtc(const std::string& text)
{
    if (std::optional<DateTime> parsed = DateTime::parse_round_trip(text)) {
        return parsed->kind() == DateTimeKind::Unspecified ? parsed->with_kind(DateTimeKind::Utc) : *parsed;
    }
    return DateTime(0, DateTimeKind::Utc);
}

std::string FormatUtc(DateTime value) { return value.with_kind(DateTimeKind::Utc).format("o"); }

// Falls back to zero without a log line; RepairStrictSpans is the place that warns, once at load.
TimeSpan SpanOrZero(const std::string& text) { return ParseConstantTimeSpan(text).value_or(TimeSpan::zero()); }

std::string NewSessionId()
{
    // Its own generator, so making an id never moves the game's seeded draws.
    std::random_device device;
    // Two 32-bit draws make one 64-bit seed, the first in the upper half.
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    engine::compat::Guid::Bytes bytes{};
    for (std::uint8_t& b : bytes) {
        b = static_cast<std::uint8_t>(generator() & 0xFF);
    }
    // Keeps the low four bits and sets the high four to 4, so 0xAB becomes 0x4B.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4
    // Forces the top two bits to 10, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant
    return engine::compat::Guid(bytes).to_string();
}

// Reads at most maxDigits and leaves `at` on the first character not taken. `ok` is cleared on too
// few digits but never set, so one flag can cover several calls. With a maximum of 2, "123:" gives
// 12 and stops at the 3, where the caller's separator check fails.
int ParseDigits(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits, bool& ok)
{
    std::size_t n = 0;
    std::int64_t value = 0;
    while (at < text.size() && n < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++n;
    }
    if (n < minDigits) {
        ok = false;
    }
    return static_cast<int>(value);
}

/// What the tick thread and the main thread share.
struct Core {
    Core(engine::Clock& c, engine::FileSystem& f, engine::Log& l) : clock(c), files(f), log(l) {}

    engine::Clock& clock;
    engine::FileSystem& files;
    engine::Log& log;

    std::mutex mutex;  // guards data, lastCheckedTime and every save
    SessionData data;
    DateTime lastCheckedTime;

    // Cleared by Quit; the loop reads it before each tick.
    std::atomic<bool> isRunning{true};
    std::atomic<bool> isPaused{false};
    // Passes of the loop, paused ones included, so WaitForTicks still gets on during a pause.
    std::atomic<std::int64_t> ticks{0};

    [[nodiscard]] DateTime Now() const { return DateTime(clock.utc_now(), DateTimeKind::Utc); }

    /// One pass of the loop; never throws out (a failed save is logged).
    void tick()
    {
        // A paused pass leaves lastCheckedTime alone, so after a pause longer than the timeout the
        // first running tick sees the whole gap and opens a new session.
        if (isPaused.load(std::memory_order_acquire)) {
            ticks.fetch_add(1, std::memory_order_acq_rel);
            return;
        }
        {
            std::lock_guard guard(mutex);
            const DateTime now = Now();
            TimeSpan gap = now - lastCheckedTime;
            // The size of the gap counts, not its direction: a clock set back by more than the
            // timeout opens a new session too.
            if (gap < TimeSpan::zero()) {
                gap = -gap;
            }
            if (gap > kSessionTimeout) {
                data.SetSessionStartTime(now);
                data.SetElapsedTime(TimeSpan::zero());
                data.sessionCount += 1;
            }
            // Worked out after the timeout check, so a new session's first tick gives 0 + 1 = 1
            // second. SaveSessionData puts it into the record.
            const TimeSpan elapsed = data.ElapsedTime() + kOneSecond;
            const std::string today = SessionDateText(now);
            // The reset comes before the second is added, so the first tick of a new day leaves
            // 00:00:01 and not zero.
            if (today != data.currentDate) {
                data.SetTodayPlayTime(TimeSpan::zero());
                data.currentDate = today;
            }
            // A running tick adds exactly one second to each total, however long the pass really
            // took.
            data.SetTodayPlayTime(data.TodayPlayTime() + kOneSecond);
            data.SetTotalPlayTime(data.TotalPlayTime() + kOneSecond);
            data.SetUserTotalPlayTime(data.UserTotalPlayTime() + kOneSecond);
            (void)SessionFileManager::SaveSessionData(files, log, data, elapsed);
            lastCheckedTime = now;
        }
        // Raised only after the record is updated and the lock released, so whoever sees the new
        // count can read the matching data. A pass that throws is not counted.
        ticks.fetch_add(1, std::memory_order_acq_rel);
    }

    void loop(const std::stop_token& stop)
    {
        while (isRunning.load(std::memory_order_acquire) && !stop.stop_requested()) {
            // The next tick is due a second after this one began, so a tick
            // that runs late never delays the one after it.
            const double due = clock.realtime_since_startup() + 1.0;
            // An exception that left the thread function would end the process; here it costs one
            // tick and the loop goes on.
            try {
                tick();
            } catch (const std::exception& error) {
                log.error(std::string("Session tick failed: ") + error.what());
            } catch (...) {
                log.error("Session tick failed.");
            }
            // Slept to the point in time, not for a span worked out from a
            // clock reading that may be stale by the time the sleep begins.
            if (!engine::worker_sleep_until(clock, due)) {
                break;
            }
        }
    }
};

// Fixed figures that GetSessionCount and GetTotalPlayTimeSeconds return in place of the recorded
// ones.
struct Scripted {
    double totalPlayTimeSeconds = 0.0;
    int sessionCount = 0;
};

struct State {
    // Shared with the worker's lambda, so the Core lives until both have let go of it.
    std::shared_ptr<Core> core;
    engine::WorkerThread* thread = nullptr;  // owned by the runtime's workers
    // Set once by Quit; from then on Pause, Resume and a second Quit do nothing.
    bool stopped = false;
    std::optional<Scripted> scripted;
};

// One flag for the whole process, not part of the runtime's state, so it carries over to the next
// runtime. Off unless switched on.
std::atomic<bool> g_tickThreadEnabled{false};

std::mutex& creation_lock()
{
    static std::mutex lock;
    return lock;
}

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// The reference is good for as long as the runtime's state holds the core.
Core& RequireCore()
{
    const std::shared_ptr<Core>& core = state().core;
    if (core == nullptr) {
        throw SessionTimeTracker::NotInitialized();
    }
    return *core;
}

// Copied under the lock, so callers parse the texts afterwards without holding up a tick, and all
// fields come from the same moment.
SessionData Snapshot()
{
    Core& core = RequireCore();
    std::lock_guard guard(core.mutex);
    return core.data;
}

/// Strict spans that are missing or unreadable read as zero, with one line.
void RepairStrictSpans(SessionData& data, engine::Log& log)
{
    struct Strict {
        const char* name;
        std::string SessionData::*field;
    };
    // userTotalPlayTime is left out on purpose of the check: its own accessor, called after the
    // loop, repairs it without a warning.
    for (const Strict& s : {Strict{"elapsedTime", &SessionData::elapsedTime},
                            Strict{"todayPlayTime", &SessionData::todayPlayTime},
                            Strict{"totalPlayTime", &SessionData::totalPlayTime}}) {
        if (!ParseConstantTimeSpan(data.*s.field)) {
            log.warning(std::string("Session data field ") + s.name + " is missing or unreadable; read as 00:00:00");
            data.*s.field = TimeSpan::zero().to_string();
        }
    }
    (void)data.UserTotalPlayTime();
}

}  // namespace

// ---- record accessors -------------------------------------------------------

DateTime SessionData::SessionStartTime() const { return ParseUtc(sessionStartTime); }
// The record holds times and spans as text, so a set formats the value and a get parses it again.
void SessionData::SetSessionStartTime(DateTime value) { sessionStartTime = FormatUtc(value); }
DateTime SessionData::LastSessionEndTime() const { return ParseUtc(lastSessionEndTime); }
void SessionData::SetLastSessionEndTime(DateTime value) { lastSessionEndTime = FormatUtc(value); }
TimeSpan SessionData::ElapsedTime() const { return SpanOrZero(elapsedTime); }
void SessionData::SetElapsedTime(TimeSpan value) { elapsedTime = value.to_string(); }
TimeSpan SessionData::TodayPlayTime() const { return SpanOrZero(todayPlayTime); }
void SessionData::SetTodayPlayTime(TimeSpan value) { todayPlayTime = value.to_string(); }
TimeSpan SessionData::TotalPlayTime() const { return SpanOrZero(totalPlayTime); }
void SessionData::SetTotalPlayTime(TimeSpan value) { totalPlayTime = value.to_string(); }

// Not const, because an unreadable text is replaced by zero in the record itself.
TimeSpan SessionData::UserTotalPlayTime()
{
    if (std::optional<TimeSpan> span = ParseConstantTimeSpan(userTotalPlayTime)) {
        return *span;
    }
    userTotalPlayTime = TimeSpan::zero().to_string();
    return TimeSpan::zero();
}

void SessionData::SetUserTotalPlayTime(TimeSpan value) { userTotalPlayTime = value.to_string(); }

// Accepts [-][days.]hh:mm:ss[.fraction] and nothing around it. "1.02:03:04.5" reads as 1 day, 2
// hours, 3 minutes and 4.5 seconds; an empty text, or one without a colon, gives none.
std::optional<TimeSpan> ParseConstantTimeSpan(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    bool ok = true;
    std::int64_t days = 0;
    // A day count is there when a '.' comes before the first ':'.
    const std::size_t colon = text.find(':', at);
    // In "00:00:01.5" the first dot is at 8 and the colon at 2, so the dot starts a fraction and
    // there is no day count.
    const std::size_t dot = text.find('.', at);
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    if (dot != std::string_view::npos && dot < colon) {
        days = ParseDigits(text, at, 1, 8, ok);
        if (!ok || at >= text.size() || text[at] != '.') {
            return std::nullopt;
        }
        ++at;
    }
    const int hours = ParseDigits(text, at, 2, 2, ok);
    // The length is tested before the character is read, and the read also steps past the colon.
    if (!ok || at >= text.size() || text[at++] != ':') {
        return std::nullopt;
    }
    const int minutes = ParseDigits(text, at, 2, 2, ok);
    if (!ok || at >= text.size() || text[at++] != ':') {
        return std::nullopt;
    }
    const int seconds = ParseDigits(text, at, 2, 2, ok);
    if (!ok || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        const std::size_t start = at;
        fraction = ParseDigits(text, at, 1, 7, ok);
        if (!ok) {
            return std::nullopt;
        }
        // Pads the fraction to seven digits, the count of ticks: "5" becomes 5000000 and "05"
        // becomes 500000.
        for (std::size_t n = at - start; n < 7; ++n) {
            fraction *= 10;
        }
    }
    // Leftover text refuses the whole span: "00:00:011" reads 01 seconds and still has a 1 to go.
    if (at != text.size()) {
        return std::nullopt;
    }
    const std::int64_t ticks = days * TimeSpan::ticks_per_day + hours * TimeSpan::ticks_per_hour +
                               minutes * TimeSpan::ticks_per_minute + seconds * TimeSpan::ticks_per_second + fraction;
    // The sign covers the whole sum, so "-00:00:01.5" is minus one and a half seconds.
    return TimeSpan(negative ? -ticks : ticks);
}

// Two moments share a day when these texts are equal; with the UTC times passed in, the day turns
// at midnight UTC.
std::string SessionDateText(DateTime utc) { return utc.format("yyyy-MM-dd"); }

// ---- file ---------------------------------------------------------------------

std::string SessionFileManager::FilePath(const engine::FileSystem& files)
{
    return engine::FileSystem::join(files.persistent_data_path(), FileName);
}

// A missing file is the normal first run and logs nothing; an unreadable or malformed one logs an
// error. Initialize treats these cases alike and begins a fresh record.
std::optional<SessionData> SessionFileManager::LoadSessionData(engine::FileSystem& files, engine::Log& log)
{
    const std::string path = FilePath(files);
    if (!files.exists(path)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = files.read_all_text(path);
    if (!text) {
        log.error("Failed to load session data: the file could not be read");
        return std::nullopt;
    }
    SessionData data;
    if (!engine::compat::from_text(*text, data).parsed) {
        log.error("Failed to load session data: the file is not a session record");
        return std::nullopt;
    }
    return data;
}

// Changes the record as well as the file: the elapsed time stays set in `data` even when the write
// fails. For a shared record the caller must hold the Core's mutex.
bool SessionFileManager::SaveSessionData(engine::FileSystem& files, engine::Log& log, SessionData& data,
                                         TimeSpan elapsed)
{
    data.SetElapsedTime(elapsed);
    if (!files.write_atomic(FilePath(files), engine::compat::to_pretty_text(data))) {
        log.error("Failed to save session data: the file could not be written");
        return false;
    }
    return true;
}

// ---- front ----------------------------------------------------------------------

void SessionTimeTracker::Initialize()
{
    // Keeps two threads from both finding no core and each making one.
    std::lock_guard guard(creation_lock());
    State& s = state();
    // A repeated call changes nothing and counts no further session.
    if (s.core != nullptr) {
        return;
    }
    engine::Runtime& rt = engine::runtime();
    auto core = std::make_shared<Core>(rt.clock(), rt.files(), rt.log());
    const DateTime now = core->Now();
    const std::string today = SessionDateText(now);

    std::optional<SessionData> loaded = SessionFileManager::LoadSessionData(rt.files(), rt.log());
    SessionData data;
    if (loaded) {
        data = std::move(*loaded);
        RepairStrictSpans(data, rt.log());
        if (data.sessionId.empty()) {
            data.sessionId = NewSessionId();
        }
    } else {
        data.SetSessionStartTime(now);
        data.SetElapsedTime(TimeSpan::zero());
        // Zero here because the common step below adds this start, which makes it 1.
        data.sessionCount = 0;
        data.sessionId = NewSessionId();
        data.SetTodayPlayTime(TimeSpan::zero());
        data.SetTotalPlayTime(TimeSpan::zero());
        data.SetUserTotalPlayTime(TimeSpan::zero());
        data.currentDate = today;
        data.SetLastSessionEndTime(now);
    }
    // The count is per day at start-up: a stored 3 becomes 4 on the same day, but 0 + 1 = 1 on a
    // later one.
    if (data.currentDate != today) {
        data.SetTodayPlayTime(TimeSpan::zero());
        data.currentDate = today;
        data.sessionCount = 0;
    }
    data.SetSessionStartTime(now);
    data.SetElapsedTime(TimeSpan::zero());
    data.sessionCount += 1;

    core->data = std::move(data);
    // Gives the first tick a real time to measure from; an unset one could look like a long gap
    // and count a second session.
    core->lastCheckedTime = now;
    // Published only once the record is filled, and before the worker starts, so no mutex is
    // needed above. Nothing is saved here: the first running tick or Quit writes the file.
    s.core = core;
    if (!g_tickThreadEnabled.load(std::memory_order_acquire)) {
        return;
    }
    // The lambda takes its own share of the core, so the loop never depends on the state outliving
    // it.
    s.thread = &rt.workers().start("SessionTimeTracker", [core](std::stop_token stop) { core->loop(stop); });
}

// Read when Initialize runs; a later change neither starts nor stops a thread.
void SessionTimeTracker::SetTickThreadEnabled(bool enabled)
{
    g_tickThreadEnabled.store(enabled, std::memory_order_release);
}

bool SessionTimeTracker::TickThreadEnabled() { return g_tickThreadEnabled.load(std::memory_order_acquire); }

bool SessionTimeTracker::IsInitialized() { return state().core != nullptr; }

void SessionTimeTracker::Pause()
{
    State& s = state();
    if (s.core != nullptr && !s.stopped) {
        s.core->isPaused.store(true, std::memory_order_release);
    }
}

void SessionTimeTracker::Resume()
{
    State& s = state();
    if (s.core != nullptr && !s.stopped) {
        s.core->isPaused.store(false, std::memory_order_release);
    }
}

bool SessionTimeTracker::IsPaused()
{
    const State& s = state();
    return s.core != nullptr && s.core->isPaused.load(std::memory_order_acquire);
}

void SessionTimeTracker::Quit()
{
    State& s = state();
    // A second call must not move the recorded end time.
    if (s.core == nullptr || s.stopped) {
        return;
    }
    s.stopped = true;
    s.core->isRunning.store(false, std::memory_order_release);
    // After the runtime's end its workers are already joined and gone.
    if (s.thread != nullptr && !engine::runtime().ended()) {
        // Done before the mutex is taken below, since a tick under way needs that mutex to finish.
        s.thread->stop();
    }
    s.thread = nullptr;
    Core& core = *s.core;
    std::lock_guard guard(core.mutex);
    // Only the end time changes; the elapsed time is handed back as it stands.
    core.data.SetLastSessionEndTime(core.Now());
    (void)SessionFileManager::SaveSessionData(core.files, core.log, core.data, core.data.ElapsedTime());
}

bool SessionTimeTracker::IsStopped() { return state().stopped; }

int SessionTimeTracker::GetSessionCount()
{
    // Taken even when scripted figures exist, so a call before Initialize throws either way.
    const SessionData data = Snapshot();
    const State& s = state();
    return s.scripted ? s.scripted->sessionCount : data.sessionCount;
}

double SessionTimeTracker::GetTotalPlayTimeSeconds()
{
    const SessionData data = Snapshot();
    const State& s = state();
    return s.scripted ? s.scripted->totalPlayTimeSeconds : data.TotalPlayTime().total_seconds();
}

double SessionTimeTracker::GetUserTotalPlayTimeSeconds()
{
    // A local copy, as the accessor may repair the text; the shared record is not touched by that.
    SessionData data = Snapshot();
    return data.UserTotalPlayTime().total_seconds();
}

double SessionTimeTracker::GetTodayPlayTimeSeconds() { return Snapshot().TodayPlayTime().total_seconds(); }

double SessionTimeTracker::GetElapsedTimeSeconds() { return Snapshot().ElapsedTime().total_seconds(); }

DateTime SessionTimeTracker::GetSessionStartTimeDateTime() { return Snapshot().SessionStartTime(); }

SessionData SessionTimeTracker::GetSessionDataSnapshot() { return Snapshot(); }

std::int64_t SessionTimeTracker::TickCount()
{
    const std::shared_ptr<Core>& core = state().core;
    return core == nullptr ? 0 : core->ticks.load(std::memory_order_acquire);
}

// `count` is the total since Initialize, not a number of further ticks, so a total already reached
// returns at once. Without a tick thread a higher count runs into the timeout.
bool SessionTimeTracker::WaitForTicks(std::int64_t count, double timeoutSeconds)
{
    const std::shared_ptr<Core> core = state().core;
    if (core == nullptr) {
        return false;
    }
    // Uses the steady clock rather than the engine's, so the limit is real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (core->ticks.load(std::memory_order_acquire) < count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Works before Initialize too and leaves the saved record alone; the user total, today's time and
// the elapsed time stay the recorded ones.
void SessionTimeTracker::ScriptTotals(double totalPlayTimeSeconds, int sessionCount)
{
    state().scripted = Scripted{totalPlayTimeSeconds, sessionCount};
}

}  // namespace Kavendro::Analytics
