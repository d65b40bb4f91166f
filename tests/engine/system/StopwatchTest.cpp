/*
 * Checks a stopwatch against a clock that moves only through advance_real, so exact times can be
 * compared.
 */
#include "engine/system/Stopwatch.h"

#include "engine/system/Clock.h"

#include <gtest/gtest.h>

namespace engine::test {

TEST(StopwatchTest, MeasuresSimulatedRealTimeInWholeMilliseconds) {
    Clock clock;
    Stopwatch sw = Stopwatch::start_new(clock);
    for (int i = 0; i < 3; ++i) {
        clock.advance_real(0.1);  // 0.30000000000000004 or just below, either way 300 ms
    }
    EXPECT_EQ(sw.elapsed_ms(), 300);
    clock.advance_real(0.0009);
    EXPECT_EQ(sw.elapsed_ms(), 300) << "rounded down";

    sw.stop();
    clock.advance_real(5.0);
    EXPECT_EQ(sw.elapsed_ms(), 300) << "a stopped watch holds its time";
    // Resumes from the 300.9 ms held at the stop; 200 ms more make 500.9, rounded down to 500.
    sw.start();
    clock.advance_real(0.2);
    EXPECT_EQ(sw.elapsed_ms(), 500);
    sw.restart();
    EXPECT_EQ(sw.elapsed_ms(), 0);
    EXPECT_TRUE(sw.is_running());
}

}  // namespace engine::test
