/*
 * Drives the simulated pointer against real widget trees and checks who receives each event, in
 * what order, and what game code sees as touches. A press picks the topmost graphic under the
 * point and goes to the nearest handler at or above it; that receiver then keeps the gesture until
 * release. Pads append their events to the running test's list through a global pointer, which the
 * fixture sets up and clears. A canvas centre at (500, 1000) underlies the expected coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiGroup.h"

using namespace engine;

namespace {

// Points at the current fixture's list, and is null between tests, when pads record nothing.
std::vector<std::string>* g_events = nullptr;

/// Records every pointer event as "<name> <x>,<y> d<dx>,<dy>".
struct Pad : Behaviour, PointerHandler {
    std::string tag = "pad";
    void note(const char* what, const PointerEventData& e) {
        if (g_events == nullptr) return;
        // Coordinates are cut to whole numbers, giving entries such as "pad.drag 550,1000 d50,0".
        g_events->push_back(tag + "." + what + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                            std::to_string(static_cast<int>(e.position.y)) + " d" +
                            std::to_string(static_cast<int>(e.delta.x)) + "," +
                            std::to_string(static_cast<int>(e.delta.y)));
    }
    void on_pointer_down(PointerEventData& e) override { note("down", e); }
    void on_pointer_up(PointerEventData& e) override { note("up", e); }
    void on_pointer_click(PointerEventData& e) override { note("click", e); }
    void on_begin_drag(PointerEventData& e) override { note("begin", e); }
    void on_drag(PointerEventData& e) override { note("drag", e); }
    void on_end_drag(PointerEventData& e) override { note("end", e); }
};

struct Thrower : Behaviour, PointerHandler {
    void on_pointer_click(PointerEventData&) override { throw std::runtime_error("boom"); }
};

class PointerTest : public uitest::UiTest {
public:
    // Public for the arranging steps of the case tables.
    using UiTest::make_image;
    using UiTest::make_widget;

    void SetUp() override { g_events = &events; }
    void TearDown() override {
        // The base teardown goes first, so a pad that still gets an event during it writes to a
        // list that exists.
        UiTest::TearDown();
        g_events = nullptr;
    }
    /// canvas / panel (with a group) / button (with an image), counting clicks.
    void build() {
        // Safe to repeat only after the old canvas is destroyed and clicks is reset, since the
        // handles are overwritten and the counter runs on.
        canvas = make_canvas();
        panel = make_widget(canvas, "panel", {400, 400});
        group = panel->add<UiGroup>();
        button = make_widget(panel, "button", {100, 50});
        button->add<Image>();
        auto b = button->add<Button>();
        b->on_click.add([this] { ++clicks; });
    }
    std::vector<std::string> events;
    Handle<GameObject> canvas, panel, button;
    Handle<UiGroup> group;
    int clicks = 0;
};

TEST_F(PointerTest, TapClicksAButtonAndRunsListenersInOrder) {
    build();
    std::vector<int> order;
    auto b = button->get_handle<Button>();
    b->on_click.add([&] { order.push_back(1); });
    b->on_click.add([&] { order.push_back(2); });
    EXPECT_TRUE(Pointer::tap(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

struct BlockCase {
    const char* name;
    // These three describe the group on the panel, the button's parent.
    bool group_interactable;
    bool group_blocks;
    bool group_enabled;
    bool ignore_parents_below;  ///< an inner group that ignores its parents
    bool tapped;
};

TEST_F(PointerTest, AncestorGroupGovernsTaps) {
    const BlockCase cases[] = {
        {"open group", true, true, true, false, true},
        {"non-interactable ancestor group", false, true, true, false, false},
        {"ancestor not blocking input", true, false, true, false, false},
        {"disabled group does not govern", false, false, false, false, true},
        {"inner group ignores the blocking parent", false, true, true, true, true},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        group->interactable = c.group_interactable;
        group->blocks_input = c.group_blocks;
        group->set_enabled(c.group_enabled);
        if (c.ignore_parents_below) button->add<UiGroup>()->ignore_parent_groups = true;
        events.clear();
        EXPECT_EQ(static_cast<bool>(Pointer::tap(button)), c.tapped);
        EXPECT_EQ(clicks, c.tapped ? 1 : 0);
        // Blocking input plays no part here: with blocks_input off the button still reports itself
        // interactable, yet the tap misses it.
        EXPECT_EQ(button->get<Button>()->is_interactable(), c.group_interactable || !c.group_enabled ||
                                                                  c.ignore_parents_below);
        clicks = 0;
        // A leftover canvas would put its old button under the next case's taps.
        destroy_immediate(canvas);
    }
}

TEST_F(PointerTest, InactiveDisabledGraphicOrNonInteractableWidgetIgnoresTaps) {
    build();
    auto b = button->get_handle<Button>();
    // Each obstacle is removed before the next is set, so every failed tap has one cause, and the
    // final tap shows that none leaves a trace.
    b->set_interactable(false);
    EXPECT_FALSE(Pointer::tap(button));
    b->set_interactable(true);
    button->get<Image>()->set_enabled(false);
    EXPECT_FALSE(Pointer::tap(button));
    button->get<Image>()->set_enabled(true);
    panel->set_active(false);
    EXPECT_FALSE(Pointer::tap(button));
    panel->set_active(true);
    EXPECT_TRUE(Pointer::tap(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TapSendsDownUpClickAtTheWidgetAndBubblesToTheNearestHandler) {
    canvas = make_canvas();
    auto pad = make_widget(canvas, "pad", {200, 200});
    // Moves the pad's centre from (500, 1000) to (400, 1050), where the label sits too.
    pad->get<UiRect>()->set_anchored_position({-100, 50});
    // The pad has no graphic and cannot be hit itself; the events reach it from the label, which
    // has no handler.
    pad->add<Pad>();
    auto label = make_image(pad, "label", {50, 20});
    EXPECT_TRUE(Pointer::tap(label));
    EXPECT_EQ(events, (std::vector<std::string>{"pad.down 400,1050 d0,0", "pad.up 400,1050 d0,0",
                                                "pad.click 400,1050 d0,0"}));
}

TEST_F(PointerTest, DragPathSendsBeginDragEndWithDeltas) {
    canvas = make_canvas();
    auto pad = make_image(canvas, "pad", {300, 300});
    pad->add<Pad>();
    ASSERT_TRUE(Pointer::drag_path(pad, {{500, 1000}, {550, 1000}, {700, 1000}, {800, 1400}}));
    // The first move sends both begin and drag, deltas run from the previous point, and up comes
    // before end. No click follows a drag. The last point lies outside the pad, which spans 350 to
    // 650 across, and still reaches it.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "pad.down 500,1000 d0,0",
                          "pad.begin 550,1000 d50,0",
                          "pad.drag 550,1000 d50,0",
                          "pad.drag 700,1000 d150,0",
                          "pad.drag 800,1400 d100,400",
                          "pad.up 800,1400 d0,0",
                          "pad.end 800,1400 d0,0",
                      }));
    EXPECT_FALSE(Pointer::is_held());
}

TEST_F(PointerTest, HoldDragLeavesThePointerDownUntilReleased) {
    canvas = make_canvas();
    auto pad = make_image(canvas, "pad", {300, 300});
    pad->add<Pad>();
    // Two moves of (150, 200) each, from the centre to (800, 1400), and no release.
    ASSERT_TRUE(Pointer::hold_drag(pad, {300, 400}, 2));
    EXPECT_TRUE(Pointer::is_held());
    EXPECT_EQ(events.back(), "pad.drag 800,1400 d150,200");
    run_frames(3);
    EXPECT_TRUE(Pointer::release({800, 1400}));
    EXPECT_EQ(events.back(), "pad.end 800,1400 d0,0");
    EXPECT_FALSE(Pointer::drag({1, 1})) << "no gesture after release";
    EXPECT_TRUE(logged_fragment("is not pressed"));
}

TEST_F(PointerTest, ReleaseWithoutDragClicksAndSecondPressOfAHeldPointerFails) {
    build();
    ASSERT_TRUE(Pointer::press(button, {500, 1000}));
    EXPECT_TRUE(button->get<Button>()->is_pressed());
    // Finger 0 is already down, so a second press with it is refused and leaves the first in
    // force.
    EXPECT_FALSE(Pointer::press(button, {500, 1000}));
    EXPECT_TRUE(Pointer::press(button, {500, 1000}, 1)) << "another finger";
    EXPECT_TRUE(Pointer::release({500, 1000}));
    EXPECT_TRUE(Pointer::release({500, 1000}, 1));
    // Each finger's release is a click of its own.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->get<Button>()->is_pressed());
}

TEST_F(PointerTest, ThrowingHandlerIsLoggedAndTheNextHandlerStillRuns) {
    build();
    button->add<Thrower>();
    // Added after the button and the thrower, so it is called last and shows that the exception
    // did not stop the round.
    button->add<Pad>()->tag = "after";
    EXPECT_TRUE(Pointer::tap(button));
    EXPECT_EQ(events.back(), "after.click 500,1000 d0,0");
    EXPECT_TRUE(logged_fragment("boom"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ListenerThatDestroysTheButtonEndsTheTapCleanly) {
    build();
    // Runs after the counting listener from build, which is why clicks still reaches 1. The handle
    // must then report the object dead, and the tap must not touch it again.
    button->get<Button>()->on_click.add([this] { destroy_immediate(button); });
    button->add<Pad>();
    EXPECT_TRUE(Pointer::tap(button));
    EXPECT_FALSE(button.alive());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.size(), 2u) << "down and up only; the pad died before its click";
}

/// A button that acts on pointer down instead of on click.
struct FastButton : Button {
    int pressed = 0;
    void press(PointerEventData&) override {
        ++pressed;
        // Replaces the base behaviour, so the listeners have to be invoked here.
        on_click.invoke();
    }
    // Left empty so that the click sent on release does not fire the listeners a second time.
    void click(PointerEventData&) override {}
};

TEST_F(PointerTest, ButtonVariantCanFireOnPress) {
    canvas = make_canvas();
    auto w = make_image(canvas, "fast");
    auto fb = w->add<FastButton>();
    int fired = 0;
    fb->on_click.add([&] { ++fired; });
    ASSERT_TRUE(Pointer::press(w, {500, 1000}));
    EXPECT_EQ(fired, 1);
    Pointer::release({500, 1000});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(fb->pressed, 1);
}

TEST_F(PointerTest, InstantiatedButtonKeepsItsListenersAndRemapsItsTargetGraphic) {
    build();
    auto b = button->get_handle<Button>();
    // Set before copying: a reference to something inside the copied tree must end up at its
    // counterpart in the copy, not at the original's image.
    b->target_graphic = button->get_handle<Image>();
    auto copy = instantiate(button, panel);
    copy->get<UiRect>()->set_anchored_position({0, 100});  // beside the original, not over it
    Button* cb = copy->get<Button>();
    EXPECT_EQ(cb->target_graphic, copy->get_handle<Image>());
    EXPECT_TRUE(Pointer::tap(copy));
    // The copied listener still holds this fixture, so the copy's tap raises the same counter.
    EXPECT_EQ(clicks, 1);
    cb->on_click.remove_all();
    EXPECT_TRUE(Pointer::tap(copy));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Pointer::tap(button)) << "the original keeps its own list";
    EXPECT_EQ(clicks, 2);
}

struct AimCase {
    const char* name;
    // Applied to a freshly built tree just before the tap; takes the fixture as a parameter, which
    // is why the widget makers are public there.
    std::function<void(PointerTest&)> arrange;
    const char* failure;  ///< "" when the button takes the tap
};

TEST_F(PointerTest, TapAimedAtAWidgetSaysWhatTookItInstead) {
    using T = PointerTest;
    const AimCase cases[] = {
        {"the button takes it", [](T&) {}, ""},
        {"a tap on the button's own label is the button's",
         [](T& t) { t.make_image(t.button, "label", {20, 20}); }, ""},
        {"a dimmer over it",
         [](T& t) { t.make_image(t.canvas, "dimmer", {1000, 2000}); },
         "tap on 'Canvas/panel/button' at (500, 1000) was taken by 'Canvas/dimmer'"},
        {"a button of its own inside it",
         [](T& t) { t.make_image(t.button, "close", {20, 20})->add<Button>(); },
         "tap on 'Canvas/panel/button' at (500, 1000) was taken by 'Canvas/panel/button/close'"},
        {"a bare image of another button over it",
         [](T& t) {
             auto other = t.make_widget(t.panel, "other");
             // This widget has a handler but no graphic, so the image is what gets hit and the
             // message has to name both.
             other->add<Button>();
             t.make_image(other, "face");
         },
         "was taken by 'Canvas/panel/other/face', whose events go to 'Canvas/panel/other'"},
        {"it is inactive", [](T& t) { t.button->set_active(false); },
         "tap on 'Canvas/panel/button' at (500, 1000) hit nothing (the widget is inactive)"},
        {"it is not interactable", [](T& t) { t.group->interactable = false; },
         "tap on 'Canvas/panel/button' at (500, 1000) landed on 'Canvas/panel/button', which is not interactable"},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.arrange(*this);
        const TapResult r = Pointer::tap(button);
        EXPECT_EQ(static_cast<bool>(r), *c.failure == '\0');
        // An empty string is found in whatever text there is, so for the successful cases the
        // check above is the one that counts.
        EXPECT_NE(r.failure.find(c.failure), std::string::npos) << r.failure;
        EXPECT_EQ(clicks, *c.failure == '\0' ? 1 : 0);
        clicks = 0;
        destroy_immediate(canvas);
    }
}

TEST_F(PointerTest, OnlySelectablesHeedANonInteractableGroup) {
    // The phone's groups stop buttons, not other handlers: a joystick under a
    // non-interactable group still follows the finger.
    canvas = make_canvas();
    canvas->add<UiGroup>()->interactable = false;
    auto pad = make_image(canvas, "pad", {300, 300});
    pad->add<Pad>();
    // Picks by position alone, without a widget to aim at, so the hit itself tells who received
    // the press.
    const PointerHit hit = Pointer::press_at({500, 1000});
    EXPECT_EQ(hit.receiver, pad);
    Pointer::drag({520, 1000});
    Pointer::release({520, 1000});
    EXPECT_EQ(events, (std::vector<std::string>{"pad.down 500,1000 d0,0", "pad.begin 520,1000 d20,0",
                                                "pad.drag 520,1000 d20,0", "pad.up 520,1000 d0,0",
                                                "pad.end 520,1000 d0,0"}));
}

TEST_F(PointerTest, DragAndReleaseGoToWhatTookThePressEvenAfterAnotherCoversIt) {
    canvas = make_canvas();
    auto pad = make_image(canvas, "pad", {300, 300});
    pad->add<Pad>();
    ASSERT_TRUE(Pointer::press(pad));
    // Covers the whole canvas, so a fresh pick at (600, 1000) would find it instead of the pad.
    auto other = make_image(canvas, "other", {1000, 2000});
    other->add<Pad>()->tag = "other";
    Pointer::drag({600, 1000});
    Pointer::release({600, 1000});
    EXPECT_EQ(events.back(), "pad.end 600,1000 d0,0");
    // rfind from position 0 tests whether the entry starts with that tag.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("other", 0) == 0; }),
              0);
}

TEST_F(PointerTest, APressOnABlockerOrOnNothingIsStillAFingerOnTheScreen) {
    canvas = make_canvas();
    // Raised by 500 it covers y from 1000 to 2000, which leaves (500, 100) bare.
    make_image(canvas, "blocker", {1000, 1000})->get<UiRect>()->set_anchored_position({0, 500});
    const PointerHit blocked = Pointer::press_at({500, 1500});
    EXPECT_EQ(Pointer::path_of(*blocked.target), "Canvas/blocker");
    EXPECT_FALSE(blocked.receiver) << "no handler: the blocker takes it and nothing acts";
    // Finger 0 is still down on the blocker, so this press needs another id.
    const PointerHit empty = Pointer::press_at({500, 100}, 1);
    EXPECT_FALSE(empty.target);
    EXPECT_EQ(Input::touch_count(), 2);
    // Moves and releases succeed for a finger that is down, even when nothing took its press.
    EXPECT_TRUE(Pointer::drag({510, 100}, 1));
    EXPECT_TRUE(Pointer::release({510, 100}, 1));
    EXPECT_TRUE(Pointer::release({500, 1500}));
}

/// Each frame, the touches as game code sees them: "B3,0" is a finger that
/// began, "M" moved (with its delta), "S" stationary, "E" ended.
struct TouchProbe : Behaviour {
    std::vector<std::string>* out = nullptr;
    void update() override {
        std::string frame;
        for (const Touch& t : Input::touches()) {
            // Indexed by the numeric value of the phase, so the letters must follow the order of
            // TouchPhase.
            static constexpr const char* kPhase[] = {"B", "M", "S", "E", "C"};
            frame += std::string(kPhase[static_cast<int>(t.phase)]) + std::to_string(t.finger_id);
            if (t.phase == TouchPhase::Moved) frame += "+" + std::to_string(static_cast<int>(t.delta_position.x));
            frame += " ";
        }
        // A frame without touches adds an empty string, so entries match frames one to one.
        out->push_back(frame);
    }
};

TEST_F(PointerTest, EachHeldPointerIsATouchThatAgesFrameByFrame) {
    canvas = make_canvas();
    std::vector<std::string> seen;
    create_object("probe")->add<TouchProbe>()->out = &seen;
    step();
    // Drops the idle frame, so the list begins with the first press.
    seen.clear();

    Pointer::press_at({500, 1000});
    EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Began) << "seen before the frame too";
    EXPECT_TRUE(Input::primary_pointer_held());
    step();
    step();
    Pointer::drag({520, 1000});
    Pointer::drag({530, 1000});  // two moves before one frame add up
    step();
    Pointer::press_at({100, 100}, 1);
    step();
    Pointer::release({530, 1000});
    EXPECT_EQ(Input::touch_count(), 2) << "a lifted finger is seen in the next frame";
    EXPECT_TRUE(Input::primary_pointer_held()) << "finger 1 is still down";
    step();
    step();
    Pointer::release({100, 100}, 1);
    // The lifted finger stays listed as a touch for one more frame, but stops counting as held at
    // once.
    EXPECT_FALSE(Input::primary_pointer_held()) << "the last finger is lifted";
    step();
    step();
    // One entry per step since the clear: press, hold, two drags adding 20 + 10, second finger
    // down, first lifted, second held, second lifted, and a last frame without touches.
    EXPECT_EQ(seen, (std::vector<std::string>{"B0 ", "S0 ", "M0+30 ", "S0 B1 ", "E0 S1 ", "S1 ", "E1 ", ""}));
    EXPECT_EQ(Input::touch_count(), 0);

    Pointer::press_at({500, 1000});
    EXPECT_EQ(Input::get_touch(0).position, (Vector2{500, 1000}));
    EXPECT_EQ(Input::touch_count(), 1) << "a new press of a lifted finger replaces it";
}

}  // namespace
