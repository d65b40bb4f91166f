// Play-time tracking on the simulated clocks: the tick thread counts one
// second per tick and writes "session_data.json" each time. Each test moves
// real time by hand (advance_real) and waits for the thread's tick, so the
// thread never races a frame loop.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "engine/Engine.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Record.h"
#include "engine/system/FileSystem.h"
#include "game/analytics/SessionTimeTracker.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Analytics::SessionData;
using Kavendro::Analytics::SessionFileManager;
using Kavendro::Analytics::SessionTimeTracker;
using engine::compat::DateTime;

// Drives the tracker's tick thread with a clock that moves only when a test says so, and compares
// the getters with the saved file. Utc builds the tick values for start times and expected dates;
// it takes its result without a check, so it needs a valid date. A test may seed the file with
// store, then calls start, which loads it and waits for the immediate first tick, and then tick
// for each further second. Waiting on the tick count keeps the checks in step with the thread.
engine::Ticks Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return DateTime::from_ymdhms(y, mo, d, h, mi, s, 0, engine::compat::DateTimeKind::Utc)->ticks();
}

class SessionTimeTrackerThreadsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The thread has to be enabled before Initialize runs, or no tick would come and start
        // would wait in vain.
        SessionTimeTracker::SetTickThreadEnabled(true);
        // The clock takes this value when the runtime starts, so a test that needs another time
        // overwrites it before its first rt() or start().
        config.initial_utc = Utc(2026, 3, 10, 8, 15, 2);
    }

    /// Starts the tracker and waits for its first tick, which runs at once.
    void start()
    {
        rt();
        SessionTimeTracker::Initialize();
        ASSERT_TRUE(SessionTimeTracker::WaitForTicks(1));
    }
    /// One second of real time, and the tick it brings.
    void tick()
    {
        // The count is read before time moves. Read afterwards, it might already include the new
        // tick, and the wait would ask for one too many.
        const std::int64_t before = SessionTimeTracker::TickCount();
        rt().advance_real(1.0);
        ASSERT_TRUE(SessionTimeTracker::WaitForTicks(before + 1));
    }
    [[nodiscard]] std::string file_path() { return SessionFileManager::FilePath(rt().files()); }
    [[nodiscard]] SessionData stored()
    {
        SessionData data;
        const std::optional<std::string> text = rt().files().read_all_text(file_path());
        // EXPECT is used because ASSERT can only stand in a function that returns nothing. A
        // missing file is then parsed as empty text, so the test fails instead of reading an empty
        // optional.
        EXPECT_TRUE(text.has_value());
        EXPECT_TRUE(engine::compat::from_text(text.value_or(""), data).ok());
        return data;
    }
    void store(const std::string& json)
    {
        // The tracker loads the file when it starts, so this belongs before start().
        ASSERT_TRUE(rt().files().write_atomic(file_path(), json));
    }
    static std::string record(const std::string& currentDate, int count, const std::string& total,
                              const std::string& extra = R"(, "userTotalPlayTime": "00:10:00")")
    {
        // The fixed fields give 1 minute elapsed, 5 minutes today and, by default, 10 minutes for
        // the user. The extra text brings its own leading comma, so passing an empty one leaves
        // userTotalPlayTime out altogether.
        return R"({"sessionStartTime": "2026-03-09T10:00:00.0000000Z", "elapsedTime": "00:01:00", "sessionCount": )" +
               std::to_string(count) + R"(, "sessionId": "0a1b2c3d-0000-4000-8000-00000000abcd", "todayPlayTime": "00:05:00", )"
               R"("totalPlayTime": ")" + total + R"(", "currentDate": ")" + currentDate +
               R"(", "lastSessionEndTime": "2026-03-09T10:01:00.0000000Z")" + extra + "}";
    }
};

