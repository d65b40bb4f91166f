#include <gtest/gtest.h>

#include "support/UiTest.h"
#include "engine/ui/RichLabel.h"

using namespace engine;

namespace {

class RichLabelTest : public uitest::UiTest {};

TEST_F(RichLabelTest, KeepsTagsVerbatimAndParsesLinkSpans) {
    auto canvas = make_canvas();
    auto label = make_widget(canvas, "terms")->add<RichLabel>();
    const std::string raw =
        "<b>읽기</b>: <link=\"WebData\"><u>약관</u></link> & <link=mail>a@b.c</link> <3 <color=#FF0000>!</color>";
    label->set_text(raw);
    EXPECT_EQ(label->text(), raw);
    EXPECT_EQ(label->visible_text(), "읽기: 약관 & a@b.c <3 !");
    ASSERT_EQ(label->links().size(), 2u);
    EXPECT_EQ(label->links()[0].id, "WebData");
    EXPECT_EQ(label->links()[0].text, "약관");
    EXPECT_EQ(label->links()[0].first_char, 4);
    EXPECT_EQ(label->links()[0].length, 2);
    EXPECT_EQ(label->links()[1].id, "mail");
    EXPECT_EQ(label->links()[1].first_char, 9);

    label->set_link_area(0, {100, 100, 50, 20});
    label->set_link_area(1, {200, 100, 80, 20});
    label->set_link_area(5, {0, 0, 10, 10});
    EXPECT_TRUE(logged_fragment("no link 5"));
    EXPECT_EQ(label->link_at({120, 110}), 0);
    EXPECT_EQ(label->link_id_at({279, 119}), "mail");
    EXPECT_EQ(label->link_at({160, 110}), -1);
    EXPECT_EQ(label->link_id_at({160, 110}), "");
}

}  // namespace
