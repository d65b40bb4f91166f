/*
 * Steps a runtime frame by frame and counts how long an AudioSource reports itself as playing,
 * then checks delay, looping, stopping, switching off and clamping. The 0.5 s clip from SetUp
 * lasting 30 frames means that one step is 1/60 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/world/AudioSource.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        obj = create_object("Sfx");
        src = obj->add<AudioSource>();
        src->clip = std::make_shared<AudioClip>("coin", 0.5f);
    }
    // The limit ends the count for a source that does not stop. At 100 it is well above the
    // expected 30, so a clip that runs too long shows up as a wrong number.
    int frames_playing(int limit) {
        int n = 0;
        while (src->is_playing() && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    Handle<GameObject> obj;
    Handle<AudioSource> src;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInUnscaledTimeWhateverTheTimeScale) {
    for (double scale : {1.0, 0.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        time::set_time_scale(scale);
        src->play();
        EXPECT_TRUE(src->is_playing());
        EXPECT_EQ(frames_playing(100), 30);
    }
}

TEST_F(AudioSourceTest, DelayedStartLoopAndStop) {
    src->play_delayed(0.25f);
    EXPECT_FALSE(src->is_playing()) << "not before the delayed start";
    // 0.25 s is 15 frames, and the clip then still has its full 30 frames to run.
    run_frames(15);
    EXPECT_TRUE(src->is_playing());
    EXPECT_EQ(frames_playing(100), 30);

    src->loop = true;
    src->play();
    run_frames(200);
    EXPECT_TRUE(src->is_playing());
    src->stop();
    EXPECT_FALSE(src->is_playing());
}

TEST_F(AudioSourceTest, SwitchedOffSourcesStopAndRefuseToPlay) {
    src->play();
    obj->set_active(false);
    EXPECT_FALSE(src->is_playing());
    src->play();
    EXPECT_FALSE(src->is_playing());
    EXPECT_FALSE(rt().log().lines_of(LogType::Warning).empty());
    obj->set_active(true);
    src->clip.reset();
    src->play();
    EXPECT_FALSE(src->is_playing());

    src->set_volume(1.7f);
    EXPECT_EQ(src->volume(), 1.0f);
    src->set_priority(-4);
    EXPECT_EQ(src->priority(), 0);
    src->set_priority(999);
    EXPECT_EQ(src->priority(), 256);
}

}  // namespace