TEST_F(SessionTimeTrackerThreadsTest, GettersRefuseBeforeInitializeAndTheOtherCallsDoNothing)
{
    rt();
    const std::function<void()> getters[] = {
        [] { (void)SessionTimeTracker::GetSessionCount(); },
        [] { (void)SessionTimeTracker::GetTotalPlayTimeSeconds(); },
        [] { (void)SessionTimeTracker::GetUserTotalPlayTimeSeconds(); },
        [] { (void)SessionTimeTracker::GetTodayPlayTimeSeconds(); },
        [] { (void)SessionTimeTracker::GetElapsedTimeSeconds(); },
        [] { (void)SessionTimeTracker::GetSessionStartTimeDateTime(); },
    };
    for (const auto& getter : getters) {
        try {
            getter();
            // Reached only if the getter returned normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const SessionTimeTracker::NotInitialized& error) {
            EXPECT_STREQ(error.what(), "SessionTimeTracker instance has not been initialized.");
        }
    }
    SessionTimeTracker::Pause();
    SessionTimeTracker::Resume();
    SessionTimeTracker::Quit();
    EXPECT_FALSE(SessionTimeTracker::IsInitialized());
    // Quit without a tracker must not leave a file behind, as the next run would load it as a
    // session.
    EXPECT_FALSE(rt().files().exists(file_path()));
}

TEST_F(SessionTimeTrackerThreadsTest, FirstRunCountsOneSessionAndOneSecondAfterTheFirstTick)
{
    start();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    // The first tick counts a full second although the clock has not moved, so the times read 1 s
    // while the start and end stamps are both 08:15:02.
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetUserTotalPlayTimeSeconds(), 1.0);
    EXPECT_EQ(SessionTimeTracker::GetSessionStartTimeDateTime(), DateTime(Utc(2026, 3, 10, 8, 15, 2)));

    // The file, as parsed values, fields in order and pretty-printed.
    const SessionData file = stored();
    EXPECT_EQ(file.sessionStartTime, "2026-03-10T08:15:02.0000000Z");
    EXPECT_EQ(file.elapsedTime, "00:00:01");
    EXPECT_EQ(file.sessionCount, 1);
    // Five groups of lower-case hex digits, 8-4-4-4-12, make 36 characters with the dashes.
    EXPECT_TRUE(std::regex_match(file.sessionId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << file.sessionId;
    EXPECT_EQ(file.todayPlayTime, "00:00:01");
    EXPECT_EQ(file.totalPlayTime, "00:00:01");
    EXPECT_EQ(file.userTotalPlayTime, "00:00:01");
    EXPECT_EQ(file.currentDate, "2026-03-10");
    EXPECT_EQ(file.lastSessionEndTime, "2026-03-10T08:15:02.0000000Z");
    const std::string text = *rt().files().read_all_text(file_path());
    std::size_t at = 0;
    for (const char* name : {"sessionStartTime", "elapsedTime", "sessionCount", "sessionId", "todayPlayTime",
                             "totalPlayTime", "userTotalPlayTime", "currentDate", "lastSessionEndTime"}) {
        // Each search begins where the last name was found, so a name that comes earlier in the
        // file is missed and reported. The line break and four spaces in the pattern check the
        // layout too.
        const std::size_t found = text.find(std::string("\n    \"") + name + "\"", at);
        ASSERT_NE(found, std::string::npos) << name << " out of order or not on its own line:\n" << text;
        at = found;
    }

    // Every tick adds exactly one second and saves.
    tick();
    tick();
    // One tick from start and two more make three seconds.
    EXPECT_EQ(stored().elapsedTime, "00:00:03");
    EXPECT_EQ(stored().totalPlayTime, "00:00:03");
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
}

TEST_F(SessionTimeTrackerThreadsTest, ARestartTheSameDayCountsASessionAndKeepsTheTimesAndTheId)
{
    start();
    tick();
    // The id is taken before the restart so that it can be compared with the one the new run
    // saves.
    const std::string id = stored().sessionId;
    graceful_restart();
    start();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 1.0);
    // Two ticks in the first run and one in the second make 3 s for the totals. Elapsed time
    // belongs to the session and starts again at 1 s.
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 3.0);
    EXPECT_EQ(stored().sessionId, id);
}

