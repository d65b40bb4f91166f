// The session record's span and date texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/system/FileSystem.h"
#include "game/analytics/SessionTimeTracker.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Analytics::ParseConstantTimeSpan;
using engine::compat::TimeSpan;

// Checks the text form of time spans, the getter that repairs a bad one, and the tracker when its
// tick thread is off. Spans are parsed and written back, and both directions must agree. The last
// test starts the tracker, ends it and reads its file, which without ticks appears only at Quit.
TEST(SessionDataTest, SpansRoundTripInTheConstantForm)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // "12.03:04:05" is 12 days plus 11,045 s, or 1,047,845 s in all. Hours need two digits and
    // stay below 24, so a full day must be written with a day part; minutes stop at 59.
    for (const Case& c : {Case{"00:00:00", 0}, Case{"00:00:01", 1}, Case{"23:59:59", 86399},
                          Case{"1.00:00:01", 86401}, Case{"12.03:04:05", 12 * 86400 + 3 * 3600 + 4 * 60 + 5},
                          Case{"-00:00:05", -5}, Case{"00:00:01.5000000", std::nullopt}, Case{"", std::nullopt},
                          Case{"1:00:00", std::nullopt}, Case{"00:60:00", std::nullopt}, Case{"24:00:00", std::nullopt},
                          Case{"00:00:00x", std::nullopt}, Case{"abc", std::nullopt}}) {
        const std::optional<TimeSpan> span = ParseConstantTimeSpan(c.text);
        // Whole seconds cannot express 1.5 s, so this case is checked in ticks, 10,000,000 to the
        // second. It must leave the loop early, since an empty seconds value otherwise means that
        // parsing fails.
        if (std::string(c.text) == "00:00:01.5000000") {
            ASSERT_TRUE(span.has_value());
            EXPECT_EQ(span->ticks(), 15'000'000);
            EXPECT_EQ(span->to_string(), c.text);
            continue;
        }
        ASSERT_EQ(span.has_value(), c.seconds.has_value()) << c.text;
        if (span) {
            EXPECT_EQ(span->ticks(), *c.seconds * TimeSpan::ticks_per_second) << c.text;
            EXPECT_EQ(span->to_string(), c.text);
        }
    }
}

TEST(SessionDataTest, TheToleratedFieldBecomesZeroOnTheSpot)
{
    Kavendro::Analytics::SessionData data;
    data.userTotalPlayTime = "garbage";
    EXPECT_EQ(data.UserTotalPlayTime(), TimeSpan::zero());
    // Reading through the getter also rewrites the stored text.
    EXPECT_EQ(data.userTotalPlayTime, "00:00:00");
}

}  // namespace

namespace {

class SessionWithoutTickThreadTest : public testsupport::RuntimeTest {};

TEST_F(SessionWithoutTickThreadTest, WithoutTheThreadTheSessionIsCountedAndSavedAtQuit)
{
    using Kavendro::Analytics::SessionFileManager;
    using Kavendro::Analytics::SessionTimeTracker;
    ASSERT_FALSE(SessionTimeTracker::TickThreadEnabled());
    rt();
    SessionTimeTracker::Initialize();
    // A repeated Initialize counts no second session.
    SessionTimeTracker::Initialize();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_DOUBLE_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 0.0);
    const std::string path = SessionFileManager::FilePath(rt().files());
    EXPECT_FALSE(rt().files().exists(path));
    run_for(2.0);
    SessionTimeTracker::Quit();
    ASSERT_TRUE(rt().files().exists(path));
    // The simulated clock stands still after Quit, so the stamp matches to the last digit.
    const std::string stamp =
        engine::compat::DateTime(rt().clock().utc_now(), engine::compat::DateTimeKind::Utc).format("o");
    EXPECT_NE(rt().files().read_all_text(path)->find("\"lastSessionEndTime\": \"" + stamp + "\""),
              std::string::npos)
        << *rt().files().read_all_text(path);
    graceful_restart();
    SessionTimeTracker::Initialize();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
}

}  // namespace
