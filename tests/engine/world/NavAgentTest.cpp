/*
 * Walks a NavAgent over a built NavSurface in fixed steps and compares its position, velocity and
 * remaining distance with values worked out from speed and step length. SetUp builds the surface
 * first and then adds the agent to a second object; the tests share these handles. A test sets a
 * destination, advances frames with step() or run_frames(), and then reads the transform, since a
 * destination takes effect as frames run. The last test also holds the agent at rest for a while
 * before setting it going again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/world/NavAgent.h"
#include "engine/world/NavSurface.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class NavAgentTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        // This build is the first of the two that the off-surface test expects from build_calls().
        surface = create_object("World")->add<NavSurface>();
        surface->build();
        agent_obj = create_object("Walker");
        agent = agent_obj->add<NavAgent>();
    }
    Handle<NavSurface> surface;
    Handle<GameObject> agent_obj;
    Handle<NavAgent> agent;
};

struct Walk {
    float distance;
    float speed;
    int frames;  ///< frames until the agent stands on the destination
};

TEST_F(NavAgentTest, LandsExactlyOnTheDestinationWhenTheRestFitsInOneStep) {
    // dt = 1/60: at speed 20 a step is 1/3.
    const Walk walks[] = {{1.1f, 20.0f, 4}, {0.95f, 20.0f, 3}, {0.34f, 20.0f, 2}, {0.05f, 20.0f, 1}, {2.05f, 6.0f, 21}};
    // The frame count is the distance over the step, rounded up: 1.1 / (1/3) = 3.3 gives 4 frames,
    // 0.34 / (1/3) = 1.02 gives 2, and 2.05 at speed 6, with steps of 0.1, gives 21.
    for (const Walk& w : walks) {
        SCOPED_TRACE(testing::Message() << "distance " << w.distance << " speed " << w.speed);
        agent->warp({0, 0, 0});
        agent->speed = w.speed;
        // 0.6 and 0.8 are the legs of a right triangle with hypotenuse 1, so the goal lies
        // w.distance from the origin, along neither axis.
        const Vector3 goal{w.distance * 0.6f, 0.0f, w.distance * 0.8f};
        ASSERT_TRUE(agent->set_destination(goal));
        // Runs the frames before the arriving one. With w.frames = 1 the body is skipped, and the
        // step after the loop must arrive at once.
        for (int f = 1; f < w.frames; ++f) {
            step();
            EXPECT_GT(agent->remaining_distance(), 0.0f) << "frame " << f << " must not arrive yet";
            EXPECT_FALSE(exactly_equal(agent_obj->transform().position(), goal));
        }
        step();
        EXPECT_TRUE(exactly_equal(agent_obj->transform().position(), goal)) << "snapped, not short or past";
        EXPECT_EQ(agent->remaining_distance(), 0.0f);
        EXPECT_TRUE(exactly_equal(agent->velocity(), Vector3::zero()));
        step();
        EXPECT_TRUE(exactly_equal(agent_obj->transform().position(), goal)) << "stays put";
    }
}

TEST_F(NavAgentTest, GameLoopWaitingForTheSmallThresholdEndsAndTheAgentSettlesOnTheDestination) {
    // A fast agent that could step over a small threshold must still end the
    // game's "wait until within 0.1" loop, and then rest exactly on the goal.
    agent->speed = 20.0f;
    const Vector3 goal{7.3f, 0.0f, -4.1f};
    ASSERT_TRUE(agent->set_destination(goal));
    int frames = 0;
    // After 25 steps the agent has covered 8.33 of 8.37 units, so 0.04 is left and the loop ends;
    // the step after it covers that rest. The cap of 120 turns an agent that stays too far away
    // into a failed check instead of an endless loop.
    while ((agent->destination() - agent_obj->transform().position()).sqr_magnitude() > 0.1f * 0.1f && frames < 120) {
        step();
        ++frames;
    }
    EXPECT_LE(frames, 27) << "8.37 units at 1/3 a frame";
    step();
    EXPECT_TRUE(exactly_equal(agent_obj->transform().position(), goal));
    EXPECT_EQ(agent->remaining_distance(), 0.0f);
}

TEST_F(NavAgentTest, FacesTheWayItWalksAndStartsFromWhereGameCodePutIt) {
    agent->speed = 6.0f;
    ASSERT_TRUE(agent->set_destination({10, 0, 0}));
    step();
    EXPECT_NEAR(agent_obj->transform().euler_angles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(agent->velocity().x, 6.0f, 1e-4f);

    agent_obj->transform().set_position({5, 0, 0});  // game code moves it while the agent is on
    // The destination stays set, so the step of 6/60 = 0.1 starts from the new place: x becomes
    // 5.1, not 0.2.
    step();
    EXPECT_NEAR(agent_obj->transform().position().x, 5.1f, 1e-4f);

    agent->set_enabled(false);
    agent_obj->transform().set_position({2, 0, 0});
    run_frames(5);
    EXPECT_NEAR(agent_obj->transform().position().x, 2.0f, 1e-6f) << "a disabled agent leaves the transform alone";
    // No new destination is given: the old one outlasts being disabled, and the agent walks on
    // from x = 2, where the transform was put meanwhile.
    agent->set_enabled(true);
    step();
    EXPECT_NEAR(agent_obj->transform().position().x, 2.1f, 1e-4f);

    agent->set_is_stopped(true);
    run_frames(3);
    EXPECT_NEAR(agent_obj->transform().position().x, 2.1f, 1e-4f);
}

TEST_F(NavAgentTest, OffTheSurfaceSetDestinationFailsWithAnErrorAndNothingMoves) {
    surface->set_bounds({-1, 0, -1}, {1, 0, 1});
    // warp returns false here but still puts the transform at {5, 0, 5}, as the position check
    // below shows. The destination {0, 0, 0} lies inside the bounds, so it is the agent's own
    // place that makes set_destination fail.
    EXPECT_FALSE(agent->warp({5, 0, 5})) << "warped off the area";
    EXPECT_FALSE(agent->is_on_surface());
    EXPECT_FALSE(agent->set_destination({0, 0, 0}));
    EXPECT_FALSE(rt().log().lines_of(LogType::Error).empty());
    run_frames(3);
    EXPECT_TRUE(exactly_equal(agent_obj->transform().position(), {5, 0, 5}));

    EXPECT_TRUE(agent->warp({0.5f, 0, 0.5f}));
    surface->remove_data();
    EXPECT_FALSE(agent->is_on_surface()) << "no surface data, no surface";
    surface->build();
    EXPECT_TRUE(agent->is_on_surface());
    EXPECT_EQ(surface->build_calls(), 2);
}

TEST_F(NavAgentTest, AnAgentThatRestedLongEnoughToBePassedOverWalksAgainWhateverStartsIt) {
    // At speed 6 a step is 0.1. Each way of resting is held for some frames,
    // then undone: the agent walks on from that very frame, towards +x.
    using Self = std::remove_reference_t<decltype(*this)>;
    // Self is the class TEST_F generates for this test. The fixture's members are protected, so
    // code in here can reach them through a Self& but not through a NavAgentTest&.
    struct Case {
        const char* name;
        void (*rest)(Self&);
        void (*start)(Self&);
    };
    // An ASSERT_TRUE that fails inside one of these lambdas leaves that lambda, not the test, so
    // the checks in the loop below still run.
    const Case cases[] = {
        {"a destination after standing without a path", [](Self&) {},
         [](Self& t) { ASSERT_TRUE(t.agent->set_destination({10, 0, 0})); }},
        {"a new destination after arriving",
         [](Self& t) { ASSERT_TRUE(t.agent->set_destination({0.05f, 0, 0})); },
         [](Self& t) { ASSERT_TRUE(t.agent->set_destination({10, 0, 0})); }},
        {"moved away by game code after arriving",
         [](Self& t) { ASSERT_TRUE(t.agent->set_destination({0.05f, 0, 0})); },
         [](Self& t) { t.agent_obj->transform().set_position({-1, 0, 0}); }},
        {"its parent moved after it arrived",
         [](Self& t) { ASSERT_TRUE(t.agent->set_destination({0.05f, 0, 0})); },
         [](Self& t) { t.agent_obj->parent()->transform().set_position({-1, 0, 0}); }},
        {"a shorter stopping distance after arriving",
         [](Self& t) {
             // With 1.5 to go and a stopping distance of 1.0, the agent rests about 0.5 along its
             // way, which leaves ground to walk once the distance drops to 0.
             t.agent->stopping_distance = 1.0f;
             ASSERT_TRUE(t.agent->set_destination({1.5f, 0, 0}));
         },
         [](Self& t) { t.agent->stopping_distance = 0.0f; }},
        {"a go after a stop",
         [](Self& t) {
             ASSERT_TRUE(t.agent->set_destination({10, 0, 0}));
             t.agent->set_is_stopped(true);
         },
         [](Self& t) { t.agent->set_is_stopped(false); }},
        {"enabled again",
         [](Self& t) {
             ASSERT_TRUE(t.agent->set_destination({10, 0, 0}));
             t.agent->set_enabled(false);
         },
         [](Self& t) { t.agent->set_enabled(true); }},
        {"its parent active again",
         [](Self& t) {
             ASSERT_TRUE(t.agent->set_destination({10, 0, 0}));
             t.agent_obj->parent()->set_active(false);
         },
         [](Self& t) { t.agent_obj->parent()->set_active(true); }},
    };
    auto holder = create_object("Holder");
    agent_obj->set_parent(holder);
    agent->speed = 6.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that moves the parent leaves it at x = -1, so it goes back to the origin before
        // warp places the agent.
        holder->transform().set_position({0, 0, 0});
        agent->stopping_distance = 0.0f;
        agent->warp({0, 0, 0});
        c.rest(*this);
        // The longest walk to a rest takes about 5 steps, so 12 frames include several spent at
        // rest.
        run_frames(12);
        EXPECT_TRUE(exactly_equal(agent->velocity(), Vector3::zero()));
        const float at_rest = agent_obj->transform().position().x;
        run_frames(3);
        EXPECT_EQ(agent_obj->transform().position().x, at_rest) << "stays put while resting";
        c.start(*this);
        // Read after start(), which may itself move the agent: put at x = -1, it must be at -0.7
        // three steps later.
        const float from = agent_obj->transform().position().x;
        run_frames(3);
        EXPECT_NEAR(agent_obj->transform().position().x, from + 0.3f, 1e-4f);
        EXPECT_NEAR(agent->velocity().x, 6.0f, 1e-4f);
    }

    // A copy of a walking agent walks its own way from the next frame on,
    // and the original goes on beside it.
    ASSERT_TRUE(agent->set_destination({10, 0, 0}));
    step();
    // The copy gets no set_destination call of its own; it carries on towards the one the original
    // was given.
    auto copy = instantiate(agent_obj);
    const float copy_from = copy->transform().position().x;
    const float original_from = agent_obj->transform().position().x;
    run_frames(3);
    EXPECT_NEAR(copy->transform().position().x, copy_from + 0.3f, 1e-4f);
    EXPECT_NEAR(agent_obj->transform().position().x, original_from + 0.3f, 1e-4f);
}

}  // namespace
