#include <gtest/gtest.h>

#include <vector>

#include "support/UiTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

class SliderTest : public uitest::UiTest {};

TEST_F(SliderTest, ValueIsClampedRoundedAndNotifiedOnChange) {
    auto canvas = make_canvas();
    auto s = make_widget(canvas, "volume")->add<Slider>();
    std::vector<float> seen;
    s->on_value_changed.add([&](float v) { seen.push_back(v); });
    s->set_max_value(10.0f);
    s->set_value(12.0f);
    EXPECT_FLOAT_EQ(s->value(), 10.0f);
    s->set_value(10.0f);
    s->set_whole_numbers(true);
    s->set_value(3.4f);
    EXPECT_FLOAT_EQ(s->normalized_value(), 0.3f);
    s->set_max_value(2.0f);
    EXPECT_FLOAT_EQ(s->value(), 2.0f) << "a smaller range pulls the value in";
    s->set_value_without_notify(1.0f);
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 3.0f, 2.0f}));
}

TEST_F(SliderTest, DraggingSetsTheValueFromThePointAlongTheRect) {
    auto canvas = make_canvas();
    auto w = make_image(canvas, "bar", {400, 40});  // x 300..700 on screen
    auto s = w->add<Slider>();
    ASSERT_TRUE(Pointer::press(w, {400, 1000}));
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    Pointer::drag({900, 1000});
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    Pointer::release({900, 1000});
    s->direction = SliderDirection::RightToLeft;
    Pointer::press(w, {400, 1000});
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    Pointer::release({400, 1000});
}

}  // namespace
