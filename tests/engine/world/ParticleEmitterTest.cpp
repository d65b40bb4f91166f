/*
 * Plays a one-shot emitter with a looping one below it in the hierarchy, checks when each stops,
 * and then checks that simulate() is recorded as a call.
 */
#include <gtest/gtest.h>

#include "engine/world/ParticleEmitter.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class ParticleEmitterTest : public testsupport::RuntimeTest {};

TEST_F(ParticleEmitterTest, NonLoopingEmitterStopsAfterItsDurationLoopingOneOnStop) {
    rt();
    auto root = create_object("Burst");
    auto burst = root->add<ParticleEmitter>();
    burst->main.loop = false;
    burst->main.duration = 0.25f;
    auto child = create_object("Sparks");
    child->set_parent(root);
    auto sparks = child->add<ParticleEmitter>();  // loops by default

    burst->play();
    EXPECT_TRUE(burst->is_playing());
    EXPECT_TRUE(sparks->is_playing()) << "play reaches the emitters below";
    // 0.25 s at 1/60 s a frame is 15 frames: still playing after 14, over on the next.
    run_frames(14);
    EXPECT_TRUE(burst->is_playing());
    step();
    EXPECT_FALSE(burst->is_playing());
    EXPECT_TRUE(sparks->is_playing());
    // The parent has already ended by itself, yet its stop() still reaches the child.
    burst->stop();
    EXPECT_FALSE(sparks->is_playing());

    burst->simulate(0.5f, true, false);
    ASSERT_EQ(burst->simulate_calls().size(), 1u);
    EXPECT_EQ(burst->simulate_calls()[0].dt, 0.5f);
    EXPECT_EQ(burst->particle_count(), 0);
}

}  // namespace