TEST_F(SessionTimeTrackerThreadsTest, AFirstStartOnANewDayRestartsTheDailyCounters)
{
    rt();
    // The stored day is yesterday's, with seven sessions and 1 day 2 hours, or 26 hours, of play.
    store(record("2026-03-09", 7, "1.02:00:00"));
    start();
    // The count drops from 7 to 1 and today's time from 5 minutes to the 1 s of the first tick.
    // The lasting totals go on: 26 h + 1 s, and 600 + 1 = 601 s for the user.
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 26 * 3600.0 + 1.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetUserTotalPlayTimeSeconds(), 601.0);
    const SessionData file = stored();
    EXPECT_EQ(file.currentDate, "2026-03-10");
    EXPECT_EQ(file.totalPlayTime, "1.02:00:01");
    EXPECT_EQ(file.sessionId, "0a1b2c3d-0000-4000-8000-00000000abcd");
}

TEST_F(SessionTimeTrackerThreadsTest, PlayingThroughMidnightRestartsTodayButNotTheSessionCount)
{
    // The first tick falls on the last second of the 10th and the second on midnight of the 11th.
    config.initial_utc = Utc(2026, 3, 10, 23, 59, 59);
    start();
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1.0);
    tick();
    // The new day clears the counter before the tick adds its second, so it reads 1 again and not
    // 2. The session itself runs on, with 2 s elapsed.
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 2.0);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 2.0);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_EQ(stored().currentDate, "2026-03-11");
}

TEST_F(SessionTimeTrackerThreadsTest, AGapOverFiveMinutesEitherWayStartsASession)
{
    struct Case {
        const char* what;
        std::function<void(engine::Runtime&)> gap;
        bool newSession;
    };
    // The limit is 300 s in either direction: 360 s counts as a gap and 240 s does not, whether
    // the time passed in a pause or the clock was moved.
    const Case cases[] = {
        {"six minutes paused",
         [](engine::Runtime& r) {
             SessionTimeTracker::Pause();
             r.advance_real(360.0);
             SessionTimeTracker::Resume();
         },
         true},
        {"clock set back six minutes", [](engine::Runtime& r) { r.clock().jump(-360.0); }, true},
        {"clock set forward six minutes", [](engine::Runtime& r) { r.clock().jump(360.0); }, true},
        {"clock set forward four minutes", [](engine::Runtime& r) { r.clock().jump(240.0); }, false},
        {"four minutes paused",
         [](engine::Runtime& r) {
             SessionTimeTracker::Pause();
             r.advance_real(240.0);
             SessionTimeTracker::Resume();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        tick();
        c.gap(rt());
        // The gap is noticed on the next tick that counts. With two ticks before it, this one
        // makes the elapsed time 3 s, or 1 s if a new session began.
        tick();
        EXPECT_EQ(SessionTimeTracker::GetSessionCount(), c.newSession ? 2 : 1);
        EXPECT_DOUBLE_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), c.newSession ? 1.0 : 3.0);
        // Paused ticks count nothing.
        EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3.0);
        // Without the delete, the next case would load this file and start with a higher session
        // count and old totals.
        rt().files().delete_file(file_path());
        restart();
    }
}

TEST_F(SessionTimeTrackerThreadsTest, MissingOrUnreadableFieldsReadAsZeroAndTheLoopGoesOn)
{
    struct Case {
        const char* what;
        std::string json;
        double total;
        double user;
        const char* line;
    };
    // The expected totals include the first tick: "01:00:00" gives 3600 + 1 = 3601 s, and a field
    // read as zero gives 1 s. A null line means that the case checks no log text.
    const Case cases[] = {
        {"no userTotalPlayTime", record("2026-03-10", 1, "01:00:00", ""), 3601.0, 1.0, nullptr},
        {"userTotalPlayTime not a span", record("2026-03-10", 1, "01:00:00", R"(, "userTotalPlayTime": 5)"), 3601.0,
         1.0, nullptr},
        {"no totalPlayTime",
         R"({"elapsedTime": "00:01:00", "sessionCount": 1, "sessionId": "x", "todayPlayTime": "00:05:00",)"
         R"( "userTotalPlayTime": "00:10:00", "currentDate": "2026-03-10"})",
         1.0, 601.0, "Session data field totalPlayTime is missing or unreadable; read as 00:00:00"},
        {"totalPlayTime unreadable", record("2026-03-10", 1, "lots"), 1.0, 601.0,
         "Session data field totalPlayTime is missing or unreadable; read as 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.json);
        start();
        // A second tick shows that the thread survived the bad field, which is why 1.0 is added to
        // both expectations below.
        tick();
        EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), c.total + 1.0);
        EXPECT_DOUBLE_EQ(SessionTimeTracker::GetUserTotalPlayTimeSeconds(), c.user + 1.0);
        if (c.line != nullptr) {
            EXPECT_TRUE(logged(c.line));
        }
        restart();
    }
}

