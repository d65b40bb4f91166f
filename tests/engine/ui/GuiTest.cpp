/*
 * Runs an immediate-mode overlay through whole frames and inspects what the GUI pass recorded and
 * which input it consumed. Overlay issues the same calls in a fixed order each pass, so the tests
 * can address recorded calls by index. Clicks and wheel movement are queued on Gui beforehand and
 * reach the overlay in the next step, where its counters pick them up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class GuiTest : public testsupport::RuntimeTest {};

/// A debug overlay: a log label, two buttons, a texture, a scroll view.
struct Overlay : Behaviour {
    // -1 is no real frame number, so a callback that was not run cannot pass for one that was.
    int late_frame = -1;
    int gui_frame = -1;
    int ads = 0;
    int closes = 0;
    float wheel = 0.0f;
    // Shared, so that the recorded call can be compared with this very texture.
    std::shared_ptr<Texture2D> pixel = std::make_shared<Texture2D>(1, 1);
    void late_update() override { late_frame = time::frame_count(); }
    void on_gui() override {
        gui_frame = time::frame_count();
        GuiStyle style;
        style.font_size = 25;
        const Rect safe = Screen::safe_area();
        Gui::label({safe.x, safe.y, 300, 40}, "frame " + std::to_string(gui_frame), style);
        // True just in the pass where a queued click matches this button, so each click adds one.
        if (Gui::button({10, 60, 200, 40}, "Show ad")) ++ads;
        if (Gui::button({10, 110, 200, 40}, "Close")) ++closes;
        Gui::draw_texture({0, 0, 1, 1}, pixel);
        GuiEvent& e = Gui::current_event();
        if (e.type == GuiEventType::ScrollWheel) {
            wheel += e.delta.y;
            e.use();
        }
        const Vector2 pos = Gui::begin_scroll_view({0, 200, 300, 300}, {0, 40}, {0, 0, 280, 900});
        Gui::label({0, pos.y, 280, 30}, "inside");
        Gui::end_scroll_view();
    }
};

TEST_F(GuiTest, PassRunsAfterLateUpdateAndRecordsTheFramesCalls) {
    rt();
    auto o = create_object("overlay")->add<Overlay>();
    run_frames(2);
    EXPECT_EQ(o->late_frame, 2);
    EXPECT_EQ(o->gui_frame, 2);
    const auto calls = Gui::calls();
    // Label, two buttons, texture, scroll begin, inner label and scroll end make 7; a list kept
    // over both frames would hold 14.
    ASSERT_EQ(calls.size(), 7u) << "only this frame's calls";
    EXPECT_EQ(calls[0].style.font_size, 25);
    EXPECT_EQ(calls[3].kind, GuiCallKind::DrawTexture);
    EXPECT_EQ(calls[3].texture, o->pixel);
    EXPECT_EQ(calls[4].kind, GuiCallKind::BeginScrollView);
    EXPECT_EQ(calls[4].content, (Rect{0, 0, 280, 900}));
    EXPECT_EQ(calls[6].kind, GuiCallKind::EndScrollView);
    EXPECT_EQ(Gui::label_texts(), (std::vector<std::string>{"frame 2", "inside"}));
    // A disabled behaviour gets no GUI pass, and the earlier calls must not linger.
    o->set_enabled(false);
    step();
    EXPECT_TRUE(Gui::calls().empty());
}

TEST_F(GuiTest, QueuedClicksMatchByTextOrRectOnceAndExpire) {
    rt();
    auto o = create_object("overlay")->add<Overlay>();
    step();
    Gui::queue_click("Show ad");
    // A rect picks the button drawn with the same rect, here Close, without knowing its text.
    Gui::queue_click(Rect{10, 110, 200, 40});
    Gui::queue_click("Nobody");
    step();
    EXPECT_EQ(o->ads, 1);
    EXPECT_EQ(o->closes, 1);
    EXPECT_TRUE(Gui::calls()[1].clicked);
    step();
    EXPECT_EQ(o->ads, 1) << "a click is consumed once";
    o->set_enabled(false);
    // Queued while the overlay is off, so the following step has no button to match it. Were it
    // kept, the step after re-enabling would raise ads to 2.
    Gui::queue_click("Show ad");
    step();
    o->set_enabled(true);
    step();
    EXPECT_EQ(o->ads, 1) << "a click nobody took expires with its frame";
}

TEST_F(GuiTest, ScrollWheelEventAndCalcHeight) {
    rt();
    auto o = create_object("overlay")->add<Overlay>();
    Gui::queue_scroll_wheel({0, 3});
    // The second frame would make the sum 6 if the wheel event were delivered again.
    run_frames(2);
    EXPECT_FLOAT_EQ(o->wheel, 3.0f) << "one frame only";
    GuiStyle s;
    s.font_size = 25;
    // Three lines of 25 * 1.2 = 30 each.
    EXPECT_FLOAT_EQ(s.calc_height("a\nb\nc", 100.0f), 90.0f);
    // Empty text still measures one line, at the default font size.
    EXPECT_FLOAT_EQ(GuiStyle{}.calc_height("", 10.0f), 13.0f * 1.2f);
}

}  // namespace
