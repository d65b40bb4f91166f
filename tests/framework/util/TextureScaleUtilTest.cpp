#include "framework/util/TextureScaleUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "engine/ui/Texture2D.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Color32;
using Kavendro::Util::TextureScaleUtil;

// A 3 x 2 source, bottom row first, with every channel different per pixel
// so a wrong read index shows in the result.
const Color32 P00{0, 200, 8, 255};
const Color32 P10{100, 100, 16, 255};
const Color32 P20{200, 0, 24, 255};
const Color32 P01{40, 60, 80, 255};
const Color32 P11{140, 20, 120, 55};
const Color32 P21{240, 252, 0, 255};
const std::vector<Color32> kSource3x2{P00, P10, P20, P01, P11, P21};

std::unique_ptr<engine::Texture2D> MakeTexture(int width, int height, const std::vector<Color32>& pixels)
{
    auto texture = std::make_unique<engine::Texture2D>(width, height);
    texture->set_pixels32(pixels);
    return texture;
}

/// Distinct, uneven values so neighbouring rows and columns never agree.
std::vector<Color32> Pattern(int width, int height)
{
    std::vector<Color32> out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out.push_back({static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(255 - y * 41 - x * 3),
                           static_cast<std::uint8_t>((x * y * 29) % 256), static_cast<std::uint8_t>(128 + x * 9 - y * 5)});
        }
    }
    return out;
}

class TextureScaleUtilTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    void SetProcessors(int count)
    {
        engine::DeviceInfo device = engine::platform().device();
        device.processor_count = count;
        engine::platform().set_device(device);
    }

    [[nodiscard]] std::vector<Color32> Scaled(const std::vector<Color32>& source, int sourceWidth, int sourceHeight,
                                              int width, int height, bool bilinear)
    {
        auto texture = MakeTexture(sourceWidth, sourceHeight, source);
        TextureScaleUtil::ChangeScale(texture.get(), width, height, bilinear);
        EXPECT_EQ(texture->width(), width);
        EXPECT_EQ(texture->height(), height);
        return texture->get_pixels32();
    }

    [[nodiscard]] bool LoggedInfo(const std::string& text)
    {
        const std::vector<std::string> lines = rt().log().lines_of(engine::LogType::Log);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

struct ScaleCase {
    const char* name;
    bool bilinear;
    int width;
    int height;
    int processors;
    std::vector<Color32> expected;
    bool waitsForWorkers;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class TextureScaleUtilCases : public TextureScaleUtilTest, public ::testing::WithParamInterface<ScaleCase> {};

// Expected pixels worked out from the ratios: bilinear (source - 1) / target
// per axis, so the last source row and column are never reached; nearest
// source / target, truncated.
const ScaleCase kScaleCases[] = {
    {"BilinearUpTo4x2", true, 4, 2, 4,
     {P00, {50, 150, 12, 255}, P10, {150, 50, 20, 255},
      {20, 130, 44, 255}, {70, 95, 56, 205}, {120, 60, 68, 155}, {170, 93, 40, 205}},
     true},
    {"BilinearDownTo2x1StopsBeforeTheLastColumn", true, 2, 1, 4, {P00, P10}, false},
    {"BilinearTo1x1On8ProcessorsIsOneSlice", true, 1, 1, 8, {P00}, false},
    {"NearestTo2x3", false, 2, 3, 1, {P00, P10, P00, P10, P01, P11}, false},
    {"NearestTo4x1", false, 4, 1, 4, {P00, P00, P10, P20}, false},
    {"NearestTo1x1On8ProcessorsIsOneSlice", false, 1, 1, 8, {P00}, false},
};

TEST_P(TextureScaleUtilCases, GivesThePixelsOfTheFormulas)
{
    const ScaleCase& c = GetParam();
    SetProcessors(c.processors);
    auto texture = MakeTexture(3, 2, kSource3x2);
    TextureScaleUtil::ChangeScale(texture.get(), c.width, c.height, c.bilinear);

    EXPECT_EQ(texture->width(), c.width);
    EXPECT_EQ(texture->height(), c.height);
    EXPECT_EQ(texture->get_pixels32(), c.expected);
    EXPECT_EQ(texture->apply_count(), 1) << "the new pixels must be uploaded once";
    EXPECT_EQ(LoggedInfo("Scaleing Process Begin."), c.waitsForWorkers);
    EXPECT_EQ(LoggedInfo("Scaleing Process End."), c.waitsForWorkers);
    EXPECT_TRUE(rt().log().lines_of(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, TextureScaleUtilCases, ::testing::ValuesIn(kScaleCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    bool hasTexture;
    int width;
    int height;
    const char* line;
};

TEST_F(TextureScaleUtilTest, RefusedInputLogsAndChangesNothing)
{
    const RefusedCase cases[] = {
        {"no texture", false, 4, 4, "[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다."},
        {"width 0", true, 0, 4, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
        {"height 0", true, 4, 0, "[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다."},
        {"both 0 names the width", true, 0, 0, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
        {"negative height", true, 4, -2, "[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt().log().clear_capture();
        auto texture = MakeTexture(3, 2, kSource3x2);
        TextureScaleUtil::ChangeScale(c.hasTexture ? texture.get() : nullptr, c.width, c.height);

        EXPECT_EQ(rt().log().lines_of(engine::LogType::Error), std::vector<std::string>{c.line});
        EXPECT_EQ(texture->width(), 3);
        EXPECT_EQ(texture->height(), 2);
        EXPECT_EQ(texture->get_pixels32(), kSource3x2);
        EXPECT_EQ(texture->apply_count(), 0);
    }
}

TEST_F(TextureScaleUtilTest, SlicingOverProcessorsGivesTheSamePixels)
{
    struct Size {
        int sourceWidth, sourceHeight, width, height;
    };
    // 11 rows over 3 slices leaves the caller's slice longer than the others;
    // 16 processors on 11 rows is capped to one row per slice.
    const Size sizes[] = {{7, 5, 13, 11}, {4, 4, 8, 8}, {9, 8, 5, 3}};
    const int processorCounts[] = {3, 4, 16, 0};
    for (const Size& s : sizes) {
        for (const bool bilinear : {true, false}) {
            const std::vector<Color32> source = Pattern(s.sourceWidth, s.sourceHeight);
            SetProcessors(1);
            const std::vector<Color32> reference =
                Scaled(source, s.sourceWidth, s.sourceHeight, s.width, s.height, bilinear);
            for (const int processors : processorCounts) {
                SCOPED_TRACE(std::to_string(s.sourceWidth) + "x" + std::to_string(s.sourceHeight) + " to " +
                             std::to_string(s.width) + "x" + std::to_string(s.height) +
                             (bilinear ? " bilinear" : " nearest") + " on " + std::to_string(processors));
                rt().log().clear_capture();
                SetProcessors(processors);
                EXPECT_EQ(Scaled(source, s.sourceWidth, s.sourceHeight, s.width, s.height, bilinear), reference);
                // A processor count of 0 is read as 1: the caller does all the rows itself.
                EXPECT_EQ(LoggedInfo("Scaleing Process End."), processors > 1);
                EXPECT_TRUE(rt().log().lines_of(engine::LogType::Error).empty());
            }
        }
    }
}

TEST_F(TextureScaleUtilTest, BilinearFromOnePixelLogsTheReadsPastTheEndAndStretches)
{
    SetProcessors(1);
    const Color32 only{10, 20, 30, 40};
    EXPECT_EQ(Scaled({only}, 1, 1, 2, 2, true), std::vector<Color32>(4, only));
    // Per target pixel: the right neighbour on the row (row start 0) and both
    // reads on the row above (row start 1).
    const std::vector<std::string> errors = rt().log().lines_of(engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "1, 0, 0"), 4);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "1, 1, 0"), 8);
    EXPECT_EQ(errors.size(), 12U);
}

}  // namespace
