/*
 * Runs a TimelineDirector to the end of its duration, with a spell on an inactive object in
 * between, and counts how often the stopped event is raised.
 */
#include <gtest/gtest.h>

#include "engine/world/TimelineDirector.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class TimelineDirectorTest : public testsupport::RuntimeTest {};

TEST_F(TimelineDirectorTest, ReachingTheDurationStopsItAndRaisesStoppedOnce) {
    rt();
    auto obj = create_object("Cutscene");
    auto d = obj->add<TimelineDirector>();
    d->duration = 0.5;
    int stops = 0;
    d->stopped.add([&](TimelineDirector&) { ++stops; });
    d->play();
    run_frames(10);
    EXPECT_NEAR(d->time(), 10.0 / 60.0, 1e-5);

    obj->set_active(false);
    run_frames(30);
    EXPECT_NEAR(d->time(), 10.0 / 60.0, 1e-5) << "an inactive object holds its time";
    obj->set_active(true);

    // 0.5 s is 30 frames. The 30 inactive ones do not count, so 10 + 19 leaves one to go.
    run_frames(19);
    EXPECT_TRUE(d->is_playing());
    step();
    EXPECT_FALSE(d->is_playing());
    EXPECT_EQ(stops, 1);
    run_frames(5);
    EXPECT_EQ(stops, 1);
}

}  // namespace