TEST_F(SessionTimeTrackerThreadsTest, AFileThatIsNotARecordStartsAFreshOne)
{
    rt();
    store("not json");
    start();
    EXPECT_TRUE(logged_fragment("Failed to load session data: "));
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    // A full-length id shows that the fresh record was given one of its own.
    EXPECT_EQ(stored().sessionId.size(), 36u);
}

TEST_F(SessionTimeTrackerThreadsTest, AFailedWriteIsLoggedAndTheNextTickWritesAgain)
{
    start();
    // Only the next write fails, which is the one made by the following tick.
    rt().files().fail_next_write();
    tick();
    EXPECT_TRUE(logged_fragment("Failed to save session data: "));
    // The failed write leaves the earlier file whole, still at 1 s. Memory has gone on to 2 s, so
    // the next save jumps straight to 3 s and no time is lost.
    EXPECT_EQ(stored().totalPlayTime, "00:00:01");
    tick();
    EXPECT_EQ(stored().totalPlayTime, "00:00:03");
}

TEST_F(SessionTimeTrackerThreadsTest, QuitStopsTheThreadAndStampsTheEnd)
{
    start();
    tick();
    // Half a second is too short for another tick, so the play time stays at 2 s. The end stamp is
    // taken from the clock itself and shows 08:15:03.5.
    rt().advance_real(0.5);
    SessionTimeTracker::Quit();
    const std::int64_t ticks = SessionTimeTracker::TickCount();
    EXPECT_TRUE(SessionTimeTracker::IsStopped());
    const SessionData file = stored();
    EXPECT_EQ(file.lastSessionEndTime, "2026-03-10T08:15:03.5000000Z");
    EXPECT_EQ(file.totalPlayTime, "00:00:02");
    rt().advance_real(5.0);
    // Five more seconds would have brought further ticks from a running thread. The short limit
    // lets the wait give up after 0.1 s.
    EXPECT_FALSE(SessionTimeTracker::WaitForTicks(ticks + 1, 0.1));
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 2.0);
}

TEST_F(SessionTimeTrackerThreadsTest, TheMainThreadReadsWhileTheThreadTicks)
{
    start();
    double last = 0.0;
    for (int i = 0; i < 50; ++i) {
        // Unlike tick(), this does not wait for the thread, so the reads below can fall before,
        // during or after its update.
        rt().advance_real(1.0);
        // Whatever tick the thread is in, a read is a whole record's value.
        const double total = SessionTimeTracker::GetTotalPlayTimeSeconds();
        // The total may stand still if the thread has not ticked yet, but it must never go back.
        EXPECT_GE(total, last);
        last = total;
        (void)SessionTimeTracker::GetSessionDataSnapshot();
        (void)SessionTimeTracker::GetSessionStartTimeDateTime();
        // Pausing and resuming at once on every tenth pass, five times in all, mixes state changes
        // in with the reads.
        if (i % 10 == 0) {
            SessionTimeTracker::Pause();
            SessionTimeTracker::Resume();
        }
    }
    // The thread has to end first, or a tick between the two reads could make file and memory
    // differ. They are compared with each other because the number of ticks counted is not fixed.
    SessionTimeTracker::Quit();
    EXPECT_EQ(stored().totalPlayTime, SessionTimeTracker::GetSessionDataSnapshot().totalPlayTime);
}

}  // namespace
