// The sprite-number printer: the characters of ints and floats, the row it
// lays out, the shared pools and the logged failures.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "uikit/imagetext/ImageTextFixture.h"
#include "support/UiTest.h"
#include "uikit/imagetext/ImageTextManager.h"
#include "uikit/imagetext/PrintImageText.h"

using namespace engine;
using namespace Kavendro::UI::ImageText;

namespace {

/// "-1,500" style text of the characters, for readable expectations.
std::string Text(const std::vector<CharacterType>& characters)
{
    std::string out;
    for (CharacterType c : characters) {
        switch (c) {
        case CharacterType::Comma: out += ','; break;
        case CharacterType::Period: out += '.'; break;
        case CharacterType::Plus: out += '+'; break;
        case CharacterType::Minus: out += '-'; break;
        case CharacterType::None: out += '?'; break;
        // Digits rely on their enumerators having the values 0 to 9: 7 becomes '0' + 7, the letter
        // '7'.
        default: out += static_cast<char>('0' + static_cast<int>(c));
        }
    }
    return out;
}

TEST(ImageTextCharacters, IntsAndFloatsPopInReadingOrder)
{
    struct Case {
        bool isFloat;
        double value;
        bool comma;
        const char* expected;
    };
    // The sign is never among the characters: -1500 gives 1,500 and the printer adds the sign
    // itself. Floats are rounded to two decimals, with the carry reaching the whole part (2.999
    // gives 3.00), and a value below one has no leading zero. 0.125 and 0.375 are exact in binary,
    // so they are true ties: 12.5 hundredths go to the even 12 and 37.5 to the even 38.
    const Case cases[] = {
        {false, 1234567, true, "1,234,567"},
        {false, 1234567, false, "1234567"},
        {false, -1500, true, "1,500"},
        {false, 999, true, "999"},
        {false, 1000, true, "1,000"},
        {false, 0, true, "0"},
        {false, -2147483648.0, true, "2,147,483,648"},
        {true, 1.05, false, "1.05"},
        {true, 2.999, false, "3.00"},
        {true, 0.25, false, ".25"},
        {true, 0.125, false, ".12"},  // half to even
        {true, 0.375, false, ".38"},
        {true, 1234.5, true, "1,234.50"},
        {true, -7.0, false, "7.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.isFloat ? " as float" : " as int"));
        // The table keeps doubles so that one type covers both kinds; long long leaves room for
        // 2147483648, the magnitude of the lowest 32-bit int, which such an int cannot hold.
        const auto characters = c.isFloat ? PrintImageText::FloatCharacters(static_cast<float>(c.value), c.comma)
                                          : PrintImageText::IntCharacters(static_cast<long long>(c.value), c.comma);
        EXPECT_EQ(Text(characters), c.expected);
    }
}

class PrintImageTextTest : public uitest::UiTest {
protected:
    void SetUp() override { canvas = make_canvas(); }

    // Needs the settings registered first. The fields are filled in before step(), since the
    // printer initialises itself on a frame and not when it is added; the left alignment and the
    // spacing of 5 fix the positions checked later.
    Handle<PrintImageText> MakePrinter(bool sign, bool comma)
    {
        auto obj = make_widget(canvas, "Printer", {1000, 200});
        auto printer = obj->add<PrintImageText>();
        printer->_theme = ImageTextTheme::Theme01;
        printer->_needSign = sign;
        printer->_needComma = comma;
        printer->_usingImageTextSettingFontSize = true;
        printer->_spacing = 5.0f;
        printer->_align = TextAnchor::MiddleLeft;
        step();
        return printer;
    }

    // Reads the characters back from the elements on show, so one that was left out for want of an
    // image is missing here too.
    [[nodiscard]] static std::string Shown(const PrintImageText& printer)
    {
        std::vector<CharacterType> characters;
        for (const auto& e : printer.Shown()) characters.push_back(e->GetCharacterType());
        return Text(characters);
    }

    Handle<GameObject> canvas;
};

TEST_F(PrintImageTextTest, ASignedPrintWithCommasLaysTheElementsOutLeftToRight)
{
    imagetexttest::Register(rt().resources());
    auto printer = MakePrinter(true, true);
    ASSERT_TRUE(printer->IsInit());
    ASSERT_TRUE(printer->Row());
    EXPECT_EQ(printer->Row()->name(), "Parent");
    EXPECT_EQ(printer->Row()->get<UiRect>()->size(), (Vector2{1000.0f, 200.0f}));

    printer->PrintText(-1500);
    EXPECT_EQ(Shown(*printer), "-1,500");
    step();
    std::vector<float> lefts;
    for (const auto& e : printer->Shown()) {
        ASSERT_EQ(e->game_object().parent(), printer->Row().get());
        ASSERT_TRUE(e->game_object().active_self());
        lefts.push_back(e->game_object().get<UiRect>()->world_corners()[0].x);
    }
    // Sizes from the theme: 40 wide, 20 for the comma; 5 apart.
    const float row = printer->Row()->get<UiRect>()->world_corners()[0].x;
    // Each left edge is the previous one plus that element's width and 5: the minus at 0, the 1 at
    // 45, the comma at 90, then 90 + 20 + 5 = 115 for the 5, and 160 and 205 for the zeros.
    const float expected[] = {0, 45, 90, 115, 160, 205};
    ASSERT_EQ(lefts.size(), 6u);
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        EXPECT_NEAR(lefts[i] - row, expected[i], 1e-3f) << "element " << i;
    }
    EXPECT_EQ(printer->Shown()[0]->ImageComponent()->sprite->name, "img13") << "the minus picture";

    printer->PrintText(1.05f);
    EXPECT_EQ(Shown(*printer), "+1.05") << "the previous elements went back first";
    // Five elements for +1.05; had the six of -1,500 stayed, the row would hold eleven.
    EXPECT_EQ(printer->Row()->child_count(), 5);
    printer->PrintText(0);
    EXPECT_EQ(Shown(*printer), "+0") << "zero prints its digit";
    printer->HideText();
    EXPECT_EQ(printer->Row()->child_count(), 0);
}

TEST_F(PrintImageTextTest, ThePoolsAreSharedUnderOneKeptRootAndGrowPastFive)
{
    imagetexttest::Register(rt().resources());
    auto printer = MakePrinter(false, false);
    GameObject* root = ImageTextManager::Instance().Root().get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "ImageTextPools");
    ASSERT_NE(root->find("Theme01/13"), nullptr);
    EXPECT_EQ(root->find("Theme01/7")->child_count(), 5);

