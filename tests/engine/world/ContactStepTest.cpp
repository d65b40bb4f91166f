/*
 * Moves, switches, destroys and reparents colliders, runs contact steps, and compares what the
 * trigger callbacks report with what is expected. Probes on the objects append one line per
 * callback to a shared list in order of arrival, and take() empties it between checks, so a
 * comparison covers just what happened since the last one. The later tests turn to what a step
 * keeps from the one before: some check single changes at hand-worked positions, and the last two
 * compare the step's pairs with a brute-force search after random changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/BoxCollider.h"
#include "engine/world/Layers.h"
#include "engine/world/Physics.h"
#include "engine/world/SphereCollider.h"
#include "engine/world/TriggerListener.h"
#include "engine/world/WorldRegistry.h"
#include "engine/world/WorldShape.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

/// Writes "<object>.<kind>.<other object>" for every trigger callback.
struct Probe : Behaviour, TriggerListener {
    // Null keeps the probe silent while it still listens and runs its hooks.
    Lines* out = nullptr;
    // Extra work for a test to run inside a callback. The line is written first, so it is on
    // record even when the hook destroys an object or starts another step.
    std::function<void(Collider&)> on_enter, on_stay;
    void on_trigger_enter(Collider& other) override {
        note("enter", other);
        if (on_enter) on_enter(other);
    }
    void on_trigger_stay(Collider& other) override {
        note("stay", other);
        if (on_stay) on_stay(other);
    }
    void on_trigger_exit(Collider& other) override { note("exit", other); }
    void note(const char* kind, Collider& other) {
        if (out) out->push_back(name() + "." + kind + "." + other.name());
    }
};

class ContactStepTest : public testsupport::RuntimeTest {
protected:
    // A trigger box reaching 1 unit from its centre on each axis. With body()'s radius of 0.5, a
    // zone and a body that differ along one axis only overlap while their centres are less than
    // 1.5 apart.
    Handle<GameObject> zone(const char* name, Vector3 at) {
        auto o = create_object(name);
        o->transform().set_position(at);
        auto box = o->add<BoxCollider>();
        box->set_size({2.0f, 2.0f, 2.0f});
        box->set_is_trigger(true);
        o->add<Probe>()->out = &lines;
        return o;
    }
    Handle<GameObject> body(const char* name, Vector3 at) {
        auto o = create_object(name);
        o->transform().set_position(at);
        o->add<SphereCollider>()->set_radius(0.5f);
        o->add<Probe>()->out = &lines;
        return o;
    }
    Lines take() {
        Lines l;
        l.swap(lines);
        return l;
    }
    // Shared by the probes that zone() and body() make, so callback order can be compared across
    // objects and not just within one.
    Lines lines;
};

TEST_F(ContactStepTest, EnterThenStayEveryStepThenExitOnBothSides) {
    rt();
    zone("Zone", {0, 0, 0});
    auto b = body("Ball", {10, 0, 0});
    step();
    EXPECT_TRUE(take().empty()) << "far apart: no callbacks";

    b->transform().set_position({0.5f, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"})) << "trigger side first, each gets the other";
    step();
    step();
    EXPECT_EQ(take(), (Lines{"Zone.stay.Ball", "Ball.stay.Zone", "Zone.stay.Ball", "Ball.stay.Zone"}));

    b->transform().set_position({10, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Zone.exit.Ball", "Ball.exit.Zone"}));
    step();
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactStepTest, OneStepSendsExitsThenEntersThenStaysEachSortedByTriggerId) {
    rt();
    zone("First", {0, 0, 0});
    zone("Second", {2.2f, 0, 0});
    // First covers x from -1 to 1 and Second from 1.2 to 3.2. A covers 0.4 to 1.4 and so touches
    // both.
    auto a = body("A", {0.9f, 0, 0});  // inside both zones
    auto b = body("B", {20, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"First.enter.A", "A.enter.First", "Second.enter.A", "A.enter.Second"}));

    // The next step has all three kinds to send. Second's exit comes first although First has the
    // lower id, since the kind decides before the id does.
    a->transform().set_position({-0.5f, 0, 0});  // leaves Second, stays in First
    b->transform().set_position({0.0f, 0, 0});   // enters First
    step();
    EXPECT_EQ(take(), (Lines{"Second.exit.A", "A.exit.Second", "First.enter.B", "B.enter.First", "First.stay.A",
                             "A.stay.First"}));
}

struct SwitchOff {
    const char* name;
    std::function<void(Handle<GameObject> zone, Handle<GameObject> ball)> off;
    std::function<void(Handle<GameObject> zone, Handle<GameObject> ball)> on;  ///< empty: gone for good
};

TEST_F(ContactStepTest, SwitchingEitherSideOffForgetsThePairWithoutExitAndBackOnEntersAgain) {
    // The handles come in as auto, so the calls need the template keyword for the compiler to read
    // get<...> as a template. The two destroying cases leave `on` empty, as there is nothing to
    // switch back.
    const SwitchOff cases[] = {
        {"disable ball collider", [](auto, auto b) { b->template get<SphereCollider>()->set_enabled(false); },
         [](auto, auto b) { b->template get<SphereCollider>()->set_enabled(true); }},
        {"disable zone collider", [](auto z, auto) { z->template get<BoxCollider>()->set_enabled(false); },
         [](auto z, auto) { z->template get<BoxCollider>()->set_enabled(true); }},
        {"deactivate ball", [](auto, auto b) { b->set_active(false); }, [](auto, auto b) { b->set_active(true); }},
        {"deactivate zone", [](auto z, auto) { z->set_active(false); }, [](auto z, auto) { z->set_active(true); }},
        {"destroy ball now", [](auto, auto b) { destroy_immediate(b); }, nullptr},
        {"destroy ball collider", [](auto, auto b) { destroy_immediate(b->template get_handle<SphereCollider>()); },
         nullptr},
    };
    for (const SwitchOff& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        lines.clear();
        auto z = zone("Zone", {0, 0, 0});
        auto b = body("Ball", {0, 0, 0});
        step();
        ASSERT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"}));

        c.off(z, b);
        // Two steps, because a wrong exit would show in the first, and a pair wrongly kept would
        // go on sending stays in the second.
        step();
        step();
        EXPECT_TRUE(take().empty()) << "no exit and no stay once switched off";
        if (!c.on) continue;
        c.on(z, b);
        step();
        EXPECT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"})) << "a fresh enter while still overlapping";
    }
}

TEST_F(ContactStepTest, OffAndOnBetweenTwoStepsIsAFreshEnterNotAStay) {
    rt();
    zone("Zone", {0, 0, 0});
    auto b = body("Ball", {0, 0, 0});
    step();
    take();
    // At the next step the collider looks just as it did at the last one. Comparing the two states
    // would give a stay, so the switching off itself has to drop the pair.
    auto* col = b->get<SphereCollider>();
    col->set_enabled(false);
    col->set_enabled(true);
    step();
    EXPECT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"}));
}

TEST_F(ContactStepTest, SolidsOnlyLayersSwitchedOffAndTheSameObjectMakeNoPair) {
    rt();
    auto a = body("A", {0, 0, 0});
    body("B", {0.2f, 0, 0});
    step();
    EXPECT_TRUE(take().empty()) << "two solid colliders never make a trigger pair";

    // B keeps its first layer and does meet the zone, so the lines are not empty and have to be
    // checked one by one.
    auto z = zone("Zone", {0, 0, 0});
    z->add<SphereCollider>();  // a second volume on the zone itself
    Layers::set_layer_name(8, "Playable");
    Layers::set_layer_name(9, "Staff");
    z->set_layer(Layers::name_to_layer("Playable"));
    a->set_layer(Layers::name_to_layer("Staff"));
    Layers::set_collision(8, 9, false);
    step();
    for (const std::string& l : take()) {
        const bool touches_a = l.rfind("A.", 0) == 0 || (l.size() >= 2 && l.compare(l.size() - 2, 2, ".A") == 0);
        EXPECT_FALSE(touches_a) << l << ": layers 8 and 9 must not interact";
        EXPECT_NE(l, "Zone.enter.Zone") << "colliders of one object never pair";
    }
    EXPECT_EQ(Layers::name_to_layer("Nope"), -1);
    EXPECT_EQ(Layers::layer_to_name(9), "Staff");
}

TEST_F(ContactStepTest, CallbackDestroyingTheOtherSideEndsThePairSafely) {
    rt();
    auto z = zone("Zone", {0, 0, 0});
    auto b = body("Ball", {0, 0, 0});
    // The ball goes away between the two callbacks of one pair, after the zone's and before its
    // own. The step must notice this before it calls the ball, and must not keep the pair for a
    // later stay or exit.
    z->get<Probe>()->on_enter = [](Collider& other) { destroy_immediate(other.game_object_handle()); };
    step();
    EXPECT_EQ(take(), (Lines{"Zone.enter.Ball"})) << "the destroyed side is not told";
    step();
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(b);
}

TEST_F(ContactStepTest, AnInstantiatedCopyOfAZoneTakesPartOnItsOwn) {
    rt();
    auto original = zone("Zone", {0, 0, 0});
    // The copy's lines arrive in the same list, so its probe took over the `out` pointer. The
    // original stays 10 away from the ball and must say nothing.
    auto copy = instantiate(original);
    copy->transform().set_position({10, 0, 0});
    body("Ball", {10, 0, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Zone(Clone).enter.Ball", "Ball.enter.Zone(Clone)"}));
}

TEST_F(ContactStepTest, InjectedPairsHoldUntilInjectedExit) {
    rt();
    auto z = zone("Zone", {0, 0, 0});
    auto b = body("Ball", {30, 0, 0});
    // The ball is 30 away, so no overlap supports this pair and the injection alone holds it. Both
    // inject calls reach the probes before they return, hence the take() with no step between.
    Physics::inject_enter(*z->get<BoxCollider>(), *b->get<SphereCollider>());
    EXPECT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"})) << "sent at once";
    Physics::run_contacts_now();
    EXPECT_EQ(take(), (Lines{"Zone.stay.Ball", "Ball.stay.Zone"})) << "held although apart";
    Physics::inject_exit(*z->get<BoxCollider>(), *b->get<SphereCollider>());
    EXPECT_EQ(take(), (Lines{"Zone.exit.Ball", "Ball.exit.Zone"}));
    step();
    EXPECT_TRUE(take().empty());
}

// In a world where nothing moves, each step may take the last one's pairs as
// they stand; what was done to the pairs between two steps must still count.
TEST_F(ContactStepTest, AStillWorldStillHearsWhatWasDoneToItsPairsBetweenSteps) {
    rt();
    auto z = zone("Zone", {0, 0, 0});
    auto b = body("Ball", {0.5f, 0, 0});
    step();
    step();
    take();
    // An injected exit of a real overlap: it enters again at the next step.
    Physics::inject_exit(*z->get<BoxCollider>(), *b->get<SphereCollider>());
    EXPECT_EQ(take(), (Lines{"Zone.exit.Ball", "Ball.exit.Zone"}));
    // Nothing has moved since the last step, so one that looked only at moved colliders would miss
    // this enter.
    step();
    EXPECT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"}));
    step();
    EXPECT_EQ(take(), (Lines{"Zone.stay.Ball", "Ball.stay.Zone"}));

    // A step run from a stay callback finds a new pair; the steps after it
    // keep both.
    auto c = body("Cube", {10, 0, 0});
    step();
    take();
    bool once = true;
    z->get<Probe>()->on_stay = [&](Collider&) {
        // std::exchange clears the flag before the nested step runs, so stays sent from within it
        // return here at once instead of nesting without end.
        if (!std::exchange(once, false)) return;
        c->transform().set_position({-0.5f, 0, 0});
        Physics::run_contacts_now();
    };
    step();
    take();
    step();
    EXPECT_EQ(take(), (Lines{"Zone.stay.Ball", "Ball.stay.Zone", "Zone.stay.Cube", "Cube.stay.Zone"}));
}

TEST_F(ContactStepTest, OverlapQueriesSkipDestroyedInactiveAndFilteredColliders) {
    rt();
    body("Near1", {1, 0, 0});
    auto gone = body("Gone", {0, 0, 0});
    auto off = body("Off", {0, 0, 0});
    body("High", {0, 5, 0});
    body("Far", {9, 0, 0});
    auto other_layer = body("Other", {0, 0, 0.5f});
    other_layer->set_layer(3);
    destroy_immediate(gone);
    off->set_active(false);

    std::vector<std::string> names;
    // Near1, 1 unit off with radius 0.5, is inside, and High, 5 units up, is not. Of the colliders
    // at the centre, Gone is destroyed and Off inactive, so neither counts.
    for (Collider* c : Physics::overlap_sphere({0, 0, 0}, 1.0f)) names.push_back(c->name());
    EXPECT_EQ(names, (Lines{"Near1", "Other"}));

    names.clear();
    for (Collider* c : Physics::overlap_circle({0, 0, 0}, 1.0f, LayerMask::of_layer(0))) names.push_back(c->name());
    EXPECT_EQ(names, (Lines{"Near1", "High"})) << "the circle ignores height; the mask drops layer 3";
}

}  // namespace

namespace {

// A line of zones, each overlapping its neighbours only, with a ball at its
// far end, laid along x or along z (the sweep then runs along the line's
// own axis): the same pairs either way, and none between zones two apart.
TEST_F(ContactStepTest, ALineOfZonesMeetsOnlyItsNeighboursWhicheverWayItRuns) {
    struct Case {
        const char* name;
        Vector3 way;
    };
    const Case cases[] = {{"along x", {1.5f, 0, 0}}, {"along z", {0, 0, 1.5f}}};
    Lines first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt();
        std::vector<Handle<GameObject>> made;
        static const char* names[] = {"Z0", "Z1", "Z2", "Z3", "Z4", "Z5"};
        // Zones 2 wide stand 1.5 apart, so neighbours share 0.5, while zones two apart have 3
        // between their centres and leave a gap of 1.
        for (int k = 0; k < 6; ++k) made.push_back(zone(names[k], c.way * static_cast<float>(k)));
        // Beside the line's far end, within the last zone only.
        made.push_back(body("Ball", c.way * 5.4f + Vector3{0, 0.5f, 0}));
        // The ball sits at 5.4 * 1.5 = 8.1 along the line and reaches back to 7.6. Z4 ends at 7
        // and Z5 covers 6.5 to 8.5, so it meets Z5 only.
        step();
        Lines got = take();
        std::sort(got.begin(), got.end());
        const Lines expected{"Ball.enter.Z5", "Z0.enter.Z1", "Z1.enter.Z0", "Z1.enter.Z2", "Z2.enter.Z1",
                             "Z2.enter.Z3", "Z3.enter.Z2", "Z3.enter.Z4", "Z4.enter.Z3", "Z4.enter.Z5",
                             "Z5.enter.Ball", "Z5.enter.Z4"};
        EXPECT_EQ(got, expected);
        // Nothing restarts the runtime between the cases, so these objects must be gone, and the
        // lines of that step dropped, before the next line is laid.
        for (auto& o : made) destroy(o);
        step();
        take();
    }
}

// The step keeps each collider's world volume while nothing that shapes it
// changes: every kind of change must still be seen.
TEST_F(ContactStepTest, AVolumeKeptFromStepToStepFollowsEveryChangeThatShapesIt) {
    struct Scene {
        GameObject& zone;
        GameObject& parent;
        GameObject& holder;
        GameObject& ball;
    };
    struct Case {
        const char* name;
        Vector3 ball_at;
        std::function<void(Scene&)> change;
    };
    const Vector3 at_parent{0, 0, 0};
    // Each change must make zone and ball meet. The zone starts at 5, covering 4 to 6, and the
    // ball covers -0.5 to 0.5, or -5.5 to -4.5 in the turning case. A half turn of the parent
    // takes the zone to -5. Shrinking the parent to 0.1 brings the zone to 0.5 with a half width
    // of 0.1, so it starts at 0.4. Size 12 stretches the box from -1 to 11, and radius 5 takes the
    // ball out to 5.
    const Case cases[] = {
        {"the zone moves", at_parent, [](Scene& s) { s.zone.transform().set_local_position({0, 0, 0}); }},
        {"the zone's parent moves", at_parent, [](Scene& s) { s.parent.transform().set_position({-5, 0, 0}); }},
        {"the parent turns the zone round", {-5, 0, 0},
         [](Scene& s) { s.parent.transform().set_euler_angles({0, 180, 0}); }},
        {"the parent shrinks", at_parent, [](Scene& s) { s.parent.transform().set_local_scale({0.1f, 0.1f, 0.1f}); }},
        {"the zone is moved to another parent", at_parent, [](Scene& s) { s.zone.set_parent(&s.holder, false); }},
        {"the box grows", at_parent, [](Scene& s) { s.zone.get<BoxCollider>()->set_size({12, 2, 2}); }},
        {"the box's centre moves", at_parent, [](Scene& s) { s.zone.get<BoxCollider>()->set_center({-5, 0, 0}); }},
        {"the ball grows", at_parent, [](Scene& s) { s.ball.get<SphereCollider>()->set_radius(5.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt();
        // The zone sits 5 to the right of its parent; the holder 5 to the left.
        auto parent = create_object("Parent");
        // Putting the zone under the holder without keeping its world position leaves its local 5,
        // and -5 + 5 = 0 sets it on the ball.
        auto holder = create_object("Holder");
        holder->transform().set_position({-5, 0, 0});
        auto z = zone("Zone", {5, 0, 0});
        z->set_parent(parent.get(), true);
        auto b = body("Ball", c.ball_at);
        // Two steps: the first works out the volumes and the second can reuse them, so the change
        // has to replace something already kept.
        step();
        step();
        EXPECT_TRUE(take().empty()) << "apart before the change";
        Scene scene{*z, *parent, *holder, *b};
        c.change(scene);
        step();
        EXPECT_EQ(take(), (Lines{"Zone.enter.Ball", "Ball.enter.Zone"}));
        // The zone goes with its parent, which by now may be the holder, so both are destroyed.
        destroy(parent);
        destroy(holder);
        destroy(b);
        step();
        take();
    }
}

// A pair whose objects take no stays is not told of them; a listener added
// later, even by a callback of the same step, hears the next stay as before.
TEST_F(ContactStepTest, AListenerAddedToAQuietPairHearsItsStays) {
    rt();
    auto quiet_zone = create_object("QuietZone");
    auto box = quiet_zone->add<BoxCollider>();
    box->set_size({2, 2, 2});
    box->set_is_trigger(true);
    auto quiet = create_object("Quiet");
    quiet->add<SphereCollider>()->set_radius(0.5f);
    // The pair forms and holds here with no listener on either side. Nothing is written, yet it
    // must be kept, so that the probe added later hears a stay and not an enter.
    step();
    step();
    EXPECT_TRUE(take().empty());

    quiet->add<Probe>()->out = &lines;
    step();
    EXPECT_EQ(take(), (Lines{"Quiet.stay.QuietZone"}));

    // A second quiet pair far away, and a zone whose enter adds its listener.
    auto far_zone = create_object("FarZone");
    far_zone->transform().set_position({20, 0, 0});
    auto far_box = far_zone->add<BoxCollider>();
    far_box->set_size({2, 2, 2});
    far_box->set_is_trigger(true);
    auto far = create_object("Far");
    far->transform().set_position({20, 0, 0});
    far->add<SphereCollider>()->set_radius(0.5f);
    step();
    take();
    auto caller = zone("Caller", {-20, 0, 0});
    // Enters are sent before stays, so the probe added here is in place when the same step comes
    // to the FarZone pair. A step that settled beforehand whom to tell of stays would miss it.
    caller->get<Probe>()->on_enter = [this, far](Collider&) { far->add<Probe>()->out = &lines; };
    body("Visitor", {-20, 0, 0})->get<Probe>()->out = nullptr;
    step();
    EXPECT_EQ(take(), (Lines{"Caller.enter.Visitor", "Quiet.stay.QuietZone", "Far.stay.FarZone"}));
}

}  // namespace

namespace {

/// The pairs a fresh look at every two of `all` finds, sorted as the step
/// lists them.
std::vector<ContactPair> pairs_among(const std::vector<Collider*>& all) {
    std::vector<ContactPair> pairs;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Collider& a = *all[i];
            Collider& b = *all[j];
            if (!a.is_trigger() && !b.is_trigger()) continue;
            if (&a.game_object() == &b.game_object()) continue;
            if (!WorldRegistry::current().layers_collide(a.layer(), b.layer())) continue;
            if (!WorldShape::overlap(a.world_shape(), b.world_shape())) continue;
            // The trigger goes first in the pair, and of two triggers the one with the lower id. A
            // solid with id 3 and a trigger with id 7 give {7, 3}, while two triggers with those
            // ids give {3, 7}. Without this fixed order, equal pairs could fail the comparison
            // with contact_pairs().
            Collider& lo = a.instance_id() < b.instance_id() ? a : b;
            Collider& hi = &lo == &a ? b : a;
            pairs.push_back(lo.is_trigger() ? ContactPair{lo.instance_id(), hi.instance_id()}
                                            : ContactPair{hi.instance_id(), lo.instance_id()});
        }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace

// The step takes over the pairs of colliders that have not changed since the
// last one and looks again only at pairs with a changed side. Whatever
// changes, and however many things change at once, its pairs must be the
// ones a fresh look at every pair gives.
TEST_F(ContactStepTest, PairsKeptFromStepToStepAreAlwaysThoseAFreshLookFinds) {
    rt();
    Layers::set_layer_name(8, "Playable");
    Layers::set_layer_name(9, "Staff");
    // The fixed seed gives the same objects and changes on each run, so a failure named by its
    // step number can be repeated.
    std::mt19937 random(7);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto spot = [&](float span) {
        return Vector3{static_cast<float>(pick(100)) * span / 100.0f, 0.0f, static_cast<float>(pick(100)) * span / 100.0f};
    };
    std::vector<Handle<GameObject>> objects;
    for (int k = 0; k < 40; ++k) {
        auto o = create_object(("O" + std::to_string(k)).c_str());
        o->transform().set_position(spot(12.0f));
        if (k % 3 == 0) {
            auto box = o->add<BoxCollider>();
            box->set_size({2.0f, 2.0f, 2.0f});
            box->set_is_trigger(true);
        } else {
            o->add<SphereCollider>()->set_radius(0.6f);
        }
        // O0 and O21 get a sphere besides their box, and the two must not pair with each other.
        // The other four objects chosen here get two spheres.
        if (k % 7 == 0) o->add<SphereCollider>()->set_radius(0.3f);  // two volumes on one object
        objects.push_back(o);
    }
    // A fresh look at every pair of colliders in the world.
    const auto fresh_look = [&objects] {
        std::vector<Collider*> all;
        for (auto& o : objects)
            for (Component* c : o->components())
                if (auto* col = dynamic_cast<Collider*>(c); col != nullptr && col->in_world()) all.push_back(col);
        return pairs_among(all);
    };
    // A change that needs a collider the object lacks does nothing, so a round may change less
    // than it counts. Flipping the trigger flag can end or start a pair though nothing has moved.
    const auto change_one = [&](GameObject& o) {
        switch (pick(7)) {
            case 0: o.transform().set_position(o.transform().position() + Vector3{0.4f, 0.0f, -0.3f}); break;
            case 1: o.transform().set_position(spot(12.0f)); break;
            case 2: o.set_active(!o.active_self()); break;
            case 3: o.set_layer(8 + pick(2)); break;
            case 4:
                if (auto* s = o.get<SphereCollider>()) s->set_radius(0.2f + static_cast<float>(pick(10)) * 0.15f);
                break;
            case 5:
                if (auto* s = o.get<SphereCollider>()) s->set_enabled(!s->enabled());
                break;
            case 6:
                if (auto* b = o.get<BoxCollider>()) b->set_is_trigger(!b->is_trigger());
                break;
        }
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("step " + std::to_string(round));
        // Mostly a few changes, now and then many at once or none at all.
        const int changes = round % 25 == 0 ? 30 : round % 5 == 0 ? 0 : 1 + pick(3);
        for (int n = 0; n < changes; ++n) change_one(*objects[static_cast<std::size_t>(pick(40))]);
        // Runs on rounds 20, 60, 100 and so on: 20 % 80 is 20 and turns the collision off, 60 % 80
        // is 60 and turns it on again. Round 20 makes no other change, so its pairs must follow
        // the layer table alone.
        if (round % 40 == 20) Layers::set_collision(8, 9, round % 80 != 20);
        step();
        // Stops at the first difference, since later rounds build on the pairs kept so far. The
        // order of the two lists must match as well.
        ASSERT_EQ(Physics::contact_pairs(), fresh_look());
    }
}

// Colliders on children and grandchildren of moving, turning, growing and
// changing parents: most steps bring no activity at all, so what the step
// keeps rests on each change telling the colliders below it.
TEST_F(ContactStepTest, PairsUnderMovingParentsAreAlwaysThoseAFreshLookFinds) {
    rt();
    Layers::set_layer_name(8, "Playable");
    Layers::set_layer_name(9, "Staff");
    Layers::set_collision(8, 9, false);
    std::mt19937 random(11);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto spot = [&](float span) {
        return Vector3{static_cast<float>(pick(100)) * span / 100.0f, static_cast<float>(pick(3)) * 0.5f,
                       static_cast<float>(pick(100)) * span / 100.0f};
    };
    // Carriers hold no collider of their own; some ride on others.
    std::vector<Handle<GameObject>> carriers;
    for (int k = 0; k < 8; ++k) {
        auto p = create_object(("P" + std::to_string(k)).c_str());
        // P5, P6 and P7 ride on P0, P1 and P2, so a move of one of those has to pass through
        // another carrier to reach the colliders below.
        if (k >= 5) p->set_parent(carriers[static_cast<std::size_t>(k - 5)].get(), false);
        p->transform().set_position(spot(10.0f));
        carriers.push_back(p);
    }
    std::vector<Handle<GameObject>> bodies;
    for (int k = 0; k < 30; ++k) {
        auto o = create_object(("C" + std::to_string(k)).c_str());
        if (k % 4 != 0) o->set_parent(carriers[static_cast<std::size_t>(pick(8))].get(), false);
        o->transform().set_local_position(spot(3.0f));
        if (k % 3 == 0) {
            auto box = o->add<BoxCollider>();
            box->set_size({1.5f, 1.5f, 1.5f});
            box->set_is_trigger(true);
        } else {
            o->add<SphereCollider>()->set_radius(0.5f);
        }
        if (k % 5 == 0) {
            // A collider on a grandchild, below one with its own.
            auto g = create_object(("G" + std::to_string(k)).c_str());
            g->set_parent(o.get(), false);
            g->transform().set_local_position({0.8f, 0.0f, 0.0f});
            g->add<SphereCollider>()->set_radius(0.4f);
            bodies.push_back(g);
        }
        bodies.push_back(o);
    }
    std::vector<Handle<GameObject>> copies;
    const auto fresh_look = [&] {
        std::vector<Collider*> all;
        const auto gather = [&all](const std::vector<Handle<GameObject>>& list) {
            for (const auto& h : list) {
                if (!h) continue;
                for (Component* c : h->components())
                    if (auto* col = dynamic_cast<Collider*>(c); col != nullptr && col->in_world()) all.push_back(col);
            }
        };
        gather(bodies);
        // Copies are searched with their children, because a copy of a body can bring along a
        // grandchild's collider that no list names. The grandchildren made above are in `bodies`
        // already and would be counted twice that way.
        for (const auto& h : copies)
            if (h)
                for (Collider* col : h->get_all_in_children<Collider>())
                    if (col->in_world()) all.push_back(col);
        return pairs_among(all);
    };
    const auto any_carrier = [&]() -> GameObject& { return *carriers[static_cast<std::size_t>(pick(8))]; };
    const auto any_body = [&]() -> GameObject& { return *bodies[static_cast<std::size_t>(pick(static_cast<int>(bodies.size())))]; };
    const auto change_one = [&] {
        switch (pick(12)) {
            case 0: any_carrier().transform().translate({0.3f, 0.0f, -0.4f}); break;
            case 1: any_carrier().transform().set_position(spot(10.0f)); break;
            case 2: any_carrier().transform().set_rotation(Quaternion::from_euler(0.0f, static_cast<float>(pick(360)), 0.0f)); break;
            case 3: any_carrier().transform().set_local_scale(Vector3::one() * (0.5f + static_cast<float>(pick(4)) * 0.4f)); break;
            case 4: any_body().transform().set_local_position(spot(3.0f)); break;
            case 5: {
                GameObject& o = any_body();
                // The new parent is a carrier or none, and carriers are not given new parents
                // here, so no object can end up below itself. The second argument picks at random
                // whether the world or the local placement is kept.
                GameObject* to = pick(4) == 0 ? nullptr : &any_carrier();
                o.set_parent(to, pick(2) == 0);
                break;
            }
            case 6: any_body().set_layer(8 + pick(2)); break;
            case 7: {
                GameObject& o = any_body();
                if (auto* b = o.get<BoxCollider>()) {
                    if (pick(2) == 0) b->set_size(Vector3::one() * (0.5f + static_cast<float>(pick(5)) * 0.5f));
                    else b->set_center({static_cast<float>(pick(3)) * 0.5f, 0.0f, 0.0f});
                } else if (auto* s = o.get<SphereCollider>()) {
                    s->set_radius(0.2f + static_cast<float>(pick(8)) * 0.15f);
                }
                break;
            }
            case 8:
                if (auto* b = any_body().get<BoxCollider>()) b->set_is_trigger(!b->is_trigger());
                break;
            case 9: any_carrier().transform().set_local_position(spot(10.0f)); break;
            case 10:
                // Now and then a copy joins under a carrier, or one leaves.
                if (pick(8) == 0) {
                    // A copy leaves the list as it is destroyed, so the fresh look no longer
                    // counts it and the step must not either. While there are no copies, this
                    // branch adds one. Copies are not picked for changes themselves and move only
                    // with their carriers.
                    if (!copies.empty() && pick(2) == 0) {
                        destroy(copies.back());
                        copies.pop_back();
                    } else {
                        copies.push_back(instantiate(bodies[static_cast<std::size_t>(pick(static_cast<int>(bodies.size())))],
                                                     carriers[static_cast<std::size_t>(pick(8))]));
                    }
                }
                break;
            case 11: any_body().transform().set_rotation(Quaternion::from_euler(0.0f, static_cast<float>(pick(360)), 0.0f)); break;
        }
    };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("step " + std::to_string(round));
        const int changes = round % 30 == 0 ? 25 : round % 6 == 0 ? 0 : 1 + pick(3);
        for (int n = 0; n < changes; ++n) change_one();
        step();
        ASSERT_EQ(Physics::contact_pairs(), fresh_look());
    }
}
