/*
 * Checks that a dropdown keeps its value, caption text and change notifications in step as options
 * are added, selected and cleared, and that a tap expands it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/UiTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class DropdownTest : public uitest::UiTest {};

TEST_F(DropdownTest, OptionsValueAndCaption) {
    auto canvas = make_canvas();
    auto w = make_image(canvas, "language");
    auto caption = make_widget(w, "caption")->add<Text>();
    auto d = w->add<Dropdown>();
    d->caption_text = caption;
    std::vector<int> seen;
    d->on_value_changed.add([&](int v) { seen.push_back(v); });

    d->add_options({"English", "한국어", "日本語"});
    EXPECT_EQ(d->option_count(), 3);
    EXPECT_EQ(caption->text, "English");
    // Past the end the value clamps to the last index, 3 - 1 = 2.
    d->set_value(7);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text, "日本語");
    // Selecting the held value notifies nobody; -1 clamps to 0 and does.
    d->set_value(2);
    d->set_value(-1);
    d->clear_options();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(caption->text, "");
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));

    EXPECT_TRUE(Pointer::tap(w));
    EXPECT_TRUE(d->is_expanded());
}

}  // namespace
