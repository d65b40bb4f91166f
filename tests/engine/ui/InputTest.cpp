/*
 * Drives the polled input state by hand and checks what game code reads from it. Keys and buttons
 * are observed through a behaviour that notes its readings in each frame's update, while touches
 * are read back directly. The state set between two steps is what the next frame sees, so the
 * order of setters and steps decides the expected results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Input.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class InputTest : public testsupport::RuntimeTest {};

struct KeyProbe : Behaviour {
    // Borrowed from the test, which sets it before pressing a key, since update writes through it.
    std::vector<char>* out = nullptr;
    void update() override {
        // The order of these checks fixes the order of letters within a frame, d before h before
        // M.
        if (Input::key_down(KeyCode::Space)) out->push_back('d');
        if (Input::key(KeyCode::Space)) out->push_back('h');
        if (Input::key_up(KeyCode::Space)) out->push_back('u');
        if (Input::mouse_button_down(0)) out->push_back('M');
    }
};

TEST_F(InputTest, DownAndUpShowOnlyInTheFrameAfterTheChange) {
    rt();
    std::vector<char> seen;
    create_object("probe")->add<KeyProbe>()->out = &seen;
    step();
    Input::set_key(KeyCode::Space, true);
    Input::set_mouse_button(0, true);
    step();  // d h M
    step();  // h
    Input::set_key(KeyCode::Space, false);
    // The frame of the release reports u without h: the key no longer counts as held.
    step();  // u
    step();
    EXPECT_EQ(seen, (std::vector<char>{'d', 'h', 'M', 'h', 'u'}));
    EXPECT_TRUE(Input::primary_pointer_held()) << "the mouse button is still held";
}

TEST_F(InputTest, TouchesAndPrimaryPointer) {
    rt();
    EXPECT_FALSE(Input::primary_pointer_held());
    Input::set_touches({{0, {10, 20}, {0, 5}, TouchPhase::Moved}, {1, {30, 40}}, {2, {50, 60}}});
    EXPECT_EQ(Input::touch_count(), 3);
    EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::get_touch(0).delta_position.y, 5.0f);
    EXPECT_TRUE(Input::primary_pointer_held());
    // An index past the end logs an error and gives a touch with finger id 0 instead of failing.
    EXPECT_EQ(Input::get_touch(3).finger_id, 0);
    EXPECT_TRUE(logged_fragment("no touch at index 3"));
    // Both still count as touches, though neither holds the pointer down.
    Input::set_touches({{0, {10, 20}, {}, TouchPhase::Ended}, {1, {30, 40}, {}, TouchPhase::Canceled}});
    EXPECT_EQ(Input::touch_count(), 2);
    EXPECT_FALSE(Input::primary_pointer_held()) << "lifted and cancelled fingers are off the screen";
    Input::clear_touches();
    EXPECT_FALSE(Input::primary_pointer_held());
    Input::set_multi_touch_enabled(false);
    EXPECT_FALSE(Input::multi_touch_enabled());
}

TEST_F(InputTest, StateBelongsToOneRuntime) {
    rt();
    Input::set_key(KeyCode::Q, true);
    Input::set_touches({{}});
    // Held keys and touches must not leak into the runtime that follows.
    restart();
    EXPECT_FALSE(Input::key(KeyCode::Q));
    EXPECT_EQ(Input::touch_count(), 0);
}

}  // namespace
