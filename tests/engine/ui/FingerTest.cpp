// The shared test support's finger: the engine's picking with test failures
// that name what took the press.

#include "support/Finger.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandler.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

/// Counts drag events per frame, as a joystick would see them.
struct Stick : Behaviour, PointerHandler {
    // One entry per drag event, holding the frame it came in, so a skipped frame or two moves in
    // one frame would both show.
    std::vector<int> drag_frames;
    Vector2 last{};
    bool down = false;
    void on_pointer_down(PointerEventData&) override { down = true; }
    void on_drag(PointerEventData& e) override {
        drag_frames.push_back(time::frame_count());
        last = e.position;
    }
    void on_pointer_up(PointerEventData&) override { down = false; }
};

class FingerTest : public uitest::UiTest {
protected:
    void build() {
        canvas = make_canvas();
        button = make_image(canvas, "button", {200, 100});
        button->add<Button>()->on_click.add([this] { ++clicks; });
    }
    Handle<GameObject> canvas, button;
    int clicks = 0;
    testsupport::Finger finger;
};

TEST_F(FingerTest, TapOnACoveredWidgetFailsTheTestNamingTheCover) {
    build();
    finger.tap(button);
    EXPECT_EQ(clicks, 1);
    // As large as the canvas and added after the button, so it lies on top and is picked first at
    // the button's centre.
    auto dimmer = make_image(canvas, "dimmer", {1000, 2000});
    EXPECT_NONFATAL_FAILURE(finger.tap(button), "finger 0: tap on 'Canvas/button' at (500, 1000) was taken by 'Canvas/dimmer'");
    EXPECT_EQ(clicks, 1) << "the dimmer took it";
    // The dimmer must go before the next press, or it would take that one too.
    dimmer->set_active(false);
    auto bare = make_widget(canvas, "bare");  // no graphic: nothing to hit
    // From the canvas centre (500, 1000) this puts the widget at (100, 100), clear of the button.
    bare->get<UiRect>()->set_anchored_position({-400, -900});
    EXPECT_NONFATAL_FAILURE(finger.press(bare), "finger 0: press on 'Canvas/bare' at (100, 100) hit nothing");
    EXPECT_TRUE(finger.held()) << "the finger went down all the same";
    finger.release();
}

TEST_F(FingerTest, ThumbDragMovesOncePerFrameAndHoldsUntilReleased) {
    canvas = make_canvas();
    auto pad = make_image(canvas, "joystick", {1000, 1000});
    Stick* stick = pad->add<Stick>().get();
    step();
    const int start = time::frame_count();

    finger.press(pad);
    // Three moves of 50 each, from 1000 to 1150, with a frame run after each one.
    finger.drag_by({0, 150}, 3);
    EXPECT_EQ(stick->drag_frames, (std::vector<int>{start, start + 1, start + 2})) << "one move, then one frame";
    EXPECT_EQ(time::frame_count(), start + 3);
    EXPECT_EQ(stick->last, (Vector2{500, 1150}));
    EXPECT_EQ(finger.position(), (Vector2{500, 1150}));
    run_frames(10);
    EXPECT_TRUE(stick->down);
    EXPECT_EQ(Input::touch_count(), 1);
    EXPECT_TRUE(Input::primary_pointer_held()) << "a held thumb is a finger on the screen";
    // Without a frame count the move is sent within the current frame: 3 frames of dragging and 10
    // of holding give start + 13.
    finger.drag_to({600, 1150});
    EXPECT_EQ(time::frame_count(), start + 13) << "no frames for a move now";

    finger.release();
    EXPECT_FALSE(stick->down);
    EXPECT_FALSE(finger.held());
    EXPECT_FALSE(Input::primary_pointer_held());
    // Misuse is reported as a nonfatal failure, so the test carries on to the next line.
    EXPECT_NONFATAL_FAILURE(finger.release(), "finger 0: release while not down");
    EXPECT_NONFATAL_FAILURE(finger.drag_by({1, 1}), "finger 0: drag while not down");
}

TEST_F(FingerTest, TwoFingersAreTwoTouches) {
    build();
    testsupport::Finger second(1);
    // Well outside the button, which spans 400 to 600 by 950 to 1050, so the one click comes from
    // the second finger. The first still counts as a touch.
    finger.press_at({10, 10});
    second.press(button);
    EXPECT_EQ(Input::touch_count(), 2);
    EXPECT_EQ(Input::get_touch(1).finger_id, 1);
    second.release();
    finger.release();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