    // Seven equal digits need two more elements than the five the pool starts with. After HideText
    // it holds all seven, so the extra ones are kept for reuse and not destroyed.
    printer->PrintText(7777777);
    EXPECT_EQ(Shown(*printer), "7777777");
    EXPECT_EQ(printer->Row()->child_count(), 7);
    printer->HideText();
    EXPECT_EQ(root->find("Theme01/7")->child_count(), 7) << "back under their pool";
}

TEST_F(PrintImageTextTest, AShortThemeLeavesMissingCharactersOutAndAnUnstartedPrinterLogs)
{
    // Ten images cover the digits alone; the comma, the period and the signs have indices from 10
    // up and find no pool.
    imagetexttest::Register(rt().resources(), 10);
    auto obj = make_widget(canvas, "Early");
    auto early = obj->add<PrintImageText>();
    early->_theme = ImageTextTheme::Theme01;
    // No frame has run since the component was added, so it is not initialised and the print only
    // logs.
    early->PrintText(5);
    EXPECT_TRUE(logged("no init complete"));

    auto printer = MakePrinter(true, true);
    printer->PrintText(1234);
    EXPECT_TRUE(logged("GetImageTextFromObjectPool error, out of length"));
    EXPECT_EQ(Shown(*printer), "1234") << "the sign and the comma have no image";
}

TEST_F(PrintImageTextTest, APrinterWithoutACanvasOrThemeStaysUninitialised)
{
    imagetexttest::Register(rt().resources());
    auto loose = rt().create_object("Loose");
    auto printer = loose->add<PrintImageText>();
    printer->_theme = ImageTextTheme::Theme01;
    step();
    EXPECT_TRUE(logged("There is No Parent Canvas, please do canvas setting."));
    EXPECT_FALSE(printer->IsInit());

    // Here the canvas is present and the theme is left at its default, the other way to stay
    // uninitialised.
    auto none = make_widget(canvas, "NoTheme")->add<PrintImageText>();
    step();
    EXPECT_FALSE(none->IsInit());
}

TEST_F(PrintImageTextTest, InnerPoolsLiveUnderThePrinter)
{
    imagetexttest::Register(rt().resources(), 14, true);
    auto printer = MakePrinter(false, false);
    ASSERT_TRUE(printer->IsInit());
    GameObject* pools = printer->game_object().find("ParentOfPools");
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(pools->find("Theme01/3"), nullptr);
    printer->PrintText(33);
    EXPECT_EQ(Shown(*printer), "33");
    // The two 3s on show came out of a pool of five, which leaves three.
    EXPECT_EQ(pools->find("Theme01/3")->child_count(), 3);
}

}  // namespace
