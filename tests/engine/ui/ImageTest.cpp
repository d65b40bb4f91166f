/*
 * Checks that an image's fill amount stays within 0 to 1 and that native sizing gives images and
 * raw images the pixel size of their sprite or texture.
 */
#include <gtest/gtest.h>

#include "support/UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

using namespace engine;

namespace {

class ImageTest : public uitest::UiTest {};

TEST_F(ImageTest, FillAmountIsClampedAndNativeSizeIsTheSpritePixels) {
    auto canvas = make_canvas();
    auto w = make_widget(canvas, "bar");
    UiRect& r = *w->get<UiRect>();
    // Anchors spread over the canvas width make size differ from size_delta, so writing 64 to
    // size_delta alone would leave the bar a canvas width too wide.
    r.set_anchor_min({0, 0});
    r.set_anchor_max({1, 0});
    auto img = w->add<Image>();
    img->set_fill_amount(1.5f);
    EXPECT_FLOAT_EQ(img->fill_amount(), 1.0f);
    img->set_fill_amount(-0.2f);
    EXPECT_FLOAT_EQ(img->fill_amount(), 0.0f);

    img->set_native_size();
    EXPECT_EQ(r.size_delta(), (Vector2{100, 100})) << "no sprite, no change";
    img->sprite = Sprite::create("coin", 64, 32);
    img->set_native_size();
    EXPECT_EQ(r.size(), (Vector2{64, 32}));

    auto raw = make_widget(canvas, "photo")->add<RawImage>();
    raw->texture = std::make_shared<Texture2D>(20, 10);
    raw->set_native_size();
    EXPECT_EQ(raw->rect_transform()->size(), (Vector2{20, 10}));
}

}  // namespace
