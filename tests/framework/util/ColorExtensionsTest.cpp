/*
 * Checks colour arithmetic on float and byte colours, then setters that change one channel of an
 * object's colour. The arithmetic needs no runtime. The setters are run on a small test behaviour,
 * engine graphics, a sprite renderer and a material, and are also given destroyed or empty
 * targets, which they must pass over.
 */
#include "framework/util/ColorExtensions.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

using engine::Color;
using engine::Color32;

// Offers the same color() call as the engine's graphics, and leaves tint public so the test can
// compare the stored colour directly.
class Tinted : public engine::Behaviour {
public:
    [[nodiscard]] Color color() const { return tint; }
    void set_color(Color c) { tint = c; }
    Color tint{0.2f, 0.4f, 0.6f, 0.8f};
};

TEST(ColorExtensionsTest, ArithmeticOnFloatAndByteColours)
{
    const Color c{0.2f, 0.5f, 0.8f, 0.4f};
    // Each colour channel becomes 1 minus itself, or 255 minus itself for bytes, and alpha is
    // kept.
    EXPECT_EQ(ColorExtensions::Complementary(c), (Color{0.8f, 0.5f, 0.2f, 0.4f}));
    EXPECT_EQ(ColorExtensions::Complementary(Color32{10, 20, 30, 40}), (Color32{245, 235, 225, 40}));
    // (0.2 + 0.5 + 0.8) / 3 = 0.5; alpha is left out. The byte form truncates 31 / 3 to 10.
    EXPECT_FLOAT_EQ(ColorExtensions::GetAverage(c), 0.5f);
    EXPECT_EQ(ColorExtensions::GetAverage(Color32{10, 10, 11, 0}), 10);
    // Halfway between the largest and smallest colour channel: (0.8 + 0.2) / 2. For bytes, 255 / 2
    // truncates to 127.
    EXPECT_FLOAT_EQ(ColorExtensions::GetLightness(c), 0.5f);
    EXPECT_EQ(ColorExtensions::GetLightness(Color32{0, 5, 255, 0}), 127);
    EXPECT_FLOAT_EQ(ColorExtensions::GetLuminosity_Y(Color{1.0f, 1.0f, 1.0f}), 1.0f);
    EXPECT_EQ(ColorExtensions::GetLuminosity(Color32{1, 2, 3, 255}), 1) << "the weighted sum truncates";
    EXPECT_FLOAT_EQ(ColorExtensions::MinChannel(c, false), 0.2f);
    EXPECT_FLOAT_EQ(ColorExtensions::MaxChannel(Color{0.1f, 0.2f, 0.3f, 0.9f}, true), 0.9f);
    // With false, alpha is not compared but set to 1, whichever alphas came in. With true it is
    // compared like the other channels.
    EXPECT_EQ(ColorExtensions::Min(c, Color{0.3f, 0.3f, 0.3f, 0.1f}, false), (Color{0.2f, 0.3f, 0.3f, 1.0f}));
    EXPECT_EQ(ColorExtensions::Max(Color32{1, 9, 3, 4}, Color32{5, 2, 7, 8}, true), (Color32{5, 9, 7, 8}));
    // Here false leaves alpha as it was, at 2.0, unlike Min, which replaces it.
    EXPECT_EQ(ColorExtensions::Clamp01(Color{1.5f, -0.5f, 0.5f, 2.0f}, false), (Color{1.0f, 0.0f, 0.5f, 2.0f}));
    EXPECT_EQ(ColorExtensions::Clamp01(Color{1.5f, -0.5f, 0.5f, 2.0f}, true), (Color{1.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(ColorExtensions::MediumVioletRed("abc"), "abc");
    EXPECT_EQ(ColorExtensions::WithColor("abc", Color{1.0f, 0.0f, 0.0f}), "abc");
}

class ColorChannelTest : public testsupport::RuntimeTest {};

TEST_F(ColorChannelTest, ChannelSettersTouchOneChannelAndSkipDeadGraphics)
{
    rt();
    const auto image = engine::create_object("Image")->add<Tinted>();
    ColorExtensions::SetAlpha(image, 0.0f);
    ColorExtensions::SetGreen(image, 1.0f);
    EXPECT_EQ(image->tint, (Color{0.2f, 1.0f, 0.6f, 0.0f}));
    // The handle now refers to a destroyed object, which is a different case from the handle below
    // that was never set.
    engine::destroy_immediate(image->game_object_handle());
    EXPECT_NO_THROW(ColorExtensions::SetRed(image, 1.0f));
    EXPECT_NO_THROW(ColorExtensions::SetBlue(engine::Handle<Tinted>{}, 1.0f));
}

TEST_F(ColorChannelTest, ChannelSettersWorkOnTheEnginesGraphicsSpriteRenderersAndMaterials)
{
    rt();
    const auto image = engine::create_object("Image")->add<engine::Image>();
    const auto label = engine::create_object("Label")->add<engine::Text>();
    const auto sprite = engine::create_object("Sprite")->add<engine::SpriteRenderer>();
    const std::shared_ptr<engine::Material> material = sprite->material();
    // Taken before the setters run, so the check measures only the redraw caused by the new alpha.
    const int dirty = image->vertices_dirty_count();

    ColorExtensions::SetAlpha(image, 0.25f);
    ColorExtensions::SetRed(label, 0.5f);
    ColorExtensions::SetAlpha(sprite, 0.75f);
    ColorExtensions::SetBlue(sprite, 1.5f);
    ColorExtensions::SetAlpha(material, 0.0f);
    ColorExtensions::SetGreen(material, 0.125f);

    EXPECT_EQ(image->color(), (Color{1.0f, 1.0f, 1.0f, 0.25f}));
    EXPECT_EQ(image->vertices_dirty_count(), dirty + 1) << "a new tint is redrawn";
    EXPECT_EQ(label->color(), (Color{0.5f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(sprite->color(), (Color{1.0f, 1.0f, 1.5f, 0.75f})) << "float channels, not clamped";
    // The renderer and its material keep separate colours: the alpha and blue set on the sprite do
    // not appear here.
    EXPECT_EQ(material->main_color(), (Color{1.0f, 0.125f, 1.0f, 0.0f}));
    EXPECT_NO_THROW(ColorExtensions::SetAlpha(std::shared_ptr<engine::Material>{}, 1.0f));
}

}  // namespace
}  // namespace Kavendro::Util
