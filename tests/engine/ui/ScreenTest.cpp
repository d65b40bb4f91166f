#include <gtest/gtest.h>

#include "engine/ui/AppSettings.h"
#include "engine/ui/Screen.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class ScreenTest : public testsupport::RuntimeTest {};

TEST_F(ScreenTest, SetResolutionChangesTheRenderingSizeNotTheDisplay) {
    rt();
    Screen::set_device(1080, 2400, 400.0f);
    const Resolution native = Screen::current_resolution();
    Screen::set_resolution(native.width * 2 / 3, native.height * 2 / 3, true);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1600);
    EXPECT_EQ(Screen::current_resolution().width, 1080) << "scaling again starts from the display";
    EXPECT_FLOAT_EQ(Screen::dpi(), 400.0f);
    EXPECT_EQ(Screen::safe_area(), (Rect{0, 0, 720, 1600}));
    Screen::set_resolution(0, 100, true);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_TRUE(logged_fragment("ignored a size of 0x100"));
}

TEST_F(ScreenTest, SafeAreaOrientationAndRecordedAppFlags) {
    rt();
    Screen::set_device(1280, 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::set_safe_area({88, 0, 1104, 720});
    EXPECT_EQ(Screen::safe_area(), (Rect{88, 0, 1104, 720}));
    Screen::set_orientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    EXPECT_EQ(AppSettings::target_frame_rate(), -1);
    AppSettings::set_target_frame_rate(60);
    AppSettings::set_vsync_count(0);
    AppSettings::set_run_in_background(true);
    EXPECT_EQ(AppSettings::target_frame_rate(), 60);
    EXPECT_EQ(AppSettings::vsync_count(), 0);
    EXPECT_TRUE(AppSettings::run_in_background());
}

}  // namespace
