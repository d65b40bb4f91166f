#include <gtest/gtest.h>

#include <vector>

#include "support/UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class ToggleTest : public uitest::UiTest {};

TEST_F(ToggleTest, TapFlipsAndNotifiesOnlyOnChange) {
    auto canvas = make_canvas();
    auto w = make_image(canvas, "sound");
    auto mark = make_widget(w, "mark")->add<Image>();
    auto t = w->add<Toggle>();
    t->graphic = mark;
    std::vector<bool> seen;
    t->on_value_changed.add([&](bool on) { seen.push_back(on); });

    EXPECT_TRUE(Pointer::tap(w));
    EXPECT_FALSE(t->is_on());
    EXPECT_FALSE(mark->enabled()) << "the check mark follows the state";
    t->set_is_on(false);
    t->set_is_on_without_notify(true);
    EXPECT_TRUE(mark->enabled());
    Pointer::tap(w);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    t->set_interactable(false);
    EXPECT_FALSE(Pointer::tap(w));
    EXPECT_FALSE(t->is_on());
}

}  // namespace
