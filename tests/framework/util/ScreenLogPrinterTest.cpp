// The developer's on-screen lines: one line per key in the order asked for,
// drawn with a black outline under the top inset, and the capture to PNG.

#include "framework/util/ScreenLogPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/FileSystem.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "framework/util/ScreenShotUtil.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using namespace engine;
using Kavendro::Util::IPrinterHandler;
using Kavendro::Util::ScreenLogPrinter;
using Kavendro::Util::ScreenShotUtil;

class ScreenLogPrinterTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        Screen::set_device(1000, 2000);
    }

    /// Makes sure the drawing object exists in either build.
    static ScreenLogPrinter& Drawing()
    {
        ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
        printer.UseDebugLogScreen(false);
        printer.UseDebugLogScreen(true);
        return printer;
    }

    static std::vector<GuiCall> Labels()
    {
        std::vector<GuiCall> out;
        for (const GuiCall& call : Gui::calls()) {
            if (call.kind == GuiCallKind::Label) {
                out.push_back(call);
            }
        }
        return out;
    }
};

TEST_F(ScreenLogPrinterTest, DeveloperBuildsMakeTheDrawingObjectWithTheInstance)
{
    ASSERTS_DEVELOPER_ANSWER();
    EXPECT_TRUE(ScreenLogPrinter::Instance().HasPrinter());
}

TEST_F(ScreenLogPrinterTest, ReleaseBuildsMakeItOnlyWhenDrawingIsTurnedOn)
{
    ASSERTS_RELEASE_ANSWER();
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    EXPECT_FALSE(printer.HasPrinter());
    printer.GetPrinterHandler("FPS").Log("written, never drawn");
    step();
    EXPECT_TRUE(Labels().empty());
    printer.UseDebugLogScreen(false);
    printer.UseDebugLogScreen(true);
    EXPECT_TRUE(printer.HasPrinter());
}

TEST_F(ScreenLogPrinterTest, EachKeyHasOneLineAndANewKeyIsDrawnBelowInTheNextColour)
{
    ScreenLogPrinter& printer = Drawing();
    IPrinterHandler& first = printer.GetPrinterHandler("DI-INFO");
    EXPECT_EQ(&printer.GetPrinterHandler("DI-INFO"), &first);
    first.Log("ready");
    printer.GetPrinterHandler("DI_WAIT").Log("3");
    printer.GetPrinterHandler("DI-IWP");
    step();
    const std::vector<GuiCall> labels = Labels();
    ASSERT_EQ(labels.size(), 15u) << "four outline copies and the line, per line";
    const float spacing = 0.025f * 2000.0f;
    for (int line = 0; line < 3; ++line) {
        const float y = 15.0f + spacing * static_cast<float>(line);
        const GuiCall& text = labels[static_cast<std::size_t>(line * 5 + 4)];
        EXPECT_FLOAT_EQ(text.rect.x, 15.0f);
        EXPECT_FLOAT_EQ(text.rect.y, y);
        EXPECT_FLOAT_EQ(text.rect.width, 100.0f);
        EXPECT_FLOAT_EQ(text.rect.height, 40.0f);
        EXPECT_EQ(text.style.text_colour, ScreenLogPrinter::_Printer::_colors[line]);
        EXPECT_TRUE(text.style.bold);
        EXPECT_EQ(text.style.font_size, 25);
        for (int copy = 0; copy < 4; ++copy) {
            const GuiCall& outline = labels[static_cast<std::size_t>(line * 5 + copy)];
            EXPECT_EQ(outline.text, text.text);
            EXPECT_EQ(outline.style.text_colour, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
            EXPECT_FLOAT_EQ(outline.rect.x, 15.0f + ScreenLogPrinter::_Printer::_shadowOffsets[copy].x);
            EXPECT_FLOAT_EQ(outline.rect.y, y + ScreenLogPrinter::_Printer::_shadowOffsets[copy].y);
        }
    }
    EXPECT_EQ(labels[4].text, "[DI-INFO] ready");
    EXPECT_EQ(labels[9].text, "[DI_WAIT] 3");
    EXPECT_EQ(labels[14].text, "[DI-IWP] ");

    for (const char* key : {"D", "E", "F", "G"}) {
        printer.GetPrinterHandler(key);
    }
    step();
    const std::vector<GuiCall> seven = Labels();
    ASSERT_EQ(seven.size(), 35u);
    EXPECT_EQ(seven[29].style.text_colour, ScreenLogPrinter::_Printer::_colors[5]);
    EXPECT_EQ(seven[34].text, "[G] ");
    EXPECT_EQ(seven[34].style.text_colour, ScreenLogPrinter::_Printer::_colors[0]) << "the seventh line's colour wraps";
}

TEST_F(ScreenLogPrinterTest, KeysWhoseStringHashesCollideKeepLinesOfTheirOwn)
{
    // "Aa" and "BB" have the same 32-bit string hash under the usual
    // multiply-by-31 rule.
    ScreenLogPrinter& printer = Drawing();
    printer.GetPrinterHandler("Aa").Log("one");
    printer.GetPrinterHandler("BB").Log("two");
    EXPECT_EQ(printer.Handlers().size(), 2u);
    EXPECT_EQ(printer.GetPrinterHandler("Aa").Log(), "one");
}

TEST_F(ScreenLogPrinterTest, ATopInsetMovesTheFirstLineBelowIt)
{
    ScreenLogPrinter& printer = Drawing();
    printer.GetPrinterHandler("FPS");
    Screen::set_safe_area(Rect(0.0f, 40.0f, 1000.0f, 1880.0f));  // 80 on top, 40 below
    step();
    ASSERT_FALSE(Labels().empty());
    EXPECT_FLOAT_EQ(Labels().back().rect.y, 95.0f);
}

TEST_F(ScreenLogPrinterTest, TurningDrawingOffDestroysTheObjectAndDrawsNothing)
{
    ScreenLogPrinter& printer = Drawing();
    printer.GetPrinterHandler("FPS");
    printer.UseDebugLogScreen(false);
    step();
    EXPECT_FALSE(printer.HasPrinter());
    EXPECT_TRUE(Labels().empty());
}

TEST_F(ScreenLogPrinterTest, ACaptureGetsThePngNameOnlyWhenItHasNone)
{
    Handle<GameObject> camera = create_object("Camera");
    Camera* cam = camera->add<Camera>().get();
    const std::string folder = data_dir() + "/shots/";
    struct Case {
        const char* name;
        const char* file;
    };
    for (const Case& c : {Case{"shot", "shot.png"}, Case{"shot.png.bak", "shot.png.bak"}}) {
        const std::string path = ScreenShotUtil::SaveScene(folder, c.name, cam, 64);
        EXPECT_EQ(path, data_dir() + "/shots/" + c.file);
        EXPECT_TRUE(files().exists(path)) << c.name;
        EXPECT_TRUE(logged("<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path));
    }
    EXPECT_EQ(ScreenShotUtil::SaveScene("", "shot", cam, 64), "");
    EXPECT_TRUE(logged("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다."));
    EXPECT_EQ(ScreenShotUtil::SaveScene(folder, "", cam, 64), "");
    EXPECT_TRUE(logged("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다."));
    EXPECT_EQ(ScreenShotUtil::SaveScene(folder, "shot", nullptr, 64), "");
    EXPECT_TRUE(logged("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다."));
}

}  // namespace
