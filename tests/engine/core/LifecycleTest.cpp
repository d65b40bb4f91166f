/*
 * Steps a runtime frame by frame and checks which component callbacks run, in what order, and what
 * survives destruction, scene loads, quitting and restarts. Many tests attach a Recorder, which
 * appends its tag and the callback name to the fixture's calls vector through the global g_calls,
 * and then compare the whole sequence, so a missing, extra or misplaced callback fails. Settings
 * in config are filled in before rt() is first called in a test. Two smaller groups at the end
 * cover thread and resource rules and state held per runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Points at the current fixture's calls from SetUp to TearDown and is null otherwise, in which
// case note drops the entry.
std::vector<std::string>* g_calls = nullptr;

/// Records every callback as "<tag>.<callback>".
struct Recorder : Behaviour {
    // Callbacks that run inside add still see this default, because the caller can set the tag
    // only once add has returned.
    std::string tag = "r";
    void note(const char* what) {
        if (g_calls) g_calls->push_back(tag + "." + what);
    }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void update() override { note("update"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_app_pause(bool p) override { note(p ? "pause" : "unpause"); }
    void on_app_quit() override { note("quit"); }
};

class LifecycleTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override {
        // The base teardown goes first, so a callback it triggers still finds a live vector; the
        // pointer is cleared before calls is destroyed with the fixture.
        RuntimeTest::TearDown();
        g_calls = nullptr;
    }
    Handle<Recorder> recorder(Handle<GameObject> obj, const char* tag) {
        auto r = obj->add<Recorder>();
        r->tag = tag;
        return r;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CreateAndEnableRunInsideAddStartAndUpdateInTheNextFrame) {
    rt();
    auto obj = create_object("o");
    recorder(obj, "a");
    calls.clear();  // the tag is set after add, so the inline calls read "r."
    step();
    EXPECT_EQ(calls, (Calls{"a.start", "a.update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivation) {
    rt();
    auto obj = create_object("o");
    obj->set_active(false);
    // Nothing is created yet on an inactive object, so the tag is in place before on_create runs
    // and the entries below read "a." instead of "r.".
    recorder(obj, "a");
    step();
    EXPECT_TRUE(calls.empty());
    obj->set_active(true);
    EXPECT_EQ(calls, (Calls{"a.create", "a.enable"}));
    obj->set_active(true);  // unchanged: nothing
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LifecycleTest, DeactivationCascadesInPreOrderAndDisablingSkipsUpdate) {
    rt();
    auto parent = create_object("p");
    auto child = create_object("c");
    child->set_parent(parent);
    auto a = recorder(parent, "p");
    recorder(child, "c");
    step();
    calls.clear();
    parent->set_active(false);
    EXPECT_EQ(calls, (Calls{"p.disable", "c.disable"}));
    EXPECT_FALSE(child->active_in_hierarchy());
    // active_self is the child's own flag and is untouched by the parent; only the combined state
    // in the hierarchy turns false.
    EXPECT_TRUE(child->active_self());
    parent->set_active(true);
    calls.clear();
    // This disables one component, not its object, so the child stays active. The call itself
    // records "p.disable", and the following step adds only "c.update".
    a->set_enabled(false);
    step();
    EXPECT_EQ(calls, (Calls{"p.disable", "c.update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndDestroyedHandlesReadNull) {
    rt();
    auto obj = create_object("o");
    auto child = create_object("kid");
    child->set_parent(obj);
    auto r = recorder(obj, "a");
    recorder(child, "k");
    step();
    calls.clear();
    destroy(obj);
    EXPECT_TRUE(obj.alive()) << "alive until the end of the frame";
    EXPECT_TRUE(obj->destroy_pending());
    step();
    // The pending objects still get their update in this frame. After that both disables run
    // before either destroy, with the parent ahead of the child in each phase.
    EXPECT_EQ(calls, (Calls{"a.update", "k.update", "a.disable", "k.disable", "a.destroy", "k.destroy"}));
    EXPECT_FALSE(obj.alive());
    EXPECT_TRUE(obj == nullptr);
    EXPECT_FALSE(r);
    EXPECT_FALSE(child);
    // Testing a dead handle is allowed, but reaching through it throws instead of giving a null
    // pointer.
    EXPECT_THROW((void)obj->name(), MissingObjectError);
}

TEST_F(LifecycleTest, IdsAreNeverReusedSoOldHandlesStayDead) {
    rt();
    auto first = create_object("a");
    const auto old_id = first.id();
    destroy_immediate(first);
    auto second = create_object("b");
    EXPECT_NE(second.id(), old_id);
    EXPECT_FALSE(first);
}

TEST_F(LifecycleTest, ComponentsDestroyedBeforeTheirStartLeaveTheOthersToStart) {
    rt();
    // Enough pending starts that the start phase sorts them, with holes.
    std::vector<Handle<GameObject>> objects;
    for (int i = 0; i < 40; ++i) {
        objects.push_back(create_object("o" + std::to_string(i)));
        recorder(objects.back(), i == 39 ? "last" : "other");
    }
    // Removes indices 0, 2, ... 38, which is 20 of the 39 "other" objects, and leaves 19 of them
    // plus "last" to start.
    for (int i = 0; i < 39; i += 2) destroy_immediate(objects[static_cast<std::size_t>(i)]);
    calls.clear();
    step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "other.start"), 19);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "last.start"), 1);
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyWhenOnCreateRan) {
    rt();
    auto obj = create_object("o");
    obj->set_active(false);
    recorder(obj, "a");
    // The object was never active, so on_create never ran, and neither on_disable nor on_destroy
    // may be reported.
    destroy_immediate(obj);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedWithItsStackAndTheLoopGoesOn) {
    struct Thrower : Behaviour {
        void update() override { throw std::runtime_error("bad update"); }
    };
    rt();
    create_object("t")->add<Thrower>();
    recorder(create_object("o"), "after");
    calls.clear();
    step();
    EXPECT_EQ(calls, (Calls{"after.start", "after.update"}));
    const auto lines = rt().log().lines();
    ASSERT_FALSE(lines.empty());
    bool found = false;
    // Each matching line overwrites found, so the last one decides. The stack names the callback
    // "Thrower.Update", with a capital letter unlike the C++ method.
    for (const auto& l : lines)
        if (l.type == LogType::Exception && l.text == "std::runtime_error: bad update")
            found = l.stack.find("Thrower.Update") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryComponentAndQuitDestroysEverything) {
    rt();
    auto obj = create_object("o");
    recorder(obj, "a");
    step();
    calls.clear();
    // One call covers leaving and coming back, so both notifications arrive without a step and no
    // update appears between them.
    rt().background(10.0);
    EXPECT_EQ(calls, (Calls{"a.pause", "a.unpause"}));
    calls.clear();
    // Quit tears everything down inside the call: the quit notice comes first, while the component
    // is still enabled, then disable and destroy.
    rt().quit();
    EXPECT_EQ(calls, (Calls{"a.quit", "a.disable", "a.destroy"}));
    EXPECT_TRUE(rt().ended());
}

TEST_F(LifecycleTest, BackgroundAdvancesRealTimeButNoFrames) {
    rt();
    step();
    const double game = time::time_as_double();
    const double real = time::realtime_since_startup();
    const auto utc = sim_clock().utc_now();
    rt().background(91.0);
    EXPECT_EQ(time::frame_count(), 1);
    EXPECT_DOUBLE_EQ(time::time_as_double(), game);
    EXPECT_NEAR(time::realtime_since_startup() - real, 91.0, 1e-9);
    // Ticks are compared exactly as whole numbers, while the real time above is a difference of
    // doubles and needs a tolerance.
    EXPECT_EQ(sim_clock().utc_now() - utc, 91 * kTicksPerSecond);
}

// Carries one handle of each kind that copying has to treat differently: into the copied tree, out
// of it, and back to the component itself. visit_refs exposes these handles so they can be
// redirected; value is plain data and is not visited.
struct Linked : Behaviour {
    Handle<GameObject> inside;
    Handle<GameObject> outside;
    Handle<Linked> peer;
    int value = 0;
    void visit_refs(RefVisitor& v) override {
        v(inside);
        v(outside);
        v(peer);
    }
};

TEST_F(LifecycleTest, InstantiateTwiceGivesIndependentCopiesWithInternalReferencesRemapped) {
    rt();
    auto external = create_object("external");
    resources().register_template("Things/Crate", [&](GameObject& root) {
        auto lid = root.create_child("lid");
        auto l = root.add<Linked>();
        l->inside = lid;
        l->outside = external;
        // A self reference: in each copy it must lead to that copy's own component, not to the
        // template's.
        l->peer = l;
        l->value = 7;
    });
    auto tpl = resources().load_template("Things/Crate");
    ASSERT_TRUE(tpl);
    auto a = instantiate(tpl);
    auto b = instantiate(tpl);
    ASSERT_TRUE(a && b);
    // The name is the last part of the template path, "Crate", with "(Clone)" appended.
    EXPECT_EQ(a->name(), "Crate(Clone)");
    Linked* la = a->get<Linked>();
    Linked* lb = b->get<Linked>();
    ASSERT_TRUE(la && lb);
    EXPECT_EQ(la->inside.get(), a->find("lid"));
    EXPECT_EQ(lb->inside.get(), b->find("lid"));
    EXPECT_EQ(la->peer.get(), la);
    EXPECT_EQ(la->outside, external) << "references outside the copied tree are kept";
    // Writing to one copy must leave both the other copy and the template at 7, which shows that
    // no component is shared.
    la->value = 1;
    EXPECT_EQ(lb->value, 7);
    EXPECT_EQ(tpl->get<Linked>()->value, 7);
    EXPECT_EQ(find_first_of_type<Linked>(), la) << "templates are never found";
    EXPECT_FALSE(instantiate(Handle<GameObject>{}));
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButKeptObjectsAndTheirRoutinesGoOn) {
    std::vector<std::string>* calls_ptr = &calls;
    // Scenes are addressed by position, so load_scene(1) below builds "Game".
    config.scenes = {{"Loader", [] {}}, {"Game", [calls_ptr] { calls_ptr->push_back("game built"); }}};
    rt();
    auto kept = create_object("App");
    keep_across_loads(kept);
    auto kept_host = recorder(kept, "app");
    auto gone = create_object("scene thing");
    int ticks = 0;
    // The counter is passed as a parameter because parameters are copied into the coroutine's own
    // frame. A capture would live in the temporary lambda, which is gone once this statement ends,
    // while the routine goes on for frames.
    start(*kept_host, [](int* t) -> Routine {
        for (;;) {
            co_await next_frame();
            ++*t;
        }
    }(&ticks));
    auto child = create_object("child");
    child->set_parent(kept);
    // Keeping applies to root objects. This child survives the load because its parent is kept,
    // not because of this call.
    keep_across_loads(child);  // a child: warning, no effect
    EXPECT_EQ(rt().log().count(LogType::Warning), 1u);

    load_scene(1);
    EXPECT_EQ(rt().active_scene_name(), "Game");
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child);
    run_frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(LifecycleTest, NamedCallsFireByDueTimeAndDieWithTheComponent) {
    struct Caller : Behaviour {
        std::vector<std::string>* out = nullptr;
        Caller() {
            // invoke finds its target by string, so each callable method has to be registered
            // under a name first.
            register_call("A", &Caller::a);
            register_call("B", &Caller::b);
        }
        void a() { out->push_back("A@" + std::to_string(time::frame_count())); }
        void b() { out->push_back("B@" + std::to_string(time::frame_count())); }
    };
    config.frame_dt = 0.1;
    rt();
    auto obj = create_object("c");
    auto c = obj->add<Caller>();
    c->out = &calls;
    // Frames end at 0.1, 0.2 and 0.3 s, so a delay of 0.25 s is first reached in frame 3. B has no
    // delay and fires in frame 1 although it was requested second.
    c->invoke("A", 0.25);
    c->invoke("B", 0.0);
    EXPECT_TRUE(c->is_invoking("A"));
    run_frames(3);
    EXPECT_EQ(calls, (Calls{"B@1", "A@3"}));
    c->invoke("A", 0.1);
    obj->set_active(false);  // inactive hosts still get their calls
    step();
    EXPECT_EQ(calls.back(), "A@4");
    c->invoke("A", 0.1);
    // The call was due in frame 5 but goes with its component, so calls stays at the three entries
    // B@1, A@3 and A@4.
    destroy_immediate(c);
    step();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(LifecycleTest, PrefsPersistAcrossARestartOnlyWhenSaved) {
    rt();
    prefs().set_int("saved", 5);
    ASSERT_TRUE(prefs().save());
    prefs().set_int("lost", 1);
    restart();
    EXPECT_EQ(prefs().get_int("saved", 0), 5);
    EXPECT_EQ(prefs().get_int("lost", 0), 0);
    // No save follows this write; quit has to store it. The plain restart above dropped "lost",
    // which was not saved either.
    prefs().set_string("on quit", "yes");
    rt().quit();
    restart();
    EXPECT_EQ(prefs().get_string("on quit", ""), "yes");
}

TEST_F(LifecycleTest, GracefulRestartPausesAndQuitsBeforeTheNewRuntime) {
    rt();
    recorder(create_object("o"), "a");
    step();
    prefs().set_int("unsaved", 3);
    calls.clear();
    const std::uint32_t before = rt().serial();
    graceful_restart();
    // Disable and destroy come from the quit. There is no "a.unpause", since the old runtime does
    // not come back from the pause.
    EXPECT_EQ(calls, (Calls{"a.pause", "a.quit", "a.disable", "a.destroy"}));
    EXPECT_NE(rt().serial(), before);
    EXPECT_EQ(prefs().get_int("unsaved", 0), 3) << "saved on the way out";
    EXPECT_EQ(rt().find_root("o"), nullptr) << "a fresh runtime: scene 0 only";
    rt().quit();
    graceful_restart();
    EXPECT_FALSE(rt().ended()) << "a runtime that already quit just makes way";
}

TEST_F(LifecycleTest, FindByPathAndFirstOfTypeSkipInactiveObjects) {
    rt();
    auto root = create_object("root");
    auto a = create_object("a");
    a->set_parent(root);
    auto b = create_object("b");
    b->set_parent(a);
    // The path starts below the object it is called on, so root's own name is not part of it.
    EXPECT_EQ(root->find("a/b"), b.get());
    EXPECT_EQ(root->find("a/x"), nullptr);
    auto r = b->add<Recorder>();
    EXPECT_EQ(find_first_of_type<Recorder>(), r.get());
    // Only a is switched off, yet b beneath it is skipped as well: the searches go by the state in
    // the hierarchy, not by b's own flag.
    a->set_active(false);
    EXPECT_EQ(find_first_of_type<Recorder>(), nullptr);
    EXPECT_EQ(root->get_in_children<Recorder>(), nullptr);
    EXPECT_EQ(root->get_in_children<Recorder>(true), r.get());
}

TEST_F(LifecycleTest, SetParentKeepsTheWorldPose) {
    rt();
    auto p = create_object("p");
    p->transform().set_position({10, 0, 0});
    // The rotation makes the child's local offset differ from the plain difference of the world
    // positions, so set_parent has to convert through the parent's full pose. Moving the parent by
    // -10 in x then takes the child from (10, 0, 5) to (0, 0, 5).
    p->transform().set_euler_angles({0, 90, 0});
    auto c = create_object("c");
    c->transform().set_position({10, 0, 5});
    c->set_parent(p);
    EXPECT_TRUE(c->transform().position() == Vector3(10, 0, 5));
    p->transform().set_position({0, 0, 0});
    EXPECT_TRUE(c->transform().position() == Vector3(0, 0, 5));
    c->set_parent(nullptr);
    EXPECT_TRUE(c->transform().position() == Vector3(0, 0, 5));
}

}  // namespace

namespace {

class ThreadRuleTest : public testsupport::RuntimeTest {};

TEST_F(ThreadRuleTest, ObjectCallsFromAWorkerThreadAreRefusedInCheckedBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is compiled into checked builds only";
#else
    rt();
    bool refused = false;
    std::thread worker([&] {
        // Caught inside the thread, because an exception that leaves a thread's function ends the
        // process. join makes the write to refused visible before it is read.
        try {
            (void)rt().create_object("from a worker");
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
#endif
}

TEST_F(ThreadRuleTest, ResourceKindsTellTemplatesFromAssets) {
    rt();
    resources().register_template("UI/Thing", [](GameObject&) {});
    resources().register_asset<int>("Settings/Number", [] { return std::make_shared<int>(3); });
    resources().register_text("text/hello", "hi");
    EXPECT_EQ(resources().kind_of("UI/Thing"), Resources::Kind::Template);
    EXPECT_EQ(resources().kind_of("Settings/Number"), Resources::Kind::Asset);
    EXPECT_EQ(resources().kind_of("text/hello"), Resources::Kind::Text);
    EXPECT_EQ(resources().kind_of("missing"), Resources::Kind::None);
    EXPECT_EQ(resources().load<float>("Settings/Number"), nullptr) << "a type mismatch gives null";
    EXPECT_EQ(resources().load<int>("Settings/Number"), resources().load<int>("Settings/Number")) << "cached";
    // Neither a path that climbs with ".." nor an absolute one yields a text, even on a machine
    // where such a file exists.
    EXPECT_FALSE(resources().load_text("../etc/passwd"));
    EXPECT_FALSE(resources().load_text("/etc/passwd"));
}

}  // namespace

#include "engine/PerRuntime.h"

namespace {

class PerRuntimeTest : public testsupport::RuntimeTest {};

TEST_F(PerRuntimeTest, StateStartsFreshInEveryRuntime) {
    struct Counter {
        int value = 0;
        int inits = 0;
    };
    // Static, so the same variable is used on both sides of the restart, and only the change of
    // runtime can explain a fresh state.
    static engine::PerRuntime<Counter> counter;
    rt();
    counter.get([](Counter& c) { ++c.inits; }).value = 5;
    EXPECT_EQ(counter.get().value, 5);
    restart();
    // The initializer runs only when the state is new. inits is 1 afterwards, not 2, because the
    // whole Counter was built again and did not just have value cleared.
    EXPECT_EQ(counter.get([](Counter& c) { ++c.inits; }).value, 0);
    EXPECT_EQ(counter.get().inits, 1);
    // The static outlives this test, so its state is dropped by hand.
    counter.reset();
}

}  // namespace
