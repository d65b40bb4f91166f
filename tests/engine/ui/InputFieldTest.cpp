/*
 * Follows text through an input field: typing is cut to the limit, mirrored to the text component,
 * and reported to the listeners, while the placeholder shows just when the text is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class InputFieldTest : public uitest::UiTest {};

TEST_F(InputFieldTest, TypingNotifiesMirrorsAndEndEditReportsTheText) {
    auto canvas = make_canvas();
    auto w = make_image(canvas, "coupon");
    auto field = w->add<InputField>();
    auto shown = make_widget(w, "text")->add<Text>();
    auto hint = make_widget(w, "hint")->add<Image>();
    field->text_component = shown;
    field->placeholder = hint;
    // The typed string has five characters, so C is dropped; the four kept take 8 bytes in UTF-8,
    // as each Korean character needs three.
    field->character_limit = 4;
    std::vector<std::string> changes, ends;
    field->on_value_changed.add([&](const std::string& s) { changes.push_back(s); });
    field->on_end_edit.add([&](const std::string& s) { ends.push_back(s); });

    EXPECT_TRUE(Pointer::tap(w));
    EXPECT_TRUE(field->is_focused());
    field->enter_text("감옥ABC");
    EXPECT_EQ(field->text(), "감옥AB") << "the limit counts characters, not bytes";
    EXPECT_EQ(shown->text, "감옥AB");
    EXPECT_FALSE(hint->enabled());
    field->enter_text("감옥ABZ");  // cut to the same text: no change
    field->deactivate();
    // The first call ended the edit, so this one must not report it again; ends holds a single
    // entry.
    field->deactivate();
    EXPECT_EQ(changes, (std::vector<std::string>{"감옥AB"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"감옥AB"}));

    field->set_text("");
    EXPECT_TRUE(hint->enabled());
    field->set_interactable(false);
    field->enter_text("x");
    EXPECT_EQ(field->text(), "") << "a non-interactable field takes no typing";
}

}  // namespace
